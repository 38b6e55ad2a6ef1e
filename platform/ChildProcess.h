#pragma once

// A QProcess whose program never outlives the launcher: it is killed when the launcher ends, also when
// the launcher is killed or crashes (see ChildLifetime.h). Used on Windows for xdelta3 (elsewhere PipedChild
// starts it more cheaply), which the file updater runs from a pool thread while the player may close or kill
// the launcher at any moment.
//
// On Linux the kernel kills the child when the thread that started it ends, not only when the process
// ends: start the program from a thread that waits for it to finish (as FileUpdater::PatchFile does,
// blocking its pool thread until xdelta3 has ended), never from a short-lived thread. On Windows the
// child joins a job object right after it has started; a failure to join is logged and the program
// runs on unbound. Use it like a QProcess; startDetached() is not covered.

#include <QProcess>

class ChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit ChildProcess(QObject* parent = nullptr);

protected:
    void setupChildProcess() override;

private:
    void bindStartedChild();

    qint64 m_parentId;
};
