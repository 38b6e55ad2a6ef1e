/*
 * Keeps, per key of manager and origin, a count of slots in use and a first-in-first-out line of
 * waiting tickets; each ticket from acquire() stays in m_tickets until release(). A freed slot
 * goes to the head of the line through grantNext(), which counts it at once and runs the waiter's
 * callback later through deliver().
 */
#include "net/ConnectionSlots.h"

#include <QMetaObject>

// At least one slot, so a waiting ticket can always be granted eventually: 0 becomes 1.
ConnectionSlots::ConnectionSlots(int slotsPerOrigin, QObject* parent)
    : QObject(parent), m_slotsPerOrigin(qMax(1, slotsPerOrigin))
{
}

QString ConnectionSlots::originOf(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const int port = url.port(scheme == QLatin1String("https") ? 443 : 80);
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':') + QString::number(port);
}

quint64 ConnectionSlots::acquire(QNetworkAccessManager* manager, const QUrl& url, std::function<void()> onGranted,
                                 bool* granted)
{
    // Pre-increment from 0 makes the first ticket 1, so 0 can mean "no ticket".
    const quint64 ticket = ++m_nextTicket;
    Ticket entry;
    entry.key = Key(manager, originOf(url));
    entry.onGranted = std::move(onGranted);
    int& used = m_inFlight[entry.key];
    // A newcomer is granted only when nobody waits, so it cannot overtake the line.
    entry.holding = used < m_slotsPerOrigin && m_waiting.value(entry.key).isEmpty();
    if (entry.holding) {
        ++used;
        // A caller granted here sends on its own, so its callback is dropped and never runs.
        entry.onGranted = nullptr;
    } else {
        m_waiting[entry.key].append(ticket);
    }
    *granted = entry.holding;
    m_tickets.insert(ticket, std::move(entry));
    return ticket;
}

void ConnectionSlots::release(quint64 ticket)
{
    const auto found = m_tickets.find(ticket);
    if (found == m_tickets.end())
        return;
    const Key key = found->key;
    const bool holding = found->holding;
    m_tickets.erase(found);
    if (!holding) {
        m_waiting[key].removeOne(ticket);
        if (m_waiting.value(key).isEmpty())
            m_waiting.remove(key);
        return;
    }
    if (--m_inFlight[key] <= 0)
        m_inFlight.remove(key);
    grantNext(key);
}

void ConnectionSlots::grantNext(const Key& key)
{
    auto line = m_waiting.find(key);
    if (line == m_waiting.end())
        return;
    // Marked holding and counted before delivery, so a release before the queued deliver() gives
    // the slot back normally and deliver() then finds no ticket.
    while (!line->isEmpty() && m_inFlight.value(key) < m_slotsPerOrigin) {
        const quint64 next = line->takeFirst();
        m_tickets[next].holding = true;
        ++m_inFlight[key];
        // Told on the event loop: the releasing caller may be inside a handler of its own reply.
        QMetaObject::invokeMethod(
            this, [this, next] { deliver(next); }, Qt::QueuedConnection);
    }
    if (line->isEmpty())
        m_waiting.erase(line);
}

void ConnectionSlots::deliver(quint64 ticket)
{
    const auto found = m_tickets.find(ticket);
    if (found == m_tickets.end() || !found->holding || !found->onGranted)
        return;
    // Moved out and cleared before the call, so a release inside the callback that erases the
    // ticket cannot destroy the function while it runs.
    const std::function<void()> onGranted = std::move(found->onGranted);
    found->onGranted = nullptr;
    onGranted();
}

int ConnectionSlots::inFlight(QNetworkAccessManager* manager, const QUrl& url) const
{
    return m_inFlight.value(Key(manager, originOf(url)));
}

int ConnectionSlots::waiting(QNetworkAccessManager* manager, const QUrl& url) const
{
    return m_waiting.value(Key(manager, originOf(url))).size();
}

bool ConnectionSlots::isIdle(QNetworkAccessManager* manager) const
{
    // Linear scan over every ticket; both holding and waiting tickets count as busy.
    for (const Ticket& ticket : m_tickets) {
        if (ticket.key.first == manager)
            return false;
    }
    return true;
}
