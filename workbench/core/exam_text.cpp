/*
 * Recognises, cleans and frames UTF-8 text of the exam notation, driven by the tables in
 * exam_forms and the keywords in language. The functions keep no state between calls and return
 * new values, so they need no order of calls. Decoding goes through characterAt, whose callers
 * advance by the size it returns; that size is at least 1, so their loops end even on malformed
 * bytes. typedSign instead compares raw bytes, and drawBlock works on whole lines, decoding only
 * to find indentation and keywords.
 */
#include "exam_text.h"

#include <algorithm>
#include <vector>

// The notation's characters, constant data shared with the translator.
#include "../../translator/exam_forms.h"
#include "../../translator/language.h"

namespace exam_text {

namespace {

bool isBlank(char32_t c)
{
    return std::find(std::begin(exam_forms::kBlanks), std::end(exam_forms::kBlanks), c) !=
           std::end(exam_forms::kBlanks);
}

// True when the text before the cursor leaves a string open.
bool insideString(std::string_view before)
{
    // An odd number of quotes means the last one is still open; a backslash does not exempt a
    // quote from the count.
    return std::count(before.begin(), before.end(), '"') % 2 == 1;
}

// The lines of a text, each with its break.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        // The end lies past the LF, so "a\nb" gives "a\n" and "b", while "a\n" gives a single line
        // and no empty second one.
        const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The bytes of the indentation that begins a line: blanks and bars.
std::size_t indentOf(std::string_view line)
{
    std::size_t pos = 0;
    while (pos < line.size()) {
        const Character c = characterAt(line, pos);
        // Bars count as indentation, so a line already inside a drawn block still yields its own
        // text.
        if (c.code != ' ' && c.code != '\t' && c.code != exam_forms::kBar)
            break;
        pos += c.size;
    }
    return pos;
}

// The line's text after its indentation, folded to plain lower-case letters.
std::string plainStart(std::string_view line)
{
    std::string plain;
    for (std::size_t pos = indentOf(line); pos < line.size();) {
        const Character c = characterAt(line, pos);
        pos += c.size;
        const char letter = plainLetter(c.code);
        // The first digit, sign, tab or line break ends the folding: "Până când i=3" becomes "pana
        // cand i", enough to recognise a leading keyword.
        if (letter == 0 && c.code != ' ')
            break;
        plain += letter == 0 ? ' ' : static_cast<char>(letter >= 'A' && letter <= 'Z' ? letter + 32 : letter);
    }
    return plain;
}

bool startsWith(const std::string& text, std::string_view start)
{
    // compare clips the length to the text, so a text shorter than start is simply unequal.
    return text.compare(0, start.size(), start) == 0;
}

// The encoding of a mark.
std::string utf8(char32_t c)
{
    std::string out;
    // This is the three-byte form, right only for U+0800 to U+FFFF: U+250C becomes E2 94 8C.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
    return out;
}

}  // namespace

Character characterAt(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(pos);
    if (first < 0x80)
        return {first, 1};
    // Continuation bytes, C0, C1 and F8 upwards cannot begin a character here and get size 0.
    const std::size_t size = first >= 0xF8 ? 0 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (size == 0 || pos + size > text.size())
        return {0xFFFD, 1};
    // The mask keeps the payload bits of the first byte: 1F, 0F or 07 for sizes 2, 3 and 4. For C4
    // 83 that leaves 4, and the loop makes it U+0103.
    char32_t code = first & (0x3F >> (size - 1));
    for (std::size_t k = 1; k < size; ++k) {
        // A broken sequence gives up only its first byte, so the next call can still decode a
        // character starting right after it.
        if ((byte(pos + k) & 0xC0) != 0x80)
            return {0xFFFD, 1};
        code = (code << 6) | (byte(pos + k) & 0x3F);
    }
    return {code, size};
}

char plainLetter(char32_t c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return static_cast<char>(c);
    for (const auto& d : exam_forms::kDiacritics) {
        if (d.letter == c)
            return d.plain;
    }
    return 0;
}

bool isPrintedWord(std::string_view word, std::string_view printed)
{
    std::size_t w = 0;
    std::size_t p = 0;
    while (w < word.size() && p < printed.size()) {
        const Character a = characterAt(word, w);
        const Character b = characterAt(printed, p);
        bool twins = false;
        for (const auto& pair : exam_forms::kTwins)
            twins = twins || (a.code == pair[0] && b.code == pair[1]) || (a.code == pair[1] && b.code == pair[0]);
        // This works one way only: an ASCII letter in word may stand for a printed diacritic, but
        // a diacritic in word does not match a printed ASCII letter.
        const bool plain = b.code > 0x7F && a.code < 0x80 && static_cast<char32_t>(plainLetter(b.code)) == a.code;
        if (a.code != b.code && !twins && !plain)
            return false;
        // Each side advances by its own size, since a plain letter takes one byte where the
        // printed one may take two.
        w += a.size;
        p += b.size;
    }
    return w == word.size() && p == printed.size();
}

bool isExamName(const std::string& name)
{
    // Without this check the subtraction below would wrap around for names under four bytes.
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return extension == ".alg";
}

std::optional<TypedSign> typedSign(std::string_view lineBefore, std::string_view typed)
{
    if (insideString(lineBefore))
        return std::nullopt;
    for (const auto& pair : exam_forms::kTypedSigns) {
        const std::string_view whole = pair.typed;
        // The typed text must be a proper ending of the pair, so that something is left to find
        // before the cursor.
        if (whole.size() <= typed.size() || whole.substr(whole.size() - typed.size()) != typed)
            continue;
        const std::string_view first = whole.substr(0, whole.size() - typed.size());
        // The count is in bytes: "x <" followed by "-" removes 1, while a "←" before ">" removes
        // 3.
        if (lineBefore.size() >= first.size() && lineBefore.substr(lineBefore.size() - first.size()) == first)
            return TypedSign{first.size(), pair.sign};
    }
    return std::nullopt;
}

std::string cleanPasted(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Character c = characterAt(text, pos);
        char plain = 0;
        for (const auto& form : exam_forms::kPastedForms) {
            if (form.form == c.code)
                plain = form.plain;
        }
        // ASCII blanks are left out here, so tabs and line breaks keep their place in the text.
        if (c.code > 0x7F && isBlank(c.code))
            plain = ' ';
        // Other characters are copied as their original bytes, so malformed input passes through
        // instead of turning into U+FFFD.
        if (plain != 0)
            clean += plain;
        else
            clean += text.substr(pos, c.size);
        pos += c.size;
    }
    return clean;
}

std::string drawBlock(std::string_view lines, std::string_view lineEnd)
{
    const std::vector<std::string_view> all = splitLines(lines);
    if (all.empty())
        return std::string(lines);
    const std::string_view first = all.front();
    const std::size_t indent = indentOf(first);
    // The prefix may hold bars of an outer block; the new marks then go to their right and the
    // blocks nest.
    const std::string prefix(first.substr(0, indent));
    const std::string head = plainStart(first);
    const bool repeatLoop =
        startsWith(head, language::KeywordText(KW_REPETA)) || startsWith(head, language::KeywordText(KW_EXECUTA));
    const std::string tail = plainStart(all.back());
    // A single line cannot close its own loop, because it already carries the opening mark.
    const bool closesLoop =
        all.size() > 1 && repeatLoop &&
        (startsWith(tail, language::KeywordText(KW_PANA_CAND)) || startsWith(tail, language::KeywordText(KW_CAT_TIMP)));
    std::string drawn;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string_view line = all[i];
        // The mark goes after the first line's indentation when this line has it, else in front.
        const std::size_t at = line.compare(0, indent, prefix) == 0 ? indent : 0;
        // The first line is tested before the last, so a block of one line gets the opening mark.
        const char32_t mark = i == 0                              ? exam_forms::kOpenMark
                              : i + 1 == all.size() && closesLoop ? exam_forms::kCloseMark
                                                                  : exam_forms::kBar;
        drawn += line.substr(0, at);
        drawn += utf8(mark);
        drawn += line.substr(at);
    }
    if (!closesLoop) {
        const std::string close = prefix + utf8(exam_forms::kCloseMark) + utf8(exam_forms::kBoxEnd);
        // The added line ends with a break only if the block did: with "\n" as lineEnd, "a\nb"
        // becomes "┌a\n│b\n└■", and "a\nb\n" gets one more "\n" at the end.
        if (drawn.back() == '\n')
            drawn += close + std::string(lineEnd);
        else
            drawn += std::string(lineEnd) + close;
    }
    return drawn;
}

}  // namespace exam_text
