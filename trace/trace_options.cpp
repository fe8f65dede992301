// The command line, option by option.
#include "trace_options.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "trace_texts.h"

namespace trace {

namespace {

bool parseNumber(const std::string& text, long& number)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    number = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool parseRange(const std::string& text, InputRange& range)
{
    const std::size_t equals = text.find('=');
    const std::size_t dots = text.find("..", equals == std::string::npos ? 0 : equals);
    if (equals == std::string::npos || dots == std::string::npos)
        return false;
    range.name = trimmed(text.substr(0, equals));
    return !range.name.empty() && parseNumber(trimmed(text.substr(equals + 1, dots - equals - 1)), range.first) &&
           parseNumber(trimmed(text.substr(dots + 2)), range.last) && range.first <= range.last;
}

// The value that follows option at args[index], moving index onto it.
bool takeValue(const std::vector<std::string>& args, std::size_t& index, std::string& value, std::string& error)
{
    if (index + 1 >= args.size()) {
        error = std::string(trace_texts::missingValue) + args[index];
        return false;
    }
    value = args[++index];
    return true;
}

bool looksLikeRanges(const std::string& text)
{
    return text.find('=') != std::string::npos && text.find("..") != std::string::npos;
}

// The mode follows from the options given; each mode needs its own companion option.
bool settleMode(Options& options, std::string& error)
{
    if (!options.otherProgram.empty()) {
        options.mode = Options::Mode::equivalence;
        if (options.ranges.empty() && options.inputsFile.empty()) {
            error = trace_texts::equivalentNeedsInputs;
            return false;
        }
    } else if (!options.ranges.empty()) {
        options.mode = Options::Mode::searchInputs;
        if (!options.expectedOutput) {
            error = trace_texts::searchNeedsOutput;
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseRanges(const std::string& text, std::vector<InputRange>& ranges, std::string& error)
{
    ranges.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        InputRange range;
        if (!parseRange(text.substr(start, comma - start), range)) {
            error = std::string(trace_texts::badRange) + text;
            return false;
        }
        ranges.push_back(range);
        start = comma + 1;
    }
    return true;
}

std::vector<std::string> splitVariables(const std::string& text)
{
    std::vector<std::string> names;
    std::string name;
    int depth = 0;
    for (const char c : text) {
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (c == ',' && depth == 0) {
            names.push_back(trimmed(name));
            name.clear();
        } else {
            name += c;
        }
    }
    names.push_back(trimmed(name));
    std::vector<std::string> kept;
    for (const std::string& each : names)
        if (!each.empty())
            kept.push_back(each);
    return kept;
}

bool parseOptions(const std::vector<std::string>& args, Options& options, std::string& error)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string value;
        long number = 0;
        if (arg == "--peste-subprograme") {
            options.stepOverRoutines = true;
        } else if (arg == "--progres") {
            options.progress = true;
        } else if (arg == "--intrare") {
            if (!takeValue(args, i, value, error))
                return false;
            options.input = value;
        } else if (arg == "--variabile") {
            if (!takeValue(args, i, value, error))
                return false;
            options.variables = splitVariables(value);
        } else if (arg == "--pasi" || arg == "--limita") {
            if (!takeValue(args, i, value, error))
                return false;
            if (!parseNumber(value, number) || number < 1 || number > 1000000) {
                error = std::string(trace_texts::badNumber) + arg + ": " + value;
                return false;
            }
            if (arg == "--pasi")
                options.maxSteps = static_cast<std::size_t>(number);
            else
                options.timeLimitMs = static_cast<int>(number);
        } else if (arg == "--cauta-intrari") {
            if (!takeValue(args, i, value, error) || !parseRanges(value, options.ranges, error))
                return false;
        } else if (arg == "--iesire") {
            if (!takeValue(args, i, value, error))
                return false;
            options.expectedOutput = value;
        } else if (arg == "--echivalent") {
            if (!takeValue(args, i, options.otherProgram, error))
                return false;
        } else if (arg == "--intrari") {
            if (!takeValue(args, i, value, error))
                return false;
            if (looksLikeRanges(value)) {
                if (!parseRanges(value, options.ranges, error))
                    return false;
            } else {
                options.inputsFile = value;
            }
        } else if (arg.rfind("--", 0) == 0 || !options.program.empty()) {
            error = std::string(trace_texts::unknownOption) + arg;
            return false;
        } else {
            options.program = arg;
        }
    }
    if (options.program.empty()) {
        error = trace_texts::usage;
        return false;
    }
    return settleMode(options, error);
}

}  // namespace trace
