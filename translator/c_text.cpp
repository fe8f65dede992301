#include "c_text.h"

namespace {

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned HexValue(char c)
{
    // Needs a hex digit. Setting bit 0x20 makes a capital small, so 'F' gives 15.
    return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

// A universal character name's digits from `from`: `count` hex digits naming a character
// that C takes in a string (not below U+00A0 except $ @ `, no surrogate, within Unicode).
bool ValidUniversalName(std::string_view body, std::size_t from, std::size_t count)
{
    // The caller passes a `from` of at most body.size(), so the subtraction cannot wrap.
    if (body.size() - from < count)
        return false;
    unsigned long value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (!IsHexDigit(body[i]))
            return false;
        value = value * 16 + HexValue(body[i]);
    }
    const bool basic = value == 0x24 || value == 0x40 || value == 0x60;
    return (value >= 0xA0 || basic) && (value < 0xD800 || value > 0xDFFF) && value <= 0x10FFFF;
}

}  // namespace

std::string_view StripLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(0, 1) : digits.substr(first);
}

bool CReadsString(std::string_view constant)
{
    const std::string_view body = constant.substr(1, constant.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\')
            continue;
        if (i + 1 == body.size())
            return false;  // it would escape the closing quote
        // Stepping over the escaped character keeps the second backslash of a pair from beginning
        // an escape of its own.
        const char escape = body[++i];
        if (escape == 'x' && (i + 1 == body.size() || !IsHexDigit(body[i + 1])))
            return false;
        if ((escape == 'u' || escape == 'U') && !ValidUniversalName(body, i + 1, escape == 'u' ? 4 : 8))
            return false;
    }
    return true;
}

bool CReadsChar(std::string_view constant)
{
    const char c = constant.size() == 3 ? constant[1] : '\\';
    return c != '\\' && c != '\'' && c != '\r' && c != '\n';
}
