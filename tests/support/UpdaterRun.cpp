/*
 * Drives a FileUpdater through its check or its update the way the update flow does: it starts the
 * step, then spins the event loop through signal spies until the updater signals or the time limit
 * passes.
 */
#include "support/UpdaterRun.h"

#include "update/FileUpdater.h"

#include <QSignalSpy>
#include <QTest>

namespace UpdaterRun {

bool check(FileUpdater& updater, bool fullCheck, qint64* bytesToUpdate)
{
    QSignalSpy complete(&updater, &FileUpdater::checkComplete);
    updater.StartCheck(fullCheck);
    if (!complete.wait(20000))
        return false;
    if (bytesToUpdate)
        *bytesToUpdate = complete.first().at(0).toLongLong();
    return true;
}

bool update(FileUpdater& updater, QString* error)
{
    QSignalSpy complete(&updater, &FileUpdater::complete);
    QSignalSpy failed(&updater, &FileUpdater::error);
    updater.StartUpdate();
    // A timeout only warns; the result is still false, because neither spy caught a signal.
    if (!QTest::qWaitFor([&] { return !complete.isEmpty() || !failed.isEmpty(); }, 30000))
        qWarning("update did not end in time");
    if (error && !failed.isEmpty())
        *error = failed.first().first().toString();
    return !complete.isEmpty() && failed.isEmpty();
}

} // namespace UpdaterRun
