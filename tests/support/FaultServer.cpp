#include "support/FaultServer.h"

#include <climits>
#include <functional>

#include <QHostAddress>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Hands every accepted descriptor to the owner, which wraps it in a plain or TLS socket itself.
class Listener : public QTcpServer
{
public:
    explicit Listener(std::function<void(qintptr)> onConnection, QObject* parent)
        : QTcpServer(parent), m_onConnection(std::move(onConnection))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_onConnection(descriptor); }

private:
    std::function<void(qintptr)> m_onConnection;
};

QByteArray reasonPhrase(int status)
{
    static const QHash<int, QByteArray> phrases = {{200, "OK"},
                                                   {201, "Created"},
                                                   {202, "Accepted"},
                                                   {204, "No Content"},
                                                   {206, "Partial Content"},
                                                   {301, "Moved Permanently"},
                                                   {302, "Found"},
                                                   {304, "Not Modified"},
                                                   {400, "Bad Request"},
                                                   {401, "Unauthorized"},
                                                   {403, "Forbidden"},
                                                   {404, "Not Found"},
                                                   {405, "Method Not Allowed"},
                                                   {416, "Range Not Satisfiable"},
                                                   {500, "Internal Server Error"},
                                                   {502, "Bad Gateway"},
                                                   {503, "Service Unavailable"}};
    return phrases.value(status, "Status");
}

// "bytes=N-" or "bytes=N-M" -> first and last byte (last -1 when open); false for any other form.
bool parseRange(const QByteArray& value, qint64* first, qint64* last)
{
    const QByteArray rangeValue = value.trimmed();
    if (!rangeValue.startsWith("bytes=") || rangeValue.contains(','))
        return false;
    const QList<QByteArray> parts = rangeValue.mid(6).split('-');
    if (parts.size() != 2 || parts.at(0).trimmed().isEmpty())
        return false;
    bool ok = false;
    *first = parts.at(0).trimmed().toLongLong(&ok);
    if (!ok || *first < 0)
        return false;
    *last = -1;
    if (!parts.at(1).trimmed().isEmpty()) {
        *last = parts.at(1).trimmed().toLongLong(&ok);
        if (!ok || *last < *first)
            return false;
    }
    return true;
}

// If-Range (nginx): the range counts only when the value equals the answer's ETag or Last-Modified.
bool ifRangeHolds(const FaultServer::Request& request, const FaultServer::Behaviour& behaviour)
{
    if (!request.hasHeader("If-Range"))
        return true;
    const QByteArray value = request.header("If-Range");
    for (const auto& header : behaviour.extraHeaders) {
        const bool validator = header.first.compare("ETag", Qt::CaseInsensitive) == 0 ||
                               header.first.compare("Last-Modified", Qt::CaseInsensitive) == 0;
        if (validator && header.second == value)
            return true;
    }
    return false;
}

} // namespace

// One accepted connection. A QObject so that it (with its socket and timer as children) is deleted later, never
// while one of its own signal handlers runs.
struct FaultServer::Connection : public QObject
{
    using QObject::QObject;

    QTcpSocket* socket = nullptr;
    QTimer* timer = nullptr;
    int id = 0;
    QByteArray received;
    QByteArray pendingBody;
    int bytesPerTick = 0;
    bool busy = false; // answering, or stalled for good
    bool closeAfterAnswer = false;
    bool closed = false;
};

struct FaultServer::Answer
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

FaultServer::Behaviour& FaultServer::Behaviour::addHeader(const QByteArray& name, const QByteArray& value)
{
    extraHeaders.append(qMakePair(name, value));
    return *this;
}

FaultServer::Behaviour FaultServer::Behaviour::stallBeforeHeaders()
{
    Behaviour behaviour;
    behaviour.stall = Stall::BeforeHeaders;
    return behaviour;
}

FaultServer::Behaviour FaultServer::Behaviour::stallAfterHeaders()
{
    Behaviour behaviour;
    behaviour.stall = Stall::AfterHeaders;
    return behaviour;
}

FaultServer::Behaviour FaultServer::Behaviour::slow(int bytesPerTick, int tickMs)
{
    Behaviour behaviour;
    behaviour.bytesPerTick = bytesPerTick;
    behaviour.tickMs = tickMs;
    return behaviour;
}

FaultServer::Behaviour FaultServer::Behaviour::drop(qint64 afterBytes)
{
    Behaviour behaviour;
    behaviour.dropAfterBytes = afterBytes;
    return behaviour;
}

FaultServer::Behaviour FaultServer::Behaviour::withRange(Range range)
{
    Behaviour behaviour;
    behaviour.range = range;
    return behaviour;
}

FaultServer::Behaviour FaultServer::Behaviour::withStatus(int status, const QByteArray& body)
{
    Behaviour behaviour;
    behaviour.status = status;
    behaviour.body = body;
    return behaviour;
}

FaultServer::Behaviour FaultServer::Behaviour::withoutContentLength()
{
    Behaviour behaviour;
    behaviour.contentLength = false;
    return behaviour;
}

bool FaultServer::Request::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray FaultServer::Request::header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

FaultServer::FaultServer(QObject* parent) : QObject(parent) {}

FaultServer::~FaultServer()
{
    stop();
}

bool FaultServer::start(QString* error)
{
    m_https = false;
    return listen(error);
}

bool FaultServer::startHttps(TestCertificates::Server certificate, QString* error)
{
    const TestCertificates* certificates = TestCertificates::shared(error);
    if (!certificates)
        return false;
    return startHttps(certificates->certificate(certificate), certificates->privateKey(certificate), error);
}

bool FaultServer::startHttps(const QSslCertificate& certificate, const QSslKey& key, QString* error)
{
    if (certificate.isNull() || key.isNull()) {
        if (error)
            *error = QStringLiteral("FaultServer: no certificate or key for HTTPS");
        return false;
    }
    m_https = true;
    m_certificate = certificate;
    m_key = key;
    return listen(error);
}

bool FaultServer::resume(QString* error)
{
    return listen(error, m_lastPort);
}

bool FaultServer::listen(QString* error, quint16 port)
{
    stop();
    m_server = new Listener([this](qintptr descriptor) { onNewConnection(descriptor); }, this);
    if (!m_server->listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = QStringLiteral("FaultServer could not listen on 127.0.0.1: ") + m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_lastPort = m_server->serverPort();
    return true;
}

void FaultServer::stop()
{
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    const QList<Connection*> connections = m_connections;
    m_connections.clear();
    for (Connection* connection : connections) {
        connection->closed = true;
        connection->socket->disconnect(this);
        if (connection->timer)
            connection->timer->stop();
        connection->socket->abort();
        connection->deleteLater();
    }
}

quint16 FaultServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl FaultServer::url(const QString& path) const
{
    const QString scheme = m_https ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path));
}

void FaultServer::setFile(const QString& path, const QByteArray& body)
{
    m_files.insert(path, body);
    m_behaviours.remove(path);
}

void FaultServer::addBehaviour(const QString& path, const Behaviour& behaviour, int requestNumber)
{
    m_behaviours[path].insert(requestNumber, behaviour);
}

QList<FaultServer::Request> FaultServer::requests() const
{
    return m_requests;
}

int FaultServer::requestCount() const
{
    return m_requests.size();
}

int FaultServer::requestCount(const QString& path) const
{
    return m_requestNumbers.value(path);
}

int FaultServer::connectionCount() const
{
    return m_connectionCount;
}

qint64 FaultServer::bodyBytesSent() const
{
    return m_bodyBytesSent;
}

void FaultServer::clearLog()
{
    m_requests.clear();
    m_requestNumbers.clear();
    m_connectionCount = 0;
    m_bodyBytesSent = 0;
}

void FaultServer::onNewConnection(qintptr descriptor)
{
    auto* connection = new Connection(this);
    connection->id = ++m_connectionCount;
    if (m_https) {
        auto* socket = new QSslSocket(connection);
        connection->socket = socket;
        if (socket->setSocketDescriptor(descriptor)) {
            socket->setLocalCertificate(m_certificate);
            socket->setPrivateKey(m_key);
            socket->setProtocol(QSsl::TlsV1_2OrLater);
            socket->setPeerVerifyMode(QSslSocket::VerifyNone);
            socket->startServerEncryption();
        }
    } else {
        connection->socket = new QTcpSocket(connection);
        connection->socket->setSocketDescriptor(descriptor);
    }
    m_connections << connection;
    connect(connection->socket, &QTcpSocket::readyRead, this, [this, connection] { onReadyRead(connection); });
    connect(connection->socket, &QTcpSocket::disconnected, this, [this, connection] { onDisconnected(connection); });
    if (connection->socket->state() != QAbstractSocket::ConnectedState)
        onDisconnected(connection);
}

void FaultServer::onReadyRead(Connection* connection)
{
    connection->received += connection->socket->readAll();
    Request request;
    while (!connection->closed && !connection->busy && takeRequest(connection, &request)) {
        m_requests << request;
        emit requestReceived(m_requests.size() - 1);
        if (connection->closed)
            return;
        respond(connection, request);
    }
}

void FaultServer::onDisconnected(Connection* connection)
{
    if (connection->closed)
        return;
    connection->closed = true;
    if (connection->timer)
        connection->timer->stop();
    m_connections.removeOne(connection);
    connection->deleteLater();
}

bool FaultServer::takeRequest(Connection* connection, Request* request)
{
    const int headerEnd = connection->received.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    const QList<QByteArray> lines = connection->received.left(headerEnd).split('\n');
    Request parsed;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            parsed.headers.append(qMakePair(line.left(colon).trimmed(), line.mid(colon + 1).trimmed()));
    }
    // A request body (none of our clients sends one) is skipped once it has arrived completely.
    const qint64 total = headerEnd + 4 + parsed.header("Content-Length").toLongLong();
    if (connection->received.size() < total)
        return false;
    connection->received.remove(0, static_cast<int>(total));

    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    parsed.method = requestLine.value(0);
    parsed.target = QString::fromLatin1(requestLine.value(1));
    parsed.path = parsed.target.section(QLatin1Char('?'), 0, 0);
    parsed.number = ++m_requestNumbers[parsed.path];
    parsed.connection = connection->id;
    if (parsed.header("Connection").toLower() == "close" || requestLine.value(2) == "HTTP/1.0")
        connection->closeAfterAnswer = true;
    *request = parsed;
    return true;
}

FaultServer::Behaviour FaultServer::behaviourFor(const Request& request) const
{
    const QHash<int, Behaviour> behaviours = m_behaviours.value(request.path);
    if (behaviours.contains(request.number))
        return behaviours.value(request.number);
    return behaviours.value(AllRequests, Behaviour());
}

FaultServer::Answer FaultServer::answerFor(const Request& request, const Behaviour& behaviour) const
{
    Answer answer;
    if (behaviour.status != 0 || !m_files.contains(request.path)) {
        answer.status = behaviour.status != 0 ? behaviour.status : 404;
        answer.body = behaviour.body;
        return answer;
    }
    const QByteArray file = m_files.value(request.path);
    const qint64 total = file.size();
    answer.headers.append(qMakePair(QByteArray("Accept-Ranges"), QByteArray("bytes")));
    const QByteArray unsatisfiable = "bytes */" + QByteArray::number(total);
    if (behaviour.range == Range::Always416) {
        answer.status = 416;
        answer.headers.append(qMakePair(QByteArray("Content-Range"), unsatisfiable));
        answer.body = behaviour.body;
        return answer;
    }

    qint64 first = 0;
    qint64 last = -1;
    const bool rangeAsked = parseRange(request.header("Range"), &first, &last) && ifRangeHolds(request, behaviour);
    answer.body = file;
    if (!rangeAsked || behaviour.range == Range::Ignore || total == 0)
        return answer;
    if (behaviour.range == Range::WrongStart) {
        first = first + 1 < total ? first + 1 : first - 1;
        if (first < 0)
            first = 1;
        last = -1;
    } else if (first >= total) {
        answer.status = 416;
        answer.headers.append(qMakePair(QByteArray("Content-Range"), unsatisfiable));
        answer.body = behaviour.body;
        return answer;
    }
    if (last < 0 || last >= total)
        last = total - 1;
    answer.status = 206;
    const QByteArray contentRange =
        "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' + QByteArray::number(total);
    answer.headers.append(qMakePair(QByteArray("Content-Range"), contentRange));
    if (behaviour.range != Range::FullBodyAs206)
        answer.body = file.mid(static_cast<int>(first), static_cast<int>(last - first + 1));
    return answer;
}

void FaultServer::respond(Connection* connection, const Request& request)
{
    const Behaviour behaviour = behaviourFor(request);
    connection->busy = true;
    if (behaviour.stall == Stall::BeforeHeaders)
        return;

    const Answer answer = answerFor(request, behaviour);
    if (!behaviour.contentLength)
        connection->closeAfterAnswer = true;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    head += "Server: FaultServer\r\nContent-Type: application/octet-stream\r\n";
    for (const auto& header : answer.headers + behaviour.extraHeaders)
        head += header.first + ": " + header.second + "\r\n";
    if (behaviour.contentLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (connection->closeAfterAnswer)
        head += "Connection: close\r\n";
    connection->socket->write(head + "\r\n");
    if (behaviour.stall == Stall::AfterHeaders)
        return;

    connection->pendingBody = request.method == "HEAD" ? QByteArray() : answer.body;
    if (behaviour.dropAfterBytes >= 0) {
        connection->pendingBody.truncate(static_cast<int>(qMin<qint64>(behaviour.dropAfterBytes, INT_MAX)));
        connection->closeAfterAnswer = true;
    }
    connection->bytesPerTick = behaviour.bytesPerTick;
    if (behaviour.bytesPerTick > 0) {
        if (!connection->timer) {
            connection->timer = new QTimer(connection);
            connect(connection->timer, &QTimer::timeout, this, [this, connection] { sendBody(connection); });
        }
        connection->timer->start(qMax(1, behaviour.tickMs));
    }
    sendBody(connection);
}

void FaultServer::sendBody(Connection* connection)
{
    if (connection->closed)
        return;
    const int chunk = connection->bytesPerTick > 0 ? connection->bytesPerTick : connection->pendingBody.size();
    if (chunk > 0) {
        m_bodyBytesSent += connection->socket->write(connection->pendingBody.left(chunk));
        connection->pendingBody.remove(0, chunk);
    }
    if (connection->pendingBody.isEmpty())
        finishAnswer(connection);
}

void FaultServer::finishAnswer(Connection* connection)
{
    if (connection->timer)
        connection->timer->stop();
    if (connection->closeAfterAnswer) {
        // Leaves busy set: nothing more is read or answered on this connection. The socket sends what is
        // buffered before it closes, so the client gets exactly the bytes written.
        connection->socket->disconnectFromHost();
        return;
    }
    connection->busy = false;
    if (!connection->received.isEmpty())
        QTimer::singleShot(0, connection, [this, connection] { onReadyRead(connection); });
}
