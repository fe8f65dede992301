// Starting a program beside this one, with no shell in between and its standard
// streams on pipes: the translator and gcc for a debug build, urmarire for the
// trace table, the student's program on trial inputs.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace process {

struct ChildOptions {
    std::string folder;        // where it runs
    bool inputPipe = false;    // a pipe to its standard input; without one it reads /dev/null
    bool errorsApart = false;  // its standard error on a pipe of its own; else with its output
    bool ownGroup = false;     // a process group of its own, so that it ends with all it started
    std::vector<std::pair<std::string, std::string>> environment{};  // variables set for it alone
};

// A started child and this side's ends of its pipes; -1 where there is none.
struct Child {
    pid_t pid = -1;
    int input = -1;   // to write its standard input to
    int output = -1;  // to read its standard output (and error, unless apart) from
    int errors = -1;  // to read its standard error from, when apart
};

// Starts argv[0], looked for on PATH, with argv as its arguments. The child
// starts with the default action for SIGPIPE and no signal blocked, whatever
// this process does with them. A child that cannot enter the folder exits with
// 126, one whose program cannot start with 127. pid is -1, and no pipe is left
// open, when argv is empty or no pipe or process can be made.
Child startChild(const std::vector<std::string>& argv, const ChildOptions& options);

// All a blocking descriptor gives until its end or a read error; it stays open.
std::string readUntilEnd(int fd);

}  // namespace process
