/*
 * Maps a cursor position or a window name to a help context number. contextAtCursor first cuts a
 * run of letters at the cursor and looks it up among the table's words; the signs are tried just
 * when there is no such run. Both lookups answer known false with hcIndex when nothing matches.
 * The tables take their words and signs from the translator's language definitions and are built
 * once, on first use.
 */
#include "help_context.h"

#include <algorithm>
#include <cctype>

#include "../../translator/language.h"

namespace help {

namespace {

// ASCII letters only, whatever the locale: a digit, an underscore or a byte of a UTF-8 sequence
// ends a word.
bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool endsWith(std::string_view name, std::string_view ending)
{
    if (name.size() < ending.size())
        return false;
    const auto tail = name.substr(name.size() - ending.size());
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Window name endings, tested in this order.
struct EndingContext {
    const char* ending;
    unsigned context;
};
// Each ending starts with its point, so X.PSC does not also match .C: its last two characters are
// SC. contextsOf reads this list too.
const EndingContext windowKinds[] = {
    {".MSG", hcMessages},
    {".C", hcCSource},
    {".PSC", hcPseudocode},
    {".ALG", hcExamNotation},
};

ContextChoice unknown()
{
    return ContextChoice{false, hcIndex};
}

// The spelling must match exactly, case included, and the first entry with the word decides.
ContextChoice wordContext(std::string_view text, const WordSpan& span, const ContextTable& table)
{
    if (span.length > maxWordLength)
        return unknown();
    const auto word = text.substr(span.start, span.length);
    for (const auto& entry : table.words) {
        if (word != entry.word)
            continue;
        // In "pana la" the word has start 0 and length 4, so twoAfter is 5 and text[5] is l, which
        // gives the second context. The character at 4 is not looked at, and a word at the end of
        // the text keeps its first context.
        const std::size_t twoAfter = span.start + span.length + 1;
        if (entry.followedBy != '\0' && twoAfter < text.size() && text[twoAfter] == entry.followedBy)
            return ContextChoice{true, entry.secondContext};
        return ContextChoice{true, entry.context};
    }
    return unknown();
}

// The second character of a sign counts as well. With a table that has no signs this is false for
// every character.
bool isSignCharacter(char c, const ContextTable& table)
{
    return std::any_of(table.signs.begin(), table.signs.end(),
                       [c](const SignContext& entry) { return entry.sign.find(c) != std::string_view::npos; });
}

// The longest sign of the table written at position, or null.
const SignContext* longestSignAt(std::string_view text, std::size_t position, const ContextTable& table)
{
    // position must not lie past the end of text, or compare throws. The signs of a table must not
    // be empty: a match of length 0 would keep signContext at the same place forever.
    const SignContext* longest = nullptr;
    for (const auto& entry : table.signs)
        if (text.compare(position, entry.sign.size(), entry.sign) == 0 &&
            (!longest || entry.sign.size() > longest->sign.size()))
            longest = &entry;
    return longest;
}

// The sign that holds the character at cursor, cut as the translator cuts
// them: from the start of the run of sign characters around the cursor, the
// longest sign at each place. So both characters of <= give <=, and the ) of
// *) gives the comment.
ContextChoice signContext(std::string_view text, std::size_t cursor, const ContextTable& table)
{
    if (cursor >= text.size() || !isSignCharacter(text[cursor], table))
        return unknown();
    // The cut depends on where it starts. With the cursor on the = of <=, position goes back from
    // 1 to 0, the sign found there has length 2, and 0 + 2 > 1 makes it the answer.
    std::size_t position = cursor;
    while (position > 0 && isSignCharacter(text[position - 1], table))
        --position;
    while (position <= cursor) {
        const SignContext* sign = longestSignAt(text, position, table);
        // A character can belong to a sign without starting one; stepping over it keeps the loop
        // moving.
        if (!sign) {
            ++position;
            continue;
        }
        if (position + sign->sign.size() > cursor)
            return ContextChoice{true, sign->context};
        position += sign->sign.size();
    }
    return unknown();
}

}  // namespace

namespace {

// The words and signs of the tables are the translator's own (language.h).
using language::KeywordText;
using language::OperatorWord;
using language::TwoWords;

using language::SignText;

// The first character of a doubled sign (&& and ||), which the help takes alone too.
std::string_view firstCharacter(Word code)
{
    // The table gets the single character, so && is read as two signs of length 1, and either
    // gives the same context.
    return SignText(code).substr(0, 1);
}

// The word of a built-in function, by the name of the C function it becomes.
std::string_view mathFunctionWord(std::string_view cName)
{
    for (const auto& function : language::kMathFunctions)
        if (function.cName == cName)
            return function.text;
    // An empty word in the table never matches, since contextAtCursor looks up runs of at least
    // one letter.
    return {};
}

}  // namespace

const ContextTable& fullTable()
{
    // Both halves of a two-word keyword are entered, so the cursor may stand on either one.
    static const ContextTable table{
        {
            {KeywordText(KW_INT), 101},
            {KeywordText(KW_CHAR), 102},
            {KeywordText(KW_FLOAT), 103},
            {KeywordText(KW_PENTRU), 106},
            {KeywordText(KW_DACA), 107},
            {TwoWords(KW_CAT_TIMP).first, 108},
            {TwoWords(KW_CAT_TIMP).second, 108},
            {KeywordText(KW_REPETA), 109},
            {TwoWords(KW_PANA_CAND).second, 110},
            // pana la when the first letter of la stands two places after pana
            {TwoWords(KW_PANA_CAND).first, 110, 132, TwoWords(KW_PANA_LA).second.front()},
            {KeywordText(KW_EXECUTA), 111},
            {KeywordText(KW_PROCEDURA), 112},
            {KeywordText(KW_FUNCTIE), 113},
            {KeywordText(KW_SFARSIT), 114},
            {KeywordText(KW_START), 115},
            {KeywordText(KW_STOP), 116},
            {KeywordText(KW_ATUNCI), 117},
            {KeywordText(KW_ALTFEL), 118},
            {KeywordText(KW_INTOARCE), 119},
            {OperatorWord(OP_AND), 120},
            {OperatorWord(OP_OR), 121},
            {OperatorWord(OP_NOT), 122},
            {OperatorWord(OP_EQ), 123},
            {OperatorWord(OP_NE), 124},
            {KeywordText(KW_SCRIE), 130},
            {KeywordText(KW_CITESTE), 131},
            {TwoWords(KW_PANA_LA).second, 132},
            {TwoWords(KW_CU_PASUL).first, 133},
            {TwoWords(KW_CU_PASUL).second, 133},
            {mathFunctionWord("sqrt"), 140},
            {mathFunctionWord("sin"), 141},
            {mathFunctionWord("cos"), 142},
        },
        {
            {SignText(OP_NOT), 122},
            {firstCharacter(OP_AND), 120},
            {firstCharacter(OP_OR), 121},
            {SignText(OP_EQ), 123},
            {SignText(OP_NE), 124},
            {SignText(OP_LT), 125},
            {SignText(OP_ADD), 126},
            {SignText(OP_SUB), 127},
            {SignText(OP_MUL), 128},
            {SignText(OP_DIV), 129},
            {SignText(OP_BLOCK_END), 134},
            {SignText(OP_LE), 135},
            {SignText(OP_GT), 136},
            {SignText(OP_GE), 137},
            {SignText(OP_MOD), 138},
            {SignText(OP_ASSIGN), 139},
            {language::kCommentStart, 143},
        },
    };
    return table;
}

const ContextTable& reducedTable()
{
    // Two words have other numbers than in the full table: KW_FUNCTIE is 104 here and 113 there,
    // KW_PROCEDURA 105 and 112. With no signs listed, a lookup by sign ends as unknown.
    static const ContextTable table{
        {
            {KeywordText(KW_INT), 101},
            {KeywordText(KW_CHAR), 102},
            {KeywordText(KW_FLOAT), 103},
            {KeywordText(KW_FUNCTIE), 104},
            {KeywordText(KW_PROCEDURA), 105},
        },
        {},
    };
    return table;
}

const ContextTable& activeTable()
{
#ifdef MIRTAL_REDUCED_HELP
    return reducedTable();
#else
    return fullTable();
#endif
}

std::vector<unsigned> contextsOf(const ContextTable& table)
{
    std::vector<unsigned> contexts{hcIndex};
    for (const auto& kind : windowKinds)
        contexts.push_back(kind.context);
    for (const auto& entry : table.words) {
        contexts.push_back(entry.context);
        if (entry.followedBy != '\0')
            contexts.push_back(entry.secondContext);
    }
    for (const auto& entry : table.signs)
        contexts.push_back(entry.context);
    std::sort(contexts.begin(), contexts.end());
    // unique drops equal neighbours only, so the sort must come first. The reduced table gives 0
    // to 4 and 101 to 105.
    contexts.erase(std::unique(contexts.begin(), contexts.end()), contexts.end());
    return contexts;
}

unsigned contextForWindowName(std::string_view name)
{
    for (const auto& kind : windowKinds)
        if (endsWith(name, kind.ending))
            return kind.context;
    return hcIndex;
}

WordSpan wordAtCursor(std::string_view text, std::size_t cursor)
{
    std::size_t start = 0;
    if (cursor < text.size() && isLetter(text[cursor])) {
        start = cursor;
        while (start > 0 && isLetter(text[start - 1]))
            --start;
    } else {
        // On a non-letter just the next character is tried. In "a + b" a cursor at 3 gives start 4
        // and length 1; a cursor at 1 meets the + and gives an empty span.
        start = cursor + 1;
        if (cursor >= text.size() || start >= text.size() || !isLetter(text[start]))
            return WordSpan{};
    }
    std::size_t end = start;
    while (end < text.size() && isLetter(text[end]))
        ++end;
    return WordSpan{start, end - start};
}

ContextChoice contextAtCursor(std::string_view text, std::size_t cursor, const ContextTable& table)
{
    const WordSpan span = wordAtCursor(text, cursor);
    // A word that was found is final, even an unknown one. In "+b" a cursor on the + takes the
    // word b, not the sign.
    if (span.length > 0)
        return wordContext(text, span, table);
    return signContext(text, cursor, table);
}

ContextChoice contextAtCursor(std::string_view text, std::size_t cursor)
{
    return contextAtCursor(text, cursor, activeTable());
}

}  // namespace help
