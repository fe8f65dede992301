// Equality of the short texts the translator compares most: names and the words of the language.
#pragma once

#include <cstddef>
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
