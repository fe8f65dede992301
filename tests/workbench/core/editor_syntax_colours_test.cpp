// The colouring rules: lines of pseudocode and of C and the runs they colour.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "syntax_colours.h"

using syntax::Language;
using syntax::LineState;
using syntax::Role;
using syntax::Span;

namespace syntax {

// Checks colourLine, which turns one line into a list of spans, each with a byte start, a length
// and a role; plain text gets no span. Most tests compare whole span lists, so a missing, extra or
// shifted run fails. The C tests also follow the LineState that carries an open block comment from
// line to line, and the last test reads roles back from spans by position. This operator sits in
// the namespace of Span so that the test library finds it and prints failed spans readably.
std::ostream& operator<<(std::ostream& out, const Span& span)
{
    // Indexed by the numeric value of the role, so the names must keep the order of the Role
    // enumerators, and a new role needs its name here or the lookup reads past the array.
    static const char* const names[] = {"text",      "keyword", "wordOperator", "function",    "string",
                                        "character", "number",  "comment",      "preprocessor"};
    return out << "{" << span.start << ", " << span.length << ", " << names[static_cast<int>(span.role)] << "}";
}

}  // namespace syntax

namespace {

struct LineCase {
    const char* line;
    std::vector<Span> spans;
};

// Passes no line state, so the cases are independent of each other and start outside a block
// comment. The line is added to the failure text because the spans alone do not tell which case
// failed.
void expectSpans(Language language, const std::vector<LineCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(syntax::colourLine(language, c.line), c.spans) << "line: " << c.line;
}

TEST(SyntaxColours, LanguageByEndingInAnyCase)
{
    EXPECT_EQ(syntax::languageOf("/w/PROG.PSC"), Language::pseudocode);
    EXPECT_EQ(syntax::languageOf("/w/prog.psc"), Language::pseudocode);
    EXPECT_EQ(syntax::languageOf("/w/prog.c"), Language::c);
    EXPECT_EQ(syntax::languageOf("/w/PROG.C"), Language::c);
    EXPECT_EQ(syntax::languageOf("/w/prog.msg"), Language::none);
    EXPECT_EQ(syntax::languageOf("/w/subiect.alg"), Language::exam);
    EXPECT_EQ(syntax::languageOf("/w/SUBIECT.ALG"), Language::exam);
    EXPECT_EQ(syntax::languageOf(""), Language::none);
    // Without a language even a line with a keyword and a name yields no spans.
    EXPECT_EQ(syntax::colourLine(Language::none, "int x"), std::vector<Span>{});
}

// Keywords count only in lower case and as whole words, so "startx" and "start1" stay plain. A
// two-word keyword is one span including its blanks: "pana  la" covers 8 bytes, but a tab between
// the words breaks it. The end of a phrase is judged less evenly: "cat timpul" is plain, while "cu
// pasul_" still colours the 8 bytes before the underscore.
TEST(SyntaxColours, PseudocodeLines)
{
    // Starts and lengths count bytes, so the two-byte letter in the last but one case puts the
    // digit at 6. A comment runs from *) to the end of the line unless the sign is inside a
    // string, and an unclosed string also runs to the end. An exponent belongs to a number only
    // directly after the point: "1.e5" is 4 bytes long, but in "1.5e3" just "1.5" is coloured.
    expectSpans(
        Language::pseudocode,
        {
            {"start", {{0, 5, Role::keyword}}},
            {"\tint a[10]", {{1, 3, Role::keyword}, {7, 2, Role::number}}},
            {"Start STOP Daca", {}},
            {"startx stop_ start1", {}},
            {"x = 5 *) set x", {{4, 1, Role::number}, {6, 8, Role::comment}}},
            {"*) only a comment", {{0, 17, Role::comment}}},
            {"(a*) lost", {{2, 7, Role::comment}}},
            {"scrie \"a *) b\", x", {{0, 5, Role::keyword}, {6, 8, Role::string}}},
            {"scrie \"open", {{0, 5, Role::keyword}, {6, 5, Role::string}}},
            {"c = 'x' + ' ' + '''", {{4, 3, Role::character}, {10, 3, Role::character}, {16, 3, Role::character}}},
            {"c = 'xy'", {}},
            {"r = 1.5 + 2. + 1.e5 + 2.E-3 + 1.5e3",
             {{4, 3, Role::number},
              {10, 2, Role::number},
              {15, 4, Role::number},
              {22, 5, Role::number},
              {30, 3, Role::number}}},
            {"12abc", {{0, 2, Role::number}}},
            {"daca a si nu b sau c egal d diferit e atunci",
             {{0, 4, Role::keyword},
              {7, 2, Role::wordOperator},
              {10, 2, Role::wordOperator},
              {15, 3, Role::wordOperator},
              {21, 4, Role::wordOperator},
              {28, 7, Role::wordOperator},
              {38, 6, Role::keyword}}},
            {"y = radical(x) + sinus(x) * cosinus(x)",
             {{4, 7, Role::function}, {17, 5, Role::function}, {28, 7, Role::function}}},
            {"pentru i = 1 pana la n cu pasul 2 executa",
             {{0, 6, Role::keyword},
              {11, 1, Role::number},
              {13, 7, Role::keyword},
              {23, 8, Role::keyword},
              {32, 1, Role::number},
              {34, 7, Role::keyword}}},
            {"pana  la", {{0, 8, Role::keyword}}},
            {"pana\tla", {}},
            {"cat timp x < 5", {{0, 8, Role::keyword}, {13, 1, Role::number}}},
            {"cat timp(x<5)", {{0, 8, Role::keyword}, {11, 1, Role::number}}},
            {"repeta", {{0, 6, Role::keyword}}},
            {"pana cand x", {{0, 9, Role::keyword}}},
            {"cat timpul cu pasul_", {{11, 8, Role::keyword}}},
            {"cat", {}},
            {"functie f(int k)", {{0, 7, Role::keyword}, {10, 3, Role::keyword}}},
            {"procedura p(char c, float f)", {{0, 9, Role::keyword}, {12, 4, Role::keyword}, {20, 5, Role::keyword}}},
            {"citeste n", {{0, 7, Role::keyword}}},
            {"altfel intoarce 0", {{0, 6, Role::keyword}, {7, 8, Role::keyword}, {16, 1, Role::number}}},
            {"sfarsit", {{0, 7, Role::keyword}}},
            {"\xc8\x99i = 1", {{6, 1, Role::number}}},
            {"", {}},
        });
}

TEST(SyntaxColours, CLines)
{
    // A directive colours everything up to a comment, trailing blanks included: 18 characters of
    // #include plus a tab and a blank make 20. An escaped quote does not end a string or a
    // character constant. Numbers take in hexadecimal digits, exponents and suffixes, so ".5f" is
    // one run of 3, and comment signs inside a string stay part of the string.
    expectSpans(Language::c,
                {
                    {"#include <stdio.h>\t /* ptr. printf */", {{0, 20, Role::preprocessor}, {20, 17, Role::comment}}},
                    {"  #define N 10", {{2, 12, Role::preprocessor}}},
                    {"void main(void)\t\t /* Start program */",
                     {{0, 4, Role::keyword}, {10, 4, Role::keyword}, {18, 19, Role::comment}}},
                    {"\tint\ta;", {{1, 3, Role::keyword}}},
                    {"\tprintf(\"%d \\\" x\", a);", {{8, 9, Role::string}}},
                    {"c = '\\'';", {{4, 4, Role::character}}},
                    {"x = 0x1F + 1.5e-3 + .5f;", {{4, 4, Role::number}, {11, 6, Role::number}, {20, 3, Role::number}}},
                    {"return x; // done", {{0, 6, Role::keyword}, {10, 7, Role::comment}}},
                    {"a /* b */ while", {{2, 7, Role::comment}, {10, 5, Role::keyword}}},
                    {"x = a / b;", {}},
                    {"intx forx", {}},
                    {"s = \"/* no comment */\";", {{4, 18, Role::string}}},
                });
}

TEST(SyntaxColours, CBlockCommentCarriesToTheNextLines)
{
    struct Case {
        const char* line;
        bool startsInComment;
        std::vector<Span> spans;
        bool endsInComment;
    };
    const std::vector<Case> cases{
        {"int x; /* open", false, {{0, 3, Role::keyword}, {7, 7, Role::comment}}, true},
        {"still int", true, {{0, 9, Role::comment}}, true},
        {"#define not_here", true, {{0, 16, Role::comment}}, true},
        {"end */ int", true, {{0, 6, Role::comment}, {7, 3, Role::keyword}}, false},
        {"a /* x */ /* y", false, {{2, 7, Role::comment}, {10, 4, Role::comment}}, true},
        {"// /* not open", false, {{0, 14, Role::comment}}, false},
    };
    for (const auto& c : cases) {
        LineState end;
        EXPECT_EQ(syntax::colourLine(Language::c, c.line, LineState{c.startsInComment}, &end), c.spans)
            << "line: " << c.line;
        EXPECT_EQ(end.inBlockComment, c.endsInComment) << "line: " << c.line;
    }
    // Starts as true so that the check can pass only if colourLine writes false itself: pseudocode
    // has no block comments and clears even a state passed in as open.
    LineState end{true};
    syntax::colourLine(Language::pseudocode, "x", LineState{true}, &end);
    EXPECT_FALSE(end.inBlockComment);
}

TEST(SyntaxColours, RunsLeftOfTheKeptPartAreDropped)
{
    const char* line = "scrie \"a\", 12, x *) c";
    // The last argument is the first byte still wanted. The string covers bytes 6 to 8, so it is
    // dropped when 9 is the limit.
    EXPECT_EQ(syntax::colourLine(Language::pseudocode, line, {}, nullptr, 9),
              (std::vector<Span>{{11, 2, Role::number}, {17, 4, Role::comment}}));
    // With the limit at 8 one byte of the string is still wanted, and the span comes back whole
    // from 6, not cut at the limit.
    EXPECT_EQ(syntax::colourLine(Language::pseudocode, line, {}, nullptr, 8),
              (std::vector<Span>{{6, 3, Role::string}, {11, 2, Role::number}, {17, 4, Role::comment}}));
    LineState end;
    // No span survives a limit beyond the end of the line, but the closing state must still be
    // worked out, or the following lines would lose their comment colour.
    EXPECT_EQ(syntax::colourLine(Language::c, "int /* x", {}, &end, 100), std::vector<Span>{});
    EXPECT_TRUE(end.inBlockComment);
}

TEST(SyntaxColours, RoleAtWalksSpansInOrder)
{
    const std::vector<Span> spans{{2, 3, Role::keyword}, {7, 1, Role::number}};
    const std::vector<Role> expected{Role::text, Role::text, Role::keyword, Role::keyword, Role::keyword,
                                     Role::text, Role::text, Role::number,  Role::text};
    // Lives outside the loop because the same variable goes into each call while the positions
    // rise. The spans cover 2 to 4 and 7, so 5, 6 and the position after the last span are text.
    std::size_t from = 0;
    for (std::size_t pos = 0; pos < expected.size(); ++pos)
        EXPECT_EQ(syntax::roleAt(spans, pos, from), expected[pos]) << "pos " << pos;
}

}  // namespace
