/*
 * Encodes copied text as an escape sequence for the terminal and evens out the line breaks of
 * pasted text, with no shared state; the copy passes through base64 so that none of its bytes can
 * end the sequence early.
 */
#include "terminal_clipboard.h"

namespace termclip {

std::string base64(std::string_view bytes)
{
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t pos = 0;
    for (; pos + 3 <= bytes.size(); pos += 3) {
        // Where char is signed, a byte above 0x7F would be negative without the casts, and its
        // sign bits would overwrite its neighbours.
        const unsigned group = static_cast<unsigned char>(bytes[pos]) << 16 |
                               static_cast<unsigned char>(bytes[pos + 1]) << 8 |
                               static_cast<unsigned char>(bytes[pos + 2]);
        // The highest six bits go first: "Man" is 0x4D616E, giving 19, 22, 5, 46, so "TWFu".
        for (int shift = 18; shift >= 0; shift -= 6)
            encoded += digits[(group >> shift) & 0x3F];
    }
    const std::size_t rest = bytes.size() - pos;
    if (rest > 0) {
        unsigned group = static_cast<unsigned char>(bytes[pos]) << 16;
        if (rest == 2)
            group |= static_cast<unsigned char>(bytes[pos + 1]) << 8;
        // "M" alone gives "TQ==", "Ma" gives "TWE=".
        encoded += digits[(group >> 18) & 0x3F];
        encoded += digits[(group >> 12) & 0x3F];
        encoded += rest == 2 ? digits[(group >> 6) & 0x3F] : '=';
        encoded += '=';
    }
    return encoded;
}

std::string clipboardSequence(std::string_view text)
{
    if (text.size() > clipboardLimit)
        return {};
    return "\033]52;c;" + base64(text) + "\033\\";
}

std::string pastedText(std::string_view received, std::string_view lineEnd)
{
    std::string text;
    text.reserve(received.size());
    for (std::size_t pos = 0; pos < received.size(); ++pos) {
        const char c = received[pos];
        if (c == '\r' || c == '\n') {
            text += lineEnd;
            // CR LF yields one lineEnd, but LF CR yields two.
            if (c == '\r' && pos + 1 < received.size() && received[pos + 1] == '\n')
                ++pos;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace termclip
