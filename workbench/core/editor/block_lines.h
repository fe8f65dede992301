// The pseudocode's blocks as the editor sees them, one line at a time: which
// lines open a block and which close one, and the line a closing line belongs
// with. Enter on a closing line gives it the indentation of that line.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace block_lines {

// Whether the line closes a block: it holds only "@", "altfel", "sfarsit" or
// "stop", or begins with "pana cand", or with a "cat timp" that has no
// "executa" after it (the end of a "repeta" loop). A comment may follow.
bool isClosingLine(std::string_view line);

// Line n of the text (from 0), without its line break.
using LineReader = std::function<std::string(std::size_t n)>;

// The line that opened the block a closing line ends, looked for upwards
// from line number `closing` (the closing line's text is `closingText`, the
// lines above are read through lineAt): the "daca" or "altfel" of a "@", the
// "daca" of an "altfel", the "repeta" of its end, the "functie" or
// "procedura" of a "sfarsit", the "start" of the "stop". Blocks between them
// must pair; nullopt when they do not (an unclosed block, a "stop" that ends
// the program early inside one), when a routine or the main program begins
// first, or when the line is no closing line.
std::optional<std::size_t> openingLine(std::string_view closingText, std::size_t closing, const LineReader& lineAt);

// The blanks (spaces and tabs) that begin a line.
std::string_view leadingBlanks(std::string_view line);

}  // namespace block_lines
