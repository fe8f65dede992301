// What the compiler, the sanitizers and the signals say about a student's
// program, put on pseudocode lines and in the student's words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rundebug {

// "Linia N: Eroare la executie - " + text.
std::string runErrorMessage(std::size_t line, std::string_view text);

// The Romanian text for a sanitizer report: text is what follows "runtime error: " (UBSan) or
// "ERROR: AddressSanitizer: " (ASan). Empty for a report it does not know.
std::string sanitizerFaultText(std::string_view text);

// The Romanian text for a stop on a signal ("SIGFPE", "SIGSEGV", ...).
std::string signalFaultText(std::string_view signalName);

// Reads the program's output as it comes and remembers the first sanitizer report in it.
class SanitizerScanner {
public:
    void feed(std::string_view output);
    // The report's text in Romanian, empty while none has been seen.
    const std::string& faultText() const { return faultText_; }
    // The pseudocode line a UBSan report names (FILE:LINE:COL: runtime error: ...), 0 when none.
    std::size_t faultLine() const { return faultLine_; }
    void clear();

private:
    void scanLine(std::string_view line);

    std::string partial_;  // a line not yet ended
    std::string faultText_;
    std::size_t faultLine_ = 0;
};

// The compiler's messages: each line that names sourceFile:N: becomes "Linia N: " + the rest;
// the "In function" lines of sourceFile are left out; other lines stay as they are.
std::vector<std::string> compilerMessagesOnLines(std::string_view output, std::string_view sourceFile);

}  // namespace rundebug
