// A text taken line by line, as the message files, the translator's outputs and
// the programs' reports are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace textlines {

// The lines of the text without their ends ("\n" or "\r\n"); a last line
// without an end is a line too, and an empty text has none.
std::vector<std::string> linesOf(std::string_view text);

// The lines that hold more than blanks and tabs.
std::vector<std::string> nonBlankLines(std::string_view text);

}  // namespace textlines
