/*
 * Shapes this widget into a mouse trap only over its registered solid widgets: the mask is the
 * union of their rectangles in overlay coordinates, and everything outside it lets input fall
 * through to the page below. Each solid widget and every widget between it and the overlay carries
 * this object as event filter, so any move, resize, show or hide along that chain, or a resize of
 * the overlay itself, recomputes the mask.
 */
#include "ui/PassThroughOverlay.h"

#include <QEvent>

PassThroughOverlay::PassThroughOverlay(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    updateMask();
}

void PassThroughOverlay::addSolidWidget(QWidget* widget)
{
    m_solid.append(widget);
    // The filter goes on every ancestor up to the overlay because moving a parent shifts the
    // widget relative to the overlay without sending the widget itself a Move event.
    for (QWidget* link = widget; link && link != this; link = link->parentWidget())
        link->installEventFilter(this);
    updateMask();
}

QRegion PassThroughOverlay::solidRegion() const
{
    QRegion region;
    // A destroyed widget turns its QPointer null and is skipped; a hidden one adds nothing.
    for (const QPointer<QWidget>& widget : m_solid) {
        if (widget && widget->isVisibleTo(this))
            region += QRect(widget->mapTo(this, QPoint(0, 0)), widget->size());
    }
    return region;
}

bool PassThroughOverlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        updateMask();
        break;
    default:
        break;
    }
    // The filter only watches: the event always travels on.
    return QWidget::eventFilter(watched, event);
}

void PassThroughOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateMask();
}

void PassThroughOverlay::updateMask()
{
    const QRegion region = solidRegion();
    // An empty mask would mean no mask at all, the whole overlay: keep one pixel outside it instead.
    setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
}
