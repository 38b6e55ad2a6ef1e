/*
 * Runs nginx as a foreground child process with a configuration generated in a new temporary
 * folder. start() picks the ports and retries, writeConfig() writes nginx.conf, startOnce()
 * launches nginx with its output sent to error.log, and waitUntilListening() polls until the pid
 * file and both ports show that nginx is up. stop() escalates from SIGQUIT to SIGTERM to SIGKILL
 * and resets m_process. workerPids() finds the workers by scanning /proc for children of the
 * master. prefixPath() needs m_dir, which exists only after a start().
 */
#include "support/NginxServer.h"

#include "support/TestCertificates.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace {

// start() tries up to five port pairs, and only when the ports are picked freely and nginx
// reported the address in use.
const int kStartAttempts = 5;
const int kStartTimeoutMs = 15000;
const int kQuitTimeoutMs = 5000;
// Each stage of stop() waits this long before it escalates to the next signal.
const int kTerminateTimeoutMs = 3000;

// nginx gets SIGTERM when the test process dies (crash, kill on time-out), so no server outlives its test and
// keeps a port. SIGTERM rather than SIGKILL: the master then takes its workers down with it.
class NginxProcess : public QProcess
{
protected:
    // Runs in the child between fork and exec, so the death signal is attached to nginx itself.
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

QString nginxProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    if (!found.isEmpty())
        return found;
    // Falls back to the sbin folders, which are often missing from the PATH of users other than
    // root.
    return QStandardPaths::findExecutable(QStringLiteral("nginx"), {"/usr/sbin", "/usr/local/sbin", "/sbin"});
}

bool pickFreePorts(quint16* first, quint16* second)
{
    // Both listen at the same time so the two ports differ.
    QTcpServer a;
    QTcpServer b;
    // Both servers close when the function returns, so the ports are only likely to be free;
    // start() retries if another process takes one first.
    if (!a.listen(QHostAddress::LocalHost, 0) || !b.listen(QHostAddress::LocalHost, 0))
        return false;
    *first = a.serverPort();
    *second = b.serverPort();
    return true;
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // A one-second connect timeout; abort() drops the probe connection at once, without a graceful
    // close.
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

QString quoted(const QString& path)
{
    QString escaped = path;
    // Backslashes are escaped before quotes so the backslash added for a quote is not doubled: a"b
    // becomes "a\"b".
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// Fields of /proc/<pid>/stat after the command name, which may itself hold blanks and parentheses.
QList<QByteArray> statFields(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The command name is in parentheses and may itself hold ')', so the last ')' ends it. After
    // it, field 0 is the state letter and field 1 is the parent pid.
    const int end = stat.lastIndexOf(')');
    if (end < 0)
        return {};
    return stat.mid(end + 1).simplified().split(' ');
}

bool isGone(qint64 pid)
{
    const QList<QByteArray> fields = statFields(pid);
    // An unreadable stat file (the process has been reaped) counts as gone, as do the zombie (Z)
    // and dead (X) states.
    return fields.isEmpty() || fields.first() == "Z" || fields.first() == "X";
}

} // namespace

NginxServer::NginxServer() = default;

NginxServer::~NginxServer()
{
    stop();
}

void NginxServer::setExtraServerDirectives(const QString& directives)
{
    m_extraDirectives = directives;
}

void NginxServer::setFixedPorts(quint16 httpPort, quint16 httpsPort)
{
    m_fixedHttpPort = httpPort;
    m_fixedHttpsPort = httpsPort;
}

void NginxServer::setCertificate(const QString& certPath, const QString& keyPath)
{
    m_certPath = certPath;
    m_keyPath = keyPath;
}

bool NginxServer::start(const QString& root, QString* error)
{
    QString localError;
    // err lets the code below write an error even when the caller passed null.
    QString* err = error ? error : &localError;
    // Stopping any earlier nginx first releases its ports before new ones are picked.
    stop();
    if (nginxProgram().isEmpty()) {
        *err = QStringLiteral("nginx is not installed");
        return false;
    }
    if (!QFileInfo(root).isDir()) {
        *err = QStringLiteral("The folder to serve does not exist: ") + root;
        return false;
    }
    // The shared certificate is looked up only when none was set; its paths are stored, so later
    // starts reuse them.
    if (m_certPath.isEmpty()) {
        const TestCertificates* certificates = TestCertificates::shared(err);
        if (!certificates)
            return false;
        m_certPath = certificates->certPath(TestCertificates::Server::Quillmark);
        m_keyPath = certificates->keyPath(TestCertificates::Server::Quillmark);
    }
    // Each start gets a new folder, and replacing the unique_ptr removes the old one. The tmp
    // subfolder holds the temp paths that the configuration names.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/varden-nginx-XXXXXX"));
    if (!m_dir->isValid() || !QDir().mkpath(prefixPath(QStringLiteral("tmp")))) {
        *err = QStringLiteral("Could not create the nginx folder: ") + m_dir->errorString();
        return false;
    }

    // Ports are picked freely when either one is not fixed, and only the unfixed one is replaced.
    // For example, fixed 8080 and 0 give HTTP 8080 and a free HTTPS port, picked again on each
    // attempt.
    const bool freePorts = m_fixedHttpPort == 0 || m_fixedHttpsPort == 0;
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        quint16 freeHttp = 0;
        quint16 freeHttps = 0;
        if (freePorts && !pickFreePorts(&freeHttp, &freeHttps)) {
            *err = QStringLiteral("No free port on 127.0.0.1");
            return false;
        }
        const quint16 http = m_fixedHttpPort ? m_fixedHttpPort : freeHttp;
        const quint16 https = m_fixedHttpsPort ? m_fixedHttpsPort : freeHttps;
        if (startOnce(root, http, https, err))
            return true;
        // Another process took a port between our check and nginx's bind: try other ones.
        if (!freePorts || !errorLog().contains(QStringLiteral("Address already in use")))
            return false;
    }
    return false;
}

bool NginxServer::startOnce(const QString& root, quint16 httpPort, quint16 httpsPort, QString* error)
{
    if (!writeConfig(root, httpPort, httpsPort, error))
        return false;
    m_httpPort = httpPort;
    m_httpsPort = httpsPort;
    m_process = std::make_unique<NginxProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Merged output goes to error.log so errorLog() can read it, and "-e stderr" sends nginx's
    // startup errors there too.
    m_process->setStandardOutputFile(prefixPath(QStringLiteral("error.log")));
    m_process->start(nginxProgram(),
                     {"-p", m_dir->path() + QLatin1Char('/'), "-c", prefixPath("nginx.conf"), "-e", "stderr"});
    if (!m_process->waitForStarted(kStartTimeoutMs)) {
        *error = QStringLiteral("nginx could not be started: ") + m_process->errorString();
        // Resetting the process makes isRunning() report false.
        m_process.reset();
        return false;
    }
    if (!waitUntilListening(error)) {
        // Stops the half-started nginx so its ports are free before start() tries again.
        stop();
        return false;
    }
    return true;
}

bool NginxServer::writeConfig(const QString& root, quint16 httpPort, quint16 httpsPort, QString* error) const
{
    QString config;
    // Root workers read whatever the test wrote, whatever the permissions of its temporary folders.
    if (::geteuid() == 0)
        config += QStringLiteral("user root;\n");
    // "daemon off" keeps nginx as the child that QProcess watches, the master process provides the
    // workers that killWorkers() targets, and worker_shutdown_timeout bounds a graceful stop to
    // about one second.
    config += QStringLiteral("daemon off;\nmaster_process on;\nworker_processes 1;\npid nginx.pid;\n"
                             "error_log stderr notice;\nworker_shutdown_timeout 1s;\n"
                             "events { worker_connections 1024; }\n"
                             "http {\n"
                             "    access_log off;\n"
                             "    client_body_temp_path tmp/body;\n    proxy_temp_path tmp/proxy;\n"
                             "    fastcgi_temp_path tmp/fastcgi;\n    uwsgi_temp_path tmp/uwsgi;\n"
                             "    scgi_temp_path tmp/scgi;\n"
                             "    default_type application/octet-stream;\n"
                             "    server {\n");
    config +=
        QStringLiteral("        listen 127.0.0.1:%1;\n        listen 127.0.0.1:%2 ssl;\n").arg(httpPort).arg(httpsPort);
    config +=
        QStringLiteral("        server_name localhost;\n        root %1;\n").arg(quoted(QDir(root).absolutePath()));
    config += QStringLiteral("        ssl_certificate %1;\n        ssl_certificate_key %2;\n")
                  .arg(quoted(m_certPath), quoted(m_keyPath));
    config += QStringLiteral("        ssl_protocols TLSv1.2 TLSv1.3;\n        ssl_session_tickets on;\n"
                             "        ssl_session_timeout 5m;\n");
    // Extra directives go in verbatim; a syntax error makes nginx exit at start, which
    // waitUntilListening() reports together with the log.
    config += QStringLiteral("        ") + m_extraDirectives + QStringLiteral("\n    }\n}\n");

    QFile file(prefixPath(QStringLiteral("nginx.conf")));
    // Truncate makes a retry replace the configuration of the previous attempt.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(config.toUtf8()) < 0) {
        *error = QStringLiteral("Could not write ") + file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

bool NginxServer::waitUntilListening(QString* error)
{
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        // Waiting for the exit doubles as the pause between two probes and notices a failed start at once.
        if (m_process->waitForFinished(20) || m_process->state() == QProcess::NotRunning) {
            *error = QStringLiteral("nginx ended at start (exit code %1): %2")
                         .arg(m_process->exitCode())
                         .arg(errorLog().trimmed());
            return false;
        }
        // nginx writes its pid file only after it has bound every port; before that a probe could reach another
        // process holding a port (nginx itself keeps retrying a taken port for about two seconds).
        if (pidFileWritten() && accepts(m_httpPort) && accepts(m_httpsPort))
            return true;
    }
    *error = QStringLiteral("nginx did not accept connections on ports %1 and %2 within %3 ms: %4")
                 .arg(m_httpPort)
                 .arg(m_httpsPort)
                 .arg(kStartTimeoutMs)
                 .arg(errorLog().trimmed());
    return false;
}

bool NginxServer::pidFileWritten() const
{
    QFile file(prefixPath(QStringLiteral("nginx.pid")));
    // The file must hold exactly this master's pid; an empty or partly written file does not
    // match.
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == QByteArray::number(m_process->processId());
}

void NginxServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(m_process->processId()), SIGQUIT);
        if (!m_process->waitForFinished(kQuitTimeoutMs)) {
            m_process->terminate();
            if (!m_process->waitForFinished(kTerminateTimeoutMs))
                killAll();
        }
    }
    m_process.reset();
}

bool NginxServer::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool NginxServer::killWorkers()
{
    // The worker list is taken before the kill, so workers that the master starts afterwards are
    // neither killed nor waited for.
    const QList<qint64> workers = workerPids();
    for (qint64 pid : workers)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    const QDeadlineTimer deadline(5000);
    for (qint64 pid : workers) {
        // A single 5 s deadline bounds the whole wait, polled every 2 ms. The result is still true
        // if a worker outlives the deadline.
        while (!isGone(pid) && !deadline.hasExpired())
            QThread::msleep(2);
    }
    return !workers.isEmpty();
}

QList<qint64> NginxServer::workerPids() const
{
    QList<qint64> pids;
    if (!isRunning())
        return pids;
    const QByteArray master = QByteArray::number(m_process->processId());
    // Each numeric folder in /proc is a process; its parent pid is compared as text with the
    // master's pid.
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QList<QByteArray> fields = statFields(pid);
        // Fields: state, parent pid, ...; a zombie is already dead.
        if (fields.size() > 1 && fields.at(1) == master && fields.first() != "Z")
            pids << pid;
    }
    return pids;
}

void NginxServer::killAll()
{
    // Workers are killed first, so none survive the master's SIGKILL.
    for (qint64 pid : workerPids())
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    m_process->kill();
    m_process->waitForFinished(kTerminateTimeoutMs);
}

quint16 NginxServer::httpPort() const
{
    return m_httpPort;
}

quint16 NginxServer::httpsPort() const
{
    return m_httpsPort;
}

QUrl NginxServer::httpUrl(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_httpPort).arg(path));
}

QUrl NginxServer::httpsUrl(const QString& path) const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(m_httpsPort).arg(path));
}

QString NginxServer::errorLog() const
{
    // Before the first start there is no folder, and the log is empty.
    if (!m_dir)
        return QString();
    QFile file(prefixPath(QStringLiteral("error.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool NginxServer::makeWorldReadable(const QString& path, QString* error)
{
    const QFileDevice::Permissions forFiles =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions forFolders =
        forFiles | QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QStringList paths = {path};
    // Walks hidden and system entries recursively; path itself is listed first.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& entry : paths) {
        const QFileInfo info(entry);
        // Symbolic links are skipped, because setting their permissions would change their
        // targets.
        if (info.isSymLink())
            continue;
        const QFileDevice::Permissions wanted = info.isDir() ? forFolders : forFiles;
        // Permissions are only added to the existing ones, never removed.
        if (!QFile::setPermissions(entry, QFile::permissions(entry) | wanted)) {
            if (error)
                *error = QStringLiteral("Could not change the permissions of ") + entry;
            return false;
        }
    }
    return true;
}

QString NginxServer::prefixPath(const QString& name) const
{
    // m_dir must exist, so this is only valid during or after a start().
    return m_dir->path() + QLatin1Char('/') + name;
}
