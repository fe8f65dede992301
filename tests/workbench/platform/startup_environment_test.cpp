// Whatever the framework's start-up writes into TERM is undone afterwards.
#include <gtest/gtest.h>

#include "startup_environment.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::string> valueOf(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void setOrUnset(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

class StartupEnvironment : public ::testing::Test {
protected:
    void TearDown() override { setOrUnset("TERM", term); }
    const std::optional<std::string> term = valueOf("TERM");
};

TEST_F(StartupEnvironment, TheTermTheFrameworkWroteIsUndone)
{
    setenv("TERM", "xterm", 1);
    {
        const platform::StartupEnvironment environment;
        EXPECT_EQ(valueOf("TERM"), "xterm");
        // The framework writes the type it settled on.
        setenv("TERM", "xterm-16color", 1);
    }
    EXPECT_EQ(valueOf("TERM"), "xterm");
}

TEST_F(StartupEnvironment, AnUnsetTermStaysUnset)
{
    unsetenv("TERM");
    {
        const platform::StartupEnvironment environment;
        setenv("TERM", "xterm-16color", 1);
    }
    EXPECT_EQ(valueOf("TERM"), std::nullopt);
}

}  // namespace
