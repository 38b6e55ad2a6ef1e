/*
 * Tests NetworkManager with a ManualClock that supplies its notion of now, so quiet periods pass
 * by adding to clock.now instead of waiting. The pool tests call init with a secure and a plain
 * pool size, report failures, and then count how many distinct access managers the next*Manager
 * calls hand out and what failureCount reads. Other tests cover the CDN info text and request,
 * against nginx over HTTPS and a FaultServer that never answers. The rest cover the request slots
 * kept per manager and origin, and whether clearing caches stalls a running FileDownloader.
 */
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "support/FaultServer.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Pool rotation and the failure-counter rules, with a hand-driven clock instead of real waits.
class tst_NetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void secureRotationWithoutFailures();
    void failuresShrinkSecurePool_data();
    void failuresShrinkSecurePool();
    void quietTimeLowersCounterByOne();
    void plainPoolHalvesCounterAfterQuiet();
    void preconnectResetsCounter();
    void formatsCdnInfo_data();
    void formatsCdnInfo();
    void requestsCdnInfo_data();
    void requestsCdnInfo();
    void cdnInfoHasTimeLimit();
    void slotsKeepRequestsOutOfTheToolkitQueue();
    void clearingCachesKeepsTransfersRunning_data();
    void clearingCachesKeepsTransfersRunning();
};

namespace {

// The clock lambda captures this, so the clock must outlive the manager that calls it; each test
// declares the clock first to make sure of that.
struct ManualClock
{
    qint64 now = 1000000;
    NetworkManager::Clock function()
    {
        return [this] { return now; };
    }
};

} // namespace

void tst_NetworkManager::secureRotationWithoutFailures()
{
    ManualClock clock;
    NetworkManager manager(nullptr, NetworkManager::defaultCdnInfoUrl(), clock.function());
    manager.init(40, 1);

    QList<QNetworkAccessManager*> seen;
    for (int i = 0; i < 41; ++i)
        seen.append(manager.nextSecureManager());
    // The first 40 calls hand out each of the 40 managers once, and the 41st wraps back to the
    // first.
    QCOMPARE(QSet<QNetworkAccessManager*>(seen.begin(), seen.begin() + 40).size(), 40);
    QCOMPARE(seen.at(40), seen.at(0));
    QCOMPARE(manager.effectiveSecureSize(), 40);
}

void tst_NetworkManager::failuresShrinkSecurePool_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("effectiveSize");

    // Each failure takes one manager out of rotation, down to a floor of one: 40 - 1 = 39, 40 - 39
    // = 1, and 45 failures still leave 1.
    QTest::newRow("one failure") << 1 << 39;
    QTest::newRow("39 failures") << 39 << 1;
    QTest::newRow("45 failures") << 45 << 1;
}

void tst_NetworkManager::failuresShrinkSecurePool()
{
    QFETCH(int, failures);
    QFETCH(int, effectiveSize);

    ManualClock clock;
    NetworkManager manager(nullptr, NetworkManager::defaultCdnInfoUrl(), clock.function());
    manager.init(40, 1);
    for (int i = 0; i < failures; ++i)
        manager.reportFailure();
    QVERIFY(manager.failureNoticed());

    QSet<QNetworkAccessManager*> used;
    // 80 calls, twice the pool size, are enough to visit every manager still in rotation.
    for (int i = 0; i < 80; ++i)
        used.insert(manager.nextSecureManager());
    QCOMPARE(manager.effectiveSecureSize(), effectiveSize);
    QCOMPARE(used.size(), effectiveSize);
    QCOMPARE(NetworkManager::failureCount(), failures);
}

void tst_NetworkManager::quietTimeLowersCounterByOne()
{
    ManualClock clock;
    NetworkManager manager(nullptr, NetworkManager::defaultCdnInfoUrl(), clock.function());
    manager.init(40, 1);
    for (int i = 0; i < 5; ++i)
        manager.reportFailure();

    clock.now += 20000; // exactly 20 s is not "more than"
    manager.nextSecureManager();
    QCOMPARE(NetworkManager::failureCount(), 5);

    clock.now += 1000;
    manager.nextSecureManager();
    // Once 21 s have passed, a call lowers the counter by one and the pool grows back to 40 - 4 =
    // 36.
    QCOMPARE(NetworkManager::failureCount(), 4);
    QCOMPARE(manager.effectiveSecureSize(), 36);
    // The quiet time still counts from the last failure, so the next call lowers the counter again
    // without the clock moving.
    manager.nextSecureManager();
    QCOMPARE(NetworkManager::failureCount(), 3);

    manager.reportFailure(); // a new failure restarts the quiet time
    // No time has passed since that failure, so this call leaves the counter at 4.
    manager.nextSecureManager();
    QCOMPARE(NetworkManager::failureCount(), 4);
}

void tst_NetworkManager::plainPoolHalvesCounterAfterQuiet()
{
    ManualClock clock;
    NetworkManager manager(nullptr, NetworkManager::defaultCdnInfoUrl(), clock.function());
    // Three plain managers this time.
    manager.init(40, 3);
    for (int i = 0; i < 9; ++i)
        manager.reportFailure();

    QNetworkAccessManager* first = manager.nextPlainManager();
    QCOMPARE(manager.nextPlainManager(), first); // 3 - 9 failures: one manager in rotation
    QCOMPARE(NetworkManager::failureCount(), 9);

    // Just over 10 s of quiet. From here each plain-pool call halves the counter, rounding down:
    // 9, 4, 2, 1, 0.
    clock.now += 10001;
    manager.nextPlainManager();
    QCOMPARE(NetworkManager::failureCount(), 4);
    manager.nextPlainManager();
    QCOMPARE(NetworkManager::failureCount(), 2);
    manager.nextPlainManager();
    manager.nextPlainManager();
    QCOMPARE(NetworkManager::failureCount(), 0);

    QSet<QNetworkAccessManager*> used;
    for (int i = 0; i < 6; ++i)
        used.insert(manager.nextPlainManager());
    // With the counter at zero, all three plain managers rotate again.
    QCOMPARE(used.size(), 3);
}

void tst_NetworkManager::preconnectResetsCounter()
{
    ManualClock clock;
    NetworkManager manager(nullptr, NetworkManager::defaultCdnInfoUrl(), clock.function());
    manager.init(2, 1);
    manager.reportFailure();
    manager.reportFailure();
    // The counter drops to zero on the preconnect call itself; the test waits for no connection.
    manager.preconnect(QStringLiteral("http://127.0.0.1:9/autoupdate/"));
    QCOMPARE(NetworkManager::failureCount(), 0);
}

void tst_NetworkManager::formatsCdnInfo_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("text");

    // The output is Server(Server IP),City,Country, and other keys such as X are ignored.
    QTest::newRow("complete")
        << R"({"Server":"edge-7","Server IP":"10.1.2.3","Country":"Germany","City":"Berlin","X":1})"
        << "edge-7(10.1.2.3),Berlin,Germany";
    // A missing field leaves its place empty but keeps the separators.
    QTest::newRow("no city") << R"({"Server":"edge-7","Server IP":"10.1.2.3","Country":"Germany"})"
                             << "edge-7(10.1.2.3),,Germany";
    // Text that is not JSON gives only the separators.
    QTest::newRow("not json") << "<html>"
                              << "(),,";
}

void tst_NetworkManager::formatsCdnInfo()
{
    QFETCH(QString, json);
    QTEST(FormatCdnInfo(json), "text");
}

void tst_NetworkManager::requestsCdnInfo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("answer");

    const QString record = R"({"Server":"edge-7","Server IP":"10.1.2.3","Country":"Germany","City":"Berlin"})";
    QTest::newRow("answered") << "/info/json" << record;
    // A 404 from nginx reaches the signal as an empty string.
    QTest::newRow("not found") << "/missing/json"
                               << "";
}

void tst_NetworkManager::requestsCdnInfo()
{
    QFETCH(QString, path);
    QFETCH(QString, answer);

    QString error;
    const TestCertificates* certificates = TestCertificates::shared(&error);
    // The test CA must be trusted for the HTTPS request to nginx to succeed.
    QVERIFY2(certificates && trustCertificateAuthority(certificates->caCertPath(), &error), qPrintable(error));
    QTemporaryDir root;
    // nginx serves files under root, so info/json is answered at /info/json.
    QVERIFY(QDir(root.path()).mkpath("info"));
    QFile record(root.filePath("info/json"));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write(R"({"Server":"edge-7","Server IP":"10.1.2.3","Country":"Germany","City":"Berlin"})");
    record.close();
    NginxServer nginx;
    QVERIFY2(nginx.start(root.path(), &error), qPrintable(error));

    NetworkManager manager(nullptr, nginx.httpsUrl(path));
    manager.init(2, 1);
    QSignalSpy finished(&manager, &NetworkManager::onCDNInfoFinished);
    manager.requestCDNInfo();
    QVERIFY(finished.wait(10000));
    // The first argument of the first emission is the text that was delivered.
    QCOMPARE(finished.first().first().toString(), answer);
}

void tst_NetworkManager::cdnInfoHasTimeLimit()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/info/json", "{}");
    // The server accepts the request but never answers, so only the 200 ms limit can end it.
    server.addBehaviour("/info/json", FaultServer::Behaviour::stallBeforeHeaders());

    NetworkManager manager(nullptr, server.url("/info/json"));
    manager.init(2, 1);
    manager.setCdnInfoTimeout(200);
    QSignalSpy finished(&manager, &NetworkManager::onCDNInfoFinished);
    manager.requestCDNInfo();
    QVERIFY(finished.wait(10000));
    // Exactly one emission, carrying an empty text, and no second request after the time-out.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toString(), QString());
    QCOMPARE(server.requestCount(), 1);
}

// Six requests per manager and origin go to the toolkit; the seventh waits in our line until a slot frees,
// and is told on the event loop, never inside the call that freed the slot.
void tst_NetworkManager::slotsKeepRequestsOutOfTheToolkitQueue()
{
    NetworkManager manager;
    manager.init(2, 1);
    QNetworkAccessManager* first = manager.nextSecureManager();
    QNetworkAccessManager* second = manager.nextSecureManager();
    const QUrl cdn("https://cdn.example/a.zip");
    QList<quint64> held;
    QStringList granted;
    bool now = false;
    // Each of the first six calls sets now to true: the slot is granted at once.
    for (int i = 0; i < NetworkManager::MaxRequestsPerOrigin; ++i) {
        held.append(manager.acquireSlot(
            first, cdn, [] {}, &now));
        QVERIFY(now);
    }
    // Past six, acquireSlot still returns an id but sets now to false, and keeps the callback for
    // when a slot frees.
    const quint64 seventh = manager.acquireSlot(
        first, cdn, [&granted] { granted << "seventh"; }, &now);
    QVERIFY(!now);
    manager.acquireSlot(
        first, cdn, [&granted] { granted << "eighth"; }, &now);
    QVERIFY(!now);
    const quint64 ninth = manager.acquireSlot(
        first, cdn, [&granted] { granted << "ninth"; }, &now);
    QVERIFY(!now);
    QCOMPARE(manager.requestsInFlight(first, cdn), 6);
    QCOMPARE(manager.requestsWaiting(first, cdn), 3);
    // Another origin, and the same origin on another manager, have slots of their own.
    manager.acquireSlot(
        first, QUrl("https://cdn.example:8443/a.zip"), [] {}, &now);
    QVERIFY(now);
    manager.acquireSlot(
        second, cdn, [] {}, &now);
    QVERIFY(now);

    // Releasing a waiting id only removes it from the line and frees no slot, so eighth, not
    // ninth, gets the second freed slot.
    manager.releaseSlot(ninth); // leaves the line
    manager.releaseSlot(held.takeFirst());
    manager.releaseSlot(held.takeFirst());
    // Nothing runs inside releaseSlot. QTRY_COMPARE spins the event loop until the queued grants
    // arrive, in line order.
    QVERIFY(granted.isEmpty());
    QTRY_COMPARE(granted, (QStringList{"seventh", "eighth"}));
    // Two released and two granted: six in flight, nobody waiting.
    QCOMPARE(manager.requestsInFlight(first, cdn), 6);
    QCOMPARE(manager.requestsWaiting(first, cdn), 0);
    manager.releaseSlot(seventh);
    // Releasing the id of a granted waiter frees its slot like any other.
    QCOMPARE(manager.requestsInFlight(first, cdn), 5);
}

void tst_NetworkManager::clearingCachesKeepsTransfersRunning_data()
{
    QTest::addColumn<bool>("preconnect");
    QTest::newRow("abortCDNInfo") << false;
    QTest::newRow("preconnect") << true;
}

// Clearing an access manager's cache ends its transfer thread; a transfer running on it would freeze.
void tst_NetworkManager::clearingCachesKeepsTransfersRunning()
{
    QFETCH(bool, preconnect);
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QByteArray body(400 * 1024, 'c');
    server.setFile("/slow.zip", body);
    server.addBehaviour("/slow.zip", FaultServer::Behaviour::slow(16 * 1024, 10));
    QTemporaryDir dir;
    NetworkManager manager;
    manager.init(1, 1);

    FileDownloader downloader(&manager, QByteArray(), server.url("/slow.zip"), dir.filePath("slow.zip"), 60);
    QSignalSpy written(&downloader, &FileDownloader::bytesWritten);
    QSignalSpy downloaded(&downloader, &FileDownloader::downloaded);
    downloader.Download();
    // Waits for the first written bytes, so the caches are cleared in the middle of the transfer,
    // not before the request starts.
    QVERIFY(written.wait(10000));
    if (preconnect)
        manager.preconnect(server.url("/").toString());
    else
        manager.abortCDNInfo(false);
    QVERIFY(downloaded.wait(10000));
    // All 400 KiB arrive through the one original request, so the transfer was neither frozen nor
    // restarted.
    QCOMPARE(QFileInfo(dir.filePath("slow.zip")).size(), qint64(body.size()));
    QCOMPARE(server.requestCount("/slow.zip"), 1);
}

QTEST_GUILESS_MAIN(tst_NetworkManager)
#include "tst_NetworkManager.moc"
