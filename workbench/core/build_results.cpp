/*
 * Turns the raw outcome of the build steps into counts and the sentences shown for them.
 * Translation is judged from its message text, line by line, against the frames in the
 * translator's own header, so a change of wording there reaches the counting too. Compile and
 * program results start from exit codes and signals, with exitCodeOf reducing a wait status to one
 * number. Nothing is kept between calls.
 */
#include "build_results.h"

#include <sys/wait.h>

#include <array>
#include <cctype>
#include <csignal>
#include <sstream>
#include <string_view>

#include "../../translator/message_frames.h"
#include "texts.h"
#include "whole_file.h"

namespace build {

namespace {

struct Cause {
    int signal;
    const char* text;
};

constexpr std::array<Cause, 12> causes{{
    {SIGFPE, texts::divisionByZeroText},
    {SIGSEGV, texts::badMemoryAccessText},
    {SIGBUS, texts::badMemoryAccessText},
    {SIGINT, texts::causeInterrupt},
    {SIGQUIT, texts::causeQuit},
    {SIGKILL, texts::causeKilled},
    {SIGTERM, texts::causeTerminated},
    {SIGABRT, texts::causeAbort},
    {SIGILL, texts::causeIllegal},
    {SIGPIPE, texts::causePipe},
    {SIGXCPU, texts::causeCpuTime},
    {SIGXFSZ, texts::causeFileSize},
}};

// How the translator begins its messages after the line number, or without one: in a
// numbered frame, or in the frame of a message without a number.
constexpr std::array<std::string_view, 2> errorStarts{msg::kError, msg::kUnnumberedError};
constexpr std::array<std::string_view, 2> warningStarts{msg::kWarning, msg::kUnnumberedWarning};

bool startsWith(std::string_view text, std::string_view start)
{
    // substr shortens the count to what the text has, so a text shorter than start compares
    // unequal and needs no length test.
    return text.substr(0, start.size()) == start;
}

template <std::size_t N>
bool startsWithAny(std::string_view text, const std::array<std::string_view, N>& starts)
{
    for (const auto start : starts)
        if (startsWith(text, start))
            return true;
    return false;
}

// The line without its "Linia N".
std::string_view withoutLineNumber(std::string_view line)
{
    constexpr std::string_view prefix = msg::kLine;
    if (!startsWith(line, prefix))
        return line;
    line.remove_prefix(prefix.size());
    // The number may have any length, even none. What remains starts right after its last digit,
    // which is where the numbered frames are compared.
    while (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    return line;
}

}  // namespace

MessageCounts countMessages(const std::string& text)
{
    MessageCounts counts;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        const std::string_view message = withoutLineNumber(line);
        // A line adds to one count at most, errors being tried first; a line in neither frame adds
        // nothing.
        if (startsWithAny(message, errorStarts))
            ++counts.errors;
        else if (startsWithAny(message, warningStarts))
            ++counts.warnings;
    }
    return counts;
}

MessageCounts countMessageFile(const std::string& path)
{
    return countMessages(files::readWholeFile(path).value_or(""));
}

std::string translationSummary(const MessageCounts& counts, bool stopped)
{
    if (!stopped)
        return texts::translationDoneStart + std::to_string(counts.warnings) + texts::warningsEnd;
    return texts::translationStoppedStart + std::to_string(counts.errors) + texts::errorsMiddle +
           std::to_string(counts.warnings) + texts::warningsEnd;
}

std::string compileSummary(int exitCode)
{
    if (exitCode == 0)
        return texts::compileDoneText;
    return texts::compileFailedStart + std::to_string(exitCode) + texts::compileFailedEnd;
}

std::string signalCause(int signal)
{
    for (const auto& cause : causes)
        if (cause.signal == signal)
            return cause.text;
    // A signal missing from the table is still reported, by its number.
    return texts::causeOtherSignal + std::to_string(signal);
}

std::string programSummary(const ProgramEnd& end)
{
    switch (end.kind) {
    case ProgramEnd::Kind::exited:
        return texts::programEndedText;
    case ProgramEnd::Kind::signalled:
        // The keyboard signal goes before the code: with keyboardSignal SIGINT and code SIGKILL
        // the text names the interrupt, not the kill that followed from it.
        return texts::programStoppedCauseStart + signalCause(end.keyboardSignal ? end.keyboardSignal : end.code);
    case ProgramEnd::Kind::notStarted:
        break;
    }
    return texts::programNotStartedText;
}

int exitCodeOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    // The shell's convention: a program stopped by SIGSEGV, 11 on Linux, gives 139.
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    // A status of -1, which system() returns when it fails, is neither an exit nor a signal on
    // Linux; it becomes 1, so the failure does not read as success.
    return waitStatus == 0 ? 0 : 1;
}

std::string notCompiledText(const std::string& program)
{
    return texts::notCompiledStart + program + texts::notCompiledEnd;
}

}  // namespace build
