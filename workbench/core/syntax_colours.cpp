/*
 * Divides a line of text into spans that carry a role, with a separate left-to-right scanner for
 * pseudocode, the exam notation and C. colourLine chooses the scanner, which gathers its spans in
 * order and without overlap; roleAt depends on that order. Positions and lengths count bytes, and
 * text outside the spans has the plain role. Only C carries something from one line to the next,
 * an open block comment, so its lines are coloured in order and the end state of one is passed as
 * the start of the next.
 */
#include "syntax_colours.h"

#include <algorithm>
#include <array>

#include "../../translator/exam_forms.h"
#include "../../translator/language.h"
#include "build_kinds.h"
#include "editor/quoted_text.h"
#include "exam_text.h"

namespace syntax {

namespace {

// The pseudocode's words are the translator's own (language.h), compared case-sensitively.
template <typename Entry, std::size_t N>
bool isLanguageWord(std::string_view word, const Entry (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words), [&](const Entry& entry) { return entry.text == word; });
}

// The keywords of C11. The size is written out, so it changes with the list: too small a number
// does not compile, and too large a one adds empty entries.
constexpr std::array<std::string_view, 44> cKeywords{
    "auto",       "break",     "case",           "char",          "const",    "continue", "default",  "do",
    "double",     "else",      "enum",           "extern",        "float",    "for",      "goto",     "if",
    "inline",     "int",       "long",           "register",      "restrict", "return",   "short",    "signed",
    "sizeof",     "static",    "struct",         "switch",        "typedef",  "union",    "unsigned", "void",
    "volatile",   "while",     "_Alignas",       "_Alignof",      "_Atomic",  "_Bool",    "_Complex", "_Generic",
    "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local",
};

template <std::size_t N>
bool isOneOf(std::string_view word, const std::array<std::string_view, N>& words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Plain ASCII ranges, independent of the locale; the bytes of a UTF-8 letter are not letters here.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isWordChar(char c)
{
    return isLetter(c) || isDigit(c) || c == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Returns pos itself when no word character stands there; callers that must move on check the
// first character beforehand.
std::size_t wordEnd(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && isWordChar(line[pos]))
        ++pos;
    return pos;
}

// Collects spans; skips empty ones and those that end at or before keepFrom.
class Spans {
public:
    // keepFrom lets a caller that shows a line from some column on skip the spans before it. The
    // scan still starts at the line's beginning, because what a character means depends on what
    // precedes it.
    explicit Spans(std::size_t keepFrom) : keepFrom_(keepFrom) {}
    void add(std::size_t start, std::size_t end, Role role)
    {
        // With keepFrom 10 a span from 4 to 10 is dropped, while one from 4 to 12 is kept whole,
        // still starting at 4.
        if (end > start && end > keepFrom_)
            spans_.push_back({start, end - start, role});
    }
    // Moves the spans out, so it is called once, as the scanner's last act.
    std::vector<Span> take() { return std::move(spans_); }

private:
    std::size_t keepFrom_;
    std::vector<Span> spans_;
};

// ---- Pseudocode

// The end of a two-word keyword that begins with the word [start, end), or 0.
// Only spaces stand between the words, and the second must not run on into a
// letter or a digit.
std::size_t twoWordKeywordEnd(std::string_view line, std::size_t start, std::size_t end)
{
    const std::string_view first = line.substr(start, end - start);
    std::size_t second = end;
    while (second < line.size() && line[second] == ' ')
        ++second;
    for (const auto& keyword : language::kTwoWordKeywords) {
        // The first word must match in full, since the caller measured it; the second is compared
        // in place and its end is checked below.
        if (keyword.first != first || line.compare(second, keyword.second.size(), keyword.second) != 0)
            continue;
        const std::size_t after = second + keyword.second.size();
        if (after == line.size() || !(isLetter(line[after]) || isDigit(line[after])))
            return after;
    }
    // A real end lies beyond start, so 0 cannot be mistaken for one.
    return 0;
}

// A word: a keyword (one or two words), a word operator, a built-in function
// or a name. Returns where the word ends.
std::size_t colourPseudocodeWord(std::string_view line, std::size_t start, Spans& spans)
{
    const std::size_t end = wordEnd(line, start);
    const std::string_view word = line.substr(start, end - start);
    // Pairs are tried before single words; otherwise a first word that is also a keyword would be
    // coloured alone and the second read separately.
    if (const std::size_t twoEnd = twoWordKeywordEnd(line, start, end)) {
        spans.add(start, twoEnd, Role::keyword);
        return twoEnd;
    }
    if (isLanguageWord(word, language::kKeywords))
        spans.add(start, end, Role::keyword);
    else if (isLanguageWord(word, language::kWordOperators))
        spans.add(start, end, Role::wordOperator);
    else if (isLanguageWord(word, language::kMathFunctions))
        spans.add(start, end, Role::function);
    // An ordinary name gets no span but is still stepped over whole, so that a keyword inside it
    // is not coloured.
    return end;
}

// Digits, then a point, an exponent sign right after the point and more digits.
std::size_t pseudocodeNumberEnd(std::string_view line, std::size_t pos)
{
    // An exponent counts only directly after the point: "3.e+5" is one number, "1.5e3" ends after
    // "1.5", and "2e5" ends after "2", the remainder being read as a word. A point with no digits
    // after it still belongs to the number.
    while (pos < line.size() && isDigit(line[pos]))
        ++pos;
    if (pos == line.size() || line[pos] != '.')
        return pos;
    ++pos;
    if (pos < line.size() && (line[pos] == 'e' || line[pos] == 'E')) {
        ++pos;
        if (pos < line.size() && (line[pos] == '+' || line[pos] == '-'))
            ++pos;
    }
    while (pos < line.size() && isDigit(line[pos]))
        ++pos;
    return pos;
}

std::vector<Span> colourPseudocode(std::string_view line, std::size_t keepFrom)
{
    Spans spans{keepFrom};
    std::size_t pos = 0;
    while (pos < line.size()) {
        const char c = line[pos];
        // Tested before the other cases so that the comment takes the rest of the line. substr
        // shortens itself near the end, where too few characters remain to match.
        if (line.substr(pos, language::kCommentStart.size()) == language::kCommentStart) {
            spans.add(pos, line.size(), Role::comment);
            break;
        }
        if (isLetter(c) || c == '_') {
            pos = colourPseudocodeWord(line, pos, spans);
        } else if (isDigit(c)) {
            const std::size_t end = pseudocodeNumberEnd(line, pos);
            spans.add(pos, end, Role::number);
            pos = end;
        } else if (c == '"' || c == '\'') {
            const std::size_t end = quoted_text::pseudocodeQuotedEnd(line, pos);
            // A string is coloured in either case, but an end just one past a single quote means
            // that the quote stands alone, and it stays plain.
            if (c == '"')
                spans.add(pos, end, Role::string);
            else if (end > pos + 1)
                spans.add(pos, end, Role::character);
            pos = end;
        } else {
            ++pos;
        }
    }
    return spans.take();
}

// ---- C

// Digits, letters (suffixes, hex digits), points and the sign of an exponent.
std::size_t cNumberEnd(std::string_view line, std::size_t pos)
{
    while (pos < line.size()) {
        const char c = line[pos];
        // A sign belongs to the number directly after e, E, p or P, as in 1e-3 or 0x1p+4; in 1-3
        // it ends the number. The test on pos keeps the look back within the line.
        const bool sign =
            (c == '+' || c == '-') && pos > 0 &&
            (line[pos - 1] == 'e' || line[pos - 1] == 'E' || line[pos - 1] == 'p' || line[pos - 1] == 'P');
        if (!isWordChar(c) && c != '.' && !sign)
            break;
        ++pos;
    }
    return pos;
}

// A block comment from pos (after its opening): returns its end, and whether it closed.
std::size_t blockCommentEnd(std::string_view line, std::size_t pos, bool& closed)
{
    const std::size_t close = line.find("*/", pos);
    closed = close != std::string_view::npos;
    return closed ? close + 2 : line.size();
}

bool opensComment(std::string_view line, std::size_t pos)
{
    // compare cuts its length at the line's end, so a lone last "/" is no opening.
    return line.compare(pos, 2, "/*") == 0 || line.compare(pos, 2, "//") == 0;
}

// A comment at pos ("//" or "/*"); returns where it ends and updates the state.
std::size_t colourCComment(std::string_view line, std::size_t pos, LineState& state, Spans& spans)
{
    // A line comment ends with its line and leaves the state as it was.
    if (line.compare(pos, 2, "//") == 0) {
        spans.add(pos, line.size(), Role::comment);
        return line.size();
    }
    bool closed = false;
    const std::size_t end = blockCommentEnd(line, pos + 2, closed);
    state.inBlockComment = !closed;
    spans.add(pos, end, Role::comment);
    return end;
}

std::vector<Span> colourC(std::string_view line, LineState& state, std::size_t keepFrom)
{
    Spans spans{keepFrom};
    std::size_t pos = 0;
    // A comment open from an earlier line is finished first, searching from column 0 because its
    // opening is not on this line. If it does not close here, pos reaches the line's end and
    // nothing else is coloured.
    if (state.inBlockComment) {
        bool closed = false;
        pos = blockCommentEnd(line, 0, closed);
        state.inBlockComment = !closed;
        spans.add(0, pos, Role::comment);
    }
    std::size_t first = pos;
    while (first < line.size() && isBlank(line[first]))
        ++first;
    // A "#" marks a directive when it is the first nonblank character, or the first after a
    // comment carried over from the line before.
    const bool directive = first < line.size() && line[first] == '#' && !state.inBlockComment;
    // Leading blanks are left out of the directive's span.
    if (directive)
        pos = first;
    while (pos < line.size()) {
        const char c = line[pos];
        // Comments are looked for at the start of a token; a string is stepped over whole further
        // down, so "//" inside one, as in a web address, opens nothing.
        if (opensComment(line, pos)) {
            pos = colourCComment(line, pos, state, spans);
            continue;
        }
        if (directive) {
            // The directive runs to the line's end or to a comment.
            std::size_t end = pos;
            while (end < line.size() && !opensComment(line, end))
                ++end;
            spans.add(pos, end, Role::preprocessor);
            pos = end;
            continue;
        }
        // Operators, blanks and other characters move one byte on without a span.
        std::size_t end = pos + 1;
        if (c == '"' || c == '\'') {
            end = quoted_text::quotedEnd(line, pos);
            spans.add(pos, end, c == '"' ? Role::string : Role::character);
        } else if (isLetter(c) || c == '_') {
            end = wordEnd(line, pos);
            // Names that are not keywords, library functions among them, stay plain.
            if (isOneOf(line.substr(pos, end - pos), cKeywords))
                spans.add(pos, end, Role::keyword);
        } else if (isDigit(c) || (c == '.' && pos + 1 < line.size() && isDigit(line[pos + 1]))) {
            // A point begins a number when a digit follows, as in .5; the point of a.b does not.
            end = cNumberEnd(line, pos);
            spans.add(pos, end, Role::number);
        }
        pos = end;
    }
    return spans.take();
}

// ---- The exam notation

bool isExamWordChar(char32_t c)
{
    // Works on a decoded character rather than a byte, because a letter with a diacritic takes
    // more than one byte in UTF-8.
    return exam_text::plainLetter(c) != 0 || c == U'_' || (c >= U'0' && c <= U'9');
}

template <std::size_t N>
bool isOneOfWords(std::string_view word, const exam_forms::NotationWord (&words)[N])
{
    return std::any_of(std::begin(words), std::end(words),
                       [&](const exam_forms::NotationWord& w) { return exam_text::isPrintedWord(word, w.Printed()); });
}

// A word of letters (with diacritics), digits and underscores; returns where it ends.
std::size_t colourExamWord(std::string_view line, std::size_t start, Spans& spans)
{
    std::size_t pos = start;
    while (pos < line.size()) {
        // The scan moves by the size of each character, so a span cannot end in the middle of one.
        // The caller has checked that the first character belongs to a word, which makes the
        // result greater than start.
        const exam_text::Character c = exam_text::characterAt(line, pos);
        if (!isExamWordChar(c.code))
            break;
        pos += c.size;
    }
    const std::string_view word = line.substr(start, pos - start);
    if (isOneOfWords(word, exam_forms::kKeywords))
        spans.add(start, pos, Role::keyword);
    else if (isOneOfWords(word, exam_forms::kWordOperators))
        spans.add(start, pos, Role::wordOperator);
    return pos;
}

// The low quote opens a string but does not close one. The closing quote need not pair with the
// opening one: any mark in the second table ends a string begun with any mark in the first.
constexpr char32_t examStringOpens[] = {U'"', U'“', U'”', U'„'};
constexpr char32_t examStringCloses[] = {U'"', U'”', U'“'};
constexpr char32_t examCharQuotes[] = {U'\'', U'‘', U'’'};

template <std::size_t N>
bool isOneOfChars(char32_t c, const char32_t (&chars)[N])
{
    return std::find(std::begin(chars), std::end(chars), c) != std::end(chars);
}

std::vector<Span> colourExam(std::string_view line, std::size_t keepFrom)
{
    Spans spans{keepFrom};
    std::size_t pos = 0;
    while (pos < line.size()) {
        const exam_text::Character c = exam_text::characterAt(line, pos);
        if (exam_text::plainLetter(c.code) != 0 || c.code == U'_') {
            // The condition above accepts no digits, so a word cannot begin with one, though it
            // may hold them.
            pos = colourExamWord(line, pos, spans);
        } else if (isDigit(line[pos])) {
            // Numbers follow the pseudocode's rule, so both notations colour them alike.
            const std::size_t end = pseudocodeNumberEnd(line, pos);
            spans.add(pos, end, Role::number);
            pos = end;
        } else if (isOneOfChars(c.code, examStringOpens)) {
            // The search begins after the opening mark, since some marks stand in both tables and
            // it would otherwise close itself.
            std::size_t end = pos + c.size;
            while (end < line.size() && !isOneOfChars(exam_text::characterAt(line, end).code, examStringCloses))
                end += exam_text::characterAt(line, end).size;
            // An unclosed string is coloured to the end of the line; it does not go on to the
            // next.
            end = end < line.size() ? end + exam_text::characterAt(line, end).size : line.size();
            spans.add(pos, end, Role::string);
            pos = end;
        } else if (isOneOfChars(c.code, examCharQuotes) && pos + c.size < line.size()) {
            // A constant holds exactly one character of any byte length: for 'ș', with two bytes
            // inside plain quotes, inner is pos + 1, close is pos + 3 and end is pos + 4. The
            // branch's condition makes sure that something follows the opening quote.
            const std::size_t inner = pos + c.size;
            const std::size_t close = inner + exam_text::characterAt(line, inner).size;
            const bool closed =
                close < line.size() && isOneOfChars(exam_text::characterAt(line, close).code, examCharQuotes);
            // Without a closing quote only the opening one is passed over, so the text after it is
            // still coloured in its own right.
            const std::size_t end = closed ? close + exam_text::characterAt(line, close).size : pos + c.size;
            if (closed)
                spans.add(pos, end, Role::character);
            pos = end;
        } else {
            pos += c.size;
        }
    }
    return spans.take();
}

}  // namespace

Language languageOf(const std::string& fileName)
{
    // Asked first, so a name that isExamName accepts is exam text whatever kindOf would make of
    // it.
    if (exam_text::isExamName(fileName))
        return Language::exam;
    switch (build::kindOf(fileName)) {
    case build::FileKind::pseudocode:
        return Language::pseudocode;
    case build::FileKind::cSource:
        return Language::c;
    default:
        return Language::none;
    }
}

std::vector<Span> colourLine(Language language, std::string_view line, LineState start, LineState* end,
                             std::size_t keepFrom)
{
    // The scanner works on a copy that holds the comment state after the line. keepFrom does not
    // affect it, because the line is scanned in full.
    LineState state = start;
    std::vector<Span> spans;
    if (language == Language::pseudocode)
        spans = colourPseudocode(line, keepFrom);
    else if (language == Language::exam)
        spans = colourExam(line, keepFrom);
    else if (language == Language::c)
        spans = colourC(line, state, keepFrom);
    // end may be null when the caller does not need the state. For the other languages it is
    // reset, so an open C comment cannot leak into them.
    if (end)
        *end = language == Language::c ? state : LineState{};
    return spans;
}

Role roleAt(const std::vector<Span>& spans, std::size_t pos, std::size_t& from)
{
    // from is a cursor kept by the caller: start it at 0 for a new list of spans and ask for
    // positions in rising order, because spans passed over are not looked at again. A whole line
    // then costs one walk through the list.
    while (from < spans.size() && spans[from].start + spans[from].length <= pos)
        ++from;
    // With spans at 0 to 3 and 5 to 8, position 4 moves the cursor to the second span, which
    // begins later, so the answer is plain text.
    if (from < spans.size() && spans[from].start <= pos)
        return spans[from].role;
    return Role::text;
}

}  // namespace syntax
