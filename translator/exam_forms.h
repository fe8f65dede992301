// The characters and words of the exam notation that both the translator and the
// workbench know: constant data only, so the two programs stay separately linked.
#pragma once

#include <cstddef>
#include <string_view>

#include "language.h"

namespace exam_forms {

// Read as a blank: every Unicode space, and the invisible marks a copy out of a PDF brings.
inline constexpr char32_t kBlanks[] = {
    U' ',   U'\t',  0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005,
    0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x202F, 0x205F, 0x3000, 0xFEFF,
};

// The forms a copy out of a published subject brings, and the plain characters they stand for.
struct PastedForm {
    char32_t form;
    char plain;
};
inline constexpr PastedForm kPastedForms[] = {
    {U'–', '-'},  {U'−', '-'},  {U'×', '*'}, {U'·', '*'}, {U'÷', '/'},
    {U'‘', '\''}, {U'’', '\''}, {U'“', '"'}, {U'”', '"'}, {U'„', '"'},
};

// The signs of the notation and the ASCII pairs typed for them; "←>" is "<->" typed on.
struct TypedSign {
    const char* typed;  // UTF-8
    const char* sign;   // UTF-8
};
inline constexpr TypedSign kTypedSigns[] = {
    {"<-", "←"}, {"!=", "≠"}, {"<=", "≤"}, {">=", "≥"}, {"←>", "↔"},
};

// The letters with diacritics and their plain letters; the cedilla forms are the
// twins of the comma-below forms.
struct Diacritic {
    char32_t letter;
    char plain;
};
inline constexpr Diacritic kDiacritics[] = {
    {U'ă', 'a'}, {U'â', 'a'}, {U'î', 'i'}, {U'ș', 's'}, {U'ş', 's'}, {U'ț', 't'}, {U'ţ', 't'},
    {U'Ă', 'A'}, {U'Â', 'A'}, {U'Î', 'I'}, {U'Ș', 'S'}, {U'Ş', 'S'}, {U'Ț', 'T'}, {U'Ţ', 'T'},
};

// A word of the notation: the classic word it stands for and, when the exam prints it
// otherwise (with diacritics, or as another word), the printed form (UTF-8). A word is
// one of them when each letter is the printed one, its plain letter, or its cedilla twin.
struct NotationWord {
    std::string_view classic;
    std::string_view printed = {};
    constexpr std::string_view Printed() const { return printed.empty() ? classic : printed; }
};

// The keywords, cât timp and până când as their two words.
inline constexpr NotationWord kKeywords[] = {
    {language::KeywordText(KW_CITESTE), "citește"},
    {language::KeywordText(KW_SCRIE)},
    {language::KeywordText(KW_DACA), "dacă"},
    {language::KeywordText(KW_ATUNCI)},
    {language::KeywordText(KW_ALTFEL)},
    {language::TwoWords(KW_CAT_TIMP).first, "cât"},
    {language::TwoWords(KW_CAT_TIMP).second},
    {language::KeywordText(KW_EXECUTA), "execută"},
    {language::KeywordText(KW_PENTRU)},
    {language::KeywordText(KW_REPETA), "repetă"},
    {language::TwoWords(KW_PANA_CAND).first, "până"},
    {language::TwoWords(KW_PANA_CAND).second, "când"},
};
inline constexpr NotationWord kWordOperators[] = {
    {language::OperatorWord(OP_AND), "și"},
    {language::OperatorWord(OP_OR)},
    {language::OperatorWord(OP_NOT), "not"},
    {language::OperatorWord(OP_NOT)},
};

// The two-word keywords of the notation, whose halves stand among its keywords.
inline constexpr Word kTwoWordKeywords[] = {KW_CAT_TIMP, KW_PANA_CAND};

template <std::size_t N>
constexpr bool EachHasItsClassicWord(const NotationWord (&words)[N])
{
    for (const NotationWord& word : words) {
        if (word.classic.empty())
            return false;
    }
    return true;
}
static_assert(EachHasItsClassicWord(kKeywords) && EachHasItsClassicWord(kWordOperators),
              "every word of the notation stands for a word of the language");
inline constexpr char32_t kTwins[][2] = {{U'ș', U'ş'}, {U'ț', U'ţ'}};

// The drawn blocks: ┌ opens a block's first line, │ begins its body lines, └■ closes it.
inline constexpr char32_t kOpenMark = U'┌';
inline constexpr char32_t kBar = U'│';
inline constexpr char32_t kCloseMark = U'└';
inline constexpr char32_t kBoxEnd = U'■';

}  // namespace exam_forms
