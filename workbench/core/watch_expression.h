// The expressions a student watches or evaluates, written in the pseudocode's
// words, turned into expressions gdb evaluates in C.
#pragma once

#include <string>
#include <string_view>

namespace rundebug {

// The expression with the word operators (egal, diferit, si, sau, nu) as C's (==, !=, &&, ||, !)
// and a range of elements v[a..b] as gdb's v[a]@(b-a+1). Text inside quotes is left as it is.
std::string toGdbExpression(std::string_view expression);

// A value as gdb prints it on one line of at most maxLength characters, cut with "...".
std::string shortValue(std::string_view value, std::size_t maxLength);

}  // namespace rundebug
