#include "support/BrowserStandIn.h"

#include <QDir>
#include <QFile>

BrowserStandIn::BrowserStandIn(const QString& folder) : m_folder(folder) {}

bool BrowserStandIn::create(QString* error)
{
    const QString program = m_folder + QStringLiteral("/xdg-open");
    QDir().mkpath(m_folder);
    QFile script(program);
    const QByteArray text = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(m_folder) + "/opened.txt'\n";
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size()) {
        *error = QStringLiteral("cannot write ") + program;
        return false;
    }
    script.close();
    if (!script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        *error = QStringLiteral("cannot make ") + program + QStringLiteral(" executable");
        return false;
    }
    return true;
}

QStringList BrowserStandIn::openedUrls() const
{
    QFile record(m_folder + QStringLiteral("/opened.txt"));
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
