#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Receives what the dialog's folder buttons open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};
