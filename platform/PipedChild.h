#pragma once

// Runs a program and collects what it writes to standard output and standard error (one stream), for
// POSIX systems; on Windows ChildProcess does this job. Standard library only (see ProcessList.h).
//
// The program is started with vfork, so starting it does not copy the launcher's address space: after a
// fork every page the launcher's busy threads write takes a fault (and a TLB flush on every core), which
// made each of hundreds of xdelta3 runs of a patch update cost several milliseconds more than the program
// itself. Like ChildProcess it dies with the launcher (Linux: with the thread that started it, so start it
// from a thread that waits for it; a child whose parent is already gone never runs).
//
// Not thread-safe; one owner. The destructor kills a program that still runs and waits for it.

#include <string>
#include <vector>

namespace Platform {

class PipedChild
{
public:
    PipedChild() = default;
    ~PipedChild();
    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;

    // False with a message when the program could not be started (not found, not executable, ...).
    bool start(const std::string& program, const std::vector<std::string>& arguments, std::string& error);
    // Waits up to timeoutMs (-1: without limit) for the program to end, collecting its output meanwhile;
    // true once it has ended and its output is read.
    bool waitForFinished(int timeoutMs);
    // The output collected since the last call.
    std::string takeOutput();
    void kill();

    bool finished() const { return m_finished; }
    long long processId() const { return m_pid; }
    // Ended by exit (not by a signal) with exit code 0.
    bool succeeded() const;
    // "exit code N" or "killed by signal N" once finished.
    std::string endText() const;

private:
    bool readOutput();
    bool reap(bool block);

    int m_pid = -1;
    int m_output = -1;
    bool m_finished = false;
    int m_status = 0;
    std::string m_collected;
};

} // namespace Platform
