// The trace: the debug build stepped line by line, the variables read after each step.
#include "tracer.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "build_kinds.h"
#include "debug_build.h"
#include "debug_builder.h"
#include "debug_engine.h"
#include "private_folder.h"
#include "text_lines.h"
#include "trace_texts.h"
#include "whole_file.h"

namespace trace {

namespace {

namespace fs = std::filesystem;
using rundebug::DebugEngine;
using rundebug::DebugEvent;

// How long one step may take before the program counts as not answering; generous, since
// the debug build runs with the sanitizers on machines that may be loaded.
constexpr auto kStepPatience = std::chrono::seconds(20);
constexpr std::size_t kStatementWidth = 32;

// The file's text; empty when there is none.
std::string textOf(const fs::path& name)
{
    return files::readWholeFile(name.string()).value_or("");
}

bool isWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The C text of each source line, from the #line directives of the debug C file.
std::map<std::size_t, std::string> cTextByLine(const std::string& debugC)
{
    std::map<std::size_t, std::string> texts;
    std::size_t owner = 0;
    for (const std::string& line : textlines::linesOf(debugC)) {
        if (line.rfind("#line ", 0) == 0) {
            owner = std::strtoul(line.c_str() + 6, nullptr, 10);
            continue;
        }
        if (owner != 0)
            texts[owner] += line + "\n";
    }
    return texts;
}

// The name an expression's value belongs to: "v" for "v[0..4]", "a" for "a".
std::string baseName(const std::string& expression)
{
    std::size_t end = 0;
    while (end < expression.size() && isWordChar(expression[end]))
        ++end;
    return expression.substr(0, end);
}

bool isWholeVariable(const std::string& expression)
{
    return !expression.empty() && baseName(expression) == expression;
}

// gdb shows a char as 97 'a'; the table shows 'a'.
std::string shownValue(const std::string& value)
{
    const std::size_t quote = value.find(" '");
    if (quote != std::string::npos && value.back() == '\'' && quote > 0 &&
        value.find_first_not_of("-0123456789") == quote)
        return value.substr(quote + 1);
    return value;
}

// The address in gdb's answer for $sp: "(void *) 0x7fffffffe3a0".
unsigned long long stackAddress(const std::string& value)
{
    const std::size_t hex = value.find("0x");
    return hex == std::string::npos ? 0 : std::strtoull(value.c_str() + hex, nullptr, 16);
}

// The program's output up to the first report of a run-time check: the report itself is
// the trace's last line, in Romanian.
std::string withoutCheckReports(const std::string& output)
{
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end + 1;
        const std::string line = output.substr(start, end - start);
        if (line.find("runtime error:") != std::string::npos || line.rfind("==", 0) == 0)
            return output.substr(0, start);
        start = end;
    }
    return output;
}

// A trace in progress: the engine, the table and what is known of each variable.
class Trace {
public:
    Trace(const TraceRequest& request, std::vector<std::string> variables, std::map<std::size_t, std::string> cText,
          std::vector<std::string> sourceLines)
        : request_(request),
          table_(variables),
          variables_(std::move(variables)),
          cText_(std::move(cText)),
          sourceLines_(std::move(sourceLines)),
          raw_(variables_.size()),
          known_(variables_.size(), false)
    {
        for (std::size_t i = 0; i < variables_.size(); ++i)
            known_[i] = !isWholeVariable(variables_[i]);  // an array's elements are shown as they are
    }

    TraceResult run(const DebugEngine::Options& options)
    {
        TraceResult result;
        std::string error;
        if (!engine_.start(options, 0, {}, error)) {
            result.messages.push_back(error);
            return finish(result, TraceResult::End::failed);
        }
        DebugEvent event = waitForStop();
        if (event.kind == DebugEvent::Kind::stopped)
            readBaseline();
        while (event.kind == DebugEvent::Kind::stopped) {
            if (table_.rowCount() == request_.maxSteps)
                return finish(result, TraceResult::End::capReached);
            const std::size_t line = event.line;
            printed_.clear();
            if (request_.stepOverRoutines)
                engine_.stepOver();
            else
                engine_.stepInto();
            event = waitForStop();
            if (event.kind == DebugEvent::Kind::stopped)
                readVariables();
            if (event.kind != DebugEvent::Kind::failed)
                addRow(line);
        }
        if (event.kind == DebugEvent::Kind::ended)
            return finish(result, TraceResult::End::ended);
        result.messages.push_back(event.text);
        return finish(result,
                      event.kind == DebugEvent::Kind::fault ? TraceResult::End::fault : TraceResult::End::failed);
    }

private:
    TraceResult& finish(TraceResult& result, TraceResult::End end)
    {
        engine_.end();
        result.end = end;
        result.table = table_;
        return result;
    }

    // Services the engine until the program stops, ends or fails; its output is kept.
    DebugEvent waitForStop()
    {
        const auto deadline = std::chrono::steady_clock::now() + kStepPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const DebugEvent& event : service()) {
                if (event.kind == DebugEvent::Kind::stopped || event.kind == DebugEvent::Kind::ended ||
                    event.kind == DebugEvent::Kind::fault || event.kind == DebugEvent::Kind::failed)
                    return event;
            }
        }
        DebugEvent silent;
        silent.kind = DebugEvent::Kind::failed;
        silent.text = trace_texts::programSilent;
        return silent;
    }

    // The engine's events of one call, with the program's output taken off them.
    std::vector<DebugEvent> service()
    {
        std::vector<DebugEvent> events = engine_.service(50);
        std::vector<DebugEvent> kept;
        for (DebugEvent& event : events) {
            if (event.kind == DebugEvent::Kind::output)
                printed_ += event.text;
            else
                kept.push_back(std::move(event));
        }
        return kept;
    }

    // Asks for every variable's value, and for the stack pointer, at once, then waits for the
    // answers. A variable that cannot be read here (a local of another routine) keeps what it
    // showed.
    void readVariables()
    {
        std::map<long, std::size_t> pending;
        for (std::size_t i = 0; i < variables_.size(); ++i)
            pending[engine_.evaluate(variables_[i])] = i;
        const long stackQuestion = engine_.evaluate("$sp");
        bool stackAnswered = false;
        const auto deadline = std::chrono::steady_clock::now() + kStepPatience;
        while ((!pending.empty() || !stackAnswered) && std::chrono::steady_clock::now() < deadline) {
            for (const DebugEvent& event : service()) {
                if (event.kind != DebugEvent::Kind::value)
                    continue;
                if (event.id == stackQuestion) {
                    previousStack_ = stack_;
                    stack_ = event.ok ? stackAddress(event.text) : 0;
                    stackAnswered = true;
                }
                const auto answer = pending.find(event.id);
                if (answer == pending.end())
                    continue;
                if (event.ok)
                    update(answer->second, shownValue(event.text));
                pending.erase(answer);
            }
        }
    }

    // The step went into a routine called from its line: the stack grew. The line's own
    // assignments happen later, when the routine has returned to it.
    bool enteredRoutine() const { return stack_ != 0 && previousStack_ != 0 && stack_ < previousStack_; }

    // What the columns hold before the first step: arrays their elements, the rest "?".
    void readBaseline()
    {
        readVariables();
        for (std::size_t i = 0; i < variables_.size(); ++i)
            shown_[variables_[i]] = known_[i] && !raw_[i].empty() ? raw_[i] : trace_texts::unknownValue;
    }

    void update(std::size_t index, const std::string& value)
    {
        if (!raw_[index].empty() && raw_[index] != value)
            known_[index] = true;
        raw_[index] = value;
    }

    void addRow(std::size_t line)
    {
        TraceRow row;
        row.line = line;
        row.statement = line >= 1 && line <= sourceLines_.size()
                            ? statementCell(sourceLines_[line - 1], kStatementWidth)
                            : std::string();
        const auto cText = cText_.find(line);
        const bool lineFinished = !enteredRoutine();
        for (std::size_t i = 0; i < variables_.size(); ++i) {
            if (lineFinished && cText != cText_.end() && lineAssigns(cText->second, baseName(variables_[i])))
                known_[i] = true;
            const std::string value = known_[i] && !raw_[i].empty() ? raw_[i] : trace_texts::unknownValue;
            row.changed.push_back(value != shown_[variables_[i]] && value != trace_texts::unknownValue);
            shown_[variables_[i]] = value;
            row.values.push_back(value);
        }
        row.printed = printedCell(withoutCheckReports(printed_));
        table_.addRow(std::move(row));
        if (request_.onRow)
            request_.onRow(table_.rowCount());
    }

    const TraceRequest& request_;
    DebugEngine engine_;
    TraceTable table_;
    std::vector<std::string> variables_;
    std::map<std::size_t, std::string> cText_;
    std::vector<std::string> sourceLines_;
    std::vector<std::string> raw_;              // each variable's value as last read
    std::vector<bool> known_;                   // the variable has been given a value
    std::map<std::string, std::string> shown_;  // what the previous row showed
    std::string printed_;                       // the program's output during the current step
    unsigned long long stack_ = 0;              // the stack pointer at this stop, and at the one before
    unsigned long long previousStack_ = 0;
};

// A private folder for the program's input, removed with it.
class InputFolder {
public:
    explicit InputFolder(const std::string& input)
    {
        if (!folder_.path().empty())
            std::ofstream(file(), std::ios::binary) << input;
    }

    std::string file() const { return folder_.path().empty() ? std::string() : folder_.path() + "/intrare.txt"; }

private:
    const files::PrivateFolder folder_{"urmarire"};
};

}  // namespace

std::vector<std::string> mainScalars(const std::string& variableListText)
{
    std::vector<std::string> names;
    for (const std::string& line : textlines::linesOf(variableListText)) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        fields.resize(5);
        const bool ofMain = fields[0].empty() || fields[0] == "main";
        if (ofMain && fields[1] != "parametru" && fields[4].empty() && !fields[2].empty())
            names.push_back(fields[2]);
    }
    return names;
}

bool lineAssigns(const std::string& cText, const std::string& name)
{
    if (name.empty())
        return false;
    bool inString = false;
    for (std::size_t i = 0; i < cText.size(); ++i) {
        const char c = cText[i];
        if (c == '"' && (i == 0 || cText[i - 1] != '\\'))
            inString = !inString;
        const bool startsWord = !inString && cText.compare(i, name.size(), name) == 0 &&
                                (i == 0 || !isWordChar(cText[i - 1])) &&
                                (i + name.size() == cText.size() || !isWordChar(cText[i + name.size()]));
        if (!startsWord)
            continue;
        if (i > 0 && (cText[i - 1] == '&' ||
                      (i > 1 && (cText.compare(i - 2, 2, "++") == 0 || cText.compare(i - 2, 2, "--") == 0))))
            return true;
        std::size_t after = i + name.size();
        while (after < cText.size() && cText[after] == '[') {  // an element of an array
            int depth = 0;
            do {
                depth += cText[after] == '[' ? 1 : cText[after] == ']' ? -1 : 0;
                ++after;
            } while (after < cText.size() && depth > 0);
        }
        while (after < cText.size() && cText[after] == ' ')
            ++after;
        const std::string rest = cText.substr(after, 2);
        if ((rest.size() >= 1 && rest[0] == '=' && rest != "==") || rest == "++" || rest == "--" ||
            (rest.size() == 2 && rest[1] == '=' && std::string("+-*/%").find(rest[0]) != std::string::npos))
            return true;
        i = after > i ? after - 1 : i;
    }
    return false;
}

TraceResult traceProgram(const TraceRequest& request)
{
    TraceResult result;
    rundebug::DebugBuilder builder;
    const rundebug::DebugBuilder::Result built = builder.build(request.translator, request.source);
    if (!built.ok) {
        result.end = TraceResult::End::buildFailed;
        result.messages = built.messages;
        return result;
    }
    const fs::path source = fs::absolute(request.source);
    const fs::path folder = source.parent_path();
    const std::string stem = build::stemOf(source.filename().string());
    const std::vector<std::string> variables =
        request.variables.empty() ? mainScalars(textOf(folder / (stem + ".var"))) : request.variables;
    const InputFolder input(request.input);

    DebugEngine::Options options;
    options.gdb = request.gdb;
    options.program = built.program;
    options.sourceFile = source.filename().string();
    options.folder = folder.string();
    options.inputFile = input.file();
    Trace trace(request, variables, cTextByLine(textOf(folder / rundebug::debugSourceOf(stem))),
                textlines::linesOf(textOf(source)));
    return trace.run(options);
}

}  // namespace trace
