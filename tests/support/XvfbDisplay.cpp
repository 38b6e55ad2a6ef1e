/*
 * Starts a private Xvfb server and reads the display number Xvfb picked from the file that
 * -displayfd fills. xdotool and ImageMagick's import then run against that display. start() must
 * succeed first, since every other method relies on the display name it stores.
 */
#include "support/XvfbDisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

XvfbDisplay::~XvfbDisplay()
{
    // The server is killed rather than asked to stop, and waited for so the process is reaped
    // before QProcess is destroyed.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

bool XvfbDisplay::start(const QString& screen, QString* error)
{
    const QString displayFile = m_folder.filePath(QStringLiteral("display"));
    // With -displayfd 1, Xvfb writes its display number to standard output, which lands in this
    // file; for example "99\n" becomes ":99".
    m_server.setStandardOutputFile(displayFile);
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000)) {
        *error = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // The file already exists once the process starts, so the wait is for content, not for the
    // file.
    if (!QTest::qWaitFor([&] { return QFileInfo(displayFile).size() > 0; }, 10000)) {
        *error = QStringLiteral("Xvfb did not name its display");
        return false;
    }
    QFile file(displayFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + displayFile;
        return false;
    }
    m_display = QLatin1Char(':') + QString::fromLatin1(file.readAll()).trimmed();
    return true;
}

bool XvfbDisplay::xdotool(const QStringList& arguments, QString* output, int timeoutMs) const
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    // A hung xdotool is killed and reaped, so a caller never waits much beyond timeoutMs.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList XvfbDisplay::visibleWindowsOf(qint64 pid) const
{
    QString found;
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)},
            &found);
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool XvfbDisplay::screenshot(const QString& path) const
{
    return QProcess::execute(QStringLiteral("import"), {QStringLiteral("-display"), m_display,
                                                        QStringLiteral("-window"), QStringLiteral("root"), path}) == 0;
}
