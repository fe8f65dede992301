// Runs the real mirtal binary in a folder and reads the files it leaves there.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_files.h"
#include "test_programs.h"

namespace mirtal_test {

namespace fs = std::filesystem;

inline fs::path MirtalBinary()
{
    return test_programs::builtProgram("translator/mirtal");
}

// The shared file helpers under the names the translator's tests use.
using TempDir = test_files::TempFolder;

inline std::string ReadBytes(const fs::path& path)
{
    return test_files::readFile(path);
}

inline void WriteBytes(const fs::path& path, const std::string& bytes)
{
    test_files::writeFile(path, bytes);
}

struct RunResult {
    int status = -1;     // the exit status, -1 when the program did not exit normally
    std::string output;  // what it wrote to standard output
};

// Runs mirtal with the arguments in folder dir, without a shell.
inline RunResult RunMirtal(const fs::path& dir, const std::vector<std::string>& args)
{
    const fs::path outputFile = dir / ".stdout";
    const std::string binary = MirtalBinary().string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    RunResult result;
    const pid_t child = fork();
    if (child == 0) {
        const int fd = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    int wstatus = 0;
    if (child > 0 && waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    result.output = ReadBytes(outputFile);
    std::error_code error;
    fs::remove(outputFile, error);
    return result;
}

// Runs argv (searched on PATH) in dir with standard input and output taken from and given to files;
// returns the exit status, or -1 when the program did not exit normally.
inline int RunProgram(const fs::path& dir, const std::vector<std::string>& args, const fs::path& input,
                      const fs::path& output)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int wstatus = 0;
    if (child > 0 && waitpid(child, &wstatus, 0) == child && WIFEXITED(wstatus))
        return WEXITSTATUS(wstatus);
    return -1;
}

// `piece` written `times` times.
inline std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// What one translation left: the exit status, the C file and the message file.
struct Translation {
    int status = -1;
    std::string cText;
    std::string messages;
};

// Translates `source` as STEM.psc in a fresh folder.
inline Translation TranslateSource(const std::string& source, const std::string& stem)
{
    TempDir dir;
    WriteBytes(dir.path() / (stem + ".psc"), source);
    Translation result;
    result.status = RunMirtal(dir.path(), {stem + ".psc"}).status;
    result.cText = ReadBytes(dir.path() / (stem + ".c"));
    result.messages = ReadBytes(dir.path() / (stem + ".msg"));
    return result;
}

}  // namespace mirtal_test
