// The expressions a student watches or evaluates, written in the pseudocode's
// words, turned into expressions gdb evaluates in C.
#pragma once

#include <string>
#include <string_view>

namespace rundebug {

// The expression with the word operators (egal, diferit, si, sau, nu) as C's (==, !=, &&, ||, !)
// and a range of elements v[a..b] as gdb's v[a]@(b-a+1). Text inside quotes is left as it is.
std::string toGdbExpression(std::string_view expression);

// A value as gdb prints it with each part that was never assigned shown as unassigned ("?").
// The debug build fills every local variable with the byte 0xFE before its routine runs, so a
// number or character that still holds that filling (-16843010, -1.69473953e+38, -2 '\376')
// was never given a value; the one honest doubt is a program that computes exactly that number.
std::string withUnassignedMarked(std::string_view value, std::string_view unassigned);

// A value as gdb prints it on one line of at most maxLength characters, cut with "...".
std::string shortValue(std::string_view value, std::size_t maxLength);

}  // namespace rundebug
