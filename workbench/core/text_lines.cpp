/*
 * Splits text by consuming a view from the front and copying each line out, so the results outlive
 * the text; the blank filter works on that list.
 */
#include "text_lines.h"

namespace textlines {

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // "a\n" leaves nothing here, so no empty line follows it.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::vector<std::string> nonBlankLines(std::string_view text)
{
    std::vector<std::string> kept;
    for (std::string& line : linesOf(text)) {
        if (line.find_first_not_of(" \t") != std::string::npos)
            kept.push_back(std::move(line));
    }
    return kept;
}

}  // namespace textlines
