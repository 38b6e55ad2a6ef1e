/*
 * Hands out access managers from two round-robin pools, one for https addresses and one for the
 * rest. The secure pool's usable size shrinks by a process-wide failure count, and that count
 * decays once no failure has been reported for a while. Request slots per manager and origin are
 * delegated to a ConnectionSlots instance. managerIsBusy combines that slot table with the single
 * CDN information reply, so preconnect and the resets never clear a cache under a running
 * transfer. The CDN request keeps at most one reply, guarded by a single-shot timer, and every
 * failing end emits onCDNInfoFinished with an empty string. init must run first, since until then
 * both next*Manager calls return nullptr.
 */
#include "net/NetworkManager.h"

#include "log/Logger.h"
#include "net/ConnectionSlots.h"
#include "net/ConnectionSlots.h"
#include "net/TransferTexts.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QSslConfiguration>
#include <QTimer>

// Shared by all instances. init and preconnect set it to zero, reportFailure raises it, and the
// next*Manager calls let it decay.
QAtomicInt NetworkManager::s_failureCount(0);

namespace {

// The timer starts on the first call, so its zero is arbitrary; callers only ever subtract two of
// its readings.
qint64 monotonicMilliseconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

// An empty clock falls back to monotonicMilliseconds; m_clock is declared before the members the
// body uses, so it is ready there.
NetworkManager::NetworkManager(QObject* parent, QUrl cdnInfoUrl, Clock clock)
    : QObject(parent), m_clock(clock ? std::move(clock) : Clock(monotonicMilliseconds)),
      m_cdnInfoUrl(std::move(cdnInfoUrl)), m_slots(new ConnectionSlots(MaxRequestsPerOrigin, this)),
      m_cdnTimer(new QTimer(this))
{
    // Quiet time is measured from construction: an injected clock reading 50000 with a stamp of
    // zero would make the first call see 50 s without failures.
    m_lastFailureAt = m_clock();
    m_cdnTimer->setSingleShot(true);
    // A timeout is the only failure that aborts a still-running reply; error paths pass false
    // because the reply has already given up.
    connect(m_cdnTimer, &QTimer::timeout, this, [this] {
        LOG_ERROR() << "CDN Info request timed out after " << m_cdnInfoTimeoutMs << " ms";
        failCdnRequest(true);
    });
}

NetworkManager::~NetworkManager() = default;

QUrl NetworkManager::defaultCdnInfoUrl()
{
    return QUrl(QStringLiteral("https://cdninfo.vardenonline.com/info/json"));
}

void NetworkManager::noteOriginAnswered(const QUrl& url)
{
    // Only the origin of url is emitted, so listeners match by origin rather than by full address.
    emit originAnswered(ConnectionSlots::originOf(url));
}

void NetworkManager::init(int secureCount, int plainCount)
{
    // The system proxy configuration is switched on only when the logger's level is below
    // Logging::Info; otherwise the proxy factory is left untouched.
    if (Logger::instance().level() < Logging::Info)
        QNetworkProxyFactory::setUseSystemConfiguration(true);
    s_failureCount.storeRelaxed(0);
    // A second call appends to the existing pools rather than replacing them.
    for (int i = 0; i < secureCount; ++i)
        m_securePool.append(new QNetworkAccessManager(this));
    m_effectiveSecureSize = secureCount;
    for (int i = 0; i < plainCount; ++i)
        m_plainPool.append(new QNetworkAccessManager(this));
}

qint64 NetworkManager::millisecondsSinceLastFailure() const
{
    return m_clock() - m_lastFailureAt;
}

QNetworkAccessManager* NetworkManager::nextSecureManager()
{
    if (m_securePool.isEmpty())
        return nullptr;
    // After more than 20 s without reportFailure, each call takes one off the shared counter. The
    // compare-and-swap reloads count when another thread changed it meanwhile, and the loop stops
    // at zero.
    if (millisecondsSinceLastFailure() > 20000) {
        int count = s_failureCount.loadRelaxed();
        while (count > 0 && !s_failureCount.testAndSetRelaxed(count, count - 1, count)) {
        }
    }
    // With 8 managers and 3 failures, only managers 0 to 4 are handed out; with 10 failures qMax
    // still keeps manager 0 in use.
    m_effectiveSecureSize = qMax(1, m_securePool.size() - s_failureCount.loadRelaxed());
    // The pool may have shrunk since the cursor was advanced.
    if (m_secureCursor >= m_effectiveSecureSize)
        m_secureCursor = 0;
    QNetworkAccessManager* manager = m_securePool.at(m_secureCursor);
    if (++m_secureCursor >= m_effectiveSecureSize)
        m_secureCursor = 0;
    return manager;
}

QNetworkAccessManager* NetworkManager::nextPlainManager()
{
    if (m_plainPool.isEmpty())
        return nullptr;
    if (m_plainCursor >= m_plainPool.size())
        m_plainCursor = 0;
    QNetworkAccessManager* manager = m_plainPool.at(m_plainCursor++);
    // The plain pool decays faster: after 10 s of quiet the counter is halved, so 7 becomes 3 and
    // 1 becomes 0.
    if (millisecondsSinceLastFailure() > 10000) {
        int count = s_failureCount.loadRelaxed();
        while (count > 0 && !s_failureCount.testAndSetRelaxed(count, count / 2, count)) {
        }
    }
    // The limit is applied after the cursor advanced and is not stored: with 4 managers and 2
    // failures, taking manager 1 moves the cursor to 2, which wraps it to 0.
    const int limit = qMax(1, m_plainPool.size() - s_failureCount.loadRelaxed());
    if (m_plainCursor >= limit)
        m_plainCursor = 0;
    return manager;
}

int NetworkManager::failureCount()
{
    return s_failureCount.loadRelaxed();
}

void NetworkManager::reportFailure()
{
    s_failureCount.fetchAndAddRelaxed(1);
    // A new failure restarts both quiet periods; m_failureNoticed stays set until
    // clearFailureNoticed or abortCDNInfo.
    m_lastFailureAt = m_clock();
    m_failureNoticed = true;
}

quint64 NetworkManager::acquireSlot(QNetworkAccessManager* manager, const QUrl& url, std::function<void()> onGranted,
                                    bool* granted)
{
    return m_slots->acquire(manager, url, std::move(onGranted), granted);
}

void NetworkManager::releaseSlot(quint64 ticket)
{
    m_slots->release(ticket);
}

int NetworkManager::requestsInFlight(QNetworkAccessManager* manager, const QUrl& url) const
{
    return m_slots->inFlight(manager, url);
}

int NetworkManager::requestsWaiting(QNetworkAccessManager* manager, const QUrl& url) const
{
    return m_slots->waiting(manager, url);
}

// Clearing the access cache ends the manager's transfer thread: a transfer running on it would never hear
// from its connection again.
bool NetworkManager::managerIsBusy(QNetworkAccessManager* manager) const
{
    // The CDN reply counts too, because it does not pass through the slot table.
    return !m_slots->isIdle(manager) || (m_cdnReply && m_cdnReply->manager() == manager);
}

void NetworkManager::preconnect(const QString& address)
{
    // Each preconnect starts with a full secure pool again.
    s_failureCount.storeRelaxed(0);
    const QUrl url(address);
    const QString host = url.host();
    if (host.isEmpty())
        return;
    const bool secure = address.startsWith(QLatin1String("https://"));
    // Session persistence on, as for the transfers, so that connections they take over carry a ticket.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setSslOption(QSsl::SslOptionDisableSessionPersistence, false);
    for (QNetworkAccessManager* manager : qAsConst(secure ? m_securePool : m_plainPool)) {
        if (managerIsBusy(manager))
            continue;
        manager->clearAccessCache();
        if (secure)
            manager->connectToHostEncrypted(host, quint16(url.port(443)), configuration);
        else
            manager->connectToHost(host, quint16(url.port(80)));
    }
}

void NetworkManager::requestCDNInfo()
{
    // Taking the manager from the rotation also applies the failure decay. With an empty secure
    // pool nothing is requested and no signal is emitted.
    QNetworkAccessManager* manager = nextSecureManager();
    if (!manager)
        return;
    // An earlier reply is dropped silently, without an onCDNInfoFinished for it.
    if (m_cdnReply)
        releaseCdnReply();
    m_cdnReply = manager->get(QNetworkRequest(m_cdnInfoUrl));
    m_cdnReply->setReadBufferSize(10485760);
    connect(m_cdnReply, &QNetworkReply::finished, this, &NetworkManager::onFinishedCDNInfo);
    connect(m_cdnReply, &QNetworkReply::sslErrors, this, &NetworkManager::onSslErrors);
    connect(m_cdnReply, &QNetworkReply::errorOccurred, this, &NetworkManager::onError);
    // A timeout of zero or less leaves the request without a time limit.
    if (m_cdnInfoTimeoutMs > 0)
        m_cdnTimer->start(m_cdnInfoTimeoutMs);
}

void NetworkManager::releaseCdnReply()
{
    m_cdnTimer->stop();
    if (!m_cdnReply)
        return;
    // The reply is disconnected first so that the abort's own error and finished signals never
    // reach this object's slots.
    m_cdnReply->disconnect(this);
    if (!m_cdnReply->isFinished() && m_cdnReply->error() == QNetworkReply::NoError)
        m_cdnReply->abort();
    m_cdnReply->deleteLater();
    m_cdnReply = nullptr;
}

void NetworkManager::onFinishedCDNInfo()
{
    // When an error came first, failCdnRequest has already disconnected the reply, so this slot is
    // reached without one.
    m_cdnTimer->stop();
    QString text;
    if (m_cdnReply) {
        text = QString::fromUtf8(m_cdnReply->readAll());
        LOG_WARN() << "CDN Info: " << text;
        m_cdnReply->deleteLater();
        m_cdnReply = nullptr;
    }
    // Emitted even when no reply is held; the text is then empty.
    emit onCDNInfoFinished(text);
}

void NetworkManager::onError(QNetworkReply::NetworkError eError)
{
    LOG_ERROR() << "Error on CDN Info request " << NetworkErrorName(eError);
    failCdnRequest(false);
}

void NetworkManager::onSslErrors(QList<QSslError>)
{
    LOG_ERROR() << "SSL Error on CDN Info request ";
    failCdnRequest(false);
}

void NetworkManager::failCdnRequest(bool stopReply)
{
    // The reply may be destroyed before its own finished notification arrives, so the (empty) answer
    // is reported here; the window then shows nothing.
    m_cdnTimer->stop();
    if (!m_cdnReply)
        return;
    m_cdnReply->disconnect(this);
    if (stopReply && !m_cdnReply->isFinished() && m_cdnReply->error() == QNetworkReply::NoError)
        m_cdnReply->abort();
    m_cdnReply->deleteLater();
    m_cdnReply = nullptr;
    emit onCDNInfoFinished(QString());
}

void NetworkManager::resetManagers(const QList<QNetworkAccessManager*>& pool)
{
    for (QNetworkAccessManager* manager : pool) {
        manager->disconnect(this);
        if (!managerIsBusy(manager))
            manager->clearAccessCache();
    }
}

void NetworkManager::abortCDNInfo(bool keepPlainPool)
{
    // The CDN reply goes first so it no longer marks its manager busy, and that manager's cache
    // can be cleared as well.
    releaseCdnReply();
    resetManagers(m_securePool);
    if (!keepPlainPool)
        resetManagers(m_plainPool);
    m_failureNoticed = false;
}

void NetworkManager::shutdown()
{
    // Unlike resetManagers, this clears every cache and removes all connections from each manager,
    // busy or not, after aborting each unfinished, error-free reply among the manager's children.
    for (const QList<QNetworkAccessManager*>* pool : {&m_securePool, &m_plainPool}) {
        for (QNetworkAccessManager* manager : *pool) {
            const QList<QNetworkReply*> replies = manager->findChildren<QNetworkReply*>();
            for (QNetworkReply* reply : replies) {
                if (!reply->isFinished() && reply->error() == QNetworkReply::NoError)
                    reply->abort();
            }
            manager->disconnect();
            manager->clearAccessCache();
        }
    }
}

QString FormatCdnInfo(const QString& json)
{
    // Invalid JSON gives an empty object and therefore "(),,". The placeholders put City before
    // Country: Server a, IP b, Country c and City d give "a(b),d,c".
    const QJsonObject record = QJsonDocument::fromJson(json.toUtf8()).object();
    auto field = [&record](const char* name) { return record.value(QLatin1String(name)).toString(); };
    return QStringLiteral("%1(%2),%4,%3").arg(field("Server"), field("Server IP"), field("Country"), field("City"));
}
