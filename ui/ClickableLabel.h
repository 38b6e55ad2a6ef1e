#pragma once

// Label that reports the pointer entering and leaving it and every mouse release on it (the window's
// logos and status line). A text that does not fit is elided (ElidingLabel). Main thread only.

#include "ui/ElidingLabel.h"

class ClickableLabel : public ElidingLabel
{
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    // A mouse button was released over the label; emitted before the label's own release handling.
    void clicked();
    // The pointer entered the label.
    void hovered();
    // The pointer left the label.
    void released();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
