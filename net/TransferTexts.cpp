/*
 * Turns network errors, reply outcomes and byte counts into the texts used by logs and the
 * progress display. Two static tables keyed by the integer value of an error give the enumerator
 * name and the short player-facing text. ReplyErrorText checks its sources in a fixed order: a
 * text the downloader stored on the reply, then the transport failure, then the HTTP status. Sizes
 * and speeds share one formatter that picks bytes, kilo or mega units at the 1024 and 1048576
 * boundaries.
 */
#include "net/TransferTexts.h"

#include <QHash>

namespace {

const QHash<int, QString>& errorNames()
{
    // There is no entry for 0, so NetworkErrorName falls back to "-" for NoError, as it does for
    // any value the table lacks.
    static const QHash<int, QString> names = {
        {1, QStringLiteral("ConnectionRefusedError")},
        {2, QStringLiteral("RemoteHostClosedError")},
        {3, QStringLiteral("HostNotFoundError")},
        {4, QStringLiteral("TimeoutError")},
        {5, QStringLiteral("OperationCanceledError")},
        {6, QStringLiteral("SslHandshakeFailedError")},
        {7, QStringLiteral("TemporaryNetworkFailureError")},
        {8, QStringLiteral("NetworkSessionFailedError")},
        {9, QStringLiteral("BackgroundRequestNotAllowedError")},
        {10, QStringLiteral("TooManyRedirectsError")},
        {11, QStringLiteral("InsecureRedirectError")},
        {99, QStringLiteral("UnknownNetworkError")},
        {101, QStringLiteral("ProxyConnectionRefusedError")},
        {102, QStringLiteral("ProxyConnectionClosedError")},
        {103, QStringLiteral("ProxyNotFoundError")},
        {104, QStringLiteral("ProxyTimeoutError")},
        {105, QStringLiteral("ProxyAuthenticationRequiredError")},
        {199, QStringLiteral("UnknownProxyError")},
        {201, QStringLiteral("ContentAccessDenied")},
        {202, QStringLiteral("ContentOperationNotPermittedError")},
        {203, QStringLiteral("ContentNotFoundError")},
        {204, QStringLiteral("AuthenticationRequiredError")},
        {205, QStringLiteral("ContentReSendError")},
        {206, QStringLiteral("ContentConflictError")},
        {207, QStringLiteral("ContentGoneError")},
        {299, QStringLiteral("UnknownContentError")},
        {301, QStringLiteral("ProtocolUnknownError")},
        {302, QStringLiteral("ProtocolInvalidOperationError")},
        {399, QStringLiteral("ProtocolFailure")},
        {401, QStringLiteral("InternalServerError")},
        {402, QStringLiteral("OperationNotImplementedError")},
        {403, QStringLiteral("ServiceUnavailableError")},
        {499, QStringLiteral("UnknownServerError")},
    };
    return names;
}

const QHash<int, QString>& failureTexts()
{
    // Two errors share "Network unavailable". NoError maps to "No answer", which is what a reply
    // with neither an HTTP status nor an error gets.
    static const QHash<int, QString> texts = {
        {QNetworkReply::ConnectionRefusedError, QStringLiteral("Connection refused")},
        {QNetworkReply::RemoteHostClosedError, QStringLiteral("Connection closed")},
        {QNetworkReply::HostNotFoundError, QStringLiteral("Host not found")},
        {QNetworkReply::TimeoutError, QStringLiteral("Timed out")},
        {QNetworkReply::OperationCanceledError, QStringLiteral("Cancelled")},
        {QNetworkReply::SslHandshakeFailedError, QStringLiteral("Secure connection failed")},
        {QNetworkReply::TemporaryNetworkFailureError, QStringLiteral("Network unavailable")},
        {QNetworkReply::NetworkSessionFailedError, QStringLiteral("Network unavailable")},
        {QNetworkReply::TooManyRedirectsError, QStringLiteral("Too many redirects")},
        {QNetworkReply::InsecureRedirectError, QStringLiteral("Redirect refused")},
        {QNetworkReply::ProxyConnectionRefusedError, QStringLiteral("Proxy refused the connection")},
        {QNetworkReply::ProxyConnectionClosedError, QStringLiteral("Proxy closed the connection")},
        {QNetworkReply::ProxyNotFoundError, QStringLiteral("Proxy not found")},
        {QNetworkReply::ProxyTimeoutError, QStringLiteral("Proxy timed out")},
        {QNetworkReply::ProxyAuthenticationRequiredError, QStringLiteral("Proxy authentication required")},
        {QNetworkReply::NoError, QStringLiteral("No answer")},
    };
    return texts;
}

QString statusText(QNetworkReply* reply, int code)
{
    // When the reply has no reason phrase, the result is just " (code)" with a leading space.
    return reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString() + QStringLiteral(" (") +
           QString::number(code) + QStringLiteral(")");
}

QString formatWithUnits(qint64 amount, const char* small, const char* kilo, const char* mega)
{
    double x = double(amount);
    const char* unit = small;
    // Example: 1536 bytes becomes "1.5 kBytes". 1048575 bytes stays in the kilo unit and rounds to
    // "1024.0 kBytes". A negative amount always stays in the small unit.
    if (amount >= 1048576) {
        x /= 1048576.0;
        unit = mega;
    } else if (amount >= 1024) {
        x /= 1024.0;
        unit = kilo;
    }
    // A field width of 3 only pads values shorter than "x.y", such as none with one decimal, so
    // wider numbers are never cut.
    return QStringLiteral("%1 %2").arg(x, 3, 'f', 1, QLatin1Char(' ')).arg(QLatin1String(unit));
}

} // namespace

QString NetworkErrorName(QNetworkReply::NetworkError error)
{
    return errorNames().value(int(error), QStringLiteral("-"));
}

// Whoever stores a failure text on a reply and ReplyErrorText must both use this one constant for
// the lookup to match.
const char* const ReplyFailureTextProperty = "vardenFailureText";

QString NetworkFailureText(QNetworkReply::NetworkError error)
{
    // An empty value means the error is not in the table, because none of the table's texts are
    // empty.
    const QString text = failureTexts().value(int(error));
    if (!text.isEmpty())
        return text;
    return QStringLiteral("Network error ") + NetworkErrorName(error);
}

QString ReplyErrorText(QNetworkReply* reply)
{
    if (!reply)
        return QStringLiteral("Reply invalid");
    // The stored text comes first, so a reply the downloader cancelled itself reports the real
    // cause instead of the cancellation.
    const QString ownText = reply->property(ReplyFailureTextProperty).toString();
    if (!ownText.isEmpty())
        return ownText;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP status the attempt never got an answer, so only the transport error
    // describes it.
    if (!status.isValid())
        return NetworkFailureText(reply->error());
    const int code = status.toInt();
    // Example: a 3xx that ended with TooManyRedirectsError returns that error's name. A 204
    // without an error falls through to "<phrase> (204)".
    if (code < 400 && reply->error() != QNetworkReply::NoError)
        return NetworkErrorName(reply->error());
    return statusText(reply, code);
}

QString FormatSize(qint64 bytes)
{
    return formatWithUnits(bytes, "bytes", "kBytes", "MBytes");
}

QString FormatSpeed(qint64 bytesPerSecond)
{
    // Negative speeds become 0 before formatting. FormatSize has no such clamp.
    return formatWithUnits(qMax<qint64>(0, bytesPerSecond), "bytes/sec", "kBytes/s", "MBytes/s");
}
