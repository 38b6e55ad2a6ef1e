/*
 * Filters each widget child of the view and sends copies of its mouse presses, moves and releases
 * to the parent widget. Three flags track each gesture. A press resets them and records whether
 * the parent accepted it. A move marks a drag when it did. A release decides between a click and
 * the end of a drag, then clears the forwarded flag.
 */
#include "ui/VardenWebView.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>

VardenWebView::VardenWebView(QWidget* parent) : QWebEngineView(parent)
{
    // Children added while the base class was being built never reached event() below.
    for (QObject* child : children())
        watchChild(child);
}

bool VardenWebView::event(QEvent* event)
{
    if (event->type() == QEvent::ChildAdded)
        watchChild(static_cast<QChildEvent*>(event)->child());
    return QWebEngineView::event(event);
}

void VardenWebView::watchChild(QObject* child)
{
    if (!child || !child->isWidgetType())
        return;
    // Installing twice would only move the filter to the front; remove first to keep one entry.
    child->removeEventFilter(this);
    child->installEventFilter(this);
}

bool VardenWebView::eventFilter(QObject* watched, QEvent* event)
{
    // Events of the view itself, or of an object that is no longer its direct child, pass through
    // without any forwarding.
    if (watched == this || watched->parent() != this)
        return QWebEngineView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        onChildMousePress(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        // While the window follows a held button the page sees no move: no text selection and no dragged
        // link under a moving window.
        if (onChildMouseMove(static_cast<QMouseEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        onChildMouseRelease(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            return true;
        break;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}

bool VardenWebView::takeReleaseEndedDrag()
{
    const bool ended = m_releaseEndedDrag;
    m_releaseEndedDrag = false;
    return ended;
}

void VardenWebView::onChildMousePress(QMouseEvent* event)
{
    m_dragging = false;
    m_releaseEndedDrag = false;
    m_pressGlobalPos = event->globalPos();
    // The parent's acceptance here decides whether the moves that follow count as a window drag.
    m_pressForwarded = forwardToParent(event);
}

bool VardenWebView::onChildMouseMove(QMouseEvent* event)
{
    m_dragging = m_pressForwarded;
    forwardToParent(event);
    // Without a held button the move is only hover, so the page still sees it even after a
    // forwarded press.
    return m_pressForwarded && event->buttons() != Qt::NoButton;
}

void VardenWebView::onChildMouseRelease(QMouseEvent* event)
{
    const int moved = (event->globalPos() - m_pressGlobalPos).manhattanLength();
    // Example: a press at (100,100) taken by the parent, a move, then a release at (106,105) gives
    // a Manhattan length of 11. That is at least ClickDistance, so the release ends a drag and no
    // mouseReleased is emitted. A release at (104,104) gives 8 and counts as a click.
    m_releaseEndedDrag = m_dragging && moved >= ClickDistance;
    if (!m_releaseEndedDrag)
        emit mouseReleased();
    m_pressForwarded = false;
    forwardToParent(event);
}

bool VardenWebView::forwardToParent(QMouseEvent* event)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return false;
    // Only the local position is remapped into the parent; window and screen positions are copied
    // unchanged.
    const QPointF localPos = parent->mapFromGlobal(event->globalPos());
    QMouseEvent forwarded(event->type(), localPos, event->windowPos(), event->screenPos(), event->button(),
                          event->buttons(), event->modifiers(), event->source());
    forwarded.setTimestamp(event->timestamp());
    QApplication::sendEvent(parent, &forwarded);
    return forwarded.isAccepted();
}
