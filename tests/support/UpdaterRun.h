#pragma once

// Runs a FileUpdater's check and update as the update flow does, waiting in the event loop.

#include <QtGlobal>

class FileUpdater;
class QString;

namespace UpdaterRun {

// Starts the check and waits for checkComplete (20 s at most); bytesToUpdate takes its first figure.
bool check(FileUpdater& updater, bool fullCheck, qint64* bytesToUpdate = nullptr);
// Starts the update and waits for complete() or error() (30 s at most); error takes the message of a failure.
bool update(FileUpdater& updater, QString* error = nullptr);

} // namespace UpdaterRun
