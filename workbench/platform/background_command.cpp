// Running a program beside the event loop, on two non-blocking pipes.
#include "background_command.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// Appends what the descriptor holds now; false once it is at its end.
bool drain(int fd, std::string& text)
{
    char buffer[4096];
    while (true) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        return got < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

}  // namespace

BackgroundCommand::~BackgroundCommand()
{
    stop();
}

bool BackgroundCommand::start(const std::vector<std::string>& argv, const std::string& folder)
{
    stop();
    output_.clear();
    errors_.clear();
    exitStatus_ = -1;
    int out[2], err[2];
    if (argv.empty() || pipe2(out, O_CLOEXEC) != 0)
        return false;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return false;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        setpgid(0, 0);
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0)
            dup2(nothing, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    outputPipe_ = out[0];
    errorPipe_ = err[0];
    if (pid_ < 0) {
        closePipes();
        return false;
    }
    fcntl(outputPipe_, F_SETFL, O_NONBLOCK);
    fcntl(errorPipe_, F_SETFL, O_NONBLOCK);
    return true;
}

void BackgroundCommand::collect()
{
    if (outputPipe_ >= 0 && !drain(outputPipe_, output_)) {
        close(outputPipe_);
        outputPipe_ = -1;
    }
    if (errorPipe_ >= 0 && !drain(errorPipe_, errors_)) {
        close(errorPipe_);
        errorPipe_ = -1;
    }
}

bool BackgroundCommand::finished()
{
    if (pid_ < 0)
        return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return false;
    collect();
    closePipes();
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return true;
}

void BackgroundCommand::stop()
{
    if (pid_ > 0) {
        kill(-pid_, SIGKILL);
        kill(pid_, SIGKILL);  // not yet in a group of its own
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    closePipes();
}

void BackgroundCommand::closePipes()
{
    for (int* fd : {&outputPipe_, &errorPipe_}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
}

}  // namespace platform
