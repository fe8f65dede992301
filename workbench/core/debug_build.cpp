// The debug version's files, compiler command and run-time settings.
#include "debug_build.h"

#include <filesystem>

namespace rundebug {

std::string debugSourceOf(const std::string& stem)
{
    return stem + ".dbg.c";
}

std::string debugProgramOf(const std::string& stem)
{
    return stem + ".dbg";
}

const char* unbufferedHeaderText()
{
    return "#include <stdio.h>\n"
           "__attribute__((constructor)) static void mirtal_unbuffered_output(void)\n"
           "{\n"
           "\tsetvbuf(stdout, NULL, _IONBF, 0);\n"
           "}\n";
}

std::vector<std::string> debugCompileArguments(const std::string& debugSource, const std::string& program,
                                               const std::string& header)
{
    return {"gcc",
            "-x",
            "c",
            "-g",
            "-O0",
            "-Wno-main",
            "-fno-show-column",
            "-fno-diagnostics-show-caret",
            "-fdiagnostics-color=never",
            "-fsanitize=address,undefined",
            "-fno-omit-frame-pointer",
            "-include",
            header,
            "-o",
            program,
            debugSource,
            "-lm"};
}

std::vector<std::pair<std::string, std::string>> sanitizerEnvironment()
{
    return {{"ASAN_OPTIONS", "abort_on_error=1:detect_leaks=0:color=never"},
            {"UBSAN_OPTIONS", "halt_on_error=1:abort_on_error=1:print_stacktrace=0:color=never"}};
}

bool debugBuildIsStale(const std::string& program, const std::string& source)
{
    std::error_code error;
    const auto built = std::filesystem::last_write_time(program, error);
    if (error)
        return true;
    const auto written = std::filesystem::last_write_time(source, error);
    return !error && built < written;
}

}  // namespace rundebug
