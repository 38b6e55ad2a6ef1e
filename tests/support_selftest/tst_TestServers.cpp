// Checks of the shared test servers themselves (nginx fixture, fault server, certificates), so that a failing
// network test points at the launcher and not at its fixtures.
#include "support/FaultServer.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Holds what one request brought back once its reply finished or was aborted; status stays 0 when
// the reply carries no HTTP status.
struct Fetched
{
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentRange;
    QByteArray contentLength;
    QByteArray lastModified;
    QSslCertificate peer;
    QList<QSslError> sslErrors;
};

// Random content, so a served body that equals it can only come from this very data and not from
// padding or a repeated pattern.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

// Lets the range mode be a column of the data-driven faultServerRangeModes test.
Q_DECLARE_METATYPE(FaultServer::Range)

class tst_TestServers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nginxServesFile_data();
    void nginxServesFile();
    void nginxKillWorkersCutsTransfer();
    void faultServerDropsThenServes_data();
    void faultServerDropsThenServes();
    void faultServerRangeModes_data();
    void faultServerRangeModes();
    void faultServerIfRange_data();
    void faultServerIfRange();
    void faultServerStatusHeadersAndStall();
    void faultServerPresentsTwoOrganizations();

private:
    Fetched fetch(const QUrl& url, const QByteArray& range = QByteArray(), const QByteArray& userAgent = {},
                  const QByteArray& ifRange = {});

    // Set in initTestCase and used to compare the fingerprints that servers present.
    const TestCertificates* m_certificates = nullptr;
    QTemporaryDir m_root;
    // The content of data.bin in m_root, the reference every nginx body is compared against.
    QByteArray m_file;
};

// Sends one GET with the optional Range, If-Range and User-Agent headers and waits at most 20 s.
// After a timeout the reply is aborted, so the result then shows OperationCanceledError and
// whatever had arrived.
Fetched tst_TestServers::fetch(const QUrl& url, const QByteArray& range, const QByteArray& userAgent,
                               const QByteArray& ifRange)
{
    QNetworkRequest request(url);
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    if (!ifRange.isEmpty())
        request.setRawHeader("If-Range", ifRange);
    if (!userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
    // A manager per request, so no request of one check travels on a connection of another.
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(request);
    Fetched fetched;
    // Only the last batch of SSL errors is kept; an empty list means the CA trusted in
    // initTestCase covered the server.
    connect(reply, &QNetworkReply::sslErrors, this,
            [&fetched](const QList<QSslError>& errors) { fetched.sslErrors = errors; });
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(20000))
        reply->abort();
    fetched.error = reply->error();
    fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    fetched.body = reply->readAll();
    fetched.contentRange = reply->rawHeader("Content-Range");
    fetched.contentLength = reply->rawHeader("Content-Length");
    fetched.lastModified = reply->rawHeader("Last-Modified");
    // The presented certificate, which the HTTPS checks compare with the TestCertificates
    // fingerprints.
    fetched.peer = reply->sslConfiguration().peerCertificate();
    delete reply;
    return fetched;
}

// Prepares what every check shares: the test certificates, trust in their CA, and data.bin. A
// second call to shared() without an error pointer must return the same instance.
void tst_TestServers::initTestCase()
{
    QString error;
    m_certificates = TestCertificates::shared(&error);
    QVERIFY2(m_certificates, qPrintable(error));
    QCOMPARE(m_certificates, TestCertificates::shared());
    QVERIFY2(trustCertificateAuthority(m_certificates->caCertPath(), &error), qPrintable(error));
    const QString fingerprint = m_certificates->sha256(TestCertificates::Server::Quillmark);
    // A SHA-256 digest is 32 bytes, so its hex form has 64 characters; the upper-case variant must
    // be the same digest.
    QCOMPARE(fingerprint.size(), 64);
    QCOMPARE(m_certificates->sha256Upper(TestCertificates::Server::Quillmark), fingerprint.toUpper());
    QVERIFY(fingerprint != m_certificates->sha256(TestCertificates::Server::Impostor));

    QVERIFY(m_root.isValid());
    // At 300 KB the file is large enough for nginxKillWorkersCutsTransfer to cut it mid-body.
    // After the first 16 KB, nginx sends 64 KB per second, so the remaining 284 KB take more than
    // four seconds.
    m_file = randomBytes(300 * 1024);
    QFile file(m_root.filePath("data.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(m_file), qint64(m_file.size()));
}

void tst_TestServers::nginxServesFile_data()
{
    QTest::addColumn<bool>("https");
    QTest::newRow("http") << false;
    QTest::newRow("https") << true;
}

// Fetches data.bin whole and as a tail range, over HTTP or HTTPS, then checks that stop() really
// closes the listening port.
void tst_TestServers::nginxServesFile()
{
    QFETCH(bool, https);
    NginxServer nginx;
    QString error;
    QVERIFY2(nginx.start(m_root.path(), &error), qPrintable(error));
    // Separate ports, so the http and https rows reach different listeners.
    QVERIFY(nginx.httpPort() != nginx.httpsPort());
    const QUrl url = https ? nginx.httpsUrl("/data.bin") : nginx.httpUrl("/data.bin");

    const Fetched whole = fetch(url);
    QVERIFY(whole.sslErrors.isEmpty());
    QCOMPARE(whole.error, QNetworkReply::NoError);
    QCOMPARE(whole.status, 200);
    QVERIFY(whole.body == m_file);
    if (https)
        QCOMPARE(whole.peer.digest(QCryptographicHash::Sha256).toHex(),
                 m_certificates->sha256(TestCertificates::Server::Quillmark).toLatin1());

    // An open range from byte 1000; for the 307200-byte file the expected header is "bytes
    // 1000-307199/307200".
    const Fetched tail = fetch(url, "bytes=1000-");
    QCOMPARE(tail.status, 206);
    QCOMPARE(tail.contentRange,
             "bytes 1000-" + QByteArray::number(m_file.size() - 1) + '/' + QByteArray::number(m_file.size()));
    QVERIFY(tail.body == m_file.mid(1000));

    nginx.stop();
    QVERIFY(!nginx.isRunning());
    // A connection that fails within 2 s shows nothing listens on the port any more.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, nginx.httpPort());
    QVERIFY(!probe.waitForConnected(2000));
}

// Checks that killWorkers() cuts a transfer that is running and that nginx keeps serving
// afterwards.
void tst_TestServers::nginxKillWorkersCutsTransfer()
{
    NginxServer nginx;
    // Throttling keeps the download running long enough for the kill to land in the middle of it.
    nginx.setExtraServerDirectives("limit_rate_after 16k; limit_rate 64k;");
    QString error;
    QVERIFY2(nginx.start(m_root.path(), &error), qPrintable(error));

    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(nginx.httpUrl("/data.bin")));
    QSignalSpy readyRead(reply, &QNetworkReply::readyRead);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // Waits until some of the body has arrived, so the kill hits a transfer already under way.
    QVERIFY(readyRead.wait(10000));
    QVERIFY(nginx.killWorkers());
    QVERIFY(finished.wait(10000));
    // Qt 5.15 reports a reset connection either as RemoteHostClosedError or, depending on timing, as a successful
    // reply shorter than its Content-Length; the cut itself is what matters here.
    QCOMPARE(reply->rawHeader("Content-Length"), QByteArray::number(m_file.size()));
    QVERIFY(reply->readAll().size() < m_file.size());
    delete reply;

    // The master starts a new worker: the server keeps serving.
    const Fetched again = fetch(nginx.httpUrl("/data.bin"), "bytes=" + QByteArray::number(m_file.size() - 10) + '-');
    QCOMPARE(again.status, 206);
    QVERIFY(again.body == m_file.right(10));
}

void tst_TestServers::faultServerDropsThenServes_data()
{
    QTest::addColumn<bool>("https");
    QTest::newRow("http") << false;
    QTest::newRow("https") << true;
}

// Checks that a drop cuts the first answer after 1000 body bytes, that the next request is served
// normally as a range, and what the request log records for both.
void tst_TestServers::faultServerDropsThenServes()
{
    QFETCH(bool, https);
    FaultServer server;
    QString error;
    QVERIFY2(https ? server.startHttps(TestCertificates::Server::Quillmark, &error) : server.start(&error),
             qPrintable(error));
    const QByteArray body = randomBytes(50000);
    server.setFile("/file.zip", body);
    // The count of 1 limits the drop to one request; the second request is answered in full.
    server.addBehaviour("/file.zip", FaultServer::Behaviour::drop(1000), 1);

    // A custom User-Agent gives the log's header lookup a known value to find.
    const Fetched dropped = fetch(server.url("/file.zip"), QByteArray(), "VardenTest/1.0");
    QCOMPARE(dropped.error, QNetworkReply::RemoteHostClosedError);
    QCOMPARE(dropped.contentLength, QByteArray::number(body.size()));
    QCOMPARE(dropped.body.size(), 1000);
    QVERIFY(dropped.body == body.left(1000));

    // The query string makes the target differ from the path, and the log keeps the two apart.
    const Fetched resumed = fetch(server.url("/file.zip?x=1"), "bytes=1000-");
    QCOMPARE(resumed.error, QNetworkReply::NoError);
    QCOMPARE(resumed.status, 206);
    QVERIFY(resumed.body == body.mid(1000));

    const QList<FaultServer::Request> log = server.requests();
    QCOMPARE(log.size(), 2);
    QCOMPARE(server.requestCount("/file.zip"), 2);
    QCOMPARE(log.at(0).method, QByteArray("GET"));
    // The lower-case name "user-agent" must find the User-Agent header that Qt sent.
    QCOMPARE(log.at(0).header("user-agent"), QByteArray("VardenTest/1.0"));
    QVERIFY(!log.at(0).hasHeader("Range"));
    QCOMPARE(log.at(1).path, QString("/file.zip"));
    QCOMPARE(log.at(1).target, QString("/file.zip?x=1"));
    QCOMPARE(log.at(1).number, 2);
    QCOMPARE(log.at(1).header("Range"), QByteArray("bytes=1000-"));
    // The second request arrives on a new connection, because each fetch uses its own manager and
    // the first connection was dropped.
    QCOMPARE(log.at(1).connection, 2);
    QCOMPARE(server.connectionCount(), 2);
}

void tst_TestServers::faultServerRangeModes_data()
{
    QTest::addColumn<FaultServer::Range>("mode");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentRange");
    QTest::addColumn<int>("bodyStart");  // -1: no body
    QTest::addColumn<int>("bodyLength"); // -1: to the end

    using R = FaultServer::Range;
    // Each row runs against a 1000-byte file. bodyStart and bodyLength feed QByteArray::mid, so
    // 100 and -1 mean bytes 100 to 999.
    QTest::newRow("no range") << R::Honour << QByteArray() << 200 << QByteArray() << 0 << -1;
    QTest::newRow("honour") << R::Honour << QByteArray("bytes=100-") << 206 << QByteArray("bytes 100-999/1000") << 100
                            << -1;
    QTest::newRow("honour closed range") << R::Honour << QByteArray("bytes=100-199") << 206
                                         << QByteArray("bytes 100-199/1000") << 100 << 100;
    QTest::newRow("honour at size") << R::Honour << QByteArray("bytes=1000-") << 416 << QByteArray("bytes */1000") << -1
                                    << -1;
    QTest::newRow("ignore") << R::Ignore << QByteArray("bytes=100-") << 200 << QByteArray() << 0 << -1;
    // WrongStart answers with a body that starts one byte later than asked and says so in
    // Content-Range.
    QTest::newRow("wrong start") << R::WrongStart << QByteArray("bytes=100-") << 206 << QByteArray("bytes 101-999/1000")
                                 << 101 << -1;
    QTest::newRow("always 416") << R::Always416 << QByteArray("bytes=100-") << 416 << QByteArray("bytes */1000") << -1
                                << -1;
    QTest::newRow("always 416 without range")
        << R::Always416 << QByteArray() << 416 << QByteArray("bytes */1000") << -1 << -1;
    // FullBodyAs206 sends the whole file under a 206 whose Content-Range claims only the asked
    // part; without a Range header it is a plain 200.
    QTest::newRow("whole body as 206") << R::FullBodyAs206 << QByteArray("bytes=100-") << 206
                                       << QByteArray("bytes 100-999/1000") << 0 << -1;
    QTest::newRow("whole body as 206 without range")
        << R::FullBodyAs206 << QByteArray() << 200 << QByteArray() << 0 << -1;
}

// Fetches /f with the row's Range header and compares status, Content-Range and body.
void tst_TestServers::faultServerRangeModes()
{
    QFETCH(FaultServer::Range, mode);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QByteArray, contentRange);
    QFETCH(int, bodyStart);
    QFETCH(int, bodyLength);

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QByteArray body = randomBytes(1000);
    server.setFile("/f", body);
    server.addBehaviour("/f", FaultServer::Behaviour::withRange(mode));

    const Fetched fetched = fetch(server.url("/f"), range);
    QCOMPARE(fetched.status, status);
    QCOMPARE(fetched.contentRange, contentRange);
    // A bodyStart of -1 marks an answer that must carry no body at all.
    if (bodyStart < 0)
        QVERIFY(fetched.body.isEmpty());
    else
        QVERIFY(fetched.body == body.mid(bodyStart, bodyLength));
    // The server's own count of body bytes must equal what the client received, for example 900
    // for the honour row.
    QCOMPARE(server.bodyBytesSent(), qint64(fetched.body.size()));
}

void tst_TestServers::faultServerIfRange_data()
{
    QTest::addColumn<QByteArray>("ifRange");
    QTest::addColumn<int>("status");

    // Either the ETag or the Last-Modified value set below counts as a match; any other validator
    // makes the server send the whole file.
    QTest::newRow("ETag matches") << QByteArray("\"v1\"") << 206;
    QTest::newRow("Last-Modified matches") << QByteArray("Wed, 21 Oct 2015 07:28:00 GMT") << 206;
    QTest::newRow("stale validator") << QByteArray("\"v0\"") << 200;
}

// Like nginx: a range whose If-Range names another version of the file is answered with the whole file.
void tst_TestServers::faultServerIfRange()
{
    QFETCH(QByteArray, ifRange);
    QFETCH(int, status);

    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QByteArray body = randomBytes(1000);
    server.setFile("/f", body);
    FaultServer::Behaviour tagged;
    tagged.addHeader("ETag", "\"v1\"").addHeader("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT");
    server.addBehaviour("/f", tagged);

    // The range is always bytes=100-, so a 206 body starts at byte 100 and a 200 body at byte 0.
    const Fetched fetched = fetch(server.url("/f"), "bytes=100-", {}, ifRange);
    QCOMPARE(fetched.status, status);
    QVERIFY(fetched.body == body.mid(status == 206 ? 100 : 0));
}

// Checks three behaviours: a 500 with its own body and headers, an answer without Content-Length,
// and a stall right after the headers.
void tst_TestServers::faultServerStatusHeadersAndStall()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    // One path per behaviour: Qt may replay a request after an answer without Content-Length, and the replay
    // must not take the behaviour meant for the next request.
    for (const char* path : {"/failing", "/unsized", "/stalled"})
        server.setFile(path, "0123456789");
    // The 500 answer carries the body "broken" instead of the file's content.
    FaultServer::Behaviour failure = FaultServer::Behaviour::withStatus(500, "broken");
    failure.addHeader("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT");
    server.addBehaviour("/failing", failure);
    server.addBehaviour("/unsized", FaultServer::Behaviour::withoutContentLength());
    server.addBehaviour("/stalled", FaultServer::Behaviour::stallAfterHeaders());

    const Fetched failed = fetch(server.url("/failing"));
    QCOMPARE(failed.status, 500);
    QCOMPARE(failed.error, QNetworkReply::InternalServerError);
    QCOMPARE(failed.body, QByteArray("broken"));
    QCOMPARE(failed.lastModified, QByteArray("Wed, 21 Oct 2015 07:28:00 GMT"));

    const Fetched unsized = fetch(server.url("/unsized"));
    QCOMPARE(unsized.error, QNetworkReply::NoError);
    QVERIFY(unsized.contentLength.isEmpty());
    QCOMPARE(unsized.body, QByteArray("0123456789"));

    // Uses a manager of its own, because fetch would sit through its full 20 s on an answer that
    // never finishes.
    QNetworkAccessManager manager;
    QNetworkReply* stalled = manager.get(QNetworkRequest(server.url("/stalled")));
    QSignalSpy headers(stalled, &QNetworkReply::metaDataChanged);
    QVERIFY(headers.wait(10000));
    QCOMPARE(stalled->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(stalled->rawHeader("Content-Length"), QByteArray("10"));
    // The headers arrived but no body byte did, so the reply is neither finished nor readable.
    QVERIFY(!stalled->isFinished());
    QCOMPARE(stalled->bytesAvailable(), qint64(0));
    stalled->abort();
    delete stalled;
    // After the abort, the log shows the stalled path was requested exactly once.
    QCOMPARE(server.requestCount("/stalled"), 1);
}

// Checks that the TwoOrganizations certificate is served, trusted, and carries two Organization
// entries.
void tst_TestServers::faultServerPresentsTwoOrganizations()
{
    FaultServer server;
    QString error;
    QVERIFY2(server.startHttps(TestCertificates::Server::TwoOrganizations, &error), qPrintable(error));
    server.setFile("/f", "x");

    const Fetched fetched = fetch(server.url("/f"));
    QVERIFY(fetched.sslErrors.isEmpty());
    QCOMPARE(fetched.error, QNetworkReply::NoError);
    // Qt lists the entries of one attribute in reverse order.
    QStringList organizations = fetched.peer.subjectInfo(QSslCertificate::Organization);
    // Sorted so the check does not depend on the order of the entries.
    organizations.sort();
    QCOMPARE(organizations, QStringList({"Other", "Quillmark"}));
    QCOMPARE(fetched.peer.digest(QCryptographicHash::Sha256).toHex(),
             m_certificates->sha256(TestCertificates::Server::TwoOrganizations).toLatin1());
}

// No GUI is needed, since the checks use only core and network classes.
QTEST_GUILESS_MAIN(tst_TestServers)
#include "tst_TestServers.moc"
