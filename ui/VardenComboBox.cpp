#include "ui/VardenComboBox.h"

#include <QAbstractItemView>
#include <QEvent>

VardenComboBox::VardenComboBox(QWidget* parent) : QComboBox(parent) {}

void VardenComboBox::showPopup()
{
    m_popupOpen = true;
    // The list is a window of its own: a direction set on the combo box's window later never reaches it.
    if (QWidget* list = view()->window())
        list->setLayoutDirection(layoutDirection());
    view()->setLayoutDirection(layoutDirection());
    QComboBox::showPopup();
}

void VardenComboBox::hidePopup()
{
    m_popupOpen = false;
    QComboBox::hidePopup();
}

bool VardenComboBox::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        // Not handled here: the event goes on to the parent widgets.
        event->ignore();
        return false;
    default:
        return QComboBox::event(event);
    }
}
