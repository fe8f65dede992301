#include "startup_environment.h"

#include <cstdlib>

namespace {

// The variables the framework's start-up writes.
const char* const touchedVariables[] = {"TERM"};

std::optional<std::string> valueOf(const char* name)
{
    const char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

}  // namespace

namespace platform {

StartupEnvironment::StartupEnvironment()
{
    for (const char* name : touchedVariables)
        saved.push_back({name, valueOf(name)});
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
