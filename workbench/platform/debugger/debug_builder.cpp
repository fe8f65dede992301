// Translating and compiling the debug version, each a child process waited for.
#include "debug_builder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "build_kinds.h"
#include "child_process.h"
#include "debug_build.h"
#include "run_errors.h"
#include "text_lines.h"
#include "whole_file.h"

namespace rundebug {

namespace {

namespace fs = std::filesystem;

struct Run {
    int status = -1;  // the exit status, -1 when the program could not run or did not exit
    std::string output;
};

// Runs argv in folder with name=value added to the environment, collecting standard output and error.
Run runCollecting(const std::vector<std::string>& argv, const std::string& folder, const char* name, const char* value)
{
    Run run;
    process::ChildOptions options;
    options.folder = folder;
    if (name != nullptr)
        options.environment = {{name, value}};
    const process::Child child = process::startChild(argv, options);
    if (child.pid < 0)
        return run;
    // The output is read to its end before waiting: a child that fills the pipe blocks until
    // someone reads, so waiting first could hang both sides.
    run.output = process::readUntilEnd(child.output);
    close(child.output);
    int status = 0;
    if (waitpid(child.pid, &status, 0) == child.pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

}  // namespace

// Gives the header's path, or an empty string when no folder can be made; the next call then tries
// again. The header is written anew only if it is no longer there, so later builds share it.
std::string DebugBuilder::headerFile()
{
    if (!folder_ || folder_->path().empty())
        folder_.emplace("mirtal-debug");
    if (folder_->path().empty())
        return std::string();
    const std::string header = folder_->path() + "/unbuffered.h";
    if (!fs::exists(header)) {
        std::ofstream out(header, std::ios::binary);
        out << unbufferedHeaderText();
    }
    return header;
}

DebugBuilder::Result DebugBuilder::build(const std::string& translator, const std::string& source)
{
    Result result;
    // Both tools run inside the source's folder and get bare file names, so a relative path has to
    // be made absolute first: src/sum.psc is passed as sum.psc, with src as the working folder.
    const fs::path sourcePath = fs::absolute(source);
    const std::string folder = sourcePath.parent_path().string();
    const std::string stem = build::stemOf(sourcePath.filename().string());
    // The variable asks the translator for the line map, for this child only; the compiler gets no
    // such addition.
    const Run translation = runCollecting({translator, sourcePath.filename().string()}, folder, lineMapVariable, "1");
    if (translation.status != 0) {
        // The translator's message file is preferred; what it printed is used only when that file
        // is missing, unreadable or blank.
        result.messages = textlines::nonBlankLines(
            files::readWholeFile((fs::path(folder) / build::messageFileOf(stem)).string()).value_or(""));
        if (result.messages.empty())
            result.messages = textlines::nonBlankLines(translation.output);
        return result;
    }
    const std::string header = headerFile();
    const Run compile = runCollecting(debugCompileArguments(debugSourceOf(stem), debugProgramOf(stem), header), folder,
                                      nullptr, nullptr);
    // Messages are kept when the compilation succeeds too, so a caller can see warnings next to
    // ok.
    result.messages = compilerMessagesOnLines(compile.output, sourcePath.filename().string());
    result.ok = compile.status == 0;
    if (result.ok)
        result.program = (fs::path(folder) / debugProgramOf(stem)).string();
    return result;
}

}  // namespace rundebug
