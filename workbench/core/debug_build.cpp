// The debug version's files, compiler command and run-time settings.
#include "debug_build.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace rundebug {

namespace {

constexpr std::string_view kLineDirective = "#line ";

// The translator declares variables as a type word, a tab and the names: "\tint\tv[10], n;".
bool isDeclaration(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return false;
    line.remove_prefix(start);
    for (const std::string_view type : {"int\t", "char\t", "float\t"}) {
        // The tab after the type is part of the match. A parenthesis or an equals sign rules out
        // function headers and initialised variables, so "\tint\tn;" passes while "int\tmain()"
        // counts as a statement.
        if (line.substr(0, type.size()) == type)
            return line.find_first_of("(=") == std::string_view::npos && line.find(';') != std::string_view::npos;
    }
    return false;
}

bool isBlank(std::string_view line)
{
    for (const char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

}  // namespace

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
    // A constructor runs before main, and so before the program's first output: setvbuf has to
    // come before any other use of the stream.
    return "#include <stdio.h>\n"
           "__attribute__((constructor)) static void mirtal_unbuffered_output(void)\n"
           "{\n"
           "\tsetvbuf(stdout, NULL, _IONBF, 0);\n"
           "}\n";
}

std::vector<std::string> debugCompileArguments(const std::string& debugSource, const std::string& program,
                                               const std::string& header)
{
    // "-x c" acts on the files named after it, so it stands before the source; "-lm" follows the
    // source because a linker may resolve libraries from left to right.
    return {"gcc", "-x", "c", "-g", "-O0", "-Wno-main", "-fno-show-column", "-fno-diagnostics-show-caret",
            "-fdiagnostics-color=never", "-fsanitize=address,undefined", "-fno-omit-frame-pointer",
            // Locals begin filled with 0xFE bytes, which the watches show as never assigned.
            "-ftrivial-auto-var-init=pattern", "-include", header, "-o", program, debugSource, "-lm"};
}

std::set<std::size_t> declarationLines(std::string_view mappedC)
{
    std::set<std::size_t> declarations;
    std::set<std::size_t> statements;
    std::size_t line = 0;  // the source line of the next C line, as the preprocessor counts; 0 before any
    while (!mappedC.empty()) {
        const std::size_t end = mappedC.find('\n');
        const std::string_view text = mappedC.substr(0, end);
        // The last line may lack a line end; adding 1 to npos would wrap to 0 and the loop would
        // never finish.
        mappedC.remove_prefix(end == std::string_view::npos ? mappedC.size() : end + 1);
        if (text.substr(0, kLineDirective.size()) == kLineDirective) {
            // The directive gives the number of the line after it, so it is skipped without
            // counting. strtoul stops at the first non-digit, which leaves out a file name behind
            // the number.
            line = std::strtoul(std::string(text.substr(kLineDirective.size())).c_str(), nullptr, 10);
            continue;
        }
        if (line != 0 && !isBlank(text))
            (isDeclaration(text) ? declarations : statements).insert(line);
        if (line != 0)
            ++line;
    }
    for (const std::size_t statement : statements)
        declarations.erase(statement);
    return declarations;
}

std::vector<std::pair<std::string, std::string>> sanitizerEnvironment()
{
    // UBSan by default reports and carries on, hence halt_on_error. Leak detection is off because
    // it does not work in a process that is being traced by a debugger.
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
    // Equal times count as up to date, and so does a source whose time cannot be read.
    return !error && built < written;
}

}  // namespace rundebug
