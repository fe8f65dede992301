// One gdb speaking GDB/MI on two pipes, and a pseudo-terminal of its own for
// the program it debugs. Nothing here waits unless asked to: the owner polls
// the two descriptors (or calls poll with a timeout) and gets the records and
// the program's output that have arrived.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mi_record.h"

namespace rundebug {

class GdbProcess {
public:
    GdbProcess() = default;
    ~GdbProcess();
    GdbProcess(const GdbProcess&) = delete;
    GdbProcess& operator=(const GdbProcess&) = delete;

    // Starts gdb, with no program yet (the session names it over MI), with the extra environment;
    // the program's terminal is a new pty. False, with error naming the cause, when gdb or the
    // pty cannot be had.
    bool start(const std::string& gdb, const std::vector<std::pair<std::string, std::string>>& environment,
               std::string& error);
    bool running() const { return pid_ > 0; }
    // The pty's slave name (/dev/pts/N), for -inferior-tty-set.
    const std::string& terminalName() const { return terminalName_; }

    // Sends one MI command (without its line end) under a new token; returns the token.
    long send(const std::string& command);
    // Waits at most timeoutMs (0: not at all) for gdb or the program, then takes everything
    // that has arrived: whole MI lines parsed into records, the program's output as bytes.
    // False once gdb has ended.
    bool poll(int timeoutMs, std::vector<mi::Record>& records, std::string& programOutput);
    // Passes typed text to the program's terminal.
    void writeToProgram(std::string_view text);
    // Ends gdb (and with it the program): -gdb-exit, then a kill if it does not go at once.
    void stop();

private:
    void readGdb(std::vector<mi::Record>& records);
    void readProgram(std::string& programOutput);
    void flushCommands();

    pid_t pid_ = -1;
    int toGdb_ = -1;
    int fromGdb_ = -1;
    int ptyMaster_ = -1;
    int ptySlave_ = -1;  // kept open so that the master reads nothing, not an error, between runs
    std::string terminalName_;
    std::string pendingLine_;  // MI text after the last complete line
    std::string unsent_;       // commands that did not fit the pipe yet
    long nextToken_ = 1;
};

// Quotes text as an MI C string argument ("..." with \" and \\).
std::string miQuoted(std::string_view text);

}  // namespace rundebug
