// Editing help for the exam notation (.alg windows), without a screen: the
// signs typed as ASCII pairs, the forms a copy out of a published subject
// brings, and the drawn block around a run of lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace exam_text {

// One UTF-8 character at pos (below the text's size): its code point and its length;
// a byte that begins no character is one byte long, U+FFFD.
struct Character {
    char32_t code = 0;
    std::size_t size = 1;
};
Character characterAt(std::string_view text, std::size_t pos);

// The plain letter of an ASCII letter or of a letter with a diacritic; 0 for any other character.
char plainLetter(char32_t c);

// True when word is written as the printed keyword: each letter the printed one, its
// plain letter, or its cedilla twin.
bool isPrintedWord(std::string_view word, std::string_view printed);

// True for names ending in ".alg", in any letter case.
bool isExamName(const std::string& name);

// What typing a character does when the signs are on: the bytes before the cursor
// to take away and the sign that replaces them with the typed character.
struct TypedSign {
    std::size_t removed = 0;
    std::string sign;
};
// The sign for the typed character after lineBefore (the cursor's line up to it):
// "<" then "-" gives "←", "!=" "≠", "<=" "≤", ">=" "≥", "←" then ">" "↔"; none
// inside a string or for any other pair.
std::optional<TypedSign> typedSign(std::string_view lineBefore, std::string_view typed);

// The text with the pasted forms in their plain ones: typographic quotes as ' and ",
// dashes and the minus sign as -, × and · as *, ÷ as /, every Unicode space as a blank.
std::string cleanPasted(std::string_view text);

// The lines (each with its break, the last one perhaps without) inside a drawn
// block: ┌ before the first line's text, │ before the others', a last line └■
// after them; a last line that closes a repeat loop (până când, cât timp after
// repetă or execută) takes └ instead. The marks stand after the first line's
// indentation; lineEnd ends the added line.
std::string drawBlock(std::string_view lines, std::string_view lineEnd);

}  // namespace exam_text
