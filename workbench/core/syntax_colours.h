// The colouring rules of the editor, without a screen: which language a file
// holds and which pieces of a line are keywords, strings, numbers, comments.
// A pseudocode line colours on its own (all its constructs end with the line);
// a C line also needs to know whether it begins inside a block comment.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace syntax {

enum class Language { none, pseudocode, exam, c };

enum class Role {
    text,
    keyword,
    wordOperator,  // si, sau, nu, egal, diferit
    function,      // radical, sinus, cosinus
    string,
    character,
    number,
    comment,
    preprocessor,
};

// A run of bytes of one line, from start (0 = the line's first byte).
struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
    Role role = Role::text;

    bool operator==(const Span& other) const
    {
        return start == other.start && length == other.length && role == other.role;
    }
};

// Pseudocode for names ending in ".psc", the exam notation for ".alg", C for ".c" (any case); else none.
Language languageOf(const std::string& fileName);

// What a line hands to the next one: whether a C block comment is still open.
struct LineState {
    bool inBlockComment = false;
};

// The coloured runs of one line (no line break in it), in order; bytes not
// covered are plain text. start is the state the line begins in; the state it
// ends in is returned through end when given. Runs that end at or before
// keepFrom are scanned but not kept (the part of a long line left of the view).
std::vector<Span> colourLine(Language language, std::string_view line, LineState start = {}, LineState* end = nullptr,
                             std::size_t keepFrom = 0);

// The role of the byte at pos in a list of spans (text when none covers it);
// from is where the search starts and is moved on, so that walking a line
// left to right costs one pass.
Role roleAt(const std::vector<Span>& spans, std::size_t pos, std::size_t& from);

}  // namespace syntax
