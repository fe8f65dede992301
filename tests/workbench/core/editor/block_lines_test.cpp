// The pseudocode's closing lines and the lines that open their blocks, as
// tables of cases and against every example program shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "block_lines.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// One line judged by itself: whether its form is that of a closing line. Whether a block is really
// open above it is openingLine's question.
struct ClosingCase {
    std::string line;
    bool closing;
};

TEST(BlockLines, ClosingLines)
{
    // A closing word must stand alone but for blanks, a trailing CR or a comment that starts with
    // *), while pana cand and cat timp may carry a condition. A cat timp line closes a repeta
    // unless executa stands outside a string. A backslash does not escape a quote: in "\" executa
    // the string ends at the second quote, so executa counts and the line opens a loop.
    const std::vector<ClosingCase> cases{
        {"@", true},
        {"\t\t@", true},
        {"  @  ", true},
        {"@ *) sfarsitul buclei", true},
        {"altfel", true},
        {"\taltfel\r", true},
        {"sfarsit", true},
        {"stop", true},
        {"pana cand k > 5", true},
        {"\tpana  cand k > 5", true},
        {"pana cand", true},
        {"cat timp k > 0", true},
        {"cat timp(k > 0)", true},
        {"cat timp s == \"executa\"", true},
        {"cat timp s == \"\\\" executa", false},
        {"cat timp k > 0 executa", false},
        {"cat timp k > 0 executa k = k - 1", false},
        {"altfel x = 1", false},
        {"altfelx", false},
        {"stop 1", false},
        {"sfarsit x", false},
        {"@ x", false},
        {"pana la", false},
        {"pana", false},
        {"catimp k > 0", false},
        {"daca a atunci", false},
        {"*) @", false},
        {"\"@\"", false},
        {"", false},
        {"   ", false},
        {"STOP", false},
    };
    // The line is printed between quotes because some rows are empty or hold nothing but blanks.
    for (const auto& c : cases)
        EXPECT_EQ(block_lines::isClosingLine(c.line), c.closing) << '"' << c.line << '"';
}

struct OpeningCase {
    const char* name;
    std::vector<std::string> lines;  // the last one is the closing line
    // Index of the opening line, counted from 0, or nullopt when no line above opens the block
    // that the last line closes.
    std::optional<std::size_t> opener;
};

// Asks for the opener of the last line, as if the text ended there. The list must not be empty,
// since size() - 1 would wrap around. The reader uses at(), so a search that runs outside the
// lines throws and fails the test instead of reading stray memory.
std::optional<std::size_t> openerOfLast(const std::vector<std::string>& lines)
{
    const std::size_t closing = lines.size() - 1;
    return block_lines::openingLine(lines[closing], closing, [&lines](std::size_t n) { return lines.at(n); });
}

TEST(BlockLines, OpeningLines)
{
    // The hard rows are ifs whose statement follows atunci on the same line. Directly below such a
    // line, altfel or @ still belongs to it: pentru, "daca a atunci x = 1", @ gives 1. With "y =
    // 2" in between that if is finished, so the same @ goes to the pentru and gives 0. A block
    // still open makes sfarsit or stop find nothing: start, "daca a atunci", "x = 1", stop gives
    // nullopt, not 0.
    const std::vector<OpeningCase> cases{
        {"daca block", {"daca a atunci", "x = 1", "@"}, 0},
        {"empty block", {"start", "daca a atunci", "@"}, 1},
        {"pentru block", {"pentru i = 1, n executa", "x = i", "@"}, 0},
        {"cat timp block", {"cat timp i < n executa", "i = i + 1", "@"}, 0},
        {"same-line loops open nothing",
         {"pentru i = 1, n executa", "pentru j = 1, n executa x = j", "cat timp a executa a = 0", "@"},
         0},
        {"then-block up to altfel", {"daca a atunci", "x = 1", "altfel"}, 0},
        {"altfel after a same-line then", {"daca a atunci x = 1", "altfel"}, 0},
        {"altfel a line below a same-line then", {"daca a atunci", "daca b atunci x = 1", "y = 2", "altfel"}, 0},
        {"@ of the else-block", {"daca a atunci", "x = 1", "altfel", "y = 1", "@"}, 2},
        {"@ after a same-line then", {"pentru i = 1, n executa", "daca a atunci x = 1", "@"}, 1},
        {"@ after a same-line else", {"cat timp a < b executa", "daca a atunci a = 1", "altfel b = 1", "@"}, 0},
        {"a same-line then further up is done", {"pentru i = 1, n executa", "daca a atunci x = 1", "y = 2", "@"}, 0},
        {"nested blocks pair", {"pentru i = 1, n executa", "daca a atunci", "x = 1", "@", "y = 2", "@"}, 0},
        {"a nested if with both blocks", {"pentru i = 1, n executa", "daca a atunci", "x", "altfel", "y", "@", "@"}, 0},
        {"repeta with pana cand", {"repeta", "k = k + 1", "pana cand k > 5"}, 0},
        {"repeta with cat timp", {"repeta", "cat timp i < 3 executa", "i = i + 1", "@", "cat timp k > 0"}, 0},
        {"nested repeta", {"repeta", "repeta", "k = k + 1", "pana cand k > 5", "j = j + 1", "pana cand j > 2"}, 0},
        {"sfarsit", {"int v[10]", "functie f(int a)", "int b", "daca a atunci", "b = 1", "@", "sfarsit"}, 1},
        {"procedura", {"procedura p()", "scrie 1", "sfarsit"}, 0},
        {"stop", {"int n", "start", "citeste n", "pentru i = 1, n executa", "scrie i", "@", "stop"}, 1},
        {"stop after an early stop", {"start", "daca n < 0 atunci stop", "stop"}, 0},
        {"comments and blank lines", {"daca a atunci *) da", "", "*) @", "x = \"@\"", "@"}, 0},
        {"a string that ends in a backslash", {"daca s == \"\\\" atunci", "x = 1", "@"}, 0},
        {"a character constant of a backslash", {"daca c == '\\' atunci", "x = 1", "@"}, 0},
        {"an unclosed block", {"start", "daca a atunci", "x = 1", "stop"}, std::nullopt},
        {"an early stop inside a block", {"start", "daca a atunci", "stop"}, std::nullopt},
        {"a block of another kind", {"repeta", "x = 1", "@"}, std::nullopt},
        {"no routine across a routine",
         {"procedura p()", "daca a atunci", "sfarsit", "procedura q()", "@"},
         std::nullopt},
        {"a block does not leave its routine", {"functie f()", "@"}, std::nullopt},
        {"an implicit start", {"int n", "citeste n", "stop"}, std::nullopt},
        {"sfarsit of an earlier routine", {"procedura p()", "sfarsit", "x = 1", "sfarsit"}, std::nullopt},
        {"a stray @", {"start", "x = 1", "@"}, std::nullopt},
        {"not a closing line", {"daca a atunci", "x = 1"}, std::nullopt},
        {"the first line", {"@"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openerOfLast(c.lines), c.opener);
    }
}

TEST(BlockLines, LeadingBlanks)
{
    // The blanks come back as they are written, tabs and spaces unconverted, and a line of nothing
    // but blanks is returned whole.
    EXPECT_EQ(block_lines::leadingBlanks("\t  x y"), "\t  ");
    EXPECT_EQ(block_lines::leadingBlanks("x"), "");
    EXPECT_EQ(block_lines::leadingBlanks("  "), "  ");
}

// Splits a text at its LFs. A break at the very end adds no empty line after it, and a last line
// without a break is still returned.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);) {
        // getline removes the LF but leaves the CR of a CR LF, which would otherwise stay at the
        // end of the line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The examples are indented as a student should: each closing line stands
// where its opening line does.
TEST(BlockLines, EveryClosingLineOfTheExamplesStandsWithItsOpeningLine)
{
    std::size_t closingLines = 0;
    for (const auto& entry : fs::directory_iterator{fs::path{MIRTAL_SOURCE_DIR} / "examples"}) {
        if (entry.path().extension() != ".psc")
            continue;
        const auto lines = linesOf(test_files::readFile(entry.path()));
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (!block_lines::isClosingLine(lines[n]))
                continue;
            ++closingLines;
            // Lines are numbered from 1 in the message, as an editor shows them, while n counts
            // from 0.
            SCOPED_TRACE(entry.path().filename().string() + " line " + std::to_string(n + 1));
            const auto opener = block_lines::openingLine(lines[n], n, [&lines](std::size_t i) { return lines.at(i); });
            // An assertion that ends the test, because the next check dereferences the opener.
            ASSERT_TRUE(opener.has_value());
            // The blanks are compared as text, so a tab against eight spaces is a mismatch even
            // though both look equally wide.
            EXPECT_EQ(block_lines::leadingBlanks(lines[*opener]), block_lines::leadingBlanks(lines[n]));
        }
    }
    // Without this count, a folder with no example programs in it would pass with nothing checked.
    EXPECT_GT(closingLines, 50u) << "the examples were read";
}

}  // namespace
