#pragma once

// Web view of the launcher's window that hands its mouse input on to its parent widget, so the
// frameless window can be dragged by its news page, and reports a release on the page that was a click
// rather than the end of a drag.
//
// The page's rendering surface is a child widget of the view that receives the mouse and keyboard; the
// view filters every widget child added to it:
//  - press, move and release are forwarded to the parent widget (non-spontaneous, positions mapped into
//    the parent) and then handled by the page as usual, except the moves with a button held after the
//    parent took the press: the window is being dragged, the page does not see them (no text selection,
//    no dragged link);
//  - a release emits mouseReleased() unless the parent accepted the press, a move followed, and the
//    pointer ended ClickDistance pixels (Manhattan length) or more away from the press position;
//  - a Tab key press is swallowed, so focus never wanders through the page's links.
// Main thread only.

#include <QPoint>
#include <QWebEngineView>

class QMouseEvent;

class VardenWebView : public QWebEngineView
{
    Q_OBJECT
public:
    // A release this many pixels (Manhattan length) or more away from its press ends a drag, not a click.
    static constexpr int ClickDistance = 10;

    explicit VardenWebView(QWidget* parent = nullptr);

    // True when the last release on the page ended a drag (see mouseReleased()), then false until the
    // next one does: a link the page reports after such a release was the end of a drag, not a click.
    bool takeReleaseEndedDrag();

signals:
    // A mouse release on the page that counts as a click.
    void mouseReleased();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchChild(QObject* child);
    void onChildMousePress(QMouseEvent* event);
    // Answers whether the page must not see the move (the window is being dragged).
    bool onChildMouseMove(QMouseEvent* event);
    void onChildMouseRelease(QMouseEvent* event);
    // Sends a copy of event to the parent widget with its position in the parent's coordinates and
    // answers whether the parent accepted it (false without a parent).
    bool forwardToParent(QMouseEvent* event);

    bool m_pressForwarded = false;
    bool m_dragging = false;
    bool m_releaseEndedDrag = false;
    QPoint m_pressGlobalPos;
};
