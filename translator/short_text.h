// The short texts the translator handles most, names and the words of the language and their
// C texts: their equality, and their appending to a text being built.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A byte loop, cheaper than a library call for texts of a few characters; usable at compile time.
constexpr bool SameShortText(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Appends a short text. A name, a number or an operator is often one or two characters long,
// which push_back adds inline at a fraction of the cost of the library's general append.
inline void AppendShortText(std::string& text, std::string_view piece)
{
    if (piece.size() == 1) {
        text += piece[0];
    } else if (piece.size() == 2) {
        text += piece[0];
        text += piece[1];
    } else {
        text += piece;
    }
}
