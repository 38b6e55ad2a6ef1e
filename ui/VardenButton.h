#pragma once

// Push button of the launcher's style-sheet driven windows that reports the pointer entering it.
// Leaving the button emits the button's own released(), so listeners that undo a hover look (the
// window's opacity reset) also run when the pointer leaves without a click. Looks come from the style
// sheets of the containing window. Main thread only.

#include <QPushButton>

class VardenButton : public QPushButton
{
    Q_OBJECT
public:
    explicit VardenButton(QWidget* parent = nullptr);

signals:
    // The pointer entered the button; emitted before the base class's enter handling.
    void hovered();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
