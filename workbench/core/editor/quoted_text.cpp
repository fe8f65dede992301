/*
 * Finds where a quoted constant ends by scanning one line forward from its opening quote, which
 * the caller must place inside the line.
 */
#include "quoted_text.h"

namespace quoted_text {

std::size_t quotedEnd(std::string_view line, std::size_t open)
{
    const char quote = line[open];
    for (std::size_t pos = open + 1; pos < line.size(); ++pos) {
        if (line[pos] == '\\')
            ++pos;
        else if (line[pos] == quote)
            return pos + 1;
    }
    return line.size();
}

std::size_t pseudocodeQuotedEnd(std::string_view line, std::size_t open)
{
    if (line[open] == '"') {
        const std::size_t close = line.find('"', open + 1);
        return close == std::string_view::npos ? line.size() : close + 1;
    }
    // With the quote at 4, 'x' ends at 7; without a matching quote at 6 the result is 5.
    const bool character = open + 2 < line.size() && line[open + 2] == line[open];
    return character ? open + 3 : open + 1;
}

}  // namespace quoted_text
