#pragma once

// Decisions of a file transfer that depend only on what the server answered: partial answers, statuses worth
// another attempt, redirects, Retry-After and the validator of a resumed transfer. Pure functions, no I/O,
// kept apart from the downloader so they can be tested on their own.

#include <QByteArray>
#include <QDateTime>
#include <QNetworkReply>
#include <QUrl>

// "bytes F-L/T" of a Content-Range header; T may be "*" (total then stays -1). valid is false for any other
// form, also for "bytes */T".
struct ContentRange
{
    qint64 first = -1;
    qint64 last = -1;
    qint64 total = -1;
    bool valid = false;
};

ContentRange ParseContentRange(const QByteArray& value);

// A 206 answer to "Range: bytes=<offset>-" is usable only when it starts at offset and runs to the last byte
// of the file, names the file's total size (equal to expectedSize when that is known, i.e. above 0) and its
// body (contentLength, -1 when not announced) is exactly that range. Anything else would splice the wrong
// bytes into the file or make it too long.
bool PartialAnswerMatches(const ContentRange& range, qint64 offset, qint64 expectedSize, qint64 contentLength);

// 408, 429 and every 5xx may heal on their own and are retried; every other 4xx answer is final.
bool IsTransientStatus(int status);

// 301, 302, 303, 307 and 308.
bool IsRedirectStatus(int status);

// Failures of the connection itself (refused, name not found, closed before any answer, no network): an
// attempt that ends so without an HTTP status and without a byte never reached a server that answered,
// and does not use up one of the retries (the time budget still bounds it).
bool IsConnectionFailure(QNetworkReply::NetworkError error);

enum class RedirectVerdict
{
    Follow,
    InsecureScheme,         // to another scheme than the same or http -> https
    OtherOriginWhilePinned, // certificate pins are set and the target is another scheme, host or port
    Invalid                 // no usable target
};

// Whether a transfer of from may follow a redirect to to.
RedirectVerdict CheckRedirect(const QUrl& from, const QUrl& to, bool pinned);

// The wait a Retry-After header asks for, in milliseconds: the seconds form, or an HTTP date relative to
// nowUtc (0 when it lies in the past). -1 when the value is absent or unreadable.
qint64 RetryAfterMs(const QByteArray& value, const QDateTime& nowUtc);

// The If-Range value for resuming: a strong ETag, else the Last-Modified text, else empty (weak ETags
// cannot be used for ranges).
QByteArray ResumeValidator(const QByteArray& etag, const QByteArray& lastModified);
