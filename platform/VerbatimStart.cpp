/*
 * Converts the Qt arguments to UTF-8 strings and passes them to startDetachedVerbatim. The new
 * process's id is dropped; a failure answers false and logs a warning with the reason.
 */
#include "platform/VerbatimStart.h"

#include "log/Logger.h"
#include "platform/DetachedStart.h"

namespace Platform {

bool StartDetachedVerbatim(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    std::vector<std::string> native;
    native.reserve(std::size_t(arguments.size()));
    for (const QString& argument : arguments)
        native.push_back(argument.toStdString());
    std::int64_t processId = 0;
    std::string error;
    if (!startDetachedVerbatim(program.toStdString(), native, workingFolder.toStdString(), processId, error)) {
        LOG_WARN() << "Could not start" << program << ":" << QString::fromStdString(error);
        return false;
    }
    return true;
}

} // namespace Platform
