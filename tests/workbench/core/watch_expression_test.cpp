// Pseudocode expressions turned into gdb's C expressions.
#include <gtest/gtest.h>

#include "watch_expression.h"

namespace {

TEST(WatchExpression, WordOperatorsRangesAndQuotes)
{
    struct Row {
        const char* pseudocode;
        const char* gdb;
    };
    // gdb's a@n shows n elements starting at a, so the range 0..5, both ends included, needs
    // (5)-(0)+1 = 6. The brackets keep a bound such as n-1 whole. Operator words are replaced only
    // as whole words outside quotes: "sigur" keeps its "si", and so does the literal 'si'.
    const Row rows[] = {
        {"i", "i"},
        {"v[i+1]", "v[i+1]"},
        {"v[0..5]", "v[0]@((5)-(0)+1)"},
        {"v[a..b]", "v[a]@((b)-(a)+1)"},
        {"m[1][0..2]", "m[1][0]@((2)-(0)+1)"},
        {"x egal 3 si nu (y diferit 2) sau z", "x == 3 && ! (y != 2) || z"},
        {"sigur egal 1", "sigur == 1"},
        {"c egal 'si'", "c == 'si'"},
        {"v[v[0]..n-1]", "v[v[0]]@((n-1)-(v[0])+1)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pseudocode);
        EXPECT_EQ(row.gdb, rundebug::toGdbExpression(row.pseudocode));
    }
}

TEST(WatchExpression, TheFillingOfANeverAssignedLocalShowsAsUnassigned)
{
    struct Row {
        const char* gdb;
        const char* shown;
    };
    // Octal 376 is 254, which a signed char shows as -2, so the number and the escape must both
    // match: -2 'a' stays. A string is marked only when it is filled throughout, which is why
    // "x\376" stays too.
    const Row rows[] = {
        {"-16843010", "?"},
        {"-1.69473953e+38", "?"},
        {"-2 '\\376'", "?"},
        {"{-16843010, 5, -16843010}", "{?, 5, ?}"},
        {"{3, -16843010 <repeats 99 times>}", "{3, ? <repeats 99 times>}"},
        {"\"\\376\\376\\376\"", "?"},
        {"\"ab\\000\", '\\376' <repeats 96 times>", "\"ab\\000\", ? <repeats 96 times>"},
        {"{1.5, -1.69473953e+38}", "{1.5, ?}"},
        // Values that only look alike are left alone.
        {"-168430100", "-168430100"},
        {"16843010", "16843010"},
        {"-2 'a'", "-2 'a'"},
        {"\"x\\376\"", "\"x\\376\""},
        {"-1.69473953e+37", "-1.69473953e+37"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.gdb);
        EXPECT_EQ(row.shown, rundebug::withUnassignedMarked(row.gdb, "?"));
    }
}

TEST(WatchExpression, ShortValueFitsOneRow)
{
    EXPECT_EQ("{1, 2, 3}", rundebug::shortValue("{1, 2, 3}", 20));
    // The limit of 8 includes the dots: five characters of the value and three dots.
    EXPECT_EQ("{1, 2...", rundebug::shortValue("{1, 2, 3, 4}", 8));
    // A line break is dropped, since it would split the row.
    EXPECT_EQ("ab", rundebug::shortValue("a\nb", 8));
}

}  // namespace
