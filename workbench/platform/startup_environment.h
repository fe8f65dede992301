// The environment around the framework's start-up. The framework writes the
// terminal type it settled on into TERM; the programs the workbench starts
// (the student's, the compiler, gdb, the shell) must see the environment the
// workbench was given.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// When it ends, TERM is as it was when it began.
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
