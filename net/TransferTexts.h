#pragma once

// Names and texts for network failures and transfer figures, for logs and the progress display.

#include <QNetworkReply>
#include <QString>

// The enumerator name of a network error ("-" for NoError and values without a name).
QString NetworkErrorName(QNetworkReply::NetworkError error);

// "Reply invalid" without a reply or HTTP status; the error name for statuses below 400;
// otherwise "<reason phrase> (<status>)".
QString ReplyErrorText(QNetworkReply* reply);

// "512.0 bytes", "  1.5 kBytes", " 12.3 MBytes": one decimal, at least three characters wide.
QString FormatSize(qint64 bytes);

// As FormatSize with the units "bytes/sec", "kBytes/s", "MBytes/s"; negative speeds count as 0.
QString FormatSpeed(qint64 bytesPerSecond);
