// Running a program beside the event loop, on two non-blocking pipes.
#include "background_command.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "child_process.h"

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
        // An empty pipe (EAGAIN) or an interrupted read leaves the pipe open for the next call; a
        // read of 0 or another error ends it.
        return got < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

}  // namespace

BackgroundCommand::~BackgroundCommand()
{
    stop();
}

// Reusing the object ends the previous program first and drops its texts. After a failure pid_ is
// still -1, so finished() answers true with exitStatus() at -1.
bool BackgroundCommand::start(const std::vector<std::string>& argv, const std::string& folder)
{
    stop();
    output_.clear();
    errors_.clear();
    exitStatus_ = -1;
    process::ChildOptions options;
    options.folder = folder;
    options.errorsApart = true;
    options.ownGroup = true;
    const process::Child child = process::startChild(argv, options);
    if (child.pid < 0)
        return false;
    pid_ = child.pid;
    outputPipe_ = child.output;
    errorPipe_ = child.errors;
    // Without this, drain() would wait for the program instead of returning once the pipe is
    // empty.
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
    // The program may have written more just before it ended; those bytes are still in the pipe
    // and must be taken before it is closed.
    collect();
    closePipes();
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return true;
}

void BackgroundCommand::stop()
{
    if (pid_ > 0) {
        // The minus sign addresses the whole process group, which exists because start() asked for
        // ownGroup. The waitpid() after it keeps the killed program from staying a zombie. The
        // texts collected so far remain readable.
        kill(-pid_, SIGKILL);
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
