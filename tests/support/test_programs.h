// The programs of this build, and command lines run for what they write, for
// the test programs.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_programs {

namespace fs = std::filesystem;

// A program of this build by its path below the build folder
// ("translator/mirtal"); the build folder is $MIRTAL_BINARY_DIR when set.
inline fs::path builtProgram(const std::string& relative)
{
    const char* dir = std::getenv("MIRTAL_BINARY_DIR");
    return fs::path(dir != nullptr ? dir : MIRTAL_BINARY_DIR) / relative;
}

struct CommandRun {
    std::string output;  // what it wrote on its standard output
    int status = -1;     // its wait status; -1 when it could not be run
};

// Runs the command line with /bin/sh and takes all its standard output.
inline CommandRun runCommand(const std::string& line)
{
    CommandRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char chunk[4096];
    for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
        run.output.append(chunk, count);
    run.status = pclose(pipe);
    return run;
}

// What the command line writes on its standard output, run by /bin/sh.
inline std::string outputOf(const std::string& line)
{
    return runCommand(line).output;
}

}  // namespace test_programs
