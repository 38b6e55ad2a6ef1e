#pragma once

// Request slots per access manager and origin (scheme, host and port), so that the toolkit never queues a
// request of ours.
//
// A QNetworkAccessManager opens at most six connections per origin and keeps further requests in its own
// queue; when one of those connections fails, it fails every request waiting in that queue without sending
// it. Callers therefore take a slot before they send and give it back when the reply is gone; while all
// slots of a manager and origin are taken, a caller waits in a first-in-first-out line of ours and is
// started when a slot frees.
//
// Main thread only. A granted waiter is told on the event loop, never inside acquire() or release().

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

class ConnectionSlots : public QObject
{
    Q_OBJECT
public:
    explicit ConnectionSlots(int slotsPerOrigin, QObject* parent = nullptr);

    // Asks for a slot of manager for url's origin. Returns a ticket (never 0). When a slot is free it is
    // taken at once and *granted is set; otherwise the ticket waits in line and onGranted runs once a slot is
    // given to it. release() gives the slot back, or leaves the line; every ticket must be released once.
    quint64 acquire(QNetworkAccessManager* manager, const QUrl& url, std::function<void()> onGranted, bool* granted);
    void release(quint64 ticket);

    int inFlight(QNetworkAccessManager* manager, const QUrl& url) const;
    int waiting(QNetworkAccessManager* manager, const QUrl& url) const;
    // No slot of this manager is taken or waited for.
    bool isIdle(QNetworkAccessManager* manager) const;
    int slotsPerOrigin() const { return m_slotsPerOrigin; }

    // "scheme://host:port" with the default port filled in and the host in lower case.
    static QString originOf(const QUrl& url);

private:
    using Key = QPair<QNetworkAccessManager*, QString>;
    struct Ticket
    {
        Key key;
        std::function<void()> onGranted;
        bool holding = false;
    };

    void grantNext(const Key& key);
    void deliver(quint64 ticket);

    int m_slotsPerOrigin;
    quint64 m_nextTicket = 0;
    QHash<quint64, Ticket> m_tickets;
    QHash<Key, int> m_inFlight;
    QHash<Key, QList<quint64>> m_waiting;
};
