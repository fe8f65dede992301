// The characters of the exam notation that both the translator and the
// workbench know: constant data only, so the two programs stay separately linked.
#pragma once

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

// The keywords as the exam prints them (cât timp and până când as their two words), and
// the word operators (UTF-8). A word is one of them when each letter is the printed one,
// its plain letter, or its cedilla twin.
inline constexpr const char* kKeywords[] = {
    "citește", "scrie", "dacă", "atunci", "altfel", "cât", "timp", "execută", "pentru", "repetă", "până", "când",
};
inline constexpr const char* kWordOperators[] = {"și", "sau", "not", "nu"};
inline constexpr char32_t kTwins[][2] = {{U'ș', U'ş'}, {U'ț', U'ţ'}};

// The drawn blocks: ┌ opens a block's first line, │ begins its body lines, └■ closes it.
inline constexpr char32_t kOpenMark = U'┌';
inline constexpr char32_t kBar = U'│';
inline constexpr char32_t kCloseMark = U'└';
inline constexpr char32_t kBoxEnd = U'■';

}  // namespace exam_forms
