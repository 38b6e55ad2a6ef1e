/*
 * Exercises FileDownloader over real local sockets: an nginx instance serves ordinary files over
 * HTTP and HTTPS, and a FaultServer scripts cuts, stalls, ignored ranges, error statuses and
 * chosen certificates. Every test builds its downloader through makeDownloader, which ties it to
 * the one shared NetworkManager, and drives it through run, which records each signal into an
 * Outcome and waits for a final one. initTestCase must run first: it trusts the test certificate
 * authority, starts the network manager and sets a retry policy without delay, so retries land
 * inside run's wait. All targets live under one temporary directory, in per-test subdirectories.
 */
#include "net/FileDownloader.h"
#include "net/NetworkManager.h"
#include "net/UserAgent.h"
#include "support/FaultServer.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"
#include "support/TestFiles.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using TestFiles::randomBytes;

// Downloads against real sockets: nginx for standard behaviour, FaultServer for the faults.
class tst_FileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void downloadsFromNginx_data();
    void downloadsFromNginx();
    void resumesAfterCutMidBody();
    void restartsFromZeroWhenRangeIgnored();
    void redownloadsCompleteFileAfter416();
    void retriesAfterStall_data();
    void retriesAfterStall();
    void accessErrorsAreNotRetried_data();
    void accessErrorsAreNotRetried();
    void errorBodyNeverReachesFile();
    void wrongFinalSizeIsAnError();
    void keepsBodyInMemory_data();
    void keepsBodyInMemory();
    void checksCertificate_data();
    void checksCertificate();
    void untrustedCertificateIsReported();
    void handsSessionTicketOn();
    void sendsUserAgent();

private:
    // What one run of a downloader reported; finished() turns true on success or on the first
    // error or SSL error, and run waits for exactly that.
    struct Outcome
    {
        bool downloaded = false;
        QList<int> errors;
        QStringList errorTexts;
        QStringList sslErrors;
        // Sum of the first argument of every bytesWritten signal; the second argument is ignored.
        qint64 writtenTotal = 0;
        bool finished() const { return downloaded || !errors.isEmpty() || !sslErrors.isEmpty(); }
    };

    // Waits up to 20 seconds by default; the result is a copy, so it stays valid after the signals
    // are disconnected.
    Outcome run(FileDownloader& downloader, int timeoutMs = 20000);
    // The downloader gets this object as parent, but callers wrap it in QScopedPointer so it is
    // deleted when the test ends instead of piling up until the test object dies; an empty ticket
    // means no session is handed on.
    FileDownloader* makeDownloader(const QUrl& url, const QString& path, int timeoutSeconds = 10,
                                   const QByteArray& ticket = QByteArray());
    // Returns the marker "<missing>" for an unreadable file so a missing target can never match an
    // expected empty body, as in the zero-byte nginx row.
    static QByteArray fileContent(const QString& path);

    // Loaded once in initTestCase and not owned here.
    const TestCertificates* m_certificates = nullptr;
    // Shared by every downloader of this class; initialised once in initTestCase.
    NetworkManager m_network;
    // Root of all download targets; removed with the test object.
    QTemporaryDir m_dir;
};

void tst_FileDownloader::initTestCase()
{
    QString error;
    // A null result means loading failed, with the reason written into error.
    m_certificates = TestCertificates::shared(&error);
    QVERIFY2(m_certificates, qPrintable(error));
    // Makes the test authority trusted so both nginx and FaultServer HTTPS succeed;
    // untrustedCertificateIsReported swaps this away for one test.
    QVERIFY2(trustCertificateAuthority(m_certificates->caCertPath(), &error), qPrintable(error));
    m_network.init(4, 2);
    QVERIFY(m_dir.isValid());
    // Retries follow at once; when they follow is tst_FileDownloaderRetries' subject.
    TransferPolicy policy;
    policy.baseDelayMs = 0;
    FileDownloader::setDefaultPolicy(policy);
}

void tst_FileDownloader::init()
{
    // Each test starts with an empty User-Agent text, so the value sendsUserAgent sets cannot leak
    // into later tests.
    UserAgent::setText(QString());
}

QByteArray tst_FileDownloader::fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

FileDownloader* tst_FileDownloader::makeDownloader(const QUrl& url, const QString& path, int timeoutSeconds,
                                                   const QByteArray& ticket)
{
    // Arguments go to the constructor in its own order: manager, ticket, URL, path, timeout,
    // parent.
    return new FileDownloader(&m_network, ticket, url, path, timeoutSeconds, this);
}

tst_FileDownloader::Outcome tst_FileDownloader::run(FileDownloader& downloader, int timeoutMs)
{
    // The lambdas below capture this local by reference, which is why every connection is removed
    // again before returning.
    Outcome outcome;
    connect(&downloader, &FileDownloader::downloaded, this, [&outcome] { outcome.downloaded = true; });
    connect(&downloader, &FileDownloader::error, this,
            [&outcome](QNetworkReply*, QNetworkReply::NetworkError code, const QString& text) {
                outcome.errors.append(int(code));
                outcome.errorTexts.append(text);
            });
    connect(&downloader, &FileDownloader::sslError, this,
            [&outcome](const QString& text) { outcome.sslErrors.append(text); });
    connect(&downloader, &FileDownloader::bytesWritten, this,
            [&outcome](qint64 bytes, qint64) { outcome.writtenTotal += bytes; });
    // Only starts the work; all signals arrive through the event loop that qWaitFor spins.
    downloader.Download();
    // A timeout only warns; the test's own checks then fail on the unfinished Outcome.
    if (!QTest::qWaitFor([&outcome] { return outcome.finished(); }, timeoutMs))
        qWarning("download did not finish in time");
    // Ends anything still in flight, such as a transfer cut off by the timeout, so it cannot run
    // on into the next test.
    downloader.Abort();
    // Without this, a late signal would write into the destroyed local outcome through the
    // lambdas' references.
    downloader.disconnect(this);
    return outcome;
}

void tst_FileDownloader::downloadsFromNginx_data()
{
    QTest::addColumn<bool>("https");
    QTest::addColumn<int>("size");

    // 3 * 1024 * 1024 + 17 = 3145745 bytes.
    QTest::newRow("http") << false << 3 * 1024 * 1024 + 17;
    QTest::newRow("https") << true << 3 * 1024 * 1024 + 17;
    // A zero-byte file must still end with downloaded, zero bytes written and a passing
    // certificate check.
    QTest::newRow("https empty file") << true << 0;
}

void tst_FileDownloader::downloadsFromNginx()
{
    QFETCH(bool, https);
    QFETCH(int, size);

    QTemporaryDir root;
    const QByteArray body = randomBytes(size);
    QFile file(root.filePath("data.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(body) == body.size());
    file.close();
    NginxServer nginx;
    QString error;
    QVERIFY2(nginx.start(root.path(), &error), qPrintable(error));

    // The data tag keeps each row's target apart, and the missing "sub" directories must be
    // created by the downloader for the test to pass.
    const QString target = m_dir.filePath(QStringLiteral("nginx/%1/sub/data.bin").arg(QTest::currentDataTag()));
    const QUrl url = https ? nginx.httpsUrl("/data.bin") : nginx.httpUrl("/data.bin");
    QScopedPointer<FileDownloader> downloader(makeDownloader(url, target));
    // The test expects nginx to present the certificate whose SHA-256 is pinned here, together
    // with that organization.
    downloader->SetSslCheck(QStringLiteral("Quillmark"), {m_certificates->sha256(TestCertificates::Server::Quillmark)});
    downloader->SetExpectedSize(size);
    const Outcome outcome = run(*downloader);

    QVERIFY2(outcome.downloaded, qPrintable(outcome.errorTexts.join(',') + outcome.sslErrors.join(',')));
    QCOMPARE(fileContent(target), body);
    // Equal to size because the target did not exist, so nothing was resumed.
    QCOMPARE(outcome.writtenTotal, qint64(size));
    QVERIFY(downloader->IsSslOk());
}

void tst_FileDownloader::resumesAfterCutMidBody()
{
    const QByteArray body = randomBytes(2 * 1024 * 1024);
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/game.zip", body);
    // Only the first answer is cut after 700000 bytes; later requests get the whole file.
    server.addBehaviour("/game.zip", FaultServer::Behaviour::drop(700000), 1);

    // A cut while data flows is final for this downloader (the next pass resumes), or it is retried at once;
    // either way the partial file is kept and continued with a Range request.
    const QString target = m_dir.filePath("resume/game.zip");
    Outcome last;
    // Up to three downloaders share one target; the loop stops at the first success.
    for (int attempt = 0; attempt < 3 && !last.downloaded; ++attempt) {
        QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/game.zip"), target));
        last = run(*downloader);
    }
    QVERIFY(last.downloaded);
    QCOMPARE(fileContent(target), body);

    // Two requests in all: the cut one and a single continuation.
    QCOMPARE(server.requestCount("/game.zip"), 2);
    const FaultServer::Request second = server.requests().at(1);
    // The resume starts at 700000, the number of bytes already on disk; a restart from zero would
    // send no Range.
    QCOMPARE(second.header("Range"), QByteArray("bytes=700000-"));
}

void tst_FileDownloader::restartsFromZeroWhenRangeIgnored()
{
    const QByteArray body = randomBytes(600000);
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/a.zip", body);
    // The server answers every request with the whole body, whatever Range asks for.
    server.addBehaviour("/a.zip", FaultServer::Behaviour::withRange(FaultServer::Range::Ignore));

    // A stale partial file whose bytes do not belong to the body.
    const QString target = m_dir.filePath("ignored-range/a.zip");
    // Writes 1000 'x' bytes so the downloader sees a partial file and asks for bytes=1000-.
    QDir().mkpath(QFileInfo(target).path());
    QFile partial(target);
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.write(QByteArray(1000, 'x'));
    partial.close();

    QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/a.zip"), target));
    const Outcome outcome = run(*downloader);
    QVERIFY(outcome.downloaded);
    QCOMPARE(fileContent(target), body);
    // Only the fresh 600000 bytes count; the 1000 stale bytes are discarded, not kept.
    QCOMPARE(outcome.writtenTotal, qint64(body.size()));
    // The first answer ignores the Range, and the downloader sends a second request without Range
    // instead of appending the whole body after the stale bytes.
    QCOMPARE(server.requestCount("/a.zip"), 2);
    QCOMPARE(server.requests().at(0).header("Range"), QByteArray("bytes=1000-"));
    QVERIFY(!server.requests().at(1).hasHeader("Range"));
}

void tst_FileDownloader::redownloadsCompleteFileAfter416()
{
    QTemporaryDir root;
    const QByteArray body = randomBytes(300000);
    QFile served(root.filePath("full.zip"));
    QVERIFY(served.open(QIODevice::WriteOnly) && served.write(body) == body.size());
    served.close();
    NginxServer nginx;
    QString error;
    QVERIFY2(nginx.start(root.path(), &error), qPrintable(error));

    const QString target = m_dir.filePath("complete/full.zip");
    QDir().mkpath(QFileInfo(target).path());
    // The target already holds all 300000 bytes, so the resume asks nginx for a range starting at
    // the end, which nginx answers with 416.
    QVERIFY(QFile::copy(served.fileName(), target));

    QScopedPointer<FileDownloader> downloader(makeDownloader(nginx.httpUrl("/full.zip"), target));
    const Outcome outcome = run(*downloader);
    QVERIFY(outcome.downloaded);
    QCOMPARE(fileContent(target), body);
    // The whole file is fetched again, so writtenTotal is the full 300000 bytes rather than zero.
    QCOMPARE(outcome.writtenTotal, qint64(body.size()));
}

void tst_FileDownloader::retriesAfterStall_data()
{
    QTest::addColumn<int>("stall");
    QTest::addColumn<int>("maxRetries");
    QTest::addColumn<bool>("downloaded");

    // The stall hits only the first request; with 20 retries the second request succeeds, with 0
    // the first failure is final.
    QTest::newRow("after headers, retried") << int(FaultServer::Stall::AfterHeaders) << 20 << true;
    QTest::newRow("before headers, retried") << int(FaultServer::Stall::BeforeHeaders) << 20 << true;
    QTest::newRow("after headers, no retries") << int(FaultServer::Stall::AfterHeaders) << 0 << false;
    QTest::newRow("before headers, no retries") << int(FaultServer::Stall::BeforeHeaders) << 0 << false;
}

void tst_FileDownloader::retriesAfterStall()
{
    QFETCH(int, stall);
    QFETCH(int, maxRetries);
    QFETCH(bool, downloaded);

    const QByteArray body = randomBytes(100000);
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/stall.zip", body);
    FaultServer::Behaviour stalling;
    stalling.stall = FaultServer::Stall(stall);
    server.addBehaviour("/stall.zip", stalling, 1);

    const QString target = m_dir.filePath(QStringLiteral("stall/%1.zip").arg(QTest::currentDataTag()));
    // A one-second timeout ends the stalled attempt quickly.
    QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/stall.zip"), target, 1));
    downloader->maxRetries = maxRetries;
    const Outcome outcome = run(*downloader);

    QCOMPARE(outcome.downloaded, downloaded);
    // One stalled request plus one good one when retried, only the stalled one otherwise.
    QCOMPARE(server.requestCount("/stall.zip"), downloaded ? 2 : 1);
    if (downloaded)
        QCOMPARE(fileContent(target), body);
    else
        QVERIFY(!outcome.errors.isEmpty());
}

void tst_FileDownloader::accessErrorsAreNotRetried_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("networkError");

    // Each HTTP status is paired with the QNetworkReply error the downloader must report for it.
    QTest::newRow("403 -> ContentAccessDenied") << 403 << int(QNetworkReply::ContentAccessDenied);
    QTest::newRow("405 -> ContentOperationNotPermitted")
        << 405 << int(QNetworkReply::ContentOperationNotPermittedError);
}

void tst_FileDownloader::accessErrorsAreNotRetried()
{
    QFETCH(int, status);
    QFETCH(int, networkError);

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    // The nested path shows that the error text is the URL path without its leading slash, as
    // checked below.
    server.setFile("/autoupdate/manifest.xml", "<manifest/>");
    server.addBehaviour("/autoupdate/manifest.xml", FaultServer::Behaviour::withStatus(status, "denied"));

    const QString target = m_dir.filePath(QStringLiteral("denied/%1.xml").arg(status));
    QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/autoupdate/manifest.xml"), target));
    const Outcome outcome = run(*downloader);

    QVERIFY(!outcome.downloaded);
    QVERIFY(!outcome.errors.isEmpty());
    QCOMPARE(outcome.errors.first(), networkError);
    QCOMPARE(outcome.errorTexts.first(), QStringLiteral("autoupdate/manifest.xml"));
    QTest::qWait(200); // a retry would be sent at once; give it the chance to show up
    // requestCount() without a path counts every request the server saw.
    QCOMPARE(server.requestCount(), 1);
}

void tst_FileDownloader::errorBodyNeverReachesFile()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/missing.zip", "unused");
    // The file exists on the server, but this behaviour answers 404 with an HTML body instead.
    server.addBehaviour("/missing.zip", FaultServer::Behaviour::withStatus(404, "<html>Not Found</html>"));

    const QString target = m_dir.filePath("error-body/missing.zip");
    QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/missing.zip"), target));
    // Retries are allowed, so the single request shows that a 404 is not retried at all.
    downloader->maxRetries = 2;
    const Outcome outcome = run(*downloader);

    // A missing file stays missing: reported at once, not retried.
    QVERIFY(!outcome.downloaded);
    QCOMPARE(outcome.errors.value(0), int(QNetworkReply::ContentNotFoundError));
    QCOMPARE(server.requestCount(), 1);
    // Size 0 holds whether the target was never created or left empty; either way the HTML never
    // reached it.
    QCOMPARE(QFileInfo(target).size(), 0);
    QCOMPARE(outcome.writtenTotal, 0);
}

void tst_FileDownloader::wrongFinalSizeIsAnError()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/files/a.zip", randomBytes(5000));

    const QString target = m_dir.filePath("size/a.zip");
    QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/files/a.zip"), target));
    // One byte more than the 5000 served, so a complete transfer must still end in an error.
    downloader->SetExpectedSize(5001);
    const Outcome outcome = run(*downloader);

    QVERIFY(!outcome.downloaded);
    QCOMPARE(outcome.errors.value(0), int(QNetworkReply::UnknownContentError));
    // Compared exactly, including the space before the line break.
    QCOMPARE(outcome.errorTexts.value(0), QStringLiteral("Downloaded file has wrong file size! \nfiles/a.zip"));
}

void tst_FileDownloader::keepsBodyInMemory_data()
{
    QTest::addColumn<int>("cutAt");          // the first answer breaks off after this many bytes; 0: no cut
    QTest::addColumn<int>("sizeDifference"); // expected size minus the body's size
    QTest::addColumn<bool>("downloaded");

    QTest::newRow("whole body") << 0 << 0 << true;
    QTest::newRow("cut mid-body, resumed") << 700000 << 0 << true;
    // The expected size is one byte short of the body, so the server sends more than asked for.
    QTest::newRow("body longer than expected") << 0 << -1 << false;
}

void tst_FileDownloader::keepsBodyInMemory()
{
    QFETCH(int, cutAt);
    QFETCH(int, sizeDifference);
    QFETCH(bool, downloaded);

    const QByteArray body = randomBytes(2 * 1024 * 1024);
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/files/m.zip", body);
    if (cutAt > 0)
        server.addBehaviour("/files/m.zip", FaultServer::Behaviour::drop(cutAt), 1);

    const QString target = m_dir.filePath(QStringLiteral("memory/%1/m.zip").arg(QTest::currentDataTag()));
    // For example 2097152 - 1 = 2097151 in the last row.
    const qint64 expected = body.size() + sizeDifference;
    // One buffer outlives each downloader in the loop, so a resume continues from the bytes the
    // previous one kept.
    auto buffer = std::make_shared<QByteArray>();
    Outcome last;
    // Any error other than a cut stops the loop; a cut is cleared below so the next downloader
    // resumes.
    for (int attempt = 0; attempt < 3 && !last.downloaded && last.errors.isEmpty(); ++attempt) {
        QScopedPointer<FileDownloader> downloader(makeDownloader(server.url("/files/m.zip"), target));
        downloader->SetExpectedSize(expected);
        downloader->SetMemoryTarget(buffer);
        last = run(*downloader);
        if (last.errors.value(0) == int(QNetworkReply::RemoteHostClosedError))
            last.errors.clear(); // a cut that was final for this downloader: the next one resumes
    }

    QCOMPARE(last.downloaded, downloaded);
    // With a memory target neither the file nor its directory may be created.
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(!QFileInfo::exists(QFileInfo(target).path()));
    // Never more than the expected size, even when the server sends 2097152 bytes against 2097151
    // expected.
    QVERIFY(buffer->size() <= expected);
    if (!downloaded) {
        QCOMPARE(last.errorTexts.value(0), QStringLiteral("Downloaded file has wrong file size! \nfiles/m.zip"));
        return;
    }
    QVERIFY(*buffer == body);
    QCOMPARE(server.requestCount("/files/m.zip"), cutAt > 0 ? 2 : 1);
    if (cutAt > 0)
        QCOMPARE(server.requests().at(1).header("Range"), QByteArray("bytes=700000-"));
}

void tst_FileDownloader::checksCertificate_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("accepted");

    using S = TestCertificates::Server;
    const auto* c = TestCertificates::shared();
    QTest::newRow("pinned") << int(S::Quillmark) << "Quillmark" << c->sha256(S::Quillmark) << true;
    // The same hash in upper case must match, so pins are compared without regard to case.
    QTest::newRow("upper-case pin") << int(S::Quillmark) << "Quillmark" << c->sha256Upper(S::Quillmark) << true;
    // An empty organization and no pin skip both checks, so even the impostor certificate, signed
    // by the trusted test authority, is accepted.
    QTest::newRow("no checks") << int(S::Impostor) << ""
                               << "" << true;
    QTest::newRow("pin mismatch") << int(S::Quillmark) << "Quillmark" << c->sha256(S::Impostor) << false;
    // A certificate naming two organizations is refused when only one organization is required.
    QTest::newRow("two organizations") << int(S::TwoOrganizations) << "Quillmark"
                                       << "" << false;
    QTest::newRow("other organization") << int(S::Impostor) << "Quillmark"
                                        << "" << false;
}

void tst_FileDownloader::checksCertificate()
{
    QFETCH(int, server);
    QFETCH(QString, organization);
    QFETCH(QString, pin);
    QFETCH(bool, accepted);

    const QByteArray body = randomBytes(200000);
    FaultServer https;
    QString error;
    QVERIFY2(https.startHttps(TestCertificates::Server(server), &error), qPrintable(error));
    https.setFile("/secure.zip", body);

    const QString target = m_dir.filePath(QStringLiteral("tls/%1.zip").arg(QTest::currentDataTag()));
    QScopedPointer<FileDownloader> downloader(makeDownloader(https.url("/secure.zip"), target));
    // An empty pin becomes an empty list rather than a list holding one empty string.
    downloader->SetSslCheck(organization, pin.isEmpty() ? QStringList() : QStringList{pin});
    const Outcome outcome = run(*downloader);

    QCOMPARE(outcome.downloaded, accepted);
    QCOMPARE(downloader->IsSslOk(), accepted);
    if (accepted) {
        QCOMPARE(fileContent(target), body);
    } else {
        // The SSL error text is the target path followed by a fixed suffix.
        QCOMPARE(outcome.sslErrors.value(0), target + QStringLiteral(" download failed due to ssl error"));
        QCOMPARE(QFileInfo(target).size(), 0);
        QCOMPARE(outcome.writtenTotal, 0);
    }
}

void tst_FileDownloader::untrustedCertificateIsReported()
{
    FaultServer https;
    QString error;
    QVERIFY2(https.startHttps(TestCertificates::Server::Quillmark, &error), qPrintable(error));
    https.setFile("/secure.zip", randomBytes(1000));

    // A process that does not trust our test authority: the handshake fails and is never ignored.
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // A copy that trusts only the system authorities, so the test authority's server certificate
    // fails the handshake.
    QSslConfiguration untrusting = trusting;
    untrusting.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(untrusting);
    // The manager reports the TLS errors itself; the spy counts those reports.
    QSignalSpy reported(&m_network, &NetworkManager::tlsErrorsReported);
    const QString target = m_dir.filePath("tls/untrusted.zip");
    QScopedPointer<FileDownloader> downloader(makeDownloader(https.url("/secure.zip"), target));
    // No retries, so exactly one SSL error is reported.
    downloader->maxRetries = 0;
    const Outcome outcome = run(*downloader);
    // Restored before any check, because a failing QVERIFY returns early and would leave later
    // tests without trust in the test authority.
    QSslConfiguration::setDefaultConfiguration(trusting);

    QVERIFY(!outcome.downloaded);
    QCOMPARE(outcome.sslErrors.size(), 1);
    QCOMPARE(reported.size(), 1);
    // The manager's report carries the same text the downloader emitted.
    QCOMPARE(reported.first().first().toString(), outcome.sslErrors.first());
    QCOMPARE(QFileInfo(target).size(), 0);
}

void tst_FileDownloader::handsSessionTicketOn()
{
    QTemporaryDir root;
    for (const char* name : {"one.bin", "two.bin"}) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(randomBytes(1000));
    }
    NginxServer nginx;
    QString error;
    QVERIFY2(nginx.start(root.path(), &error), qPrintable(error));

    QScopedPointer<FileDownloader> first(makeDownloader(nginx.httpsUrl("/one.bin"), m_dir.filePath("ticket/one.bin")));
    QVERIFY(run(*first).downloaded);
    // After a successful HTTPS download the downloader exposes a non-empty session ticket.
    const QByteArray ticket = first->SessionTicket();
    QVERIFY(!ticket.isEmpty());

    QScopedPointer<FileDownloader> second(
        makeDownloader(nginx.httpsUrl("/two.bin"), m_dir.filePath("ticket/two.bin"), 10, ticket));
    // The ticket handed to the constructor is returned before any transfer starts.
    QCOMPARE(second->SessionTicket(), ticket);
    QVERIFY(run(*second).downloaded);
    QVERIFY(!second->SessionTicket().isEmpty());
}

void tst_FileDownloader::sendsUserAgent()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    server.setFile("/manifest.xml", "<x/>");

    // The header must be exactly the text UserAgent::fromPassword builds from this password; init
    // clears it again for the next test.
    UserAgent::setText(UserAgent::fromPassword(QStringLiteral("sesame")));
    QScopedPointer<FileDownloader> downloader(
        makeDownloader(server.url("/manifest.xml"), m_dir.filePath("agent/manifest.xml")));
    QVERIFY(run(*downloader).downloaded);
    // value(0) yields an empty request when none arrived, so the comparison fails instead of
    // crashing.
    QCOMPARE(server.requests().value(0).header("User-Agent"), QByteArray("Varden-sesame"));
}

// Runs the tests under a QCoreApplication, without GUI.
QTEST_GUILESS_MAIN(tst_FileDownloader)
#include "tst_FileDownloader.moc"
