#include "lexical_fault.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "../../translator/language.h"
#include "../../translator/messages.h"

namespace lexfault {

namespace {

constexpr std::size_t longestWord = 14;

// The scanner's view of the text: a NUL byte ends it as the end of the file does.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    // The next token or fault from pos: the token's end in end, its fault (none for a token).
    Fault scan(std::size_t pos, std::size_t& end) const;
    std::size_t skipBlanks(std::size_t pos) const;
    bool atEnd(std::size_t pos) const { return pos >= text_.size(); }
    // The bytes of the character at pos (a UTF-8 sequence counts as one).
    std::size_t characterLength(std::size_t pos) const;
    unsigned char at(std::size_t pos) const { return pos < text_.size() ? static_cast<unsigned char>(text_[pos]) : 0; }

private:
    static bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
    static bool isWordChar(unsigned char c) { return isLetter(c) || isDigit(c) || c == '_'; }
    static bool isLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }
    std::size_t wordEnd(std::size_t pos) const;
    std::size_t numberEnd(std::size_t pos) const;
    bool startsWith(std::size_t pos, std::string_view text) const;
    std::size_t signLength(std::size_t pos) const;
    Fault scanOperator(std::size_t pos, std::size_t& end) const;

    std::string_view text_;
};

std::size_t Scanner::skipBlanks(std::size_t pos) const
{
    while (at(pos) == ' ' || at(pos) == '\t')
        ++pos;
    // A comment runs to the line end, which is still a token of its own.
    if (startsWith(pos, language::kCommentStart))
        while (!atEnd(pos) && !isLineEnd(at(pos)))
            ++pos;
    return pos;
}

std::size_t Scanner::characterLength(std::size_t pos) const
{
    std::size_t end = pos + 1;
    if (at(pos) >= 0xC0)
        while ((at(end) & 0xC0) == 0x80)
            ++end;
    return end - pos;
}

std::size_t Scanner::wordEnd(std::size_t pos) const
{
    while (isWordChar(at(pos)))
        ++pos;
    return pos;
}

// Digits, then a point with an exponent sign directly after it and more digits.
std::size_t Scanner::numberEnd(std::size_t pos) const
{
    while (isDigit(at(pos)))
        ++pos;
    if (at(pos) != '.')
        return pos;
    ++pos;
    if (at(pos) == 'e' || at(pos) == 'E') {
        ++pos;
        if (at(pos) == '+' || at(pos) == '-')
            ++pos;
    }
    while (isDigit(at(pos)))
        ++pos;
    return pos;
}

bool Scanner::startsWith(std::size_t pos, std::string_view text) const
{
    return text_.substr(std::min(pos, text_.size()), text.size()) == text;
}

// The length of the longest of the language's signs that starts at pos; 0 for none.
std::size_t Scanner::signLength(std::size_t pos) const
{
    std::size_t longest = 0;
    for (const auto& sign : language::kSigns) {
        if (sign.text.size() > longest && startsWith(pos, sign.text))
            longest = sign.text.size();
    }
    return longest;
}

Fault Scanner::scanOperator(std::size_t pos, std::size_t& end) const
{
    const unsigned char c = at(pos);
    if (const std::size_t length = signLength(pos)) {
        end = pos + length;
        return Fault::none;
    }
    end = pos + 1;
    if (isLineEnd(c)) {
        end += c == '\r' && at(end) == '\n' ? 1 : 0;
        return Fault::none;
    }
    end = pos + characterLength(pos);
    return Fault::unknownCharacter;
}

Fault Scanner::scan(std::size_t pos, std::size_t& end) const
{
    const unsigned char c = at(pos);
    if (isLetter(c) || c == '_') {
        end = wordEnd(pos);
        return end - pos > longestWord ? Fault::nameTooLong : Fault::none;
    }
    if (isDigit(c)) {
        end = numberEnd(pos);
        return Fault::none;
    }
    if (c == '"') {
        end = pos + 1;
        while (!atEnd(end) && at(end) != '"' && !isLineEnd(at(end)))
            ++end;
        if (at(end) != '"')
            return Fault::unterminatedString;
        ++end;
        return Fault::none;
    }
    if (c == '\'') {
        const bool closed = !atEnd(pos + 1) && at(pos + 2) == '\'';
        if (closed) {
            end = pos + 3;
            return Fault::none;
        }
        // Stepped over: the quote and the character after it, never a line end.
        end = pos + 1;
        if (!atEnd(end) && !isLineEnd(at(end)))
            end += characterLength(end);
        return Fault::badCharConstant;
    }
    return scanOperator(pos, end);
}

// The first place from the start of the text where accept(fault) holds.
template <typename Accept>
Place firstPlace(std::string_view text, Accept accept)
{
    const Scanner scanner{text};
    std::size_t pos = scanner.skipBlanks(0);
    while (!scanner.atEnd(pos)) {
        std::size_t end = pos;
        const Fault fault = scanner.scan(pos, end);
        if (fault != Fault::none && accept(fault))
            return {fault, pos, fault == Fault::nameTooLong ? end - pos : scanner.characterLength(pos)};
        pos = scanner.skipBlanks(end);
    }
    return {};
}

}  // namespace

Fault faultNamed(std::string_view messageLine)
{
    if (!messageLine.empty() && messageLine.back() == '\r')
        messageLine.remove_suffix(1);
    const std::string_view frame = msg::kUnnumberedError;
    if (messageLine.substr(0, frame.size()) != frame)
        return Fault::none;
    messageLine.remove_prefix(frame.size());
    // The translator's own texts of the faults, which it writes without a line number.
    const std::array<std::pair<std::string_view, Fault>, 3> named{{
        {msg::kUnknownOperator, Fault::unknownCharacter},
        {msg::kUnterminatedString, Fault::unterminatedString},
        {msg::kBadCharConstant, Fault::badCharConstant},
    }};
    for (const auto& [message, fault] : named)
        if (messageLine == message)
            return fault;
    return Fault::none;
}

Place firstFault(std::string_view text)
{
    return firstPlace(text, [](Fault) { return true; });
}

Place findFault(std::string_view text, Fault fault)
{
    if (fault == Fault::none)
        return {};
    return firstPlace(text, [fault](Fault found) { return found == fault; });
}

}  // namespace lexfault
