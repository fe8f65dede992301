// The trace-table program's command line: what to trace or search, and how.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace trace {

// One integer read by the program, tried over first..last.
struct InputRange {
    std::string name;
    long first = 0;
    long last = 0;
};

struct Options {
    enum class Mode { table, searchInputs, equivalence };
    Mode mode = Mode::table;
    std::string program;                        // PROG.psc
    std::optional<std::string> input;           // --intrare; without it the input is read from standard input
    std::vector<std::string> variables;         // --variabile; empty: every scalar of the main program
    std::size_t maxSteps = 500;                 // --pasi
    bool stepOverRoutines = false;              // --peste-subprograme
    bool progress = false;                      // --progres: the count of rows on standard error
    std::vector<InputRange> ranges;             // --cauta-intrari, or --intrari given as ranges
    std::optional<std::string> expectedOutput;  // --iesire
    std::string otherProgram;                   // --echivalent
    std::string inputsFile;                     // --intrari given as a file, one input a line
    int timeLimitMs = 1000;                     // --limita, for each run of a search or a comparison
};

// Reads the arguments that follow the program's own name. False, with error in the user's
// words, when they are not a valid command line.
bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

// "n=1..50" or "a=1..9,b=0..9"; false with error when the text is not such a list.
bool parseRanges(const std::string& text, std::vector<InputRange>& ranges, std::string& error);

// The names of a --variabile list, split at the commas outside brackets.
std::vector<std::string> splitVariables(const std::string& text);

}  // namespace trace
