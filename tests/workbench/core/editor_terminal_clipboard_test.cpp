// The sequences of the terminal's clipboard and the text a paste inserts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal_clipboard.h"

namespace {

// Checks the two directions of the terminal clipboard: copied text is encoded as base64 and
// wrapped in an escape sequence, and pasted text gets the editor's own line ends. The tests are
// plain tables of bytes in and bytes out.
TEST(TerminalClipboard, Base64OfTheStandardVectors)
{
    struct Case {
        std::string bytes;
        std::string encoded;
    };
    const std::vector<Case> cases{
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
        {"\xc8\x99i\r\n", "yJlpDQo="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(termclip::base64(c.bytes), c.encoded) << c.bytes;
}

TEST(TerminalClipboard, ClipboardSequenceIsOsc52WithStringTerminator)
{
    EXPECT_EQ(termclip::clipboardSequence("scrie x"), "\033]52;c;c2NyaWUgeA==\033\\");
    EXPECT_EQ(termclip::clipboardSequence(""), "\033]52;c;\033\\");
    // The limit counts the bytes before encoding. Text of exactly that size is still sent; one
    // byte more gives no sequence at all, not a shortened one.
    EXPECT_EQ(termclip::clipboardSequence(std::string(termclip::clipboardLimit + 1, 'a')), "");
    EXPECT_FALSE(termclip::clipboardSequence(std::string(termclip::clipboardLimit, 'a')).empty());
}

TEST(TerminalClipboard, PastedLineBreaksBecomeTheEditorsLineEnd)
{
    struct Case {
        std::string received;
        std::string lineEnd;
        std::string inserted;
    };
    // "\r\n" is one break, but "\n\r" is two. Tabs, control bytes and an embedded zero pass
    // unchanged; that case needs its explicit length of 6.
    const std::vector<Case> cases{
        {"a\rb", "\r\n", "a\r\nb"},
        {"a\nb", "\r\n", "a\r\nb"},
        {"a\r\nb", "\r\n", "a\r\nb"},
        {"a\r\nb", "\n", "a\nb"},
        {"a\r\rb", "\n", "a\n\nb"},
        {"a\n\rb", "\n", "a\n\nb"},
        {"  daca x\r\t\tscrie y\r", "\r\n", "  daca x\r\n\t\tscrie y\r\n"},
        {std::string("\x19\x1b[A\0z", 6), "\n", std::string("\x19\x1b[A\0z", 6)},
        {"", "\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(termclip::pastedText(c.received, c.lineEnd), c.inserted);
}

}  // namespace
