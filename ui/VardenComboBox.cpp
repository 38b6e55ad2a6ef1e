#include "ui/VardenComboBox.h"

#include <QEvent>

VardenComboBox::VardenComboBox(QWidget* parent) : QComboBox(parent) {}

void VardenComboBox::showPopup()
{
    m_popupOpen = true;
    QComboBox::showPopup();
}

void VardenComboBox::hidePopup()
{
    m_popupOpen = false;
    QComboBox::hidePopup();
}

bool VardenComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}
