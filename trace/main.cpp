// urmarire: the trace table of a pseudocode program, and the exam's questions
// about which inputs give an output and whether two programs are equivalent.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "build_kinds.h"
#include "debug_engine.h"
#include "input_search.h"
#include "trace_options.h"
#include "trace_table.h"
#include "trace_texts.h"
#include "tracer.h"
#include "whole_file.h"

namespace {

namespace fs = std::filesystem;

// Exit statuses.
constexpr int kEnded = 0;         // the program ended (a search or a comparison answered)
constexpr int kCapReached = 1;    // the row cap was reached
constexpr int kDiffer = 1;        // the two programs answer differently
constexpr int kCannotRun = 2;     // a wrong command line, no gdb, a file that cannot be written
constexpr int kBuildFailed = 3;   // the translation or the compilation failed
constexpr int kRunTimeError = 4;  // the program stopped on a run-time error

constexpr std::size_t kMostInputs = 100000;

std::string standardInput()
{
    return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

int reportBuildFailure(const std::vector<std::string>& messages)
{
    std::cout << trace_texts::buildFailed << '\n';
    for (const std::string& message : messages)
        std::cout << message << '\n';
    return kBuildFailed;
}

std::string ownTranslator()
{
    return build::findTranslator(build::ownExecutable());
}

// The table on standard output and in PROG.urm beside the program.
int traceTable(const trace::Options& options)
{
    trace::TraceRequest request;
    request.gdb = rundebug::findGdb();
    if (request.gdb.empty()) {
        std::cout << trace_texts::gdbMissing << '\n';
        return kCannotRun;
    }
    request.source = options.program;
    request.translator = ownTranslator();
    request.input = options.input ? *options.input : standardInput();
    if (!request.input.empty() && request.input.back() != '\n')
        request.input += '\n';
    request.variables = options.variables;
    request.maxSteps = options.maxSteps;
    request.stepOverRoutines = options.stepOverRoutines;
    if (options.progress)
        request.onRow = [](std::size_t rows) { std::cerr << rows << std::endl; };

    const trace::TraceResult result = trace::traceProgram(request);
    if (result.end == trace::TraceResult::End::buildFailed)
        return reportBuildFailure(result.messages);
    if (result.end == trace::TraceResult::End::failed) {
        for (const std::string& message : result.messages)
            std::cout << message << '\n';
        return kCannotRun;
    }
    std::string text = result.table.text();
    int status = kEnded;
    if (result.end == trace::TraceResult::End::capReached) {
        text += trace_texts::capReachedStart + std::to_string(options.maxSteps) + trace_texts::capReachedEnd + "\n";
        status = kCapReached;
    } else if (result.end == trace::TraceResult::End::fault) {
        for (const std::string& message : result.messages)
            text += message + "\n";
        status = kRunTimeError;
    } else {
        text += std::string(trace_texts::programEnded) + "\n";
    }
    std::cout << text;
    const fs::path source = fs::absolute(options.program);
    const fs::path tableFile = source.parent_path() / (build::stemOf(source.filename().string()) + ".urm");
    std::ofstream out(tableFile, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cout << trace_texts::cannotWrite << tableFile.string() << '\n';
        return kCannotRun;
    }
    return status;
}

bool inputsOf(const trace::Options& options, std::vector<trace::TrialInput>& inputs)
{
    if (!options.ranges.empty()) {
        if (trace::inputsOfRanges(options.ranges, kMostInputs, inputs))
            return true;
        std::cout << trace_texts::tooManyInputs << '\n';
        return false;
    }
    const std::optional<std::string> text = files::readWholeFile(options.inputsFile);
    if (!text) {
        std::cout << trace_texts::cannotReadInputs << options.inputsFile << '\n';
        return false;
    }
    inputs = trace::inputsOfLines(*text);
    return true;
}

// Exam item (b): the inputs whose output is the one asked for.
int searchInputs(const trace::Options& options)
{
    std::vector<trace::TrialInput> inputs;
    if (!inputsOf(options, inputs))
        return kCannotRun;
    trace::PlainProgram program;
    std::vector<std::string> messages;
    if (!program.build(ownTranslator(), options.program, messages))
        return reportBuildFailure(messages);
    std::size_t matches = 0;
    std::vector<std::string> endless;
    for (const trace::TrialInput& input : inputs) {
        const trace::RunOutcome outcome = program.run(input.text, options.timeLimitMs);
        if (!outcome.finished) {
            endless.push_back(input.label);
        } else if (trace::sameOutput(outcome.output, *options.expectedOutput)) {
            std::cout << input.label << '\n';
            ++matches;
        }
    }
    std::cout << trace_texts::matchesStart << matches << ".\n";
    for (const std::string& label : endless)
        std::cout << label << trace_texts::noEndStart << options.timeLimitMs << trace_texts::noEndEnd << '\n';
    return kEnded;
}

std::string outcomeText(const trace::RunOutcome& outcome)
{
    if (!outcome.finished)
        return trace_texts::noEnd;
    const std::string shown = trace::printedCell(outcome.output);
    return shown.empty() ? trace_texts::noOutput : shown;
}

// Exam item (d): the first input on which the two programs answer differently.
int comparePrograms(const trace::Options& options)
{
    std::vector<trace::TrialInput> inputs;
    if (!inputsOf(options, inputs))
        return kCannotRun;
    trace::PlainProgram first, second;
    std::vector<std::string> messages;
    if (!first.build(ownTranslator(), options.program, messages) ||
        !second.build(ownTranslator(), options.otherProgram, messages))
        return reportBuildFailure(messages);
    for (const trace::TrialInput& input : inputs) {
        const trace::RunOutcome a = first.run(input.text, options.timeLimitMs);
        const trace::RunOutcome b = second.run(input.text, options.timeLimitMs);
        const bool same = a.finished == b.finished && (!a.finished || trace::sameOutput(a.output, b.output));
        if (!same) {
            std::cout << trace_texts::differStart << input.label << ":\n"
                      << "  " << fs::path(options.program).filename().string() << ": " << outcomeText(a) << '\n'
                      << "  " << fs::path(options.otherProgram).filename().string() << ": " << outcomeText(b) << '\n';
            return kDiffer;
        }
    }
    std::cout << trace_texts::equivalentStart << inputs.size() << trace_texts::equivalentEnd << '\n';
    return kEnded;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << trace_texts::usage;
        return kEnded;
    }
    trace::Options options;
    std::string error;
    if (!trace::parseOptions(args, options, error)) {
        std::cout << error << (error.back() == '\n' ? "" : "\n");
        return kCannotRun;
    }
    switch (options.mode) {
    case trace::Options::Mode::searchInputs:
        return searchInputs(options);
    case trace::Options::Mode::equivalence:
        return comparePrograms(options);
    case trace::Options::Mode::table:
        break;
    }
    return traceTable(options);
}
