#pragma once

// One server status row of the launcher window as a StatusDisplay: the text goes to the row's text label
// (rich text), the icon resource to its icon label as a pixmap. The labels belong to the window.

#include "net/StatusDisplay.h"

class QLabel;

class StatusRowLabels : public StatusDisplay
{
public:
    StatusRowLabels(QLabel* iconLabel, QLabel* textLabel);

    void setStatusText(const QString& text) override;
    void setStatusIcon(const QString& resource) override;

    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* textLabel() const { return m_textLabel; }

private:
    QLabel* m_iconLabel;
    QLabel* m_textLabel;
};
