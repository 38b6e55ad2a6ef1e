#pragma once

// The handle of one background task of the update side, with a cancel flag and a mutex.
//
// No part of the launcher starts a task on it at present; quitting and switching environments still go
// through cancelAndWait(), which must stay harmless (return at once) when nothing runs. A task started
// with run() reads cancelRequested() regularly and ends early when it is set.
//
// Main thread for run(), isRunning() and cancelAndWait(); cancelRequested() from the task's thread.

#include <QFuture>
#include <QMutex>
#include <QObject>

#include <functional>

class Patcher : public QObject
{
    Q_OBJECT
public:
    explicit Patcher(QObject* parent = nullptr);
    ~Patcher() override;

    // Starts task on the global thread pool; refused (false) while another one runs.
    bool run(std::function<void(Patcher&)> task);
    bool isRunning() const;
    // Sets the cancel flag under the mutex and waits for a running task; returns at once when none runs.
    void cancelAndWait();
    bool cancelRequested() const;

private:
    QFuture<void> m_task;
    mutable QMutex m_mutex;
    bool m_cancel = false;
};
