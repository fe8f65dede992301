// The debug version of a pseudocode program: the files it is made of, the
// compiler command that builds it with the run-time checks, and how the program
// is run so that a check stops it under the debugger.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rundebug {

// The environment variable under which the translator also writes the line map and the variable list.
constexpr const char* lineMapVariable = "MIRTAL_LINII";

// STEM.dbg.c, written by the translator with the line map; STEM.dbg, the program built from it.
std::string debugSourceOf(const std::string& stem);
std::string debugProgramOf(const std::string& stem);

// The text of the header given to the compiler with -include: the program's output is not
// buffered, so that a text written without a line end shows at once.
const char* unbufferedHeaderText();

// gcc's arguments (gcc first) that build program from debugSource with debug information,
// the sanitizers and header included first; messages name pseudocode lines without columns.
// Every local variable starts filled with the bytes 0xFE (see withUnassignedMarked).
std::vector<std::string> debugCompileArguments(const std::string& debugSource, const std::string& program,
                                               const std::string& header);

// The pseudocode lines whose C lines in a line-mapped C text (STEM.dbg.c) only declare
// variables. They have code in the debug build (the filling of their variables) but are not
// statements: the debugger does not stop on them.
std::set<std::size_t> declarationLines(std::string_view mappedC);

// The environment settings under which a sanitizer's report ends the program with SIGABRT,
// which the debugger sees as a stop with the faulty line on the stack.
std::vector<std::pair<std::string, std::string>> sanitizerEnvironment();

// True when program is missing or older than source.
bool debugBuildIsStale(const std::string& program, const std::string& source);

}  // namespace rundebug
