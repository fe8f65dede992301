// Where a quoted constant ends: closed, escaped, unclosed, and a backslash
// that is the line's last character.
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

TEST(QuotedText, EndOfTheConstant)
{
    const std::vector<QuotedCase> cases{
        {R"("abc" x)", 0, 5},        {R"(x = 'a';)", 4, 7},    {R"("" rest)", 0, 2},   {R"("a\"b" c)", 0, 6},
        {R"('\'' d)", 0, 4},         {R"("a\\" e)", 0, 5},     {R"("a 'b' c")", 0, 9}, {R"('a "b' c)", 0, 6},
        {R"(s "not closed)", 2, 13}, {R"("ends in \)", 0, 10}, {R"(")", 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quoted_text::quotedEnd(c.line, c.open), c.end) << c.line;
}

}  // namespace
