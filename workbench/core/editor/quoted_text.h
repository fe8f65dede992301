// Quoted constants in a line of text: a string "..." or a character '...'.
// C escapes with a backslash; the pseudocode has no escapes.
#pragma once

#include <cstddef>
#include <string_view>

namespace quoted_text {

// The position just after the C constant whose opening quote is at `open`
// (a backslash escapes the next character); the line's end when it does not
// close on that line.
std::size_t quotedEnd(std::string_view line, std::size_t open);

// The position just after the pseudocode constant whose opening quote is at
// `open`, as the translator reads it: a string runs to the next '"' (the
// line's end when there is none), a character constant is exactly 'x'. A
// quote that opens no character constant ends right after itself.
std::size_t pseudocodeQuotedEnd(std::string_view line, std::size_t open);

}  // namespace quoted_text
