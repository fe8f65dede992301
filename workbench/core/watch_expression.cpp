// Pseudocode expressions for gdb, and values for a window's row.
#include "watch_expression.h"

#include <cctype>

namespace rundebug {

namespace {

struct WordOperator {
    std::string_view word;
    std::string_view c;
};

const WordOperator kWordOperators[] = {
    {"egal", "=="}, {"diferit", "!="}, {"si", "&&"}, {"sau", "||"}, {"nu", "!"},
};

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view cOperatorFor(std::string_view word)
{
    for (const WordOperator& op : kWordOperators) {
        if (op.word == word)
            return op.c;
    }
    return {};
}

// The text from a "[" at open to its matching "]"; npos when it is not closed.
std::size_t closingBracket(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[')
            ++depth;
        else if (text[i] == ']' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// The position of ".." at the top level of an index, npos when the index is not a range.
std::size_t rangeDots(std::string_view index)
{
    int depth = 0;
    for (std::size_t i = 0; i + 1 < index.size(); ++i) {
        if (index[i] == '[' || index[i] == '(')
            ++depth;
        else if (index[i] == ']' || index[i] == ')')
            --depth;
        else if (depth == 0 && index[i] == '.' && index[i + 1] == '.')
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::string toGdbExpression(std::string_view expression)
{
    std::string out;
    std::size_t i = 0;
    while (i < expression.size()) {
        const char c = expression[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = expression.find(c, i + 1);
            const std::size_t stop = end == std::string_view::npos ? expression.size() : end + 1;
            out.append(expression.substr(i, stop - i));
            i = stop;
        } else if (isWordChar(c)) {
            std::size_t end = i;
            while (end < expression.size() && isWordChar(expression[end]))
                ++end;
            const std::string_view word = expression.substr(i, end - i);
            const std::string_view op = cOperatorFor(word);
            out.append(op.empty() ? word : op);
            i = end;
        } else if (c == '[') {
            const std::size_t close = closingBracket(expression, i);
            const std::string_view index =
                close == std::string_view::npos ? expression.substr(i + 1) : expression.substr(i + 1, close - i - 1);
            const std::size_t dots = rangeDots(index);
            const std::string inner = toGdbExpression(dots == std::string_view::npos ? index : index.substr(0, dots));
            if (dots == std::string_view::npos) {
                out += "[" + inner + "]";
            } else {
                const std::string last = toGdbExpression(index.substr(dots + 2));
                out += "[" + inner + "]@((" + last + ")-(" + inner + ")+1)";
            }
            i = close == std::string_view::npos ? expression.size() : close + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string shortValue(std::string_view value, std::size_t maxLength)
{
    std::string shown;
    for (const char c : value) {
        if (c != '\n' && c != '\r')
            shown += c;
    }
    if (shown.size() > maxLength && maxLength > 3)
        shown = shown.substr(0, maxLength - 3) + "...";
    return shown;
}

}  // namespace rundebug
