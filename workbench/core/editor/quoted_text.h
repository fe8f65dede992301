// Quoted constants in a line of text, as the pseudocode and C both write them:
// a string "..." or a character '...', where a backslash escapes the next
// character.
#pragma once

#include <cstddef>
#include <string_view>

namespace quoted_text {

// The position just after the constant whose opening quote is at `open`;
// the line's end when it does not close on that line.
std::size_t quotedEnd(std::string_view line, std::size_t open);

}  // namespace quoted_text
