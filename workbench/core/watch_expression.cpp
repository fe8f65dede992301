// Pseudocode expressions for gdb, and values for a window's row.
#include "watch_expression.h"

#include <cctype>

#include "../../translator/language.h"
#include "editor/quoted_text.h"

namespace rundebug {

namespace {

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The C text of a word operator, empty for any other word.
std::string_view cOperatorFor(std::string_view word)
{
    for (const language::WordOperator& op : language::kWordOperators) {
        if (op.text == word)
            return language::CText(op.code);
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

// gdb's texts of the filling 0xFE... that the debug build gives a local variable before its
// routine runs: as an int, as a float, as a char, and as a char array's element (alone, repeated,
// or a whole string of them).
const std::string_view kFilledNumbers[] = {"-16843010", "-1.69473953e+38"};
constexpr std::string_view kFilledChar = "-2 '\\376'";
constexpr std::string_view kFilledElement = "'\\376'";
constexpr std::string_view kFilledInString = "\\376";

bool isNumberChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-';
}

// A string "..." made of nothing but the filling.
bool isFilledString(std::string_view quoted)
{
    if (quoted.size() < 2 + kFilledInString.size() || quoted.front() != '"' || quoted.back() != '"')
        return false;
    for (std::size_t i = 1; i + 1 < quoted.size(); i += kFilledInString.size()) {
        if (quoted.substr(i, kFilledInString.size()) != kFilledInString)
            return false;
    }
    return true;
}

}  // namespace

std::string withUnassignedMarked(std::string_view value, std::string_view unassigned)
{
    std::string out;
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        const bool tokenStart = i == 0 || !isNumberChar(value[i - 1]);
        if (tokenStart && value.compare(i, kFilledChar.size(), kFilledChar) == 0) {
            out += unassigned;
            i += kFilledChar.size();
        } else if (c == '"' || c == '\'') {
            const std::size_t end = quoted_text::quotedEnd(value, i);
            const std::string_view quoted = value.substr(i, end - i);
            out += quoted == kFilledElement || isFilledString(quoted) ? std::string(unassigned) : std::string(quoted);
            i = end;
        } else if (tokenStart && (c == '-' || std::isdigit(static_cast<unsigned char>(c)))) {
            std::size_t end = i + 1;
            while (end < value.size() && isNumberChar(value[end]) && !(value[end] == '-' && value[end - 1] != 'e'))
                ++end;
            const std::string_view number = value.substr(i, end - i);
            bool filled = false;
            for (const std::string_view filling : kFilledNumbers)
                filled = filled || number == filling;
            out += filled ? std::string(unassigned) : std::string(number);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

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
