// From a line of the translator's message file to the source line it names:
// which lines name one ("Linia N..."), and which pseudocode file a message
// file belongs to (the same stem, its ending in any case, as the build
// commands compare them).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace msglink {

// N for a line that begins with "Linia " and the digits of N (N from 1), else 0.
// A number too large for the counter gives its largest value.
std::size_t messageLineNumber(std::string_view line);

// For a row of a trace table ("  12 |    10 | ..."), the source line in its second column, else 0.
std::size_t traceRowLineNumber(std::string_view line);

// True for the trace table urmarire writes beside a program (PROG.urm, the ending in any case).
bool isTraceTable(const std::string& name);

// True when sourceName is a pseudocode file of the same stem as messageName
// (a message file, or a trace table).
bool isSourceOf(const std::string& sourceName, const std::string& messageName);

// The pseudocode file on disk that messageName (a message file or a trace table) belongs to:
// the stem with ".psc", ".PSC" or that ending in another case, else the same with ".alg";
// empty when there is none.
std::string sourceFileOf(const std::string& messageName);

}  // namespace msglink
