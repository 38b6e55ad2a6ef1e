/*
 * Shows one region's server status on a StatusDisplay by running a repeating check cycle. A cycle
 * may look up the probe host's TXT records with an external nslookup process, then requests the
 * probe URL and reads the "status" field of its JSON. When that fails or reports anything else, it
 * downloads a status file through FileDownloader. Each pending stage is held by one pointer: the
 * DNS process, the probe reply or the downloader. The helpers that drop a stage clear the pointer
 * and disconnect it before deleting, so a late signal cannot start a second stage. The poll timer
 * is not single-shot: each cycle stops it on entry and re-arms it once a result or an error
 * arrives. Message keys are kept untranslated, so the text can be rendered again later.
 */
#include "net/StatusServerCheck.h"

#include "log/Logger.h"
#include "net/FileDownloader.h"
#include "net/StatusDisplay.h"
#include "platform/ConsoleOutput.h"
#include "platform/NslookupOutput.h"
#include "util/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <QUrl>

namespace {

// Upper limit, in bytes, on what the probe reply buffers before it is read.
constexpr qint64 kProbeReadBufferSize = 10485760;
// Subfolder of the temporary directory that holds the downloaded status files.
const char StatusFolder[] = "serverstatus";

QString systemHostsFile()
{
#ifdef Q_OS_WIN
    // When SystemRoot is unset, the usual Windows directory is assumed.
    return qEnvironmentVariable("SystemRoot", QStringLiteral("C:/Windows")) +
           QStringLiteral("/System32/drivers/etc/hosts");
#else
    return QStringLiteral("/etc/hosts");
#endif
}

QString translated(const QString& key)
{
    // Translations are looked up in the "MainDialog" context; a key without a translation comes
    // back unchanged.
    return QCoreApplication::translate("MainDialog", key.toLocal8Bit().constData());
}

} // namespace

StatusServerCheck::Settings::Settings()
    : nslookupProgram(QStringLiteral("nslookup")), mergedDnsOutput(Platform::NslookupReportsFailuresOnStandardOutput()),
      hostsFile(systemHostsFile())
{
}

StatusServerCheck::StatusServerCheck(QObject* parent, const QString& probeUrl, const QString& statusFileUrl,
                                     StatusDisplay* display, NetworkManager* networkManager, const QString& tempDir,
                                     const QString& regionPrefix, bool trustStatusFileOnline, const Settings& settings)
    : QObject(parent), m_settings(settings), m_probeUrl(probeUrl), m_statusFileUrl(statusFileUrl),
      m_regionPrefix(regionPrefix), m_display(display), m_pollTimer(new QTimer(this)), m_networkManager(networkManager),
      m_ownAccessManager(new QNetworkAccessManager(this)), m_tempDir(tempDir),
      m_trustStatusFileOnline(trustStatusFileOnline)
{
    // An empty probe URL leaves m_probeHost empty, and every cycle then goes straight to the
    // status file.
    if (!m_probeUrl.isEmpty())
        m_probeHost = QUrl(m_probeUrl).host(QUrl::FullyDecoded);
    connect(m_pollTimer, &QTimer::timeout, this, &StatusServerCheck::onCheckDnsToServer);
}

StatusServerCheck::~StatusServerCheck()
{
    // Stopping first drops any pending stage before the probe manager's connections and cached
    // connections are released.
    StopServerCheck();
    m_ownAccessManager->disconnect(this);
    m_ownAccessManager->clearAccessCache();
}

// ------------------------------------------------------------------------------------------- polling

void StatusServerCheck::StartServerCheck(float extraDelayMs, bool startNow)
{
    // The extra delay applies to every later arming. With startNow, the first cycle runs on the
    // next pass of the event loop.
    m_extraDelayMs = extraDelayMs;
    if (startNow)
        m_pollTimer->start(0);
    else
        armPollTimer();
}

void StatusServerCheck::StopServerCheck()
{
    LOG_TRACE().noquote().nospace() << QStringLiteral("StopServerCheck ") + m_probeUrl;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    // Stops every stage but leaves the display as it is.
    abandonProbe();
    if (m_checkingTimer)
        m_checkingTimer->stop();
    cancelStatusDownload();
    m_pollTimer->stop();
    discardDnsProcess();
}

bool StatusServerCheck::isPolling() const
{
    return m_pollTimer->isActive();
}

int StatusServerCheck::pollInterval(int baseIntervalMs, int randomSpreadMs, int random, float extraDelayMs)
{
    // With base 60000, spread 30000, random 16383 and no extra delay, this gives 60000 + 14999.54
    // = 74999.54, truncated to 74999.
    const float interval = float(baseIntervalMs) + float(random) / 32767.0f * float(randomSpreadMs) + extraDelayMs;
    return int(interval);
}

void StatusServerCheck::armPollTimer()
{
    const QTime now = QTime::currentTime();
    // The generator is seeded from the time of day in milliseconds, so two checks armed in the
    // same millisecond wait equally long. bounded(32768u) yields 0 to 32767, which matches the
    // divisor in pollInterval.
    QRandomGenerator generator(quint32(now.isValid() ? now.msecsSinceStartOfDay() : 0));
    const int random = int(generator.bounded(32768u));
    m_pollTimer->start(pollInterval(m_settings.baseIntervalMs, m_settings.randomSpreadMs, random, m_extraDelayMs));
}

// ----------------------------------------------------------------------------------------- DNS step

void StatusServerCheck::onCheckDnsToServer()
{
    // Clearing the previous cycle first also stops the poll timer until this cycle reaches a
    // result.
    StopServerCheck();
    SetServerStatusChecking();
    if (m_probeHost.isEmpty()) {
        StartCheckServerStatusTextFile();
        return;
    }
    // Local names skip the lookup unless the settings ask for it.
    if (!m_settings.dnsCheckForLocalHosts && resolvesWithoutDns(m_probeHost, m_settings.hostsFile)) {
        LOG_TRACE().noquote().nospace() << QStringLiteral("No DNS lookup for the local name ") + m_probeHost;
        onCheckServerStatus();
        return;
    }
    // The process has no parent; discardDnsProcess deletes it on every path that ends the lookup.
    auto* process = new QProcess();
    if (m_settings.mergedDnsOutput)
        process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &StatusServerCheck::onDnsLookupFinished);
    connect(process, &QProcess::errorOccurred, this, &StatusServerCheck::onDnsLookupError);
    m_dnsProcess = process;
    // Only the text of the output decides the outcome, never the exit code.
    process->start(m_settings.nslookupProgram, {QStringLiteral("-q=TXT"), m_probeHost});
}

bool StatusServerCheck::resolvesWithoutDns(const QString& host, const QString& hostsFile)
{
    if (host.isEmpty())
        return false;
    if (!QHostAddress(host).isNull())
        return true;
    const QString name = host.toLower();
    if (name == QLatin1String("localhost") || name.endsWith(QLatin1String(".localhost")))
        return true;
    QFile file(hostsFile);
    if (hostsFile.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromLocal8Bit(file.readLine()).section(QLatin1Char('#'), 0, 0);
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (int i = 1; i < fields.size(); ++i) {
            if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

QString StatusServerCheck::dnsFailureOutput()
{
    if (!m_dnsProcess)
        return QString();
    const QByteArray output =
        m_settings.mergedDnsOutput ? m_dnsProcess->readAllStandardOutput() : m_dnsProcess->readAllStandardError();
    return Platform::decodeConsoleOutput(output);
}

void StatusServerCheck::onDnsLookupFinished(int, QProcess::ExitStatus)
{
    // Without a process the lookup was already given up, so the probe runs directly.
    if (!m_dnsProcess) {
        onCheckServerStatus();
        return;
    }
    const QString output = dnsFailureOutput();
    discardDnsProcess();
    // Only these two phrases count as a failed lookup; any other output, empty included, lets the
    // probe run.
    if (output.contains(QLatin1String("Non-existent domain")) || output.contains(QLatin1String("server can't find"))) {
        LOG_WARN().noquote().nospace() << QStringLiteral("DNS lookup failed: ") + output;
        StartCheckServerStatusTextFile();
        return;
    }
    onCheckServerStatus();
}

void StatusServerCheck::onDnsLookupError(QProcess::ProcessError error)
{
    // The process is given up here, so a finished signal after a crash cannot start a second probe.
    discardDnsProcess();
    // A missing nslookup program still allows the probe; a crash or any other process error falls
    // back to the status file.
    if (error == QProcess::FailedToStart)
        onCheckServerStatus();
    else
        StartCheckServerStatusTextFile();
}

void StatusServerCheck::discardDnsProcess()
{
    if (!m_dnsProcess)
        return;
    // The member is cleared and the process disconnected before deleteLater, so signals already
    // queued find no receiver.
    QProcess* process = m_dnsProcess;
    m_dnsProcess = nullptr;
    process->disconnect(this);
    process->deleteLater();
}

// ---------------------------------------------------------------------------------------- the probe

void StatusServerCheck::onCheckServerStatus()
{
    LOG_TRACE().noquote().nospace() << QStringLiteral("onCheckServerStatus ") + m_probeUrl;
    // Covers both http and https; an empty or other probe URL goes to the status file.
    if (!m_probeUrl.startsWith(QLatin1String("http"))) {
        StartCheckServerStatusTextFile();
        return;
    }
    // Both timers are created once and reused by every later cycle.
    if (!m_checkingTimer) {
        m_checkingTimer = new QTimer(this);
        m_checkingTimer->setSingleShot(true);
        connect(m_checkingTimer, &QTimer::timeout, this, [this] { SetServerStatusChecking(); });
    }
    // If the probe takes longer than checkingDelayMs, the checking state is shown again.
    m_checkingTimer->start(m_settings.checkingDelayMs);

    QNetworkRequest request{QUrl(m_probeUrl)};
    // AlwaysNetwork keeps a cached answer from standing in for the live server.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // The probe uses this object's own access manager, outside the NetworkManager pools and their
    // request slots.
    QNetworkReply* reply = m_ownAccessManager->get(request);
    reply->setReadBufferSize(kProbeReadBufferSize);
    m_probeReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &StatusServerCheck::onReadyRead);
    connect(reply, &QNetworkReply::errorOccurred, this, &StatusServerCheck::onLoginServerStatusError);
    connect(reply, &QNetworkReply::finished, this, &StatusServerCheck::onLoginServerStatusDownloaded);

    if (!m_timeoutTimer) {
        m_timeoutTimer = new QTimer(this);
        m_timeoutTimer->setSingleShot(true);
        connect(m_timeoutTimer, &QTimer::timeout, this, &StatusServerCheck::onServerStatusTimeOut);
    }
    m_timeoutTimer->start(m_settings.probeTimeoutMs);
}

void StatusServerCheck::onReadyRead()
{
    if (!m_probeReply)
        return;
    // Unexpected status codes are only logged here; the outcome is decided when the reply
    // finishes.
    const int code = m_probeReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (code != 200 && code != 206) {
        LOG_TRACE().noquote().nospace() << QStringLiteral("onReadyRead error on ") + m_probeUrl + QStringLiteral(": ") +
                                               QString::number(code);
    }
}

void StatusServerCheck::onLoginServerStatusError(QNetworkReply::NetworkError eError)
{
    LOG_TRACE().noquote().nospace() << QStringLiteral("onLoginServerStatusError: ") + m_probeUrl +
                                           QStringLiteral(" - ") + QString::number(int(eError));
    // The probe is given up at once, so its finished signal cannot start the status file a second time.
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    if (m_checkingTimer)
        m_checkingTimer->stop();
    abandonProbe();
    StartCheckServerStatusTextFile();
}

// Also reached from a finished probe that carries an error. Every such path ends at the status
// file.
void StatusServerCheck::onServerStatusTimeOut()
{
    LOG_TRACE().noquote().nospace() << QStringLiteral("onServerStatusTimeOut ") + m_probeUrl;
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    abandonProbe();
    if (m_checkingTimer)
        m_checkingTimer->stop();
    cancelStatusDownload();
    StartCheckServerStatusTextFile();
}

void StatusServerCheck::onLoginServerStatusDownloaded()
{
    if (m_checkingTimer)
        m_checkingTimer->stop();
    if (m_timeoutTimer)
        m_timeoutTimer->stop();
    QNetworkReply* reply = m_probeReply;
    // A null reply means the probe was already abandoned by an error or a timeout.
    if (!reply)
        return;
    LOG_TRACE().noquote().nospace() << QStringLiteral("onLoginServerStatusDownloaded: ") + m_probeUrl +
                                           QStringLiteral(" - Status: ") + QString::number(int(reply->error()));
    if (reply->error() != QNetworkReply::NoError) {
        LOG_TRACE().noquote().nospace() << QStringLiteral("onLoginServerStatusDownloaded: ") + m_probeUrl +
                                               QStringLiteral(" - ") + reply->errorString();
        onServerStatusTimeOut();
        return;
    }
    // The body is read before abandonProbe, which deletes the reply.
    const QString body = QString::fromUtf8(reply->readAll());
    abandonProbe();
    // Non-JSON bodies or a missing field give an empty status, which falls through to the status
    // file.
    const QString status = QJsonDocument::fromJson(body.toUtf8()).object().value(QLatin1String("status")).toString();
    // The raw response is logged only when the status differs from the previous cycle's.
    if (status != m_lastProbeStatus) {
        LOG_TRACE().noquote().nospace() << QStringLiteral("Response:") + body;
        m_lastProbeStatus = status;
    }
    // Only "online" and "starting" end the cycle here and re-arm the poll timer.
    if (status == QLatin1String("online")) {
        SetServerStatusOnline();
        armPollTimer();
    } else if (status == QLatin1String("starting")) {
        SetServerStatusStartup();
        armPollTimer();
    } else {
        StartCheckServerStatusTextFile();
    }
}

void StatusServerCheck::abandonProbe()
{
    if (!m_probeReply)
        return;
    // The same clear-then-disconnect order as for the DNS process keeps the reply's finished and
    // error signals from re-entering this class.
    QNetworkReply* reply = m_probeReply;
    m_probeReply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

// ---------------------------------------------------------------------------------- the status file

QString StatusServerCheck::statusFileName(const QString& statusFileUrl)
{
    // Everything after the scheme's double slash is kept, and slashes and dots become underscores.
    // A host h.x with path /s/e.json gives "h_x_s_e_json.json".
    QString name = statusFileUrl.section(QLatin1Char('/'), 2);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QStringLiteral(".json");
}

bool StatusServerCheck::StartCheckServerStatusTextFile()
{
    cancelStatusDownload();
    QDir folder;
    // A failed folder preparation is only logged; the download is still attempted.
    if (!PrepareFolder(QDir(m_tempDir), QLatin1String(StatusFolder), folder, false)) {
        LOG_WARN().noquote().nospace() << QStringLiteral("Cannot create the server status folder in ") + m_tempDir;
    }
    const QString path = QDir::cleanPath(folder.absolutePath() + QDir::separator() + statusFileName(m_statusFileUrl));
    // The downloader resumes a file it finds; last cycle's copy must be fetched anew, not continued.
    QFile::remove(path);
    auto* downloader = new FileDownloader(m_networkManager, m_sessionTicket, QUrl(m_statusFileUrl), path,
                                          m_settings.statusFileTimeoutSeconds, this);
    // Retries stay within one poll interval: the next cycle tries again anyway.
    TransferPolicy policy = downloader->policy();
    // budgetMs is the transfer's retry budget, set to one base poll interval.
    policy.budgetMs = m_settings.baseIntervalMs;
    downloader->setPolicy(policy);
    m_statusDownloader = downloader;
    connect(downloader, &FileDownloader::downloaded, this, &StatusServerCheck::onServerStatusDownloaded);
    connect(downloader, &FileDownloader::error, this, &StatusServerCheck::onServerStatusError);
    connect(downloader, &FileDownloader::sslError, this, &StatusServerCheck::onServerStatusSslError);
    downloader->Download();
    // Returns false on every path; the outcome arrives through the downloader's signals.
    return false;
}

void StatusServerCheck::onServerStatusDownloaded(FileDownloader* pFileDownloader)
{
    LOG_TRACE().noquote().nospace() << QStringLiteral("onServerStatusDownloaded ") + m_statusFileUrl;
    if (m_checkingTimer)
        m_checkingTimer->stop();
    // A null downloader skips the file but still re-arms the poll timer.
    if (pFileDownloader)
        applyStatusFile(pFileDownloader->LocalFilePath());
    armPollTimer();
}

void StatusServerCheck::applyStatusFile(const QString& path)
{
    QFile file(path);
    // An unreadable file leaves the display in the checking state.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const QString status = object.value(QLatin1String("status")).toString();
    const QString message = object.value(QLatin1String("message")).toString();
    // A status other than "online" shows maintenance when the message mentions it in any letter
    // case, and offline otherwise. "online" is shown only when trustStatusFileOnline is set;
    // without it the region shows offline.
    if (status != QLatin1String("online")) {
        if (message.contains(QLatin1String("maintenance"), Qt::CaseInsensitive))
            SetServerStatusDailyMaintenance();
        else
            SetServerStatusOffline();
    } else if (m_trustStatusFileOnline) {
        SetServerStatusOnline();
    } else {
        SetServerStatusOffline();
    }
}

void StatusServerCheck::onServerStatusError(QNetworkReply*, QNetworkReply::NetworkError eError, QString sOptionalError)
{
    LOG_TRACE().noquote().nospace() << QStringLiteral("onServerStatusError ") + m_statusFileUrl +
                                           QStringLiteral(" - ") + QString::number(int(eError)) + QLatin1Char(' ') +
                                           sOptionalError;
    // The cycle ends here: the next one is scheduled, and the checking state carries the
    // StatusFileFailure sub-message.
    armPollTimer();
    SetServerStatusChecking(QLatin1String(StatusFileFailure));
}

void StatusServerCheck::onServerStatusSslError(QString sError)
{
    // An SSL failure is reported as a handshake error without a reply.
    onServerStatusError(nullptr, QNetworkReply::SslHandshakeFailedError, sError);
}

void StatusServerCheck::cancelStatusDownload()
{
    if (!m_statusDownloader)
        return;
    FileDownloader* downloader = m_statusDownloader;
    m_statusDownloader = nullptr;
    downloader->disconnect(this);
    // Abort runs while the downloader is disconnected, so its end cannot reach onServerStatusError
    // or onServerStatusDownloaded.
    downloader->Abort();
    downloader->deleteLater();
}

// ------------------------------------------------------------------------------------------ display

void StatusServerCheck::setIcon(const QString& resource)
{
    // The resource is remembered even without a display.
    m_iconResource = resource;
    if (m_display)
        m_display->setStatusIcon(resource);
}

void StatusServerCheck::SetServerStatusChecking()
{
    SetServerStatusChecking(QString());
}

void StatusServerCheck::SetServerStatusChecking(const QString& sSubMessage)
{
    setIcon(QLatin1String(CheckingIcon));
    SetServerStatusText(QLatin1String(CheckingKey), sSubMessage);
}

void StatusServerCheck::SetServerStatusOnline()
{
    setIcon(QLatin1String(OnlineIcon));
    SetServerStatusText(QLatin1String(OnlineKey), QString());
}

void StatusServerCheck::SetServerStatusStartup()
{
    setIcon(QLatin1String(StartingIcon));
    SetServerStatusText(QLatin1String(StartingKey), QString());
}

void StatusServerCheck::SetServerStatusOffline()
{
    setIcon(QLatin1String(OfflineIcon));
    SetServerStatusText(QLatin1String(OfflineKey), QString());
}

void StatusServerCheck::SetServerStatusDailyMaintenance()
{
    setIcon(QLatin1String(OfflineIcon));
    // Maintenance shares the offline icon and key and only adds the maintenance sub-message.
    SetServerStatusText(QLatin1String(OfflineKey), QLatin1String(MaintenanceKey));
}

void StatusServerCheck::SetServerStatusText(QString sMessage, QString sSubMessage)
{
    m_messageKey = sMessage;
    m_subMessageKey = sSubMessage;
    // The untranslated keys are stored so that RefreshStatusText can render the same state again,
    // with the current prefix setting.
    const QString subMessage = m_subMessageKey.isEmpty() ? QString() : translated(m_subMessageKey);
    if (m_display)
        m_display->setStatusText(renderText(translatedPrefix(), translated(m_messageKey), subMessage));
}

QString StatusServerCheck::translatedPrefix() const
{
    if (m_regionPrefix.isEmpty() || !m_showRegionPrefix)
        return QString();
    QString prefix = translated(m_regionPrefix);
    // This ensures exactly one trailing space between the prefix and the message, added only when
    // the translation lacks it.
    if (!prefix.endsWith(QLatin1Char(' ')))
        prefix += QLatin1Char(' ');
    return prefix;
}

QString StatusServerCheck::renderText(const QString& prefix, const QString& message, const QString& subMessage)
{
    // Without a sub-message the whole line takes the first colour. With one, only the sub-message
    // is coloured, in parentheses, and the rest keeps the display's default.
    if (subMessage.isEmpty())
        return QStringLiteral("<font color=\"#D8D3D3\">") + prefix + message + QStringLiteral("</font>");
    return prefix + message + QStringLiteral(" (<font color=\"#FBD89F\">") + subMessage + QStringLiteral("</font>)");
}

void StatusServerCheck::SetShowRegionPrefix(bool show)
{
    // The new setting shows at once instead of waiting for the next status change.
    m_showRegionPrefix = show;
    RefreshStatusText();
}

void StatusServerCheck::RefreshStatusText()
{
    SetServerStatusText(m_messageKey, m_subMessageKey);
}
