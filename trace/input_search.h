// The exam's questions about a program's inputs, answered by running it: which
// inputs give a stated output, and whether two programs answer alike. The plain
// build runs, without the debugger, each run under a time limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "private_folder.h"
#include "trace_options.h"

namespace trace {

// One input tried: its label ("n=12", or the line of an inputs file) and the text read.
struct TrialInput {
    std::string label;
    std::string text;
};

// Every combination of the ranges, the first range varying slowest; false when there are
// more than limit of them.
bool inputsOfRanges(const std::vector<InputRange>& ranges, std::size_t limit, std::vector<TrialInput>& inputs);
// The non-empty lines of an inputs file, each an input.
std::vector<TrialInput> inputsOfLines(const std::string& text);

struct RunOutcome {
    bool finished = false;  // false: killed at the time limit
    std::string output;
};

// A program translated and compiled plainly into a private folder.
class PlainProgram {
public:
    PlainProgram() = default;
    PlainProgram(const PlainProgram&) = delete;
    PlainProgram& operator=(const PlainProgram&) = delete;

    // Translates source with translator and compiles it with gcc; false with the messages
    // (the translator's, or the compiler's) when that fails.
    bool build(const std::string& translator, const std::string& source, std::vector<std::string>& messages);
    // Runs the program on input, killing it after timeLimitMs.
    RunOutcome run(const std::string& input, int timeLimitMs) const;

private:
    std::optional<files::PrivateFolder> folder_;  // made by build
    std::string program_;
};

// Program output compared as the exam reads it: line by line, trailing blanks and the
// last line ends left out.
bool sameOutput(const std::string& a, const std::string& b);

}  // namespace trace
