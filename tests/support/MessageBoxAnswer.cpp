/*
 * Polls the top-level widgets every 10 ms from construction on. On the first visible message box
 * that has the chosen button, it records the box's title, text and picture, stops polling and
 * clicks the button. Polling needs a running event loop, which the modal box's own loop provides.
 */
#include "support/MessageBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton button) : m_button(button)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswer::poll);
    m_timer.start(10);
}

void MessageBoxAnswer::poll()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible() || !box->button(m_button))
            continue;
        answered = true;
        title = box->windowTitle();
        text = box->text();
        image = box->grab().toImage();
        // Stopping before the click answers exactly one box, even if the click opens another.
        m_timer.stop();
        box->button(m_button)->click();
        return;
    }
}
