// Compiler messages, sanitizer reports and signals on pseudocode lines.
#include "run_errors.h"

#include <cctype>

#include "texts.h"

namespace rundebug {

namespace {

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// substr cuts the length to what is there, so a text shorter than start simply compares unequal.
bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// The number of decimal digits at the start of text.
std::size_t digitsAt(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && std::isdigit(static_cast<unsigned char>(text[count])))
        ++count;
    return count;
}

// For "FILE:N: rest" whose FILE ends in sourceFile (as a whole file name): N, and the rest
// from the colon after N on; 0 otherwise.
std::size_t lineNamedIn(std::string_view line, std::string_view sourceFile, std::string_view& rest)
{
    // The name must begin the line or follow a "/", so that a report about myprog.c is not taken
    // for one about prog.c. The first occurrence in the line decides.
    const std::size_t at = line.find(std::string(sourceFile) + ":");
    if (at == std::string_view::npos || (at > 0 && line[at - 1] != '/'))
        return 0;
    std::string_view after = line.substr(at + sourceFile.size() + 1);
    const std::size_t digits = digitsAt(after);
    // The number needs a colon after it, and nine digits at most keep std::stoul within range.
    if (digits == 0 || digits > 9 || digits >= after.size() || after[digits] != ':')
        return 0;
    const std::size_t number = std::stoul(std::string(after.substr(0, digits)));
    // The colon stays in rest, so the caller can put it straight after the number.
    rest = after.substr(digits);
    return number;
}

// Pairs a phrase sought anywhere in a report with the message shown for it. The first matching row
// wins, so a new phrase that may occur together with another belongs above or below it
// accordingly.
struct FaultWords {
    const char* words;
    const char* text;
};

// Reports of UBSan (after "runtime error: ") and ASan (after "AddressSanitizer: "), by a phrase they hold.
const FaultWords kFaults[] = {
    {"out of bounds", texts::indexOutOfRangeText},
    {"buffer-overflow", texts::indexOutOfRangeText},
    {"insufficient space", texts::indexOutOfRangeText},
    {"division by zero", texts::divisionByZeroText},
    {"FPE", texts::divisionByZeroText},
    {"signed integer overflow", texts::integerOverflowText},
    {"negation of", texts::integerOverflowText},
    {"cannot be represented", texts::integerOverflowText},
    {"outside the range of representable values", texts::integerOverflowText},
    {"shift exponent", texts::integerOverflowText},
    {"left shift", texts::integerOverflowText},
    {"SEGV", texts::badMemoryAccessText},
    {"stack-overflow", texts::badMemoryAccessText},
    {"null pointer", texts::badMemoryAccessText},
    {"misaligned address", texts::badMemoryAccessText},
    {"use-after", texts::badMemoryAccessText},
    {"BUS", texts::badMemoryAccessText},
};

}  // namespace

std::string runErrorMessage(std::size_t line, std::string_view text)
{
    return std::string(texts::lineStart) + std::to_string(line) + texts::runErrorMiddle + std::string(text);
}

std::string sanitizerFaultText(std::string_view text)
{
    // The search heeds case and takes parts of words: "heap-buffer-overflow on address" matches
    // "buffer-overflow" and gives the index message, while "stack-overflow" has its own row.
    for (const FaultWords& fault : kFaults) {
        if (contains(text, fault.words))
            return fault.text;
    }
    return std::string();
}

std::string signalFaultText(std::string_view signalName)
{
    // On Linux x86 an integer division by zero raises SIGFPE, despite the signal's floating-point
    // name.
    if (signalName == "SIGFPE")
        return texts::divisionByZeroText;
    if (signalName == "SIGSEGV" || signalName == "SIGBUS")
        return texts::badMemoryAccessText;
    // A signal without a message of its own is shown by name, followed by the closing parenthesis.
    return std::string(texts::programStoppedStart) + std::string(signalName) + ')';
}

// Output may arrive cut at any byte, so an unfinished line waits in partial_ for the next call. A
// line is scanned when its '\n' comes; a last line without one is not looked at. Past 4096
// characters the rest of a line is dropped, so a program that prints without line ends cannot make
// the buffer grow.
void SanitizerScanner::feed(std::string_view output)
{
    for (const char c : output) {
        if (c == '\n') {
            scanLine(partial_);
            partial_.clear();
        } else if (c != '\r' && partial_.size() < 4096) {
            partial_ += c;
        }
    }
}

void SanitizerScanner::clear()
{
    // The unfinished line goes too; otherwise it would be joined to the first output of the next
    // run.
    partial_.clear();
    faultText_.clear();
    faultLine_ = 0;
}

void SanitizerScanner::scanLine(std::string_view line)
{
    // The first report with a known text is kept, since later ones may be consequences of it. A
    // report that sanitizerFaultText does not know leaves the text empty, and scanning goes on.
    if (!faultText_.empty())
        return;
    static constexpr std::string_view ubsan = ": runtime error: ";
    static constexpr std::string_view asan = "ERROR: AddressSanitizer: ";
    const std::size_t ub = line.find(ubsan);
    if (ub != std::string_view::npos) {
        faultText_ = sanitizerFaultText(line.substr(ub + ubsan.size()));
        // FILE:LINE:COL before the marker
        const std::string_view place = line.substr(0, ub);
        // The place is read from the right, so colons in a path do no harm. In "prog.c:12:5" the
        // last colon is at 9 and the one before it at 6, which leaves "12" between them. A last
        // colon at 0 is excluded because 0 - 1 would wrap.
        const std::size_t lastColon = place.rfind(':');
        const std::size_t lineColon = lastColon == std::string_view::npos || lastColon == 0
                                          ? std::string_view::npos
                                          : place.rfind(':', lastColon - 1);
        if (lineColon != std::string_view::npos) {
            const std::string_view number = place.substr(lineColon + 1, lastColon - lineColon - 1);
            if (!number.empty() && number.size() <= 9 && digitsAt(number) == number.size())
                faultLine_ = std::stoul(std::string(number));
        }
        return;
    }
    const std::size_t as = line.find(asan);
    // An AddressSanitizer headline gives the kind of fault but no source line, so faultLine_ is
    // left alone.
    if (as != std::string_view::npos)
        faultText_ = sanitizerFaultText(line.substr(as + asan.size()));
}

// Keeps the order of the compiler's lines. With prog.c as the source, "prog.c:12:5: error: x"
// becomes "Linia 12:5: error: x", the column staying in the rest.
std::vector<std::string> compilerMessagesOnLines(std::string_view output, std::string_view sourceFile)
{
    std::vector<std::string> messages;
    const std::string context = std::string(sourceFile) + ": ";
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string_view::npos)
            end = output.size();
        const std::string_view line = output.substr(start, end - start);
        // For a last line without '\n' this goes past the size and ends the loop.
        start = end + 1;
        std::string_view rest;
        const std::size_t number = lineNamedIn(line, sourceFile, rest);
        if (number != 0) {
            messages.push_back(std::string(texts::lineStart) + std::to_string(number) + std::string(rest));
        } else if (!line.empty() && !(startsWith(line, context) || contains(line, "/" + context))) {
            // Code excerpts and caret lines name no file and are kept as they are, so they still
            // follow their message; empty lines are dropped.
            messages.emplace_back(line);
        }
    }
    return messages;
}

}  // namespace rundebug
