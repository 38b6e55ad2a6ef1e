/*
 * Runs the configured program with "-q=TXT" and the host as a child process and ends the lookup by
 * one of three routes, the process finishing, the program failing to start, or the single-shot
 * timer, each leading into complete(). A non-null m_process marks a running lookup; complete()
 * clears it first, so any later signal finds no process and does nothing.
 */
#include "net/CdnDebugLookup.h"

#include "log/Logger.h"
#include "platform/ConsoleOutput.h"

#include <QTimer>

CdnDebugLookup::Settings::Settings()
    : program(QStringLiteral("nslookup")), host(QLatin1String(DefaultDebugHost)), timeoutMs(30000)
{
}

CdnDebugLookup::CdnDebugLookup(QObject* parent, const Settings& settings)
    : QObject(parent), m_settings(settings), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CdnDebugLookup::onTimeout);
}

CdnDebugLookup::~CdnDebugLookup()
{
    // Disconnected before the kill, so the signals the kill causes never reach complete() while
    // this object is being destroyed.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->deleteLater();
    }
}

bool CdnDebugLookup::start()
{
    if (m_process)
        return false;
    auto* process = new QProcess(this);
    m_process = process;
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &CdnDebugLookup::onProcessFinished);
    connect(process, &QProcess::errorOccurred, this, &CdnDebugLookup::onProcessError);
    // The timer runs from before the launch, so the time limit also covers start-up.
    m_timer->start(m_settings.timeoutMs);
    process->start(m_settings.program, {QStringLiteral("-q=TXT"), m_settings.host});
    return true;
}

void CdnDebugLookup::onProcessFinished(int, QProcess::ExitStatus)
{
    if (m_process)
        complete(m_process->readAllStandardOutput());
}

void CdnDebugLookup::onProcessError(QProcess::ProcessError error)
{
    // A crash is followed by finished, which reports what was printed; only a program that never ran
    // ends the lookup here.
    if (error == QProcess::FailedToStart && m_process)
        complete(QByteArray());
}

void CdnDebugLookup::onTimeout()
{
    // Logs whatever the program printed before the limit, so the output may be cut short.
    if (m_process)
        complete(m_process->readAllStandardOutput());
}

void CdnDebugLookup::complete(const QByteArray& output)
{
    m_timer->stop();
    QProcess* process = m_process;
    // Cleared and disconnected before the kill, so the finished or error signal the kill causes
    // cannot call complete() a second time.
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning)
        process->kill();
    // Deleted later because complete() may be running inside a signal of this same process.
    process->deleteLater();

    const QString text = normalizeOutput(Platform::decodeConsoleOutput(output));
    LOG_ERROR().noquote().nospace() << QStringLiteral("NSLOOKUP:\n") + text;
    emit finished(text);
}

QString CdnDebugLookup::normalizeOutput(const QString& output)
{
    QString text = output;
    // Order matters: for "a\r\n\r\nb" this gives "a\nb", while dropping every "\r" first would
    // leave "a\n\nb".
    text.replace(QLatin1String("\r\n\r\n"), QLatin1String("\n"));
    text.remove(QLatin1Char('\r'));
    return text;
}
