// A program run beside the workbench, without the terminal: its standard output
// and its standard error are collected as they come, never waited for, so the
// event loop goes on (a progress count on the screen, Esc to stop it).
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

class BackgroundCommand {
public:
    BackgroundCommand() = default;
    ~BackgroundCommand();
    BackgroundCommand(const BackgroundCommand&) = delete;
    BackgroundCommand& operator=(const BackgroundCommand&) = delete;

    // Starts argv (no shell) in folder, in a process group of its own, reading nothing.
    // False when it cannot be started.
    bool start(const std::vector<std::string>& argv, const std::string& folder);
    // Takes what arrived on the two outputs since the last call, without waiting.
    void collect();
    // True once the program has ended (exitStatus is then its status, -1 for a signal).
    bool finished();
    // Ends the program and the processes it started.
    void stop();

    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    int exitStatus() const { return exitStatus_; }

private:
    void closePipes();

    pid_t pid_ = -1;
    int outputPipe_ = -1;
    int errorPipe_ = -1;
    std::string output_;
    std::string errors_;
    int exitStatus_ = -1;
};

}  // namespace platform
