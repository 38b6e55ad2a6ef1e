#include "platform/DetachedStart.h"

#include <QProcess>
#include <QStringList>

namespace Platform {

// There is no command line to quote here: QProcess hands every argument to exec as one entry of the
// argument vector, and its detached start leaves the program to init (no zombie, no tie to this process).
bool startDetachedVerbatim(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workingFolder, std::int64_t& processId, std::string& error)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    const QString programPath = QString::fromStdString(program);
    qint64 pid = 0;
    if (!QProcess::startDetached(programPath, list, QString::fromStdString(workingFolder), &pid)) {
        error = "could not start " + program;
        return false;
    }
    processId = pid;
    return true;
}

} // namespace Platform
