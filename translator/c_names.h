// Names that the C file cannot use as the program spells them.
#pragma once

#include <string_view>

// True for C's keywords, main, the names that <stdio.h> and <math.h> declare or
// define (y1, exp, round, printf, EOF, NAN), the compiler's predefined macros
// (linux, unix), and the names C reserves for its implementation (two leading
// underscores, or an underscore and a capital).
bool IsCWord(std::string_view name);
// IsCWord without the reserved forms: the words that C or the headers actually take.
bool IsTakenCWord(std::string_view name);
