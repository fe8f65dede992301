// The framework's start-up sees 256 colours announced inside tmux only, and
// whatever it writes into TERM and COLORTERM is undone afterwards.
#include <gtest/gtest.h>

#include "startup_environment.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Unset and empty are kept apart: nullopt for the first, an empty text for the second. The value
// is copied, since a later setenv may invalidate what getenv returned.
std::optional<std::string> valueOf(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The counterpart of valueOf: an empty text sets an empty variable, and only nullopt removes it.
void setOrUnset(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// One start-up: the variables before it and the COLORTERM expected while the object lives. After
// it, colourTerm is expected again.
struct Case {
    const char* what;
    std::optional<std::string> tmux;
    std::optional<std::string> colourTerm;
    std::optional<std::string> colourTermDuring;  // what the framework reads
};

// An empty variable counts as absent: inside tmux an empty COLORTERM is announced as truecolor,
// and an empty TMUX means outside. A COLORTERM with a value, such as 24bit, is left as it is.
const Case cases[] = {
    {"inside tmux", "/tmp/tmux-1/default,1,0", std::nullopt, "truecolor"},
    {"inside tmux, COLORTERM empty", "/tmp/tmux-1/default,1,0", "", "truecolor"},
    {"inside tmux, COLORTERM given", "/tmp/tmux-1/default,1,0", "24bit", "24bit"},
    {"outside tmux", std::nullopt, std::nullopt, std::nullopt},
    {"outside tmux, TMUX empty", "", std::nullopt, std::nullopt},
    {"outside tmux, COLORTERM given", std::nullopt, "truecolor", "truecolor"},
};

// The members take the real values when the fixture is built, before the test body changes them,
// and TearDown puts them back even after a failed check.
class StartupEnvironment : public ::testing::Test {
protected:
    void TearDown() override
    {
        setOrUnset("TMUX", tmux);
        setOrUnset("TERM", term);
        setOrUnset("COLORTERM", colourTerm);
    }
    const std::optional<std::string> tmux = valueOf("TMUX");
    const std::optional<std::string> term = valueOf("TERM");
    const std::optional<std::string> colourTerm = valueOf("COLORTERM");
};

TEST_F(StartupEnvironment, AnnouncesColoursInsideTmuxOnlyAndRestoresWhatTheFrameworkWrote)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setOrUnset("TMUX", c.tmux);
        setOrUnset("COLORTERM", c.colourTerm);
        setenv("TERM", "screen", 1);
        {
            // The constructor announces the colours and the destructor restores, so the inner
            // block marks the time in which the framework would start.
            const platform::StartupEnvironment environment;
            EXPECT_EQ(valueOf("COLORTERM"), c.colourTermDuring);
            EXPECT_EQ(valueOf("TERM"), "screen");
            // The framework writes the type it settled on.
            setenv("TERM", "screen-256color", 1);
        }
        EXPECT_EQ(valueOf("TERM"), "screen");
        // An empty COLORTERM has to come back empty and not unset; valueOf tells the two apart.
        EXPECT_EQ(valueOf("COLORTERM"), c.colourTerm);
    }
}

TEST_F(StartupEnvironment, AnUnsetTermStaysUnset)
{
    unsetenv("TERM");
    {
        // There is no old value to write back here, so the destructor has to remove the TERM set
        // below.
        const platform::StartupEnvironment environment;
        setenv("TERM", "xterm-16color", 1);
    }
    EXPECT_EQ(valueOf("TERM"), std::nullopt);
}

}  // namespace
