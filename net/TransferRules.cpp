/*
 * These functions read only their arguments. They share one number reader that rejects blank text
 * and any leading sign, so "+5" or "-1" never pass as a byte position or as seconds. The port
 * helper gives a URL that has no port its scheme's default, so origins can be compared.
 */
#include "net/TransferRules.h"

#include <QLocale>

namespace {

bool readNumber(const QByteArray& text, qint64* number)
{
    bool ok = false;
    const QByteArray trimmed = text.trimmed();
    *number = trimmed.toLongLong(&ok);
    // toLongLong accepts a leading sign, which is why the first character is checked. number is
    // written even on failure, and then the caller's value is not used.
    return ok && !trimmed.isEmpty() && trimmed.at(0) != '-' && trimmed.at(0) != '+';
}

int effectivePort(const QUrl& url)
{
    return url.port(url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
}

} // namespace

ContentRange ParseContentRange(const QByteArray& value)
{
    ContentRange range;
    const QByteArray text = value.trimmed();
    // The prefix check is case-sensitive and needs exactly one space, so "Bytes 0-1/2" is invalid.
    if (!text.startsWith("bytes "))
        return range;
    const QByteArray rangeText = text.mid(6).trimmed();
    const int slash = rangeText.indexOf('/');
    const int dash = rangeText.indexOf('-');
    if (slash < 0 || dash < 0 || dash > slash)
        return range;
    qint64 first = -1;
    qint64 last = -1;
    // Example: "bytes 100-199/500" gives first 100 and last 199. "200-100/500" fails here because
    // last is below first.
    if (!readNumber(rangeText.left(dash), &first) || !readNumber(rangeText.mid(dash + 1, slash - dash - 1), &last) ||
        last < first)
        return range;
    const QByteArray totalText = rangeText.mid(slash + 1).trimmed();
    qint64 total = -1;
    // The total must lie beyond last, so "0-499/500" passes and "0-500/500" does not. "*" leaves
    // total at -1.
    if (totalText != "*" && (!readNumber(totalText, &total) || total <= last))
        return range;
    range.first = first;
    range.last = last;
    range.total = total;
    range.valid = true;
    return range;
}

bool PartialAnswerMatches(const ContentRange& range, qint64 offset, qint64 expectedSize, qint64 contentLength)
{
    // Example: offset 100 with the range 100-499/500 passes. The range 100-299/500 fails because
    // it stops short of the last byte, 499.
    if (!range.valid || range.total < 0 || range.first != offset || range.last != range.total - 1)
        return false;
    if (expectedSize > 0 && range.total != expectedSize)
        return false;
    // For that answer the body must be 400 bytes, because 499 - 100 + 1 = 400. A contentLength of
    // -1 skips this check.
    return contentLength < 0 || contentLength == range.last - range.first + 1;
}

bool IsTransientStatus(int status)
{
    return status == 408 || status == 429 || (status >= 500 && status <= 599);
}

bool IsRedirectStatus(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool IsConnectionFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

RedirectVerdict CheckRedirect(const QUrl& from, const QUrl& to, bool pinned)
{
    if (!to.isValid() || to.host().isEmpty())
        return RedirectVerdict::Invalid;
    const QString fromScheme = from.scheme().toLower();
    const QString toScheme = to.scheme().toLower();
    const bool upgrade = fromScheme == QLatin1String("http") && toScheme == QLatin1String("https");
    // An http source may move to https, but https may not move to http. Any other change of scheme
    // is refused.
    if (toScheme != fromScheme && !upgrade)
        return RedirectVerdict::InsecureScheme;
    // Any scheme other than http and https is refused, even when both ends use it, for example ftp
    // to ftp.
    if (toScheme != QLatin1String("http") && toScheme != QLatin1String("https"))
        return RedirectVerdict::InsecureScheme;
    const bool sameOrigin = toScheme == fromScheme && to.host().compare(from.host(), Qt::CaseInsensitive) == 0 &&
                            effectivePort(to) == effectivePort(from);
    if (pinned && !sameOrigin)
        return RedirectVerdict::OtherOriginWhilePinned;
    return RedirectVerdict::Follow;
}

qint64 RetryAfterMs(const QByteArray& value, const QDateTime& nowUtc)
{
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return -1;
    qint64 seconds = 0;
    // The cap of 2^40 seconds keeps the product with 1000 far inside qint64. A larger value counts
    // as unreadable.
    if (readNumber(text, &seconds))
        return seconds > (qint64(1) << 40) ? -1 : seconds * 1000;
    // HTTP date, e.g. "Wed, 21 Oct 2015 07:28:00 GMT".
    QDateTime when =
        QLocale::c().toDateTime(QString::fromLatin1(text), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (!when.isValid())
        return -1;
    // The parsed time carries no zone, and the format names GMT, so it is marked as UTC without
    // shifting the clock fields.
    when.setTimeSpec(Qt::UTC);
    return qMax<qint64>(0, nowUtc.msecsTo(when));
}

QByteArray ResumeValidator(const QByteArray& etag, const QByteArray& lastModified)
{
    const QByteArray tag = etag.trimmed();
    // A weak ETag ("W/...") is skipped. When both values are empty or blank, the result is empty.
    if (!tag.isEmpty() && !tag.startsWith("W/"))
        return tag;
    return lastModified.trimmed();
}
