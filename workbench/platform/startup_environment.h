// The environment around the framework's start-up. The framework reads the
// terminal's colour count from the environment, asks the terminal when that
// says nothing, and writes the terminal type it settled on into TERM; the
// programs the workbench starts (the student's, the compiler, gdb, the shell)
// must see the environment the workbench was given.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// While it lives, the environment tells the framework inside tmux that the
// terminal has 256 colours and more (COLORTERM=truecolor, when COLORTERM says
// nothing): tmux draws them whatever TERM says and translates them for the
// terminal outside, and it never answers the framework's colour query, which
// would cost a wait at every start and leave 8 colours. Outside tmux it sets
// nothing. When it ends, TERM and COLORTERM are as they were before it.
class StartupEnvironment {
public:
    StartupEnvironment();
    ~StartupEnvironment();
    StartupEnvironment(const StartupEnvironment&) = delete;
    StartupEnvironment& operator=(const StartupEnvironment&) = delete;

private:
    struct Variable {
        std::string name;
        std::optional<std::string> value;  // none: the variable was unset
    };
    std::vector<Variable> saved;
};

}  // namespace platform
