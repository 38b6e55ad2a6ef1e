#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>

#include "support/TestCertificates.h"

class QTcpServer;
class QTcpSocket;

// A scriptable HTTP/1.1 server on 127.0.0.1 for the faults nginx cannot produce: stalls, drops after N bytes,
// slow bodies, wrong or ignored ranges, 416, chosen status codes and headers, a missing Content-Length.
//
// Event driven in the thread that owns it: the test must spin the event loop (QSignalSpy::wait, QTRY_*,
// QTest::qWaitFor) for requests to be answered. One object serves one scheme, HTTP or HTTPS (startHttps).
//
// Paths are registered with a body (setFile); a request for any other path gets 404. How a request is answered
// is a Behaviour, chosen per path and per request number: a behaviour registered for request n of a path (counted
// from 1, every request of that path counts, whichever connection it came on) wins over one registered for all
// requests of that path, which wins over the default (a normal answer honouring Range like nginx). So
//     server.setFile("/a.zip", body);
//     server.addBehaviour("/a.zip", FaultServer::Behaviour::drop(1000), 1);
// answers the first request with 1000 bytes of the body and a closed connection and the second one normally.
//
// Range handling of a normal answer (Range::Honour) follows nginx 1.22: "bytes=N-" and "bytes=N-M" with N below
// the size give 206 and "Content-Range: bytes N-M/T"; N at or past the size gives 416 with "Content-Range:
// bytes */T"; an empty body gives 200; any other form of the header is ignored (200). A request whose If-Range
// equals neither the ETag nor the Last-Modified header of the answer (see addHeader) gets the whole body (200).
// Connections are kept alive between answers unless the answer has no Content-Length, is dropped or the request asked
// to close.
//
// Qt 5.15's client, seen from here: after an answer without Content-Length it sometimes sends the same request
// once more on a new connection, so give such a path its own behaviour for all requests rather than for request n.
class FaultServer : public QObject
{
    Q_OBJECT

public:
    enum class Stall
    {
        None,
        BeforeHeaders, // read the request, never answer
        AfterHeaders   // send the status line and headers, then nothing
    };

    enum class Range
    {
        Honour,       // like nginx (see above)
        Ignore,       // always 200 with the full body and no Content-Range
        WrongStart,   // 206 whose Content-Range and body start one byte after the requested offset (one before it
                      // when that is the last byte); without a Range header a normal 200
        Always416,    // every request: 416 with "Content-Range: bytes */T", whether it asked for a range or not
        FullBodyAs206 // 206 whose Content-Range names the asked range to the end, but whose body is the whole
                      // file (Content-Length of the whole file); without a Range header a normal 200
    };

    struct Behaviour
    {
        Stall stall = Stall::None;
        Range range = Range::Honour;
        // Close the connection once this many body bytes are sent (the headers still announce the full length).
        qint64 dropAfterBytes = -1;
        // Slow body: send this many bytes every tickMs milliseconds (0: everything at once).
        int bytesPerTick = 0;
        int tickMs = 20;
        // Answer with this status and `body` instead of the registered file (no range handling). 0: normal answer.
        int status = 0;
        // Body of a chosen status, or of a 416 (default: empty).
        QByteArray body;
        // Headers added to the answer, in order (see addHeader).
        QList<QPair<QByteArray, QByteArray>> extraHeaders;
        // Send Content-Length; without it the body ends when the server closes the connection.
        bool contentLength = true;

        // Adds a header to the answer, e.g. addHeader("Last-Modified", "Wed, 21 Oct 2015 07:28:00 GMT").
        Behaviour& addHeader(const QByteArray& name, const QByteArray& value);

        static Behaviour stallBeforeHeaders();
        static Behaviour stallAfterHeaders();
        static Behaviour slow(int bytesPerTick, int tickMs = 20);
        static Behaviour drop(qint64 afterBytes);
        static Behaviour withRange(Range range);
        static Behaviour withStatus(int status, const QByteArray& body = QByteArray());
        static Behaviour withoutContentLength();
    };

    // One request as received.
    struct Request
    {
        QByteArray method;
        QString path;   // the request target without the query
        QString target; // the request target as sent
        QList<QPair<QByteArray, QByteArray>> headers;
        int number = 0;     // 1 for the first request of this path, 2 for the second, ...
        int connection = 0; // 1 for requests on the first accepted connection, ...

        bool hasHeader(const QByteArray& name) const; // case-insensitive name
        QByteArray header(const QByteArray& name) const;
    };

    static constexpr int AllRequests = 0;

    explicit FaultServer(QObject* parent = nullptr);
    ~FaultServer() override; // closes every connection

    // Listen on a free port of 127.0.0.1 for plain HTTP.
    bool start(QString* error);
    // Listen on a free port of 127.0.0.1 for HTTPS with one of the test certificates (TestCertificates::shared()),
    // or with any certificate and key.
    bool startHttps(TestCertificates::Server certificate, QString* error);
    bool startHttps(const QSslCertificate& certificate, const QSslKey& key, QString* error);
    // Stop listening and close every connection (stalled ones included).
    void stop();
    // Listen again on the port of the last start, after stop(): the server was away for a while.
    bool resume(QString* error);

    quint16 port() const;
    // http(s)://127.0.0.1:<port><path>
    QUrl url(const QString& path) const;

    // Registers or replaces a path's body; its behaviours are reset to the default.
    void setFile(const QString& path, const QByteArray& body);
    // Behaviour for request number requestNumber (from 1) of path, or for all its requests (AllRequests).
    void addBehaviour(const QString& path, const Behaviour& behaviour, int requestNumber = AllRequests);

    QList<Request> requests() const;
    int requestCount() const;
    int requestCount(const QString& path) const;
    int connectionCount() const;
    // Body bytes handed to the sockets so far (all paths, all connections; headers not counted).
    qint64 bodyBytesSent() const;
    // Forgets the logged requests, the connection count and the body bytes sent; request numbers per path start
    // at 1 again.
    void clearLog();

signals:
    // A request was read completely (before it is answered); index into requests().
    void requestReceived(int index);

private:
    struct Connection;
    struct Answer;

    bool listen(QString* error, quint16 port = 0);
    void onNewConnection(qintptr descriptor);
    void onReadyRead(Connection* connection);
    void onDisconnected(Connection* connection);
    bool takeRequest(Connection* connection, Request* request);
    Behaviour behaviourFor(const Request& request) const;
    Answer answerFor(const Request& request, const Behaviour& behaviour) const;
    void respond(Connection* connection, const Request& request);
    void sendBody(Connection* connection);
    void finishAnswer(Connection* connection);

    QTcpServer* m_server = nullptr;
    bool m_https = false;
    quint16 m_lastPort = 0;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, QByteArray> m_files;
    QHash<QString, QHash<int, Behaviour>> m_behaviours;
    QHash<QString, int> m_requestNumbers;
    QList<Request> m_requests;
    QList<Connection*> m_connections;
    int m_connectionCount = 0;
    qint64 m_bodyBytesSent = 0;
};
