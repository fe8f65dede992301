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

}  // namespace quoted_text
