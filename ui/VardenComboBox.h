#pragma once

// Combo box of the launcher's windows whose selection changes only with the mouse: key presses never
// reach the combo box (keys typed into the open list still reach the list). They go on to the window
// instead, so typing in the window (the developer pass phrase) works after a combo box took the focus.
// The mouse wheel over a closed combo box does not change it either: it scrolls what holds the combo
// box (the settings table). The open list follows the combo box's layout direction. Remembers whether
// its list is open. Main thread only.

#include <QComboBox>

class VardenComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit VardenComboBox(QWidget* parent = nullptr);

    // True between showPopup() and hidePopup().
    bool isPopupOpen() const { return m_popupOpen; }

    void showPopup() override;
    void hidePopup() override;

protected:
    bool event(QEvent* event) override;

private:
    bool m_popupOpen = false;
};
