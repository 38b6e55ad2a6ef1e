#pragma once

// Evidence for support after a failed download: the DNS TXT record of the CDN provider's debug name,
// which names the resolver and edge the player's machine reaches. Runs "nslookup -q=TXT <name>" as a
// child process without blocking the caller, at most 30 seconds, and writes its standard output to
// the log at level Error (so it is kept whatever the usual threshold) as "NSLOOKUP:\n" followed by the
// output with Windows line ends made plain: "\r\n\r\n" becomes "\n", every other "\r" is dropped.
// With the log level above Error the lookup still runs and nothing is logged.
//
// One lookup at a time; a start while one runs is ignored. Main thread only.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

class QTimer;

class CdnDebugLookup : public QObject
{
    Q_OBJECT
public:
    // The provider's name whose TXT record describes the path to its edge.
    static constexpr const char* DefaultDebugHost = "whoami.cdninfo.vardenonline.com";

    struct Settings
    {
        Settings();
        QString program;
        QString host;
        int timeoutMs;
    };

    explicit CdnDebugLookup(QObject* parent = nullptr, const Settings& settings = Settings());
    ~CdnDebugLookup() override;

    // lookupCdnDebugRecord: starts the lookup unless one runs; answers whether it started one.
    bool start();
    bool isRunning() const { return m_process != nullptr; }

    // "a\r\n\r\nb\r\nc" -> "a\nb\nc".
    static QString normalizeOutput(const QString& output);

signals:
    // The lookup ended (answered, failed to start, or cut at the time limit); output as logged.
    void finished(QString output);

private slots:
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onProcessError(QProcess::ProcessError error);
    void onTimeout();

private:
    void complete(const QByteArray& output);

    Settings m_settings;
    QPointer<QProcess> m_process;
    QTimer* m_timer;
};
