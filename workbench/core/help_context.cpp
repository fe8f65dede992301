#include "help_context.h"

#include <algorithm>
#include <cctype>

namespace help {

namespace {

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

ContextChoice wordContext(std::string_view text, const WordSpan& span, const ContextTable& table)
{
    if (span.length > maxWordLength)
        return unknown();
    const auto word = text.substr(span.start, span.length);
    for (const auto& entry : table.words) {
        if (word != entry.word)
            continue;
        const std::size_t twoAfter = span.start + span.length + 1;
        if (entry.followedBy != '\0' && twoAfter < text.size() && text[twoAfter] == entry.followedBy)
            return ContextChoice{true, entry.secondContext};
        return ContextChoice{true, entry.context};
    }
    return unknown();
}

ContextChoice characterContext(std::string_view text, std::size_t cursor, const ContextTable& table)
{
    if (cursor >= text.size())
        return unknown();
    for (const auto& entry : table.characters)
        if (text[cursor] == entry.character)
            return ContextChoice{true, entry.context};
    return unknown();
}

}  // namespace

const ContextTable& fullTable()
{
    static const ContextTable table{
        {
            {"int", 101},      {"char", 102},
            {"float", 103},    {"pentru", 106},
            {"daca", 107},     {"cat", 108},
            {"timp", 108},     {"repeta", 109},
            {"cand", 110},     {"pana", 110, 132, 'l'},  // pana la when an "l" stands two places after it
            {"executa", 111},  {"procedura", 112},
            {"functie", 113},  {"sfarsit", 114},
            {"start", 115},    {"stop", 116},
            {"atunci", 117},   {"altfel", 118},
            {"intoarce", 119}, {"si", 120},
            {"sau", 121},      {"nu", 122},
            {"scrie", 130},    {"citeste", 131},
            {"la", 132},       {"cu", 133},
            {"pasul", 133},
        },
        {
            {'!', 122},
            {'&', 120},
            {'|', 121},
            {'+', 126},
            {'-', 127},
            {'*', 128},
            {'/', 129},
            {'@', 134},
        },
    };
    return table;
}

const ContextTable& reducedTable()
{
    static const ContextTable table{
        {
            {"int", 101},
            {"char", 102},
            {"float", 103},
            {"functie", 104},
            {"procedura", 105},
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
    for (const auto& entry : table.characters)
        contexts.push_back(entry.context);
    std::sort(contexts.begin(), contexts.end());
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
    if (span.length > 0)
        return wordContext(text, span, table);
    return characterContext(text, cursor, table);
}

ContextChoice contextAtCursor(std::string_view text, std::size_t cursor)
{
    return contextAtCursor(text, cursor, activeTable());
}

}  // namespace help
