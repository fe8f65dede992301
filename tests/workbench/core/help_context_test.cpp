// Which topic F1 and Shift+F1 open: the window's kind, and the word or
// sign under the cursor, for the full and the reduced table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help_context.h"

namespace {

constexpr unsigned unknown = 9999;  // the message, then the general topic

struct CursorCase {
    const char* text;
    std::size_t cursor;
    unsigned expected;  // a context, or unknown
};

std::ostream& operator<<(std::ostream& out, const CursorCase& c)
{
    return out << "'" << c.text << "' at " << c.cursor << " -> " << c.expected;
}

void expectChoice(const CursorCase& c, const help::ContextTable& table)
{
    const auto choice = help::contextAtCursor(c.text, c.cursor, table);
    if (c.expected == unknown) {
        EXPECT_FALSE(choice.known) << c;
        EXPECT_EQ(choice.context, help::hcIndex) << c;
    } else {
        EXPECT_TRUE(choice.known) << c;
        EXPECT_EQ(choice.context, c.expected) << c;
    }
}

const std::string longRun(64, 'a');
const std::string longestRun(63, 'a');

}  // namespace

TEST(HelpContext, FullTableWordsAndCharacters)
{
    const std::vector<CursorCase> cases{
        // Anywhere inside a word.
        {"repeta", 0, 109},
        {"repeta", 3, 109},
        {"repeta", 5, 109},
        {"  repeta\r\n", 4, 109},
        // Both words of the two-word keywords.
        {"cat timp x < 5 executa", 1, 108},
        {"cat timp x < 5 executa", 5, 108},
        {"pentru i = 1 pana la n cu pasul 2", 24, 133},
        {"pentru i = 1 pana la n cu pasul 2", 28, 133},
        {"pana cand x > 0", 6, 110},
        {"pana la", 5, 132},
        // pana: an "l" two characters after the word gives pana la.
        {"pana la n", 0, 132},
        {"pana la n", 2, 132},
        {"pana  la n", 0, 110},
        {"pana cand", 1, 110},
        {"pana", 0, 110},
        {"pana l", 0, 132},
        {"pana x", 0, 110},
        // The first letter of the text; a word after a parenthesis.
        {"start\r\n", 0, 115},
        {"(start", 5, 115},
        {"(start", 1, 115},
        // On a non-letter: the word that begins right after it.
        {"(start", 0, 115},
        {"stop start", 4, 115},
        {"daca x", 4, unknown},
        // Operator characters with blanks around them, or glued to a word.
        {"a + b", 2, 126},
        {"a+b", 1, unknown},
        {"a - b", 2, 127},
        {"a * b", 2, 128},
        {"a / b", 2, 129},
        {"! x", 0, 122},
        {"a && b", 2, 120},
        {"a || b", 2, 121},
        {"@\r\n", 0, 134},
        {"a && b", 3, 120},  // a blank after the second &: the character itself
        // Digits and the underscore end a word.
        {"int2", 0, 101},
        {"int_x", 2, 101},
        {"x_int", 4, 101},
        {"2int", 0, 101},
        // Only lower case.
        {"Int", 0, unknown},
        {"INT", 1, unknown},
        {"Daca", 0, unknown},
        // Not a keyword, or nothing there.
        {"x = 5", 0, unknown},
        {"", 0, unknown},
        {"scrie", 5, unknown},
        {"a = 1\r\n", 6, unknown},
        {"f(x) )", 5, unknown},
        {"a # b", 2, unknown},
        // Every keyword of the table.
        {"int", 1, 101},
        {"char", 1, 102},
        {"float", 1, 103},
        {"pentru", 1, 106},
        {"daca", 1, 107},
        {"executa", 1, 111},
        {"procedura", 1, 112},
        {"functie", 1, 113},
        {"sfarsit", 1, 114},
        {"stop", 1, 116},
        {"atunci", 1, 117},
        {"altfel", 1, 118},
        {"intoarce", 1, 119},
        {"si", 1, 120},
        {"sau", 1, 121},
        {"nu", 1, 122},
        {"scrie", 1, 130},
        {"citeste", 1, 131},
        {"la", 0, 132},
        {"cu", 0, 133},
        {"pasul", 0, 133},
        {"cand", 0, 110},
        {"timp", 0, 108},
        {"egal", 0, 123},
        {"diferit", 3, 124},
        {"radical", 0, 140},
        {"sinus", 2, 141},
        {"cosinus", 6, 142},
        // Words the workbench gives no topic of their own.
        {"functia", 0, unknown},
        {"sin", 0, unknown},
    };
    for (const auto& c : cases)
        expectChoice(c, help::fullTable());
}

TEST(HelpContext, SignsOfTwoCharactersAreTakenWhole)
{
    const std::vector<CursorCase> cases{
        // The assignment, and the comparisons on either of their characters.
        {"x = 5", 2, 139},
        {"a == b", 2, 123},
        {"a == b", 3, 123},
        {"a != b", 2, 124},
        {"a != b", 3, 124},
        {"a < b", 2, 125},
        {"a <= b", 2, 135},
        {"a <= b", 3, 135},
        {"a > b", 2, 136},
        {"a >= b", 2, 137},
        {"a >= b", 3, 137},
        {"x % y", 2, 138},
        {"!(x > 0)", 0, 122},
        // Cut as the translator cuts: <= then =, * then *).
        {"a <== b", 3, 135},
        {"a <== b", 4, 139},
        {"a === b", 4, 139},
        {"x **) y", 2, 128},
        {"x **) y", 3, 143},
        // The comment's start on either character; a ) alone is no sign of the help.
        {"x = 1  *) pasul", 7, 143},
        {"x = 1  *) pasul", 8, 143},
        {"(a *)", 4, 143},
        {"(a) + 1", 4, 126},
        // The word rule comes first: a letter right after the cursor is the word.
        {"a<=b", 1, 135},
        {"a<=b", 2, unknown},
        {"x *)pasul", 2, 143},
        {"x *)pasul", 3, 133},
    };
    for (const auto& c : cases)
        expectChoice(c, help::fullTable());
}

TEST(HelpContext, RunsOverSixtyThreeLettersAreUnknown)
{
    const auto table = help::fullTable();
    EXPECT_FALSE(help::contextAtCursor(longRun, 10, table).known);
    EXPECT_FALSE(help::contextAtCursor(longestRun, 10, table).known);  // a long word is no keyword either
    EXPECT_EQ(help::wordAtCursor(longRun, 10).length, 64u);
    // A keyword inside a long run is not taken out of it.
    EXPECT_FALSE(help::contextAtCursor(longRun + "start", 65, table).known);
}

TEST(HelpContext, WordSpan)
{
    struct SpanCase {
        const char* text;
        std::size_t cursor, start, length;
    };
    const std::vector<SpanCase> cases{
        {"daca x", 2, 0, 4}, {"daca x", 4, 5, 1}, {"a+b", 1, 2, 1},  {"a+b", 3, 0, 0},
        {"ab  cd", 2, 0, 0}, {"int2", 3, 0, 0},   {"int2", 2, 0, 3}, {"", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto span = help::wordAtCursor(c.text, c.cursor);
        EXPECT_EQ(span.length, c.length) << c.text << " at " << c.cursor;
        if (c.length > 0) {
            EXPECT_EQ(span.start, c.start) << c.text << " at " << c.cursor;
        }
    }
}

TEST(HelpContext, ReducedTable)
{
    const std::vector<CursorCase> cases{
        {"int a", 0, 101},
        {"char c", 2, 102},
        {"float x", 4, 103},
        {"functie f(int a)", 3, 104},
        {"procedura p(int a)", 0, 105},
        // Every other word, and every operator character, brings the message.
        {"start", 0, unknown},
        {"pana la", 0, unknown},
        {"la", 0, unknown},
        {"daca", 0, unknown},
        {"a + b", 2, unknown},
        {"@", 0, unknown},
        {"!", 0, unknown},
        {"", 0, unknown},
        {"int2", 0, 101},
        {"Int", 0, unknown},
    };
    for (const auto& c : cases)
        expectChoice(c, help::reducedTable());
}

TEST(HelpContext, ActiveTableFollowsTheBuild)
{
#ifdef MIRTAL_REDUCED_HELP
    EXPECT_EQ(&help::activeTable(), &help::reducedTable());
    EXPECT_EQ(help::contextAtCursor("functie", 0).context, 104u);
#else
    EXPECT_EQ(&help::activeTable(), &help::fullTable());
    EXPECT_EQ(help::contextAtCursor("functie", 0).context, 113u);
#endif
}

TEST(HelpContext, WindowKinds)
{
    struct NameCase {
        const char* name;
        unsigned expected;
    };
    const std::vector<NameCase> cases{
        {"/home/ana/PROG.PSC", 1},
        {"/home/ana/prog.psc", 1},
        {"/home/ana/PROG.C", 2},
        {"prog.c", 2},
        {"/home/ana/PROG.MSG", 3},
        {"prog.msg", 3},
        {"Untitled", 0},
        {"Clipboard", 0},
        {"/home/ana/prog.cpp", 0},
        {"/home/ana/prog.psc.bak", 0},
        {"C", 0},
        {".c", 2},
        {"/home/ana/PROG.PSC.C", 2},
        {"/home/ana/SUBIECT.ALG", 4},
        {"subiect.alg", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(help::contextForWindowName(c.name), c.expected) << c.name;
}

TEST(HelpContext, ContextsOfEachTable)
{
    const std::vector<unsigned> full{0,   1,   2,   3,   4,   101, 102, 103, 106, 107, 108, 109, 110, 111, 112, 113,
                                     114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                                     130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143};
    EXPECT_EQ(help::contextsOf(help::fullTable()), full);
    const std::vector<unsigned> reduced{0, 1, 2, 3, 4, 101, 102, 103, 104, 105};
    EXPECT_EQ(help::contextsOf(help::reducedTable()), reduced);
}
