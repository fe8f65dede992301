// The gap buffer and its line index, checked against a plain std::string.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "edit_buffer.h"

namespace {

// Line starts and ends counted the slow, obvious way.
struct NaiveLines {
    // Offset of the first byte of each line. Even an empty text has one line, which starts at 0.
    std::vector<std::size_t> starts;
    // Offset where the text of each line stops, before its break, so this list is as long as
    // starts.
    std::vector<std::size_t> ends;
};

NaiveLines countLines(const std::string& text)
{
    NaiveLines lines;
    lines.starts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            continue;
        // A CR belongs to the break only when it stands right before the LF on the same line. The
        // first test also keeps i - 1 from wrapping when the text begins with an LF. In "ab\r\ncd"
        // the LF is at 3 and the CR at 2, so the line ends at 2 and the next one starts at 4.
        const bool crlf = i > lines.starts.back() && text[i - 1] == '\r';
        lines.ends.push_back(crlf ? i - 1 : i);
        lines.starts.push_back(i + 1);
    }
    // The last line has no break to end it. After a final break it is an empty line: "ab\r\n"
    // gives the ends 2 and 4.
    lines.ends.push_back(text.size());
    return lines;
}

void expectSameLines(const EditBuffer& buffer, const std::string& text)
{
    const NaiveLines lines = countLines(text);
    // The counts must agree before the loop asks for lines by number. A failed assertion leaves
    // this helper, not the test that called it.
    ASSERT_EQ(buffer.lineCount(), lines.starts.size());
    for (std::size_t line = 0; line < lines.starts.size(); ++line) {
        ASSERT_EQ(buffer.lineStart(line), lines.starts[line]) << "line " << line;
        ASSERT_EQ(buffer.lineEnd(line), lines.ends[line]) << "line " << line;
    }
}

struct LineCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> starts;
    std::vector<std::size_t> ends;
};

TEST(EditBufferLines, BreaksAreLfOrCrLf)
{
    // The expected offsets are written by hand, so these rows do not lean on countLines. The row
    // with NUL bytes gives its length, 5, because a string built from the literal alone would stop
    // at the first NUL.
    const std::vector<LineCase> cases = {
        {"empty", "", {0}, {0}},
        {"one line", "abc", {0}, {3}},
        {"lf", "ab\ncd", {0, 3}, {2, 5}},
        {"crlf", "ab\r\ncd", {0, 4}, {2, 6}},
        {"trailing break", "ab\r\n", {0, 4}, {2, 4}},
        {"mixed", "a\nb\r\nc", {0, 2, 5}, {1, 3, 6}},
        {"lone cr is text", "a\rb\nc", {0, 4}, {3, 5}},
        {"empty crlf line", "\r\n\r\n", {0, 2, 4}, {0, 2, 4}},
        {"nul bytes", std::string("a\0b\n\0", 5), {0, 4}, {3, 5}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EditBuffer buffer(c.text);
        ASSERT_EQ(buffer.lineCount(), c.starts.size());
        for (std::size_t line = 0; line < c.starts.size(); ++line) {
            EXPECT_EQ(buffer.lineStart(line), c.starts[line]);
            EXPECT_EQ(buffer.lineEnd(line), c.ends[line]);
        }
        EXPECT_EQ(buffer.text(), c.text);
    }
}

TEST(EditBufferLines, LineOfPutsABreakOnTheLineItEnds)
{
    const EditBuffer buffer("ab\r\ncd\nx");
    const std::vector<std::size_t> expected = {0, 0, 0, 0, 1, 1, 1, 2, 2};
    for (std::size_t pos = 0; pos < expected.size(); ++pos)
        EXPECT_EQ(buffer.lineOf(pos), expected[pos]) << "pos " << pos;
    EXPECT_TRUE(buffer.insideBreak(3));
    EXPECT_FALSE(buffer.insideBreak(2));
    // The length is that of a break beginning at the position: two bytes at 2, one at 6, none at
    // the letter at 0.
    EXPECT_EQ(buffer.breakLength(2), 2u);
    EXPECT_EQ(buffer.breakLength(6), 1u);
    EXPECT_EQ(buffer.breakLength(0), 0u);
}

TEST(EditBuffer, InsertAndEraseAnywhere)
{
    EditBuffer buffer("hello world");
    buffer.insert(5, ",");
    buffer.insert(0, ">> ");
    buffer.insert(buffer.size(), "!\n");
    EXPECT_EQ(buffer.text(), ">> hello, world!\n");
    // Removes the seven bytes "hello, " that follow ">> ".
    buffer.erase(3, 7);
    EXPECT_EQ(buffer.text(), ">> world!\n");
    EXPECT_EQ(buffer.text(3, 5), "world");
    // Only 10 bytes are left, so a count past the end must be cut to what is there.
    buffer.erase(0, 100);
    EXPECT_EQ(buffer.text(), "");
    EXPECT_EQ(buffer.lineCount(), 1u);
}

TEST(EditBuffer, GrowsPastItsGap)
{
    EditBuffer buffer("ab");
    const std::string big(20000, 'x');
    // Both large inserts go to offset 1, so growing must keep the "a" before them and the "b"
    // after them in place.
    buffer.insert(1, big);
    buffer.insert(1, big);
    EXPECT_EQ(buffer.text(), "a" + big + big + "b");
}

struct FindCase {
    const char* name;
    std::string text;
    std::string needle;
    std::size_t from;
    bool caseSensitive;
    // Counted from the start of the text, not from the position where the search began.
    std::size_t expected;
};

TEST(EditBuffer, FindsFromAPosition)
{
    const std::size_t none = EditBuffer::npos;
    // Ignoring case folds ASCII letters and nothing else: C3 A2 and C3 82 are the small and
    // capital of one letter, yet the search passes the first and finds the second at 3. An empty
    // needle is never found.
    const std::vector<FindCase> cases = {
        {"plain", "abc abc", "abc", 0, true, 0},
        {"from", "abc abc", "abc", 1, true, 4},
        {"case folded", "xx ABC", "abc", 0, false, 3},
        {"case kept", "xx ABC abc", "abc", 0, true, 7},
        {"missing", "abc", "abd", 0, false, none},
        {"longer than text", "ab", "abc", 0, false, none},
        {"empty needle", "abc", "", 0, false, none},
        {"at the very end", "xxxxy", "y", 0, true, 4},
        {"bytes above ascii match exactly", "\xC3\xA2 \xC3\x82", "\xC3\x82", 0, false, 3},
        {"nul byte", std::string("a\0b", 3), std::string("\0b", 2), 0, true, 1},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EditBuffer buffer(c.text);
        EXPECT_EQ(buffer.find(c.needle, c.from, c.caseSensitive), c.expected);
    }
}

TEST(EditBuffer, FindsAcrossTheGap)
{
    EditBuffer buffer("one needle two");
    for (std::size_t gap = 0; gap <= buffer.size(); ++gap) {
        // Inserting and erasing one byte brings the gap to this place and leaves the text as it
        // was. For places 5 to 9 the gap splits the word, which begins at 4.
        buffer.insert(gap, "#");
        buffer.erase(gap, 1);
        EXPECT_EQ(buffer.find("needle", 0, true), 4u) << "gap at " << gap;
        EXPECT_EQ(buffer.find("NEEDLE", 0, false), 4u) << "gap at " << gap;
    }
}

// Many random edits on a large text, mostly near each other as typing is, some far
// away: the line index must agree with a recount after each batch.
TEST(EditBufferLarge, LineIndexMatchesRecountAfterManyEdits)
{
    // A fixed seed repeats the same edits in each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    // Lone CRs and LFs are among the pieces, so an edit can join two into one break or split a CR
    // LF apart.
    const std::vector<std::string> pieces = {"a", "bc", "\n", "\r\n", "word ", "\r", "x\ny\r\nz", "\t"};
    std::string mirror;
    for (int i = 0; i < 200000; ++i)
        mirror += pieces[random() % pieces.size()];
    EditBuffer buffer(mirror);
    expectSameLines(buffer, mirror);

    std::size_t place = mirror.size() / 2;
    for (int batch = 0; batch < 20; ++batch) {
        for (int edit = 0; edit < 200; ++edit) {
            // One edit in ten jumps anywhere, the end included; the others move on by 0 to 4
            // bytes.
            if (random() % 10 == 0)
                place = random() % (mirror.size() + 1);
            else
                place = std::min(mirror.size(), place + random() % 5);
            if (random() % 3 == 0) {
                // Up to 7 bytes, cut at the end of the text. A count of 0 is possible and must
                // change nothing.
                const std::size_t count = std::min<std::size_t>(random() % 8, mirror.size() - place);
                buffer.erase(place, count);
                mirror.erase(place, count);
            } else {
                const std::string& piece = pieces[random() % pieces.size()];
                buffer.insert(place, piece);
                mirror.insert(place, piece);
            }
        }
        // The texts are compared first, so a mismatch in the lines after it points at the index.
        ASSERT_EQ(buffer.text(), mirror);
        expectSameLines(buffer, mirror);
        for (int probe = 0; probe < 50; ++probe) {
            const std::size_t pos = random() % (mirror.size() + 1);
            // The line of a position is the number of LFs before it, which puts a position between
            // CR and LF on the line they end.
            const std::size_t naive =
                static_cast<std::size_t>(std::count(mirror.begin(), mirror.begin() + static_cast<long>(pos), '\n'));
            ASSERT_EQ(buffer.lineOf(pos), naive) << "pos " << pos;
        }
    }
}

}  // namespace
