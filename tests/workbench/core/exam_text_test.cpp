// Editing help for the exam notation: the signs typed as ASCII pairs, the pasted
// forms made plain, the drawn block around lines, and the colours of its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exam_text.h"
#include "syntax_colours.h"

namespace {

using syntax::Language;
using syntax::Role;
using syntax::Span;

// Checks the editing help for exam notation: pairs typed in ASCII become single signs, pasted
// typography becomes plain characters, and a block is drawn around chosen lines. The same notation
// is then run through colourLine to check its keywords, quotes and numbers. The texts are UTF-8,
// so the removed counts and span positions are in bytes, not in visible characters.
TEST(ExamText, ExamNamesInAnyCase)
{
    EXPECT_TRUE(exam_text::isExamName("/w/subiect.alg"));
    EXPECT_TRUE(exam_text::isExamName("/w/SUBIECT.Alg"));
    EXPECT_FALSE(exam_text::isExamName("/w/prog.psc"));
    EXPECT_FALSE(exam_text::isExamName("alg"));
}

TEST(ExamText, TypedPairsBecomeSigns)
{
    struct Case {
        const char* before;
        const char* typed;
        bool sign;
        std::size_t removed;
        const char* text;
    };
    // The count removed is what the sign replaces before the cursor: 1 byte for "<", but 3 for "←"
    // when ">" turns it into "↔". An open string blocks the change, and a closed one does not.
    const std::vector<Case> cases{
        {"x<", "-", true, 1, "←"},
        {"daca x!", "=", true, 1, "≠"},
        {"daca x<", "=", true, 1, "≤"},
        {"daca x>", "=", true, 1, "≥"},
        {"a←", ">", true, 3, "↔"},
        {"x", "-", false, 0, ""},
        {"x<", "<", false, 0, ""},
        {"scrie \"a<", "-", false, 0, ""},        // inside a string
        {"scrie \"a<\", b<", "-", true, 1, "←"},  // after the string
        {"", "=", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
        const auto sign = exam_text::typedSign(c.before, c.typed);
        // Has to be fatal, since the checks below dereference the optional.
        ASSERT_EQ(sign.has_value(), c.sign);
        if (c.sign) {
            EXPECT_EQ(sign->removed, c.removed);
            EXPECT_EQ(sign->sign, c.text);
        }
    }
}

TEST(ExamText, PastedFormsBecomePlain)
{
    // Curly quotes, long dashes, arithmetic signs and special blanks become ASCII, while the
    // notation's own arrows, comparisons and block drawing stay. A byte that is not valid UTF-8
    // passes unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"scrie k, ‘ ‘", "scrie k, ' '"},
        {"scrie ‘x’, ’y’", "scrie 'x', 'y'"},
        {"scrie “da”, ”nu”, „poate”", "scrie \"da\", \"nu\", \"poate\""},
        {"pentru i←m,n,–1 execută", "pentru i←m,n,-1 execută"},
        {"x←a−b×c·d÷e", "x←a-b*c*d/e"},
        {"citește\u00a0n\u2009(număr\u3000natural)", "citește n (număr natural)"},
        {"┌dacă x≠0 atunci\r\n│ x↔y\r\n└■\r\n", "┌dacă x≠0 atunci\r\n│ x↔y\r\n└■\r\n"},
        {"\xff bad byte", "\xff bad byte"},
    };
    for (const auto& [pasted, clean] : cases)
        EXPECT_EQ(exam_text::cleanPasted(pasted), clean) << pasted;
}

TEST(ExamText, BlocksAreDrawnAroundLines)
{
    struct Case {
        const char* lines;
        const char* drawn;
    };
    // The bar is inserted at the indent of the first line, so inner lines keep their remaining
    // blanks: with an indent of 2, a line indented by 4 has 2 blanks after its bar. A closing
    // "până când" or "cât timp" takes the corner itself; other blocks get an added "└■" line,
    // which ends without a line break if the input did.
    const std::vector<Case> cases{
        {"cât timp n>0 execută\n s←s+n\n n←n-1\n", "┌cât timp n>0 execută\n│ s←s+n\n│ n←n-1\n└■\n"},
        {"  dacă x>0 atunci\r\n    scrie x\r\n", "  ┌dacă x>0 atunci\r\n  │  scrie x\r\n  └■\r\n"},
        {"│ dacă a atunci\n│  a←0\n", "│ ┌dacă a atunci\n│ │ a←0\n│ └■\n"},
        {"repetă\n x←x+1\npână când x>5\n", "┌repetă\n│ x←x+1\n└până când x>5\n"},
        {"execută\n x←x+1\ncât timp x<5", "┌execută\n│ x←x+1\n└cât timp x<5"},
        {"scrie x", "┌scrie x\n└■"},
    };
    for (const auto& c : cases) {
        const std::string lineEnd = std::string(c.lines).find('\r') != std::string::npos ? "\r\n" : "\n";
        EXPECT_EQ(exam_text::drawBlock(c.lines, lineEnd), c.drawn) << c.lines;
    }
}

TEST(ExamText, LinesColourAsTheNotation)
{
    // Keywords match with or without their marks, also with the cedilla form of ş, but the wrong
    // mark in "dacâ" matches nothing. "citește" has 7 letters and 8 bytes, and each curly quote
    // adds 3 bytes to its run.
    const std::vector<std::pair<std::string, std::vector<Span>>> cases{
        {"citește n", {{0, 8, Role::keyword}}},
        {"dacă x≠0 și not y atunci",
         {{0, 5, Role::keyword},
          {10, 1, Role::number},
          {12, 3, Role::wordOperator},
          {16, 3, Role::wordOperator},
          {22, 6, Role::keyword}}},
        {"citeşte daca", {{0, 8, Role::keyword}, {9, 4, Role::keyword}}},
        {"scrie “a b”, ‘x’, 2.5",
         {{0, 5, Role::keyword}, {6, 9, Role::string}, {17, 7, Role::character}, {26, 3, Role::number}}},
        {"│ cat timp n execută", {{4, 3, Role::keyword}, {8, 4, Role::keyword}, {15, 8, Role::keyword}}},
        {"dacâ x", {}},
    };
    for (const auto& [line, spans] : cases) {
        const std::vector<Span> got = syntax::colourLine(Language::exam, line);
        // Stops the test on a different count, because the loop indexes got by the size of spans.
        ASSERT_EQ(got.size(), spans.size()) << line;
        for (std::size_t i = 0; i < spans.size(); ++i)
            EXPECT_TRUE(got[i] == spans[i]) << line << ": span " << i << " is " << got[i].start << "+" << got[i].length;
    }
}

}  // namespace
