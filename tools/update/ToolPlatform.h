#pragma once

// What varden-update needs of the operating system beyond Qt: the requests to end a run early and whether a
// process still runs. CMake builds posix/ToolPlatform.cpp or win/ToolPlatform.cpp.

#include <QString>

#include <functional>

class QObject;

namespace ToolPlatform {

// Watches for requests to end the run: SIGINT (Ctrl-C) and SIGTERM on POSIX; Ctrl-C, Ctrl-Break and closing
// the console on Windows. The first request calls handler with its name ("SIGINT") from receiver's event
// loop; a second one ends the process the system's way. Once. False and error when the watch failed.
bool watchInterrupts(QObject* receiver, std::function<void(const QString& signal)> handler, QString& error);

// The name of the first request to end the run that arrived ("SIGTERM"), empty while none did. Set as the
// request arrives, before the event loop hands it on, so a pass failing from the same cause (a patch
// program killed by the same Ctrl-C) can be told apart.
QString interruptReceived();

// False only when no process with this id exists; one that exists but may not be queried counts as running.
bool processRuns(qint64 processId);

} // namespace ToolPlatform
