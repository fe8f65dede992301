#include "c_names.h"

#include <algorithm>
#include <iterator>

namespace {

// C's keywords, up to C23 and with GNU's asm, in byte order (C's reserved forms
// such as _Bool are recognised by their form).
constexpr std::string_view kKeywords[] = {
    "alignas", "alignof",       "asm",           "auto",     "bool",     "break",        "case",   "char",
    "const",   "constexpr",     "continue",      "default",  "do",       "double",       "else",   "enum",
    "extern",  "false",         "float",         "for",      "goto",     "if",           "inline", "int",
    "long",    "main",          "nullptr",       "register", "restrict", "return",       "short",  "signed",
    "sizeof",  "static",        "static_assert", "struct",   "switch",   "thread_local", "true",   "typedef",
    "typeof",  "typeof_unqual", "union",         "unsigned", "void",     "volatile",     "while",
};

// The names of <stdio.h> and <math.h>, read from the compiler's own headers when the
// translator is built, in byte order.
constexpr std::string_view kHeaderNames[] = {
#include "header_names.inc"
};

constexpr bool InByteOrder(const std::string_view* first, const std::string_view* last)
{
    for (const std::string_view* name = first; name + 1 < last; ++name) {
        if (!(name[0] < name[1]))
            return false;
    }
    return true;
}
static_assert(InByteOrder(std::begin(kKeywords), std::end(kKeywords)), "the keywords are searched by halving");
static_assert(InByteOrder(std::begin(kHeaderNames), std::end(kHeaderNames)),
              "the header names are searched by halving");

bool Contains(const std::string_view* first, const std::string_view* last, std::string_view name)
{
    const std::string_view* found = std::lower_bound(first, last, name);
    return found != last && *found == name;
}

bool IsReserved(std::string_view name)
{
    return name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z'));
}

}  // namespace

bool IsCWord(std::string_view name)
{
    return IsReserved(name) || IsTakenCWord(name);
}

bool IsTakenCWord(std::string_view name)
{
    return Contains(std::begin(kKeywords), std::end(kKeywords), name) ||
           Contains(std::begin(kHeaderNames), std::end(kHeaderNames), name);
}
