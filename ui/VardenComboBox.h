#pragma once

// Combo box of the launcher's windows whose selection changes only with the mouse: every key press
// is taken as handled and never reaches the combo box (keys typed into the open list still reach the
// list). Remembers whether its list is open. Main thread only.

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
