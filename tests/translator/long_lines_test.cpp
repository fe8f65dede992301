// Very long and very deeply nested lines: each translates in full, or is refused with one
// "expresie prea complicata", and the translator always ends normally.
#include <gtest/gtest.h>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

// Used as a count of operators and of printed items, which must translate, and as a nesting depth
// in the refused cases, far beyond kDeepest.
constexpr int kOperators = 100000;
constexpr int kDeepest = 256;  // deeper nesting of brackets is refused
constexpr const char* kTooComplicated = "Linia 5: Eroare - expresie prea complicata\n";

// Nested("v[", "a", "]", 2) gives v[v[a]]; with depth 0 only `inner` is left.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth)
{
    return Repeat(open, depth) + inner + Repeat(close, depth);
}

// Translates a program whose fifth line is `line`, after a, x and v are declared and read.
Translation Translate(const std::string& line)
{
    // Exactly four lines stand before `line`, which is what makes the 5 in kTooComplicated right.
    // Another line put in front would break every expected message here.
    return TranslateSource(
        "int a, v[10]\r\nfloat x\r\nstart\r\nciteste a, x, v[0]\r\n" + line + "\r\nscrie a, x, v[0]\r\nstop\r\n",
        "long");
}

struct AcceptedLine {
    const char* what;
    std::string line;
    // Runs from the leading tab to the newline, so a statement cut short or carried on does not
    // match. Expressions lose their spaces, "a + a" becoming "a+a", while the printf arguments
    // keep ", ".
    std::string cLine;  // the statement as it must stand in the C file
};

TEST(LongLines, TranslateInFull)
{
    // The nested cases sit exactly on the limit of 256. Mixed types write 50 000 pairs of two
    // operators, again 100 000. The printed list has one item before the repeated ones, hence
    // kOperators + 1 conversions.
    const std::vector<AcceptedLine> cases = {
        {"100 000 operators", "a = 1" + Repeat(" + a", kOperators), "\ta = 1" + Repeat("+a", kOperators) + ";\n"},
        {"100 000 operators of mixed types", "x = a" + Repeat(" * 2.5 - a", kOperators / 2),
         "\tx = a" + Repeat("*2.5-a", kOperators / 2) + ";\n"},
        {"100 000 printed items", "scrie a" + Repeat(", a", kOperators),
         "\tprintf(\"" + Repeat("%i", kOperators + 1) + "\", a" + Repeat(", a", kOperators) + ");\n"},
        {"256 nested parentheses", "a = " + Nested("(", "a", ")", kDeepest),
         "\ta = " + Nested("(", "a", ")", kDeepest) + ";\n"},
        {"256 nested indices", "a = " + Nested("v[", "a", "]", kDeepest),
         "\ta = " + Nested("v[", "a", "]", kDeepest) + ";\n"},
        {"256 nested math functions", "x = " + Repeat("radical ", kDeepest) + "x",
         "\tx = " + Nested("sqrt(", "x", ")", kDeepest) + ";\n"},
    };
    for (const AcceptedLine& c : cases) {
        const Translation result = Translate(c.line);
        EXPECT_EQ(0, result.status) << c.what;
        EXPECT_EQ("", result.messages) << c.what;
        EXPECT_NE(std::string::npos, result.cText.find(c.cLine)) << c.what;
        // The closing line of the C program shows that the translator went on past the long
        // statement to the end.
        EXPECT_NE(std::string::npos, result.cText.find("}\t/* End program */\n")) << c.what;
    }
}

struct RefusedLine {
    const char* what;
    std::string line;
};

TEST(LongLines, DeeperNestingIsRefusedOnce)
{
    // 257 is the first refused depth, one past the deepest case accepted above. The case with
    // three deep groups on one line checks that the message is not given again for each group.
    const std::vector<RefusedLine> cases = {
        {"300 nested parentheses", "a = " + Nested("(", "a", ")", 300)},
        {"257 nested parentheses", "a = " + Nested("(", "a", ")", kDeepest + 1)},
        {"300 nested parentheses, then more of them", "a = " + Repeat(Nested("(", "a", ")", 300) + " + ", 3) + "a"},
        {"300 nested indices", "a = " + Nested("v[", "a", "]", 300)},
        {"300 nested math functions", "x = " + Repeat("radical ", 300) + "x"},
        {"300 nested parentheses printed", "scrie " + Nested("(", "a", ")", 300)},
        {"300 nested parentheses in an index read", "citeste v[" + Nested("(", "a", ")", 300) + "]"},
        {"100 000 nested parentheses", "a = " + Nested("(", "a", ")", kOperators)},
    };
    for (const RefusedLine& c : cases) {
        const Translation result = Translate(c.line);
        // RunMirtal leaves -1 when the program did not exit normally, so any ordinary exit status
        // passes here.
        EXPECT_NE(-1, result.status) << c.what;
        EXPECT_EQ(0u, result.messages.find(kTooComplicated)) << c.what << ": " << result.messages.substr(0, 200);
        // The first message starts at 0, so a search from 1 finds only a second one.
        EXPECT_EQ(std::string::npos, result.messages.find(kTooComplicated, 1)) << c.what;
        EXPECT_EQ(std::string::npos, result.cText.find("}\t/* End program */\n")) << c.what;
    }
}

TEST(LongLines, UnmatchedParenthesesEndNormally)
{
    // Although 100 000 brackets open, far past kDeepest, the expected message is the one for a
    // senseless assignment, and it must be the only one.
    const Translation result = Translate("a = " + Repeat("(", kOperators) + "a");
    EXPECT_EQ(3, result.status);
    EXPECT_EQ("Linia 5: Eroare - Atribuire fara sens\n", result.messages);
}

}  // namespace
