/*
 * Keeps the text in function-local statics behind one mutex, so every read and every write is
 * serialised. text() returns its copy while still holding the lock.
 */
#include "net/UserAgent.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& agentMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& agentText()
{
    static QString text;
    return text;
}

} // namespace

QString UserAgent::text()
{
    QMutexLocker locker(&agentMutex());
    return agentText();
}

void UserAgent::setText(const QString& text)
{
    QMutexLocker locker(&agentMutex());
    agentText() = text;
}

QString UserAgent::fromPassword(const QString& password)
{
    return password.isEmpty() ? QString() : QStringLiteral("Varden-") + password;
}
