#pragma once

// The Qt side of DetachedStart.h: starts a program detached with its arguments passed on as written
// (on Windows not quoted, see verbatimCommandLine), and logs why when it cannot be started.

#include <QString>
#include <QStringList>

namespace Platform {

bool StartDetachedVerbatim(const QString& program, const QStringList& arguments, const QString& workingFolder);

} // namespace Platform
