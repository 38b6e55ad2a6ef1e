#include "platform/ChildProcess.h"

#include "log/Logger.h"
#include "platform/ChildLifetime.h"

#include <QCoreApplication>

#include <string>

ChildProcess::ChildProcess(QObject* parent) : QProcess(parent), m_parentId(QCoreApplication::applicationPid())
{
    connect(this, &QProcess::started, this, &ChildProcess::bindStartedChild);
}

// Runs in the forked child before exec: no allocation, no locks, no Qt calls.
void ChildProcess::setupChildProcess()
{
    Platform::bindToParentAfterFork(m_parentId);
}

void ChildProcess::bindStartedChild()
{
    std::string error;
    if (!Platform::bindStartedChild(processId(), error)) {
        LOG_WARN() << "ChildProcess: could not tie" << program() << "to the launcher:" << QString::fromStdString(error);
    }
}
