/*
 * Checks how FileDownloader ends a transfer when the answer is not the file: redirects, bodiless
 * or error statuses, certificates that fail the pin, local writes that fail or run out of space,
 * and a target that cannot be opened. Each test attaches a DownloadRecorder to collect the
 * downloader's signals and wait for the final one, then checks that there was exactly one final
 * report, its FailureCause, the error code and how many requests each FaultServer saw.
 * DoubleErrorWarning is installed once, and cleanup requires its count to stay zero after every
 * test. Most tests use the shared NetworkManager; the impostor test builds its own.
 */
#include "net/DownloadRecorder.h"
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "support/FaultServer.h"
#include "support/TestCertificates.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Answers that are not the file, certificates that are not ours and disks that take no more: each ends the
// transfer with exactly one report, the right cause, and nothing sent or written that should not be.
class tst_FileDownloaderAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyAnswerEndsOnce_data();
    void everyAnswerEndsOnce();
    void impostorReceivesNoRequest_data();
    void impostorReceivesNoRequest();
    void failedWritesEndTheTransfer_data();
    void failedWritesEndTheTransfer();
    void fullVolumeIsNoSpace();
    void downloadReportsNothingBeforeItReturns();

private:
    // Builds a per-function, per-row path such as everyAnswerEndsOnce/204/f.zip, so no two cases
    // share a file.
    QString target(const QString& name) const;

    const TestCertificates* m_certificates = nullptr;
    NetworkManager m_network;
    QTemporaryDir m_dir;
};

using Cause = FileDownloader::FailureCause;

void tst_FileDownloaderAnswers::initTestCase()
{
    // Installed before any downloader exists, so every test is covered by the count that cleanup
    // checks.
    DoubleErrorWarning::install();
    QString error;
    m_certificates = TestCertificates::shared(&error);
    QVERIFY2(m_certificates, qPrintable(error));
    QVERIFY2(trustCertificateAuthority(m_certificates->caCertPath(), &error), qPrintable(error));
    FileDownloader::setDefaultPolicy(fastPolicy());
    m_network.init(4, 1);
    QVERIFY(m_dir.isValid());
}

void tst_FileDownloaderAnswers::cleanup()
{
    // Runs after every test function and data row.
    QCOMPARE(DoubleErrorWarning::count(), 0);
}

QString tst_FileDownloaderAnswers::target(const QString& name) const
{
    return m_dir.filePath(QStringLiteral("%1/%2/%3").arg(QTest::currentTestFunction(), QTest::currentDataTag(), name));
}

void tst_FileDownloaderAnswers::everyAnswerEndsOnce_data()
{
    QTest::addColumn<bool>("fromHttps");   // the first request goes to the HTTPS server
    QTest::addColumn<int>("status");       // of the first answer
    QTest::addColumn<QString>("location"); // "plain", "secure" (the other server) or "self"; empty: none
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<int>("firstRequests");
    QTest::addColumn<int>("otherRequests");
    QTest::addColumn<int>("error"); // -1: downloaded
    QTest::addColumn<Cause>("cause");

    const int none = -1;
    // A 301 from the plain server to the secure one is followed: one request each and the file
    // arrives with Cause::None.
    QTest::newRow("301 to another host") << false << 301 << "secure" << false << 1 << 1 << none << Cause::None;
    // A pinned transfer refuses the redirect, so the secure server never sees a request.
    QTest::newRow("302 to https, pinned: refused")
        << false << 302 << "secure" << true << 1 << 0 << int(QNetworkReply::InsecureRedirectError) << Cause::HttpStatus;
    QTest::newRow("307 from https to http: refused")
        << true << 307 << "plain" << false << 1 << 0 << int(QNetworkReply::InsecureRedirectError) << Cause::HttpStatus;
    // The server keeps redirecting to itself; six requests reach it before TooManyRedirectsError
    // ends the transfer.
    QTest::newRow("redirect loop") << false << 302 << "self" << false << 6 << 0
                                   << int(QNetworkReply::TooManyRedirectsError) << Cause::HttpStatus;
    QTest::newRow("204") << false << 204 << "" << false << 1 << 0 << int(QNetworkReply::UnknownContentError)
                         << Cause::HttpStatus;
    QTest::newRow("304") << false << 304 << "" << false << 1 << 0 << int(QNetworkReply::UnknownContentError)
                         << Cause::HttpStatus;
    QTest::newRow("416 with a body") << false << 416 << "" << false << 1 << 0 << int(QNetworkReply::UnknownContentError)
                                     << Cause::HttpStatus;
    // A 404 ends the transfer after its single request.
    QTest::newRow("404 is not retried") << false << 404 << "" << false << 1 << 0
                                        << int(QNetworkReply::ContentNotFoundError) << Cause::HttpStatus;
}

void tst_FileDownloaderAnswers::everyAnswerEndsOnce()
{
    QFETCH(bool, fromHttps);
    QFETCH(int, status);
    QFETCH(QString, location);
    QFETCH(bool, pinned);
    QFETCH(int, firstRequests);
    QFETCH(int, otherRequests);
    QFETCH(int, error);
    QFETCH(Cause, cause);

    FaultServer plain;
    FaultServer secure;
    QString startError;
    QVERIFY2(plain.start(&startError), qPrintable(startError));
    QVERIFY2(secure.startHttps(TestCertificates::Server::Quillmark, &startError), qPrintable(startError));
    const QByteArray body(5000, 'b');
    plain.setFile("/f.zip", body);
    secure.setFile("/f.zip", body);
    FaultServer& first = fromHttps ? secure : plain;
    FaultServer& other = fromHttps ? plain : secure;
    // A 416 needs the range behaviour rather than a plain status; both get their body on the next
    // line.
    FaultServer::Behaviour answer = status == 416 ? FaultServer::Behaviour::withRange(FaultServer::Range::Always416)
                                                  : FaultServer::Behaviour::withStatus(status, "not the file");
    // 204 and 304 carry no body by definition.
    answer.body = status == 204 || status == 304 ? QByteArray() : QByteArray(300, 'x');
    if (!location.isEmpty()) {
        // "self" points back at the first server; any other value names the plain or the secure
        // one.
        const QUrl to = location == "self" ? first.url("/f.zip") : (location == "plain" ? plain : secure).url("/f.zip");
        answer.addHeader("Location", to.toEncoded());
    }
    first.addBehaviour("/f.zip", answer);

    const QString path = target("f.zip");
    // On the stack with no parent; empty ticket and a 20-second timeout.
    FileDownloader downloader(&m_network, QByteArray(), first.url("/f.zip"), path, 20);
    if (pinned)
        downloader.SetSslCheck("Quillmark", {m_certificates->sha256(TestCertificates::Server::Quillmark)});
    // The recorder connects before Download so no signal is missed.
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(first.requestCount(), firstRequests);
    QCOMPARE(other.requestCount(), otherRequests);
    if (error < 0) {
        QCOMPARE(recorder.downloaded, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
        QCOMPARE(downloader.failureCause(), Cause::None);
        return;
    }
    QCOMPARE(recorder.errors, QList<int>{error});
    QCOMPARE(recorder.causes, QList<Cause>{cause});
    // A refused answer leaves the target empty or absent, with no bytes written.
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(recorder.writtenTotal, 0);
    // Without a redirect the reply text must mention the status, e.g. "204".
    if (location.isEmpty())
        QVERIFY2(recorder.replyTexts.value(0).contains(QString::number(status)),
                 qPrintable(recorder.replyTexts.value(0)));
}

void tst_FileDownloaderAnswers::impostorReceivesNoRequest_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("connectionInUse"); // an unpinned transfer kept a connection to the impostor open

    // With an empty body the certificate check must still end the transfer before any request is
    // sent.
    QTest::newRow("with a body") << QByteArray(200000, 'i') << false;
    QTest::newRow("empty body") << QByteArray() << false;
    QTest::newRow("kept-alive connection of an unpinned transfer") << QByteArray(1000, 'i') << true;
}

// The request carries the update-site password in its User-Agent: a server whose certificate is not ours must
// never receive it.
void tst_FileDownloaderAnswers::impostorReceivesNoRequest()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, connectionInUse);

    FaultServer impostor;
    QString error;
    QVERIFY2(impostor.startHttps(TestCertificates::Server::Impostor, &error), qPrintable(error));
    impostor.setFile("/secure.zip", body);
    impostor.setFile("/public.txt", "public");
    // A manager of its own, so any kept-alive connection is one this test opened to the impostor.
    NetworkManager network;
    network.init(1, 1);
    if (connectionInUse) {
        // Unpinned, this download succeeds against the impostor and leaves its connection open for
        // the pinned one below.
        FileDownloader unpinned(&network, QByteArray(), impostor.url("/public.txt"), target("public.txt"), 20);
        DownloadRecorder publicRecorder(unpinned);
        unpinned.Download();
        QVERIFY(publicRecorder.waitForFinal());
        QCOMPARE(publicRecorder.downloaded, 1);
    }

    const QString path = target("secure.zip");
    FileDownloader downloader(&network, QByteArray(), impostor.url("/secure.zip"), path, 20);
    // Pinned to the hash of the genuine certificate, which the impostor's certificate does not
    // match.
    downloader.SetSslCheck("Quillmark", {m_certificates->sha256(TestCertificates::Server::Quillmark)});
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.sslErrors, QStringList{path + " download failed due to ssl error"});
    QCOMPARE(recorder.causes, QList<Cause>{Cause::Certificate});
    QVERIFY(!downloader.IsSslOk());
    // Not a single request for the pinned file, even over a connection that was already open.
    QCOMPARE(impostor.requestCount("/secure.zip"), 0);
    QCOMPARE(QFileInfo(path).size(), 0);
}

void tst_FileDownloaderAnswers::failedWritesEndTheTransfer_data()
{
    QTest::addColumn<bool>("noSpace");
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<QString>("replyText");

    // A short write reports LocalWrite, a full volume NoSpace, each with its own fixed reply text.
    QTest::newRow("short write") << false << Cause::LocalWrite << "Could not write the file";
    QTest::newRow("volume full") << true << Cause::NoSpace << "Disk full";
}

void tst_FileDownloaderAnswers::failedWritesEndTheTransfer()
{
    QFETCH(bool, noSpace);
    QFETCH(Cause, cause);
    QFETCH(QString, replyText);

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/big.zip", QByteArray(300000, 'z'));

    FileDownloader downloader(&m_network, QByteArray(), server.url("/big.zip"), target("big.zip"), 20);
    // The disk takes 1000 bytes and no more.
    qint64 accepted = 0;
    // Replaces the real write: the first chunk writes at most 1000 bytes, e.g. 1000 of a 4000-byte
    // chunk, and every later chunk writes 0, which the downloader must treat as a failure.
    downloader.setChunkWriter([&accepted, noSpace](QFile& file, const QByteArray& data) {
        FileDownloader::WriteOutcome outcome;
        // qMax keeps the room at zero once 1000 bytes have been accepted.
        const qint64 room = qMax<qint64>(0, 1000 - accepted);
        outcome.written = file.write(data.left(int(qMin<qint64>(room, data.size()))));
        accepted += outcome.written;
        // The flag alone picks the cause; the "simulated" text never shows up in the reply texts
        // checked below.
        outcome.noSpace = noSpace;
        outcome.error = QStringLiteral("simulated");
        return outcome;
    });
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.errors.size(), 1);
    QCOMPARE(recorder.causes, QList<Cause>{cause});
    QCOMPARE(recorder.replyTexts, QStringList{replyText});
    // A failed write is not retried: one request only.
    QCOMPARE(server.requestCount(), 1);
}

// The real thing where the test may mount a small tmpfs (root); skipped elsewhere.
void tst_FileDownloaderAnswers::fullVolumeIsNoSpace()
{
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    QProcess mount;
    // A 64 KiB tmpfs cannot hold the 300000-byte file, so the real write must fail with no space.
    mount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", mountPoint.path()});
    // Mounting usually needs root; any failure to mount skips the test instead of failing it.
    if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
        QSKIP("a tmpfs cannot be mounted here");
    // Unmounts even when a check below fails and returns early.
    auto unmount = qScopeGuard([&mountPoint] { QProcess::execute("umount", {mountPoint.path()}); });

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/big.zip", QByteArray(300000, 'z'));
    FileDownloader downloader(&m_network, QByteArray(), server.url("/big.zip"), mountPoint.filePath("big.zip"), 20);
    DownloadRecorder recorder(downloader);
    downloader.Download();
    QVERIFY(recorder.waitForFinal());

    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.causes, QList<Cause>{Cause::NoSpace});
    QCOMPARE(recorder.replyTexts, QStringList{"Disk full"});
    QCOMPARE(server.requestCount(), 1);
}

// Owners start downloads while holding locks: even a local file that cannot be opened is reported later.
void tst_FileDownloaderAnswers::downloadReportsNothingBeforeItReturns()
{
    const QString blocker = target("blocker");
    QVERIFY(QDir().mkpath(QFileInfo(blocker).path()));
    QFile file(blocker);
    // Creates a regular file, so a path below it cannot be opened as a target.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // The URL is never contacted, because opening the target fails before any request, as the zero
    // attempt count confirms.
    FileDownloader downloader(&m_network, QByteArray(), QUrl("http://127.0.0.1:9/a.zip"), blocker + "/a.zip", 20);
    DownloadRecorder recorder(downloader);
    downloader.Download();
    // Nothing is reported inside Download; the failure arrives later through the event loop.
    QCOMPARE(recorder.finals(), 0);
    QVERIFY(recorder.waitForFinal());
    QCOMPARE(recorder.finals(), 1);
    QCOMPARE(recorder.causes, QList<Cause>{Cause::LocalWrite});
    QCOMPARE(downloader.attemptCount(), 0);
}

// Runs the tests under a QCoreApplication, without GUI.
QTEST_GUILESS_MAIN(tst_FileDownloaderAnswers)
#include "tst_FileDownloaderAnswers.moc"
