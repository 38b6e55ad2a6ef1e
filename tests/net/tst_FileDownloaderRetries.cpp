/*
 * Tests FileDownloader's retry rules end to end. Each test starts a FaultServer that serves seeded
 * random bodies and puts faults into numbered requests: cuts, refusals, 503 answers and stalls. A
 * DownloadRecorder is attached to each downloader, and the test then compares what the recorder
 * heard, what landed on disk and what the server counted. Back-off waits go through a policy:
 * VirtualTime collects the requested delays in its delays list, and one test swaps in a schedule
 * function that never runs its callback. The shared NetworkManager and temporary directory are set
 * up once in initTestCase, and cleanup checks the warning counter after every test.
 */
#include "net/DownloadRecorder.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "support/FaultServer.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

// When a transfer is tried again, how long it waits, where it continues and what counts as an attempt:
// against FaultServer, with back-off in virtual time.
class tst_FileDownloaderRetries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void queuedRequestsAreNeverFailedUnsent();
    void abortedDownloadersFreeTheirSlots();
    void cutTransferResumes_data();
    void cutTransferResumes();
    void refusedConnectionsBackOffWithinBudget();
    void serverAnsweringAgainEndsTheWait();
    void honoursRetryAfter_data();
    void honoursRetryAfter();
    void stallsAreFailures_data();
    void stallsAreFailures();

private:
    static QByteArray randomBytes(int size, quint32 seed = 1);
    static QByteArray fileContent(const QString& path);
    QString target(const QString& name) const;

    // Used by every test that builds no manager of its own, so initTestCase must init it before
    // any of those downloaders exist.
    NetworkManager m_network;
    // Holds every test's files, one subfolder per test function and data tag, as built by
    // target().
    QTemporaryDir m_dir;
};

void tst_FileDownloaderRetries::initTestCase()
{
    // Installed before any downloader exists, so the zero check in cleanup covers every test.
    DoubleErrorWarning::install();
    FileDownloader::setDefaultPolicy(fastPolicy());
    m_network.init(4, 1);
    QVERIFY(m_dir.isValid());
}

void tst_FileDownloaderRetries::cleanup()
{
    // Runs after every test function and data row, so a warning counted during a test fails it
    // even when the test's own checks passed.
    QCOMPARE(DoubleErrorWarning::count(), 0);
}

// The same seed always gives the same bytes, so each file is reproducible yet differs from the
// others; a resume at the wrong offset changes the bytes and breaks the byte-for-byte comparison.
QByteArray tst_FileDownloaderRetries::randomBytes(int size, quint32 seed)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (int i = 0; i < size; ++i)
        data[i] = char(generator.bounded(256));
    return data;
}

QByteArray tst_FileDownloaderRetries::fileContent(const QString& path)
{
    QFile file(path);
    // A missing file gives a marker rather than an empty array, so it can never compare equal to
    // an expected body.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString tst_FileDownloaderRetries::target(const QString& name) const
{
    // Nests the file under the test function and data tag, e.g. cutTransferResumes/range
    // ignored/game.zip, so no row picks up a partial file left by an earlier row.
    return m_dir.filePath(QStringLiteral("%1/%2/%3").arg(QTest::currentTestFunction(), QTest::currentDataTag(), name));
}

// One plain-HTTP access manager for twelve files, one of which is cut: the toolkit would fail every request
// queued behind its six connections without sending them. None may fail unsent.
void tst_FileDownloaderRetries::queuedRequestsAreNeverFailedUnsent()
{
    // Twelve 160 KiB slow files on one plain manager. Six requests go out at once and six wait in
    // NetworkManager's line, and f0 is cut while some of them are still waiting.
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    QList<QByteArray> bodies;
    for (int i = 0; i < 12; ++i) {
        const QString path = QStringLiteral("/f%1.zip").arg(i);
        bodies.append(randomBytes(160 * 1024, quint32(i + 1)));
        server.setFile(path, bodies.last());
        server.addBehaviour(path, FaultServer::Behaviour::slow(16 * 1024, 10));
    }
    FaultServer::Behaviour cut = FaultServer::Behaviour::slow(16 * 1024, 10);
    cut.dropAfterBytes = 40 * 1024;
    // The trailing 1 applies the cut only to the first request for f0; the retry gets the plain
    // slow behaviour added in the loop.
    server.addBehaviour("/f0.zip", cut, 1);

    NetworkManager network;
    // One plain manager, so all twelve requests compete for the same manager and origin.
    network.init(1, 1);
    QList<FileDownloader*> downloaders;
    QList<DownloadRecorder*> recorders;
    for (int i = 0; i < 12; ++i) {
        auto* downloader = new FileDownloader(&network, QByteArray(), server.url(QStringLiteral("/f%1.zip").arg(i)),
                                              target(QStringLiteral("f%1.zip").arg(i)), 20, this);
        downloaders.append(downloader);
        recorders.append(new DownloadRecorder(*downloader));
        downloader->Download();
    }
    // Waits until every downloader has reported its final outcome; 30 s covers twelve throttled
    // transfers.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(recorders.begin(), recorders.end(), [](const DownloadRecorder* r) { return r->finals() > 0; }),
        30000);
    int attempts = 0;
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(recorders.at(i)->downloaded, 1);
        QCOMPARE(recorders.at(i)->finals(), 1);
        QCOMPARE(fileContent(target(QStringLiteral("f%1.zip").arg(i))), bodies.at(i));
        attempts += downloaders.at(i)->attemptCount();
        // Only f0 is asked twice. A request failed without being sent would show up here as a
        // missing file or a second final signal.
        QCOMPARE(server.requestCount(QStringLiteral("/f%1.zip").arg(i)), i == 0 ? 2 : 1);
    }
    // Every counted attempt reached the server, so no attempt was spent on a request that never
    // went out.
    QCOMPARE(attempts, server.requestCount());
    // All slots must be handed back once the transfers end.
    QTRY_COMPARE(network.requestsInFlight(network.nextPlainManager(), server.url("/")), 0);
    // Recorders go first because each one was built on its downloader.
    qDeleteAll(recorders);
    qDeleteAll(downloaders);
}

// An aborted downloader gives its slot back, a destroyed one leaves the line: the others all get their turn.
void tst_FileDownloaderRetries::abortedDownloadersFreeTheirSlots()
{
    // Nine slow 64 KiB files: six requests fill the origin's slots and the last three wait.
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    for (int i = 0; i < 9; ++i) {
        const QString path = QStringLiteral("/f%1.zip").arg(i);
        server.setFile(path, randomBytes(64 * 1024, quint32(i + 1)));
        server.addBehaviour(path, FaultServer::Behaviour::slow(8 * 1024, 10));
    }
    NetworkManager network;
    network.init(1, 1);
    QNetworkAccessManager* manager = network.nextPlainManager();
    QList<FileDownloader*> downloaders;
    for (int i = 0; i < 9; ++i) {
        downloaders.append(new FileDownloader(&network, QByteArray(), server.url(QStringLiteral("/f%1.zip").arg(i)),
                                              target(QStringLiteral("f%1.zip").arg(i)), 20));
        downloaders.last()->Download();
    }
    // Waits until all six slot holders have reached the server; 9 - 6 = 3 are left in the line.
    QTRY_COMPARE(server.requestCount(), NetworkManager::MaxRequestsPerOrigin);
    QCOMPARE(network.requestsInFlight(manager, server.url("/")), NetworkManager::MaxRequestsPerOrigin);
    QCOMPARE(network.requestsWaiting(manager, server.url("/")), 3);
    // Aborting f0 frees a slot for the next waiter, and deleting f8 takes it out of the line
    // before it was ever sent.
    downloaders.at(0)->Abort();
    delete downloaders.takeLast();
    // After takeLast the list holds f0 to f7, so index 7 is f7, the last request that can still
    // get a slot.
    QSignalSpy done(downloaders.at(7), &FileDownloader::downloaded);
    QVERIFY(done.wait(20000));

    QCOMPARE(server.requestCount("/f8.zip"), 0);
    // Each of f0 to f7 reached the server once; f8 never did.
    QCOMPARE(server.requestCount(), 8);
    QTRY_COMPARE(network.requestsInFlight(manager, server.url("/")), 0);
    QCOMPARE(network.requestsWaiting(manager, server.url("/")), 0);
    qDeleteAll(downloaders);
}

void tst_FileDownloaderRetries::cutTransferResumes_data()
{
    QTest::addColumn<int>("secondAnswer");     // FaultServer::Range for the request after the cut
    QTest::addColumn<QByteArray>("secondTag"); // ETag of the answer after the cut
    QTest::addColumn<int>("requests");

    using R = FaultServer::Range;
    // The requests column counts requests for /game.zip: 2 when the resumed answer fits, 3 when it
    // forces a restart from zero.
    QTest::newRow("range honoured: continued in place") << int(R::Honour) << QByteArray("\"v1\"") << 2;
    QTest::newRow("file changed on the server") << int(R::Honour) << QByteArray("\"v2\"") << 3;
    QTest::newRow("206 from the wrong start") << int(R::WrongStart) << QByteArray("\"v1\"") << 3;
    QTest::newRow("206 with the whole body") << int(R::FullBodyAs206) << QByteArray("\"v1\"") << 3;
    QTest::newRow("range ignored") << int(R::Ignore) << QByteArray("\"v1\"") << 3;
}

// A body cut while data flows is continued by the same downloader with a Range request that names the
// validator; an answer that does not fit the request restarts the file from zero and never makes it longer.
void tst_FileDownloaderRetries::cutTransferResumes()
{
    QFETCH(int, secondAnswer);
    QFETCH(QByteArray, secondTag);
    QFETCH(int, requests);

    const QByteArray body = randomBytes(2 * 1024 * 1024);
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/game.zip", body);
    // The first request is cut after 700000 bytes and labelled "v1", which becomes the validator
    // of the resumed request.
    FaultServer::Behaviour first = FaultServer::Behaviour::drop(700000);
    first.addHeader("ETag", "\"v1\"");
    server.addBehaviour("/game.zip", first, 1);
    FaultServer::Behaviour second = FaultServer::Behaviour::withRange(FaultServer::Range(secondAnswer));
    second.addHeader("ETag", secondTag);
    // Request 2 is the resume, with its range handling and ETag taken from the data row; no
    // behaviour is set for a third request.
    server.addBehaviour("/game.zip", second, 2);

    const QString path = target("game.zip");
    FileDownloader downloader(&m_network, QByteArray(), server.url("/game.zip"), path, 20);
    downloader.SetExpectedSize(body.size());
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.downloaded, 1);
    QCOMPARE(fileContent(path), body);
    // This holds in every row, so a restart rewrites the file from zero instead of appending to
    // the cut copy.
    QCOMPARE(recorder.writtenTotal, qint64(body.size()));
    QCOMPARE(server.requestCount("/game.zip"), requests);
    // requests() is in arrival order, so index 1 is the first retry. Whatever the server answers,
    // that retry must ask for the rest from byte 700000 with If-Range "v1".
    const FaultServer::Request resumed = server.requests().at(1);
    QCOMPARE(resumed.header("Range"), QByteArray("bytes=700000-"));
    QCOMPARE(resumed.header("If-Range"), QByteArray("\"v1\""));
    // When resumed in place, 700000 plus the remaining 1397152 bytes make exactly one 2097152-byte
    // body, so nothing was sent twice. Otherwise the third request must ask for the whole file.
    if (requests == 2)
        QCOMPARE(server.bodyBytesSent(), qint64(body.size()));
    else
        QVERIFY(!server.requests().at(2).hasHeader("Range"));
}

// A host that refuses every connection: those attempts use up no retry, but the time budget ends them.
void tst_FileDownloaderRetries::refusedConnectionsBackOffWithinBudget()
{
    // Listening on port 0 and then closing leaves a local port with nothing behind it, so every
    // connection attempt is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();

    VirtualTime time;
    FileDownloader downloader(&m_network, QByteArray(), QUrl(QStringLiteral("http://127.0.0.1:%1/a.zip").arg(port)),
                              target("a.zip"), 20);
    // Only two counted retries are allowed; refused connections don't use them up, so the time
    // budget has to end the loop.
    downloader.maxRetries = 2;
    downloader.setPolicy(time.policy(100, 1000, 5000));
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    // One error is recorded even though there were eight attempts.
    QCOMPARE(recorder.errors, QList<int>{int(QNetworkReply::ConnectionRefusedError)});
    QCOMPARE(recorder.replyTexts, QStringList{"Connection refused"});
    QCOMPARE(recorder.causes.value(0), FileDownloader::FailureCause::Network);
    // The delays double from 100 until they reach 1000. They sum to 4500, and one more 1000 would
    // pass 5000, so the downloader stops after seven waits.
    QCOMPARE(time.delays, (QList<int>{100, 200, 400, 800, 1000, 1000, 1000}));
    // Seven waits between eight attempts.
    QCOMPARE(downloader.attemptCount(), 8);
}

// After an outage the first answer from the server wakes the transfers that wait out a back-off for it: a
// ten-second outage costs about ten seconds, not the rest of everybody's back-off.
void tst_FileDownloaderRetries::serverAnsweringAgainEndsTheWait()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/a.zip", randomBytes(5000, 1));
    server.setFile("/b.zip", randomBytes(5000, 2));
    // Only the first request for a.zip gets a 503; the retry is served normally.
    server.addBehaviour("/a.zip", FaultServer::Behaviour::withStatus(503), 1);

    // The back-off timer of the first transfer never fires: only the wake-up can start its retry.
    bool scheduled = false;
    TransferPolicy waitForever = FileDownloader::defaultPolicy();
    // Notes the back-off request and drops the callback, so the timer can never start first's
    // retry.
    waitForever.schedule = [&scheduled](int, QObject*, std::function<void()>) { scheduled = true; };
    FileDownloader first(&m_network, QByteArray(), server.url("/a.zip"), target("a.zip"), 20);
    first.setPolicy(waitForever);
    DownloadRecorder firstRecorder(first);
    first.Download();
    // first has seen its 503 and asked for a back-off before second starts.
    QTRY_VERIFY(scheduled);
    QCOMPARE(firstRecorder.finals(), 0);

    FileDownloader second(&m_network, QByteArray(), server.url("/b.zip"), target("b.zip"), 20);
    DownloadRecorder secondRecorder(second);
    second.Download();
    // second's answer from the same server must wake first; without that wake-up, first waits
    // forever and the next wait fails.
    QVERIFY(secondRecorder.waitForFinal());
    QVERIFY(firstRecorder.waitForFinal());
    QCOMPARE(firstRecorder.downloaded, 1);
    // One 503, then one retry started by the wake-up.
    QCOMPARE(server.requestCount("/a.zip"), 2);
}

void tst_FileDownloaderRetries::honoursRetryAfter_data()
{
    QTest::addColumn<QByteArray>("retryAfter"); // empty: none sent
    QTest::addColumn<int>("failing");           // requests answered 503 (0: all)
    // Passed to VirtualTime. The rows show it scaling the computed back-off but not Retry-After:
    // 0.5 turns 100 and 200 into 50 and 100.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<bool>("downloaded");

    // The 7 s from Retry-After is used as is for both waits, even with fraction 0.0.
    QTest::newRow("Retry-After seconds") << QByteArray("7") << 2 << 0.0 << QList<int>{7000, 7000} << true;
    // Retry-After 0 is below the back-off of 100 and then 200, so the back-off is used.
    QTest::newRow("Retry-After below the back-off") << QByteArray("0") << 2 << 1.0 << QList<int>{100, 200} << true;
    QTest::newRow("no Retry-After: jittered back-off") << QByteArray() << 2 << 0.5 << QList<int>{50, 100} << true;
    // 600 s is more than the 120000 ms budget, so there is no wait at all: one request and a final
    // 503 failure.
    QTest::newRow("Retry-After beyond the budget") << QByteArray("600") << 0 << 0.0 << QList<int>{} << false;
}

void tst_FileDownloaderRetries::honoursRetryAfter()
{
    QFETCH(QByteArray, retryAfter);
    QFETCH(int, failing);
    QFETCH(double, fraction);
    QFETCH(QList<int>, delays);
    QFETCH(bool, downloaded);

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/busy.zip", "the file");
    FaultServer::Behaviour busy = FaultServer::Behaviour::withStatus(503, "busy");
    if (!retryAfter.isEmpty())
        busy.addHeader("Retry-After", retryAfter);
    // With failing 0 the loop runs once, for request 0, which the column note gives as every
    // request. Otherwise requests 1 to failing get a 503 and the next one succeeds.
    for (int request = failing == 0 ? 0 : 1; request <= failing; ++request)
        server.addBehaviour("/busy.zip", busy, request);

    VirtualTime time;
    time.fraction = fraction;
    FileDownloader downloader(&m_network, QByteArray(), server.url("/busy.zip"), target("busy.zip"), 20);
    // The last argument is the 120000 ms budget that the 600 s row goes beyond.
    downloader.setPolicy(time.policy(100, 30000, 120000));
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.downloaded, downloaded ? 1 : 0);
    QCOMPARE(time.delays, delays);
    // One request for each recorded wait, plus the first.
    QCOMPARE(server.requestCount(), delays.size() + 1);
    if (!downloaded) {
        QCOMPARE(recorder.errors, QList<int>{int(QNetworkReply::ServiceUnavailableError)});
        QCOMPARE(recorder.causes.value(0), FileDownloader::FailureCause::HttpStatus);
        QCOMPARE(recorder.replyTexts.value(0), QStringLiteral("Service Unavailable (503)"));
    }
}

void tst_FileDownloaderRetries::stallsAreFailures_data()
{
    QTest::addColumn<bool>("trickle");
    QTest::addColumn<int>("windowMs");

    // The silent row sets no rate window, so only silence can end it; the trickle row sends one
    // byte every 5 ms and is judged over a 300 ms window.
    QTest::newRow("silent before the first byte") << false << 0;
    QTest::newRow("one byte every 5 ms") << true << 300;
}

// Silence for the time-out, or fewer bytes than the minimum rate, is a stall: a counted failure that the
// network manager hears about too.
void tst_FileDownloaderRetries::stallsAreFailures()
{
    QFETCH(bool, trickle);
    QFETCH(int, windowMs);

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/slow.zip", randomBytes(4000));
    server.addBehaviour("/slow.zip",
                        trickle ? FaultServer::Behaviour::slow(1, 5) : FaultServer::Behaviour::stallBeforeHeaders());

    FileDownloader downloader(&m_network, QByteArray(), server.url("/slow.zip"), target("slow.zip"), 1);
    TransferPolicy policy = fastPolicy();
    policy.stallWindowMs = windowMs;
    downloader.setPolicy(policy);
    // No retries, so the first stall is final and the server sees exactly one request.
    downloader.maxRetries = 0;
    // failureCount is read through a static accessor, so the check compares with the value before
    // this test rather than with zero.
    const int failuresBefore = NetworkManager::failureCount();
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal(10000));

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.errorTexts, QStringList{"Timeout"});
    QCOMPARE(recorder.replyTexts, QStringList{"Timed out"});
    QCOMPARE(recorder.causes.value(0), FileDownloader::FailureCause::Network);
    QCOMPARE(NetworkManager::failureCount(), failuresBefore + 1);
    QCOMPARE(server.requestCount(), 1);
}

QTEST_GUILESS_MAIN(tst_FileDownloaderRetries)
#include "tst_FileDownloaderRetries.moc"
