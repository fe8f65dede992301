// The exam notation (.alg files): the pseudocode of the national exam, with
// diacritics, arrows and drawn blocks. It is read into the classic language,
// which the statement compilers translate as they translate a .psc file; every
// classic line remembers the notation line it comes from, for the messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace exam {

// What the reading of a notation text gives.
struct Conversion {
    std::string text;                  // the program in the classic language, CR LF lines
    std::vector<std::uint32_t> lines;  // per classic line (from 0), its notation line (from 1)
    std::string error;                 // the first fault of the notation; empty when there is none
    std::uint32_t errorLine = 0;       // the notation line of that fault
};

// Reads the whole notation text.
Conversion Convert(std::string_view source);

// True for a file name that ends in ".alg", in any case.
bool IsExamSource(std::string_view name);

// The word that stands for the integer part [x] in the classic text; a name of the
// notation written so is renamed, so the word means nothing else there.
constexpr const char* kFloorWord = "intreg";

}  // namespace exam
