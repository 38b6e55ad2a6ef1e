#pragma once

// The live status of one game region, polled in cycles of about twelve seconds and shown on a
// StatusDisplay as one of five states: checking (optionally with a sub-message), online, starting,
// offline, offline for daily maintenance.
//
// One cycle: resolve the probe host with "nslookup -q=TXT <host>" (skipped for hosts that need no name
// server: IP literals, localhost and names listed in the hosts file); when it resolves, GET the probe
// address (plain HTTP, own access manager, 4 s limit) and take its JSON member "status": "online" and
// "starting" are final. Every other outcome (the host does not resolve, no answer in time, an error, any
// other status) falls back to the region's status file, fetched through a FileDownloader: a status other
// than "online" is offline (daily maintenance when its "message" mentions maintenance in any letter case),
// "online" is online only for an environment that trusts its status files and offline otherwise; a failed
// download shows checking with "Status File Failure". Each finished cycle arms the next one after
// 11499..12499 ms plus the region's stagger.
//
// Texts are translation keys (context "MainDialog"), kept untranslated so that RefreshStatusText() can
// render the same state again after a language change. Main thread only; the probe, the download and
// nslookup report through queued signals. The object has no signals of its own.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

class FileDownloader;
class NetworkManager;
class QNetworkAccessManager;
class QTimer;
class StatusDisplay;

class StatusServerCheck : public QObject
{
    Q_OBJECT
public:
    // Program and clock seams; the defaults are the launcher's.
    struct Settings
    {
        Settings();
        // The name resolver program, looked up on the PATH when it is a bare name.
        QString nslookupProgram;
        // Look for the resolver's failure texts in its merged output (Linux) instead of its error
        // channel alone (Windows).
        bool mergedDnsOutput;
        int baseIntervalMs = 11499;
        // Up to this many milliseconds of random jitter per interval.
        int randomSpreadMs = 1000;
        int probeTimeoutMs = 4000;
        // How long the probe may take before the row shows "checking".
        int checkingDelayMs = 1000;
        int statusFileTimeoutSeconds = 3;
        // The hosts file whose names resolve without a name server (the system's by default).
        QString hostsFile;
        // Run the DNS step for every probe host, also for those that need no name server. Tests that drive
        // the stand-in resolver against a local server set it.
        bool dnsCheckForLocalHosts = false;
    };

    static constexpr const char* CheckingKey = "@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS";
    static constexpr const char* OnlineKey = "@LAUNCHER_MAINDIALOG_SERVER_IS_ONLINE";
    static constexpr const char* StartingKey = "@LAUNCHER_MAINDIALOG_SERVER_IS_STARTING";
    static constexpr const char* OfflineKey = "@LAUNCHER_MAINDIALOG_SERVER_IS_OFFLINE";
    static constexpr const char* MaintenanceKey = "@LAUNCHER_MAINDIALOG_DAILY_MAINTENANCE";
    static constexpr const char* StatusFileFailure = "Status File Failure";
    static constexpr const char* CheckingIcon = ":/icon_circle.png";
    static constexpr const char* OnlineIcon = ":/icon_circle_green.png";
    static constexpr const char* StartingIcon = ":/icon_circle_yellow.png";
    static constexpr const char* OfflineIcon = ":/icon_circle_red.png";

    // display is not owned and must outlive the check. regionPrefix is the region's prefix key (or text),
    // translated whenever the row is rendered. tempDir is the launcher's temporary folder; the status
    // files go to its "serverstatus" folder.
    StatusServerCheck(QObject* parent, const QString& probeUrl, const QString& statusFileUrl, StatusDisplay* display,
                      NetworkManager* networkManager, const QString& tempDir, const QString& regionPrefix,
                      bool trustStatusFileOnline, const Settings& settings = Settings());
    ~StatusServerCheck() override;

    // Stores the region's stagger; with startNow the first cycle begins on the next turn of the event loop,
    // otherwise after one poll interval.
    void StartServerCheck(float extraDelayMs, bool startNow);
    // Ends the current cycle and stops polling; the display keeps its last state.
    void StopServerCheck();
    void SetShowRegionPrefix(bool show);
    // Renders the current state again (after a language change), without a new cycle.
    void RefreshStatusText();

    const QString& probeUrl() const { return m_probeUrl; }
    const QString& probeHost() const { return m_probeHost; }
    const QString& statusFileUrl() const { return m_statusFileUrl; }
    const QString& messageKey() const { return m_messageKey; }
    const QString& subMessageKey() const { return m_subMessageKey; }
    const QString& iconResource() const { return m_iconResource; }
    bool isPolling() const;
    float extraDelayMs() const { return m_extraDelayMs; }
    bool trustStatusFileOnline() const { return m_trustStatusFileOnline; }

    // 32-bit float sum of base, random / 32767 * spread and extra, truncated to whole milliseconds.
    static int pollInterval(int baseIntervalMs, int randomSpreadMs, int random, float extraDelayMs);
    // The local name of a status file: host and path with "/" and "." replaced by "_", plus ".json".
    static QString statusFileName(const QString& statusFileUrl);
    // The row's rich text for a translated prefix ("" for none), message and sub-message.
    static QString renderText(const QString& prefix, const QString& message, const QString& subMessage);
    // True for an IP literal, "localhost" (and names below it) and names listed in hostsFile (letter case
    // ignored): asking a name server about them tells nothing about the region.
    static bool resolvesWithoutDns(const QString& host, const QString& hostsFile);

public slots:
    void onCheckDnsToServer();
    void onDnsLookupFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onDnsLookupError(QProcess::ProcessError error);
    void onLoginServerStatusDownloaded();
    void onLoginServerStatusError(QNetworkReply::NetworkError eError);
    void onServerStatusDownloaded(FileDownloader* pFileDownloader);
    void onServerStatusError(QNetworkReply* pReply, QNetworkReply::NetworkError eError, QString sOptionalError);
    void onServerStatusSslError(QString sError);
    void onServerStatusTimeOut();
    bool StartCheckServerStatusTextFile();
    void SetServerStatusChecking();
    void SetServerStatusChecking(const QString& sSubMessage);
    void SetServerStatusText(QString sMessage, QString sSubMessage);
    void SetServerStatusOffline();
    void SetServerStatusDailyMaintenance();
    void SetServerStatusOnline();
    void SetServerStatusStartup();
    void onReadyRead();
    void onCheckServerStatus();

private:
    void armPollTimer();
    void setIcon(const QString& resource);
    void abandonProbe();
    void cancelStatusDownload();
    void discardDnsProcess();
    QString dnsFailureOutput();
    void applyStatusFile(const QString& path);
    QString translatedPrefix() const;

    Settings m_settings;
    QString m_probeUrl;
    QString m_probeHost;
    QString m_statusFileUrl;
    QString m_regionPrefix;
    StatusDisplay* m_display;
    float m_extraDelayMs = 0;
    QTimer* m_pollTimer;
    QString m_messageKey = QLatin1String(CheckingKey);
    QString m_subMessageKey;
    QString m_iconResource;
    QString m_lastProbeStatus;
    QTimer* m_timeoutTimer = nullptr;
    QTimer* m_checkingTimer = nullptr;
    NetworkManager* m_networkManager;
    QNetworkAccessManager* m_ownAccessManager;
    QPointer<QNetworkReply> m_probeReply;
    QPointer<FileDownloader> m_statusDownloader;
    QByteArray m_sessionTicket;
    QString m_tempDir;
    bool m_showRegionPrefix = false;
    QPointer<QProcess> m_dnsProcess;
    bool m_trustStatusFileOnline;
};
