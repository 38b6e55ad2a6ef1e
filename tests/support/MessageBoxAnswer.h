#pragma once

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// Presses a button on the next message box that shows up (they are modal) and keeps its title and text.
class MessageBoxAnswer : public QObject
{
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button);

    bool answered = false;
    QString title;
    QString text;
    // How the box looked when it was answered.
    QImage image;

private:
    void poll();

    QMessageBox::StandardButton m_button;
    QTimer m_timer;
};
