// Texts taken line by line: both line ends, a last line without one, and the
// blank lines that the message lists leave out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_lines.h"

namespace {

using Lines = std::vector<std::string>;

TEST(TextLines, LinesWithoutTheirEnds)
{
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"mixed\r\nends\nlast", {"mixed", "ends", "last"}},
        {"a lone \r inside\r\n", {"a lone \r inside"}},
        {"\r\n\r\n", {"", ""}},
        {std::string("nul\0byte\n", 9), {std::string("nul\0byte", 8)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textlines::linesOf(c.text), c.lines);
    }
}

TEST(TextLines, NonBlankLines)
{
    EXPECT_EQ(textlines::nonBlankLines(""), Lines{});
    EXPECT_EQ(textlines::nonBlankLines("\r\n  \r\n\t\n"), Lines{});
    EXPECT_EQ(textlines::nonBlankLines("Linia 3: Eroare - x\r\n\r\n \tindented\r\n"),
              (Lines{"Linia 3: Eroare - x", " \tindented"}));
}

}  // namespace
