// Every pseudocode example of the help file goes through the real translator:
// it must translate without an error, the C text shown after it must be what
// the translator writes, and that C must compile.
#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace

TEST(HelpExamples, ThereAreExamples)
{
    EXPECT_GT(examples().size(), 30u);
}

TEST(HelpExamples, EachTranslatesCompilesAndShowsItsC)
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
        EXPECT_EQ(std::system(compile.c_str()), 0) << readFile(dir.path() / "gcc.txt");
    }
}
