// The student's program runs by its file name, with no shell in between, and
// its end is told apart: its own exit, a signal, a file that cannot start.
#include <gtest/gtest.h>

#include "run_program.h"

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_files.h"

namespace fs = std::filesystem;
using Kind = build::ProgramEnd::Kind;

namespace {

class RunProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.empty()); }
    // Writes a shell script under the given name and returns its full path.
    fs::path script(const std::string& name, const std::string& body)
    {
        const fs::path path = folder / name;
        test_files::writeFile(path, "#!/bin/sh\n" + body + "\n");
        // The system refuses to execute a file without the execute permission, so this comes
        // before any run.
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    const test_files::TempFolder work{"run program"};
    // Members are initialised in the order they are declared, so this reference must stay below
    // work.
    const fs::path& folder = work.path();
};

TEST_F(RunProgram, OddNamesRunThemselvesAndNothingElse)
{
    // A shell would split the first name at the semicolon and run the command inside the second.
    for (const std::string odd : {"x y;touch hacked", "$(touch hacked)", "it's", "-n"}) {
        SCOPED_TRACE(odd);
        const fs::path marker = folder / "ran";
        // The script writes down the path it was started by. Each round overwrites the marker, so
        // one left by the round before holds another name and fails the comparison.
        const auto program = script(odd, "echo \"$0\" > '" + marker.string() + "'; exit 4");
        const auto end = platform::runProgram(program.string());
        EXPECT_EQ(end.kind, Kind::exited);
        EXPECT_EQ(end.code, 4);
        EXPECT_EQ(test_files::readFile(marker), program.string() + "\n");
        EXPECT_FALSE(fs::exists(folder / "hacked"));
        // A stray touch could also have run in the folder of the test process itself.
        EXPECT_FALSE(fs::exists("hacked"));
    }
}

TEST_F(RunProgram, ASignalIsTheCause)
{
    // $$ is the shell's own process id, so the program dies by the signal instead of exiting with
    // a status. The code then holds the signal's number.
    const auto end = platform::runProgram(script("segv", "kill -SEGV $$").string());
    EXPECT_EQ(end.kind, Kind::signalled);
    EXPECT_EQ(end.code, SIGSEGV);
    EXPECT_EQ(end.keyboardSignal, 0);
}

TEST_F(RunProgram, AFileThatCannotStart)
{
    EXPECT_EQ(platform::runProgram((folder / "none").string()).kind, Kind::notStarted);
    // The file is executable but has neither a #! line nor a known program format. A shell, or
    // execvp, would fall back to running it as a script; here it has to count as not started.
    const fs::path text = folder / "text";
    test_files::writeFile(text, "not a program\n");
    fs::permissions(text, fs::perms::owner_all);
    EXPECT_EQ(platform::runProgram(text.string()).kind, Kind::notStarted);
}

TEST_F(RunProgram, RunsInASessionOfItsOwn)
{
    const fs::path marker = folder / "session";
    // The equals sign after sid leaves out the heading of ps, so the marker holds just the number.
    const auto program = script("session", "ps -o sid= -p $$ > '" + marker.string() + "'");
    ASSERT_EQ(platform::runProgram(program.string()).kind, Kind::exited);
    long session = 0;
    std::istringstream(test_files::readFile(marker)) >> session;
    // A failed extraction leaves 0, so this shows that a session number was really read before it
    // is compared with the test's own.
    EXPECT_NE(session, 0);
    EXPECT_NE(session, static_cast<long>(getsid(0)));
}

}  // namespace
