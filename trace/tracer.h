// Tracing a pseudocode program line by line under the debugger, for the trace
// table: the debug build is stepped and the variables are read after each step.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "trace_table.h"

namespace trace {

struct TraceRequest {
    std::string source;                  // PROG.psc
    std::string translator;              // mirtal
    std::string gdb;                     // gdb's full path
    std::string input;                   // what the program reads
    std::vector<std::string> variables;  // empty: every scalar of the main program
    std::size_t maxSteps = 500;
    bool stepOverRoutines = false;
    std::function<void(std::size_t)> onRow;  // told the count of rows after each row, when set
};

struct TraceResult {
    enum class End { ended, capReached, fault, buildFailed, failed };
    End end = End::failed;
    TraceTable table{{}};
    std::vector<std::string> messages;  // the build's messages, or why the trace stopped
};

TraceResult traceProgram(const TraceRequest& request);

// The scalars of the main program in the variable list the translator writes beside the
// debug C file (routine, kind, name, type, dimensions on each line, tab-separated).
std::vector<std::string> mainScalars(const std::string& variableListText);

// The C names a line's statements give a value to, read from its text in the debug C
// file: the target of an assignment, the variables read by scanf, a loop counter.
bool lineAssigns(const std::string& cText, const std::string& name);

}  // namespace trace
