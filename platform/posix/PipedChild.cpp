/*
 * Starts a program with vfork and execv, with its standard output and error both going into one
 * pipe that the parent reads. start must come before waitForFinished, which drains the pipe with
 * poll until every writer has closed it and then collects the exit with waitpid; takeOutput hands
 * over and clears what was collected. The status kept by reap drives succeeded and endText, and
 * the destructor kills and reaps a child that is still running.
 */
#include "platform/PipedChild.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace Platform {

namespace {

// Exit status of a child that could not redirect its output or run execv; the real errno travels
// back through execError.
constexpr int kExecFailed = 127;

// Runs in the vforked child, which shares the launcher's memory until exec: async-signal-safe calls only,
// no allocation, no return.
[[noreturn]] void runChild(const char* program, char* const* argv, int outputFd, pid_t parent,
                           const sigset_t& originalMask, volatile int* execError)
{
    // Handlers of the launcher must never run in here: back to the defaults before signals are let in.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action = {};
        // Only installed handlers are reset; ignored signals keep SIG_IGN, which exec passes on to
        // the program.
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL) {
            action.sa_handler = SIG_DFL;
            action.sa_flags = 0;
            sigaction(signal, &action, nullptr);
        }
    }
#ifdef __linux__
    // Killed when the starting thread ends; a parent that is already gone (the child was adopted before
    // the request) must not leave the program running.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
        _exit(kExecFailed);
#else
    (void)parent;
#endif
    // The pipe was made with O_CLOEXEC, and the copies made on 1 and 2 do not carry that flag, so
    // only stdout and stderr stay open in the program.
    if (dup2(outputFd, STDOUT_FILENO) < 0 || dup2(outputFd, STDERR_FILENO) < 0) {
        *execError = errno;
        _exit(kExecFailed);
    }
    // The program inherits the mask the launcher had before start blocked every signal.
    pthread_sigmask(SIG_SETMASK, &originalMask, nullptr);
    // Returns only on failure; the errno written next is seen by start because vfork shares memory
    // and keeps the parent waiting until exec or exit.
    execv(program, argv);
    *execError = errno;
    _exit(kExecFailed);
}

} // namespace

PipedChild::~PipedChild()
{
    // Kill before the blocking reap, so the reap cannot hang on a program that is still running.
    if (m_pid > 0 && !m_finished) {
        ::kill(m_pid, SIGKILL);
        reap(true);
    }
    if (m_output >= 0)
        close(m_output);
}

bool PipedChild::start(const std::string& program, const std::vector<std::string>& arguments, std::string& error)
{
    if (m_pid > 0) {
        error = "a program is already running";
        return false;
    }
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // argv points into words, which must outlive execv; &word[0] supplies the writable char
    // pointers that execv's signature takes.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::string("could not create a pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t parent = getpid();
    volatile int execError = 0;
    sigset_t all;
    sigset_t original;
    sigfillset(&all);
    // All signals stay blocked around vfork, so no launcher handler runs while the child shares
    // the launcher's memory.
    pthread_sigmask(SIG_SETMASK, &all, &original);
    const pid_t pid = vfork();
    if (pid == 0)
        runChild(argv[0], argv.data(), pipeFds[1], parent, original, &execError);
    const int forkError = errno;
    pthread_sigmask(SIG_SETMASK, &original, nullptr);
    // The parent's write end must be closed, or reading would never see end of file.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        error = std::string("could not start ") + program + ": " + std::strerror(forkError);
        return false;
    }
    m_pid = pid;
    m_output = pipeFds[0];
    // Nonzero only when the child failed before or in execv; it has already exited, so the
    // blocking reap returns at once.
    if (execError != 0) {
        reap(true);
        error = std::string("could not start ") + program + ": " + std::strerror(execError);
        return false;
    }
    return true;
}

// Appends what the pipe holds; false once every writer has closed it.
bool PipedChild::readOutput()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(m_output, buffer, sizeof buffer);
        if (got > 0) {
            m_collected.append(buffer, size_t(got));
            // A short read means the pipe is empty for now; a full buffer loops to read again.
            if (size_t(got) < sizeof buffer)
                return true;
        } else if (got == 0) {
            return false;
        } else if (errno != EINTR) {
            // EAGAIN counts as still open; any other error counts as closed.
            return errno == EAGAIN;
        }
    }
}

bool PipedChild::reap(bool block)
{
    int status = 0;
    pid_t result;
    do {
        result = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    // With WNOHANG, 0 means the child is still running; m_finished then stays false.
    if (result != m_pid)
        return false;
    m_status = status;
    m_finished = true;
    return true;
}

bool PipedChild::waitForFinished(int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    if (m_pid <= 0 || m_finished)
        return m_finished;
    // A negative timeout waits without limit because remaining gives poll -1; a timeout of 0 with
    // no data pending returns false at once.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    auto remaining = [&] {
        if (timeoutMs < 0)
            return -1;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        return left > 0 ? int(left) : 0;
    };
    bool open = true;
    while (open) {
        pollfd watched = {m_output, POLLIN, 0};
        const int ready = poll(&watched, 1, remaining());
        // A poll error other than EINTR stops the reading and goes straight to reaping.
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0)
            open = readOutput();
        else if (ready == 0)
            return false;
    }
    // The output is closed: the program has ended or is about to.
    while (!reap(false)) {
        // Checks for the exit every millisecond until it is collected or the deadline passes.
        if (timeoutMs >= 0 && remaining() == 0)
            return false;
        usleep(1000);
    }
    return true;
}

std::string PipedChild::takeOutput()
{
    std::string output;
    output.swap(m_collected);
    return output;
}

void PipedChild::kill()
{
    if (m_pid > 0 && !m_finished)
        ::kill(m_pid, SIGKILL);
}

bool PipedChild::succeeded() const
{
    // A child killed by a signal, or one not yet reaped, never counts as succeeded.
    return m_finished && WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
}

std::string PipedChild::endText() const
{
    if (!m_finished)
        return "still running";
    if (WIFSIGNALED(m_status))
        return "killed by signal " + std::to_string(WTERMSIG(m_status));
    return "exit code " + std::to_string(WEXITSTATUS(m_status));
}

} // namespace Platform
