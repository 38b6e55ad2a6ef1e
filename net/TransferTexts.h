#pragma once

// Names and texts for network failures and transfer figures, for logs and the progress display.

#include <QNetworkReply>
#include <QString>

// The enumerator name of a network error ("-" for NoError and values without a name).
QString NetworkErrorName(QNetworkReply::NetworkError error);

// A short text for a failure that brought no HTTP status, for messages the player reads: "Connection
// refused", "Host not found", "Connection closed", "Timed out", ...; "Network error <name>" for the rest.
QString NetworkFailureText(QNetworkReply::NetworkError error);

// Name of a QString property a downloader sets on a reply it ended itself (time-out, stall, rejected
// certificate, failed write), so that ReplyErrorText names that cause rather than the cancellation.
extern const char* const ReplyFailureTextProperty;

// "Reply invalid" without a reply; the reply's failure text property when set; NetworkFailureText when there
// is no HTTP status; for statuses below 400 the error name, or "<reason phrase> (<status>)" when the reply
// has no error (an answer that is not the file, e.g. 204); otherwise "<reason phrase> (<status>)".
QString ReplyErrorText(QNetworkReply* reply);

// "512.0 bytes", "  1.5 kBytes", " 12.3 MBytes": one decimal, at least three characters wide.
QString FormatSize(qint64 bytes);

// As FormatSize with the units "bytes/sec", "kBytes/s", "MBytes/s"; negative speeds count as 0.
QString FormatSpeed(qint64 bytesPerSecond);
