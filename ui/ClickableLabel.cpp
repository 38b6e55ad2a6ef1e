/*
 * Each override emits its signal first and then hands the event to ElidingLabel. Leaving the label
 * therefore reports released(), which is separate from a mouse release.
 */
#include "ui/ClickableLabel.h"

ClickableLabel::ClickableLabel(QWidget* parent) : ElidingLabel(parent) {}

void ClickableLabel::enterEvent(QEvent* event)
{
    emit hovered();
    ElidingLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent* event)
{
    emit released();
    ElidingLabel::leaveEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit clicked();
    ElidingLabel::mouseReleaseEvent(event);
}
