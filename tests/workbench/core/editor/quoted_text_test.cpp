// Where a quoted constant ends, in C (closed, escaped, unclosed, a backslash
// that is the line's last character) and in the pseudocode (no escapes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quoted_text.h"

namespace {

struct QuotedCase {
    std::string line;
    std::size_t open;
    std::size_t end;
};

TEST(QuotedText, EndOfTheCConstant)
{
    const std::vector<QuotedCase> cases{
        {R"("abc" x)", 0, 5},        {R"(x = 'a';)", 4, 7},    {R"("" rest)", 0, 2},   {R"("a\"b" c)", 0, 6},
        {R"('\'' d)", 0, 4},         {R"("a\\" e)", 0, 5},     {R"("a 'b' c")", 0, 9}, {R"('a "b' c)", 0, 6},
        {R"(s "not closed)", 2, 13}, {R"("ends in \)", 0, 10}, {R"(")", 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoted_text::quotedEnd(c.line, c.open), c.end) << c.line;
}

TEST(QuotedText, EndOfThePseudocodeConstant)
{
    const std::vector<QuotedCase> cases{
        {R"("abc" x)", 0, 5},        {R"("a\" b)", 0, 4}, {R"("" rest)", 0, 2}, {R"("a 'b' c")", 0, 9},
        {R"(s "not closed)", 2, 13}, {R"(")", 0, 1},      {R"(c = 'a')", 4, 7}, {R"('\' d)", 0, 3},
        {R"('"' e)", 0, 3},          {R"('ab' f)", 0, 1}, {R"(x ')", 2, 3},     {R"(x 'a)", 2, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoted_text::pseudocodeQuotedEnd(c.line, c.open), c.end) << c.line;
}

}  // namespace
