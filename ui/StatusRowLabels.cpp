#include "ui/StatusRowLabels.h"

#include "ui/ElidingLabel.h"

#include <QLabel>
#include <QPixmap>

StatusRowLabels::StatusRowLabels(QLabel* iconLabel, QLabel* textLabel) : m_iconLabel(iconLabel), m_textLabel(textLabel)
{
    // A text with a sub-message begins with plain text, which the automatic detection may not take as rich.
    if (m_textLabel)
        m_textLabel->setTextFormat(Qt::RichText);
}

void StatusRowLabels::setStatusText(const QString& text)
{
    if (auto* eliding = qobject_cast<ElidingLabel*>(m_textLabel))
        eliding->setFullText(text);
    else if (m_textLabel)
        m_textLabel->setText(text);
}

void StatusRowLabels::setStatusIcon(const QString& resource)
{
    if (m_iconLabel)
        m_iconLabel->setPixmap(QPixmap(resource));
}
