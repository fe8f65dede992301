#include "startup_environment.h"

#include <cstdlib>

namespace {

// The variables that change during the start-up: TERM, which the framework
// writes, and COLORTERM, which the framework reads and may be set here.
const char* const touchedVariables[] = {"TERM", "COLORTERM"};

std::optional<std::string> valueOf(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

bool isSetAndNotEmpty(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

namespace platform {

StartupEnvironment::StartupEnvironment()
{
    for (const char* name : touchedVariables)
        saved.push_back({name, valueOf(name)});
    if (isSetAndNotEmpty("TMUX") && !isSetAndNotEmpty("COLORTERM"))
        setenv("COLORTERM", "truecolor", 1);
}

StartupEnvironment::~StartupEnvironment()
{
    for (const auto& variable : saved) {
        if (variable.value)
            setenv(variable.name.c_str(), variable.value->c_str(), 1);
        else
            unsetenv(variable.name.c_str());
    }
}

}  // namespace platform
