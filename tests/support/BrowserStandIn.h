#pragma once

#include <QString>
#include <QStringList>

// Stands in for the system browser of a launcher started by a test: a program "xdg-open" (what the desktop
// services of Qt run on Linux to open a web address) that only appends each address it is given to a
// record file. Put folder() first on the PATH of the launcher.
class BrowserStandIn
{
public:
    explicit BrowserStandIn(const QString& folder);

    bool create(QString* error);
    QString folder() const { return m_folder; }
    // The addresses opened so far, in order.
    QStringList openedUrls() const;

private:
    QString m_folder;
};
