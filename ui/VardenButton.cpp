/*
 * Emits hovered when the pointer enters and released when it leaves, each before the base class
 * handling.
 */
#include "ui/VardenButton.h"

VardenButton::VardenButton(QWidget* parent) : QPushButton(parent) {}

void VardenButton::enterEvent(QEvent* event)
{
    emit hovered();
    QPushButton::enterEvent(event);
}

void VardenButton::leaveEvent(QEvent* event)
{
    emit released();
    QPushButton::leaveEvent(event);
}
