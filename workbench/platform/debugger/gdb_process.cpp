// gdb on pipes, the program on a pty.
#include "gdb_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace rundebug {

namespace {

constexpr std::size_t kReadChunk = 65536;
constexpr int kExitWaitMs = 1000;

void setNonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

void setCloseOnExec(int fd)
{
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

void closeFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// In the child: the pipes become gdb's standard streams, the extra variables are set,
// and gdb replaces the child. Only async-signal-safe calls and exit on failure.
[[noreturn]] void execGdb(const std::string& gdb, const std::vector<std::pair<std::string, std::string>>& environment,
                          int in, int out)
{
    setsid();                          // no controlling terminal: gdb leaves the workbench's terminal alone
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // gdb does not outlive a workbench that ends abruptly
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    unsetenv("DEBUGINFOD_URLS");  // no question about fetching the C library's sources
    // No auto-loading: the scripts and thread library it looks for beside every library the
    // program loads cost a good part of the start, and a pseudocode program needs none of them.
    const char* argv[] = {gdb.c_str(), "-q", "-nx", "-iex", "set auto-load off", "--interpreter=mi2", nullptr};
    execvp(gdb.c_str(), const_cast<char* const*>(argv));
    _exit(127);
}

}  // namespace

std::string miQuoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (c == '\n')
            quoted += "\\n";
        else
            quoted += c;
    }
    return quoted + '"';
}

GdbProcess::~GdbProcess()
{
    stop();
}

bool GdbProcess::start(const std::string& gdb, const std::vector<std::pair<std::string, std::string>>& environment,
                       std::string& error)
{
    stop();
    // A write to a gdb that has just ended must fail, not end the workbench;
    // a handler in place (the workbench's) already lets it fail.
    struct sigaction pipeAction {};
    if (sigaction(SIGPIPE, nullptr, &pipeAction) == 0 && pipeAction.sa_handler == SIG_DFL)
        signal(SIGPIPE, SIG_IGN);
    char name[128] = {};
    if (openpty(&ptyMaster_, &ptySlave_, name, nullptr, nullptr) != 0) {
        error = std::string("openpty: ") + std::strerror(errno);
        return false;
    }
    terminalName_ = name;
    setNonBlocking(ptyMaster_);
    setCloseOnExec(ptyMaster_);
    setCloseOnExec(ptySlave_);
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        stop();
        return false;
    }
    if (pipe2(output, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        close(input[0]);
        close(input[1]);
        stop();
        return false;
    }
    pid_ = fork();
    if (pid_ == 0)
        execGdb(gdb, environment, input[0], output[1]);
    close(input[0]);
    close(output[1]);
    toGdb_ = input[1];
    fromGdb_ = output[0];
    if (pid_ < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        stop();
        return false;
    }
    setNonBlocking(toGdb_);
    setNonBlocking(fromGdb_);
    return true;
}

long GdbProcess::send(const std::string& command)
{
    const long token = nextToken_++;
    unsent_ += std::to_string(token) + command + "\n";
    flushCommands();
    return token;
}

void GdbProcess::flushCommands()
{
    while (!unsent_.empty() && toGdb_ >= 0) {
        const ssize_t written = write(toGdb_, unsent_.data(), unsent_.size());
        if (written <= 0)
            return;  // the pipe is full: the rest goes at the next poll
        unsent_.erase(0, static_cast<std::size_t>(written));
    }
}

bool GdbProcess::poll(int timeoutMs, std::vector<mi::Record>& records, std::string& programOutput)
{
    if (fromGdb_ < 0)
        return false;
    flushCommands();
    pollfd fds[2] = {{fromGdb_, POLLIN, 0}, {ptyMaster_, POLLIN, 0}};
    if (::poll(fds, 2, timeoutMs) < 0 && errno != EINTR)
        return false;
    readProgram(programOutput);  // the program's output first: it was written before its stop
    readGdb(records);
    return fromGdb_ >= 0;
}

void GdbProcess::readProgram(std::string& programOutput)
{
    char buffer[kReadChunk];
    while (ptyMaster_ >= 0) {
        const ssize_t got = read(ptyMaster_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        programOutput.append(buffer, static_cast<std::size_t>(got));
    }
}

void GdbProcess::readGdb(std::vector<mi::Record>& records)
{
    char buffer[kReadChunk];
    for (;;) {
        const ssize_t got = read(fromGdb_, buffer, sizeof buffer);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            closeFd(fromGdb_);  // gdb has gone
            break;
        }
        if (got < 0)
            break;
        pendingLine_.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t start = 0;
    for (std::size_t end; (end = pendingLine_.find('\n', start)) != std::string::npos; start = end + 1) {
        mi::Record record;
        if (mi::parseRecord(std::string_view(pendingLine_).substr(start, end - start), record))
            records.push_back(std::move(record));
    }
    pendingLine_.erase(0, start);
}

void GdbProcess::writeToProgram(std::string_view text)
{
    if (ptyMaster_ >= 0 && !text.empty()) {
        const ssize_t written = write(ptyMaster_, text.data(), text.size());
        (void)written;  // a full terminal drops typing, as a real one does
    }
}

void GdbProcess::stop()
{
    if (pid_ > 0) {
        if (toGdb_ >= 0) {
            const std::string exit = "-gdb-exit\n";
            const ssize_t written = write(toGdb_, exit.data(), exit.size());
            (void)written;
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kExitWaitMs);
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        pid_ = -1;
    }
    closeFd(toGdb_);
    closeFd(fromGdb_);
    closeFd(ptyMaster_);
    closeFd(ptySlave_);
    terminalName_.clear();
    pendingLine_.clear();
    unsent_.clear();
}

}  // namespace rundebug
