// Every pseudocode example of the help file goes through the real translator:
// it must translate without an error, the C text shown after it must be what
// the translator writes, that C must compile, and the program must run to its
// end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help_file.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using test_files::readFile;

// A line with every run of blanks made one blank and none at its ends.
std::string normalized(const std::string& line)
{
    std::string result;
    bool blank = false;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') {
            blank = true;
            continue;
        }
        if (blank && !result.empty())
            result += ' ';
        blank = false;
        result += c;
    }
    return result;
}

std::vector<std::string> normalizedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in{text};
    for (std::string line; std::getline(in, line);) {
        auto shown = normalized(line);
        if (!shown.empty())
            lines.push_back(std::move(shown));
    }
    return lines;
}

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

struct Example {
    unsigned context;
    std::vector<std::string> source;
    std::vector<std::string> c;  // the C shown after it, if any
    bool exam = false;           // in the exam notation (.alg), not the classic one
};

std::vector<Example> examples()
{
    const auto file = help::HelpFile::parse(readFile(fs::path{MIRTAL_SOURCE_DIR} / "workbench" / help::helpFileName));
    std::vector<Example> result;
    for (const auto& block : file.blocks()) {
        if (block.kind == help::LineKind::pseudocode || block.kind == help::LineKind::exam)
            result.push_back(Example{block.context, block.lines, {}, block.kind == help::LineKind::exam});
        else if (!result.empty() && result.back().context == block.context && result.back().c.empty())
            result.back().c = block.lines;
    }
    return result;
}

const fs::path mirtal = fs::path{MIRTAL_BINARY_DIR} / "translator" / "mirtal";

// What the examples read: a number for each read, and a zero that ends a loop
// reading until zero; after it every read finds the end of the input.
const char* const exampleInput = "7 2 0\n";
// A program still running after this long is stopped (SIGALRM).
constexpr unsigned runSeconds = 10;

// Runs the program with stdin and stdout on the files and waits for it; the
// signal that ended it, 0 when it exited (with any status: main is void), or
// -1 when it could not be waited for.
int runToEnd(const fs::path& program, const fs::path& input, const fs::path& output)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0)
            _exit(127);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGALRM, SIG_DFL);
        alarm(runSeconds);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace

TEST(HelpExamples, ThereAreExamples)
{
    EXPECT_GT(examples().size(), 30u);
}

TEST(HelpExamples, EachTranslatesCompilesRunsAndShowsItsC)
{
    ASSERT_TRUE(fs::exists(mirtal)) << mirtal;
    for (const auto& example : examples()) {
        SCOPED_TRACE("example of topic " + std::to_string(example.context));
        const test_files::TempFolder dir{"help_examples_test"};
        ASSERT_FALSE(dir.path().empty());
        std::string source;
        for (const auto& line : example.source)
            source += line + "\r\n";  // the translator reads CR LF lines
        const fs::path sourceFile = dir.path() / (example.exam ? "ex.alg" : "ex.psc");
        std::ofstream{sourceFile, std::ios::binary} << source;
        ASSERT_EQ(std::system((quoted(mirtal) + " " + quoted(sourceFile) + " > /dev/null").c_str()), 0);

        const std::string messages = readFile(dir.path() / "ex.msg");
        EXPECT_EQ(messages.find("Eroare"), std::string::npos) << messages;

        const auto written = normalizedLines(readFile(dir.path() / "ex.c"));
        std::size_t next = 0;
        for (const auto& line : example.c) {
            const auto shown = normalized(line);
            if (shown.empty())
                continue;
            while (next < written.size() && written[next] != shown)
                ++next;
            ASSERT_LT(next, written.size()) << "the translator does not write, in this order: " << shown;
            ++next;
        }

        const std::string compile = "gcc -x c -w -o " + quoted(dir.path() / "ex") + " " + quoted(dir.path() / "ex.c") +
                                    " -lm 2> " + quoted(dir.path() / "gcc.txt");
        ASSERT_EQ(std::system(compile.c_str()), 0) << readFile(dir.path() / "gcc.txt");

        ASSERT_TRUE(test_files::writeFile(dir.path() / "input.txt", exampleInput));
        const int signal = runToEnd(dir.path() / "ex", dir.path() / "input.txt", dir.path() / "output.txt");
        EXPECT_EQ(signal, 0) << "the program was stopped by " << (signal > 0 ? strsignal(signal) : "an error")
                             << "; it wrote: " << readFile(dir.path() / "output.txt");
    }
}
