// The student's program runs by its file name, with no shell in between, and
// its end is told apart: its own exit, a signal, a file that cannot start.
#include <gtest/gtest.h>

#include "run_program.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Kind = build::ProgramEnd::Kind;

namespace {

class RunProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "run program XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    fs::path script(const std::string& name, const std::string& body)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(path, fs::perms::owner_all);
        return path;
    }
    fs::path folder;
};

TEST_F(RunProgram, OddNamesRunThemselvesAndNothingElse)
{
    for (const std::string odd : {"x y;touch hacked", "$(touch hacked)", "it's", "-n"}) {
        SCOPED_TRACE(odd);
        const fs::path marker = folder / "ran";
        const auto program = script(odd, "echo \"$0\" > '" + marker.string() + "'; exit 4");
        const auto end = platform::runProgram(program.string());
        EXPECT_EQ(end.kind, Kind::exited);
        EXPECT_EQ(end.code, 4);
        std::ifstream in{marker};
        std::string ran;
        std::getline(in, ran);
        EXPECT_EQ(ran, program.string());
        EXPECT_FALSE(fs::exists(folder / "hacked"));
        EXPECT_FALSE(fs::exists("hacked"));
    }
}

TEST_F(RunProgram, ASignalIsTheCause)
{
    const auto end = platform::runProgram(script("segv", "kill -SEGV $$").string());
    EXPECT_EQ(end.kind, Kind::signalled);
    EXPECT_EQ(end.code, SIGSEGV);
    EXPECT_EQ(end.keyboardSignal, 0);
}

TEST_F(RunProgram, AFileThatCannotStart)
{
    EXPECT_EQ(platform::runProgram((folder / "none").string()).kind, Kind::notStarted);
    const fs::path text = folder / "text";
    std::ofstream(text) << "not a program\n";
    fs::permissions(text, fs::perms::owner_all);
    EXPECT_EQ(platform::runProgram(text.string()).kind, Kind::notStarted);
}

TEST_F(RunProgram, RunsInASessionOfItsOwn)
{
    const fs::path marker = folder / "session";
    const auto program = script("session", "ps -o sid= -p $$ > '" + marker.string() + "'");
    ASSERT_EQ(platform::runProgram(program.string()).kind, Kind::exited);
    std::ifstream in{marker};
    long session = 0;
    in >> session;
    EXPECT_NE(session, 0);
    EXPECT_NE(session, static_cast<long>(getsid(0)));
}

}  // namespace
