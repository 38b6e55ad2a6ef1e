#pragma once

#include <memory>

#include <QString>
#include <QUrl>

class QProcess;
class QTemporaryDir;

// Debian's nginx serving one folder over HTTP and HTTPS on 127.0.0.1, started in the foreground with its own
// configuration in a temporary folder. Not a QObject: start() and stop() block until nginx is up or gone (bounded
// by deadlines), so tests can use it without running an event loop first.
//
// HTTPS uses the Quillmark certificate of TestCertificates::shared() unless setCertificate() names another one;
// the test process must trust the authority (trustCertificateAuthority) for clients to accept it. TLS 1.2 and 1.3
// are offered and session tickets are on. URLs use the address 127.0.0.1, which the certificates also name.
//
// File access: when the test runs as root the workers run as root too ("user root;"), so any file the test wrote
// is served. Otherwise the workers run as the test's own user. Should a configuration ever run the workers as
// "nobody", the served tree and every folder above it must be world-readable: QTemporaryDir creates 0700 folders,
// so call makeWorldReadable() on the temporary folder in that case.
class NginxServer
{
public:
    NginxServer();
    ~NginxServer(); // stops nginx
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // Options; take effect at the next start().
    // Directives added verbatim inside the server block, e.g. "limit_rate_after 64k; limit_rate 100k;".
    void setExtraServerDirectives(const QString& directives);
    // Listen on these ports instead of free ones (0 keeps a free port). A fixed port is not retried on failure.
    void setFixedPorts(quint16 httpPort, quint16 httpsPort = 0);
    // Certificate and key (PEM) for HTTPS instead of the shared Quillmark certificate.
    void setCertificate(const QString& certPath, const QString& keyPath);

    // Starts nginx serving root and waits until both ports accept connections. Free ports that another process
    // takes in the meantime are replaced and nginx is started again (a few times). On failure nginx is not running
    // and error says why, with nginx's own messages.
    bool start(const QString& root, QString* error);

    // Graceful shutdown (SIGQUIT; transfers still running are cut after one second), then SIGTERM and SIGKILL
    // should nginx not end in time. Does nothing when not running.
    void stop();

    bool isRunning() const;

    // Kills every worker process with SIGKILL, so a transfer in flight ends mid-body, and returns once they are
    // dead. The master starts a new worker; connections made afterwards are served again. False when no worker
    // was found.
    bool killWorkers();

    quint16 httpPort() const;
    quint16 httpsPort() const;
    // http://127.0.0.1:<port><path> and https://127.0.0.1:<port><path>; path should start with "/".
    QUrl httpUrl(const QString& path = QStringLiteral("/")) const;
    QUrl httpsUrl(const QString& path = QStringLiteral("/")) const;

    // What nginx wrote to its error log (stderr) so far.
    QString errorLog() const;

    // Adds read permission for everyone to every file below path (and path itself) and read + search permission
    // to every folder. Returns false (and fills error) when a permission could not be changed.
    static bool makeWorldReadable(const QString& path, QString* error = nullptr);

private:
    bool startOnce(const QString& root, quint16 httpPort, quint16 httpsPort, QString* error);
    bool writeConfig(const QString& root, quint16 httpPort, quint16 httpsPort, QString* error) const;
    bool waitUntilListening(QString* error);
    bool pidFileWritten() const;
    QList<qint64> workerPids() const;
    void killAll();
    QString prefixPath(const QString& name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QProcess> m_process;
    QString m_extraDirectives;
    QString m_certPath;
    QString m_keyPath;
    quint16 m_fixedHttpPort = 0;
    quint16 m_fixedHttpsPort = 0;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
};
