#include "support/FakeNslookup.h"

#include "support/TestPaths.h"

#include <QDir>
#include <QFile>

bool FakeNslookup::putFirstOnPath(const QString& folder, QString* error)
{
    const QString link = QDir(folder).filePath(QStringLiteral("nslookup"));
    QFile::remove(link);
    if (!QFile::link(TestPaths::builtProgram(QStringLiteral("fake_nslookup")), link)) {
        if (error)
            *error = QStringLiteral("cannot link the stand-in nslookup as ") + link;
        return false;
    }
    qputenv("PATH", QFile::encodeName(folder) + ':' + qgetenv("PATH"));
    return true;
}
