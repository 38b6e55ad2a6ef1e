/*
 * Runs at most one task on the global thread pool, sharing a mutex-guarded cancel flag between the
 * main thread and the task.
 */
#include "update/Patcher.h"

#include <QtConcurrent>

Patcher::Patcher(QObject* parent) : QObject(parent) {}

Patcher::~Patcher()
{
    cancelAndWait();
}

bool Patcher::run(std::function<void(Patcher&)> task)
{
    if (isRunning())
        return false;
    {
        QMutexLocker lock(&m_mutex);
        m_cancel = false;
    }
    // The task holds this, so the destructor waits for it.
    m_task = QtConcurrent::run([this, task] { task(*this); });
    return true;
}

bool Patcher::isRunning() const
{
    return m_task.isRunning();
}

void Patcher::cancelAndWait()
{
    if (!m_task.isRunning())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_cancel = true;
    }
    m_task.waitForFinished();
}

bool Patcher::cancelRequested() const
{
    QMutexLocker lock(&m_mutex);
    return m_cancel;
}
