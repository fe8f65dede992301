// The program runs in a session of its own rather than in a process group
// of the terminal's: the terminal then sends Ctrl+C and Ctrl+\ to the
// workbench, which can see a second Ctrl+C that the program ignores. The
// terminal stays readable and writable for the program, for it is not its
// controlling terminal.
#include "run_program.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

namespace platform {

namespace {

// The signals the workbench takes itself while the program runs.
sigset_t keyboardSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGCHLD})
        sigaddset(&set, signal);
    return set;
}

// In the child: a new session, the default signal actions and mask, the
// program. Only async-signal-safe calls; reports a failed exec on the pipe.
[[noreturn]] void startChild(const std::string& program, pid_t parent, int reportFd)
{
    setsid();
    // The program does not outlive a workbench that ends by a signal.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    for (int signal = 1; signal < NSIG; ++signal)
        std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    const int error = errno;
    [[maybe_unused]] const auto written = write(reportFd, &error, sizeof error);
    _exit(127);
}

// True when the child's exec failed (the pipe carried its errno); false once
// the pipe closed on a successful exec.
bool execFailed(int reportFd)
{
    int error = 0;
    ssize_t got;
    do
        got = read(reportFd, &error, sizeof error);
    while (got < 0 && errno == EINTR);
    return got == sizeof error;
}

build::ProgramEnd endOf(int status, int keyboardSignal)
{
    using Kind = build::ProgramEnd::Kind;
    if (WIFSIGNALED(status))
        return {Kind::signalled, WTERMSIG(status), keyboardSignal};
    return {Kind::exited, WIFEXITED(status) ? WEXITSTATUS(status) : 0, 0};
}

// Waits for the child, handing the keyboard's signals on to its process group.
int waitHandingOn(pid_t child, const sigset_t& signals, int& keyboardSignal)
{
    int interrupts = 0;
    const timespec tick{0, 100 * 1000 * 1000};
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return status;
        if (done < 0 && errno != EINTR)
            return 0;
        const int signal = sigtimedwait(&signals, nullptr, &tick);
        const bool forceStop = (signal == SIGINT && ++interrupts >= 2) || signal == SIGQUIT;
        if (forceStop && !keyboardSignal) {
            keyboardSignal = signal;
            kill(-child, SIGKILL);
        } else if (signal == SIGINT && !keyboardSignal) {
            kill(-child, SIGINT);
        }
    }
}

// Takes the keyboard's signals still pending, so that none reaches the
// workbench's own handlers once they are unblocked.
void dropPending(const sigset_t& signals)
{
    const timespec now{0, 0};
    while (sigtimedwait(&signals, nullptr, &now) > 0) {
    }
}

}  // namespace

build::ProgramEnd runProgram(const std::string& program)
{
    std::fflush(stdout);
    const sigset_t signals = keyboardSignals();
    sigset_t before;
    sigprocmask(SIG_BLOCK, &signals, &before);
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        sigprocmask(SIG_SETMASK, &before, nullptr);
        return {build::ProgramEnd::Kind::notStarted, errno, 0};
    }
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0)
        startChild(program, parent, report[1]);
    close(report[1]);
    build::ProgramEnd end{build::ProgramEnd::Kind::notStarted, 0, 0};
    if (child > 0) {
        const bool failed = execFailed(report[0]);
        int keyboardSignal = 0;
        const int status = waitHandingOn(child, signals, keyboardSignal);
        if (!failed)
            end = endOf(status, keyboardSignal);
    }
    close(report[0]);
    dropPending(signals);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return end;
}

void startFreshLine()
{
    std::fflush(stdout);
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        std::fputs("\n", stdout);
        return;
    }
    // A full line of blanks: from the start of a line it leaves the cursor
    // at the line's end, waiting to wrap, and the carriage return brings it
    // back; from anywhere else it wraps to the next line first. The blanks
    // are then erased.
    std::fputs((std::string(size.ws_col, ' ') + "\r\033[K").c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace platform
