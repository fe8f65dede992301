// Constants as the C compiler reads them.
#pragma once

#include <string_view>

// An integer constant's digits without their leading zeros, so that C reads them as
// decimal (010 is 10, not 8); "0" for zeros only.
std::string_view StripLeadingZeros(std::string_view digits);
// The same, inline for the usual constant, which has no leading zero to strip.
inline std::string_view DecimalDigits(std::string_view digits)
{
    return digits.size() <= 1 || digits.front() != '0' ? digits : StripLeadingZeros(digits);
}

// True when C reads the string constant (with its quotes) as one string: a backslash does
// not escape the closing quote, and every \x, \u and \U escape is complete and valid.
bool CReadsString(std::string_view constant);

// True when C reads the character constant (a quote, one character, a quote) as that
// character: the character is no backslash, quote or line end.
bool CReadsChar(std::string_view constant);
