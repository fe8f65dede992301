// Compiler messages, sanitizer reports and signals in the student's words.
#include <gtest/gtest.h>

#include "run_errors.h"

namespace {

TEST(RunErrors, MessageNamesTheLine)
{
    // The prefix with the line number comes first and the fault text follows unchanged after the
    // dash.
    EXPECT_EQ("Linia 6: Eroare la executie - indice in afara tabloului",
              rundebug::runErrorMessage(6, "indice in afara tabloului"));
}

// Each row gets a scanner of its own, so a report found in one row cannot answer for the next.
TEST(RunErrors, SanitizerReportsByKind)
{
    struct Row {
        const char* output;
        const char* text;
        std::size_t line;
    };
    const Row rows[] = {
        {"prog.psc:3:25: runtime error: index 5 out of bounds for type 'int [5]'\n", "indice in afara tabloului", 3},
        {"prog.psc:7:9: runtime error: division by zero\n", "impartire la zero", 7},
        {"/tmp/x/prog.psc:12:13: runtime error: signed integer overflow: 479001600 * 13 cannot be represented in "
         "type 'int'\n",
         "depasire la calcul cu intregi", 12},
        {"==1==ERROR: AddressSanitizer: global-buffer-overflow on address 0x1 at pc 0x2\n", "indice in afara tabloului",
         0},
        {"==1==ERROR: AddressSanitizer: SEGV on unknown address 0x000000000000\n", "acces gresit la memorie", 0},
        {"ordinary output\nno report here\n", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.output);
        rundebug::SanitizerScanner scanner;
        scanner.feed(row.output);
        EXPECT_EQ(row.text, scanner.faultText());
        EXPECT_EQ(row.line, scanner.faultLine());
    }
}

TEST(RunErrors, ScannerJoinsPiecesAndKeepsTheFirstReport)
{
    rundebug::SanitizerScanner scanner;
    // The piece breaks off inside the column number 11, so the scanner has to hold the unfinished
    // line until the next feed completes it.
    scanner.feed("5 8\r\nprog.psc:4:1");
    EXPECT_EQ("", scanner.faultText());
    scanner.feed("1: runtime error: division by zero\r\nprog.psc:5:2: runtime error: index 9 out of bounds\n");
    EXPECT_EQ("impartire la zero", scanner.faultText());
    EXPECT_EQ(4u, scanner.faultLine());
    scanner.clear();
    EXPECT_EQ("", scanner.faultText());
}

TEST(RunErrors, Signals)
{
    EXPECT_EQ("impartire la zero", rundebug::signalFaultText("SIGFPE"));
    EXPECT_EQ("acces gresit la memorie", rundebug::signalFaultText("SIGSEGV"));
    // SIGABRT has no phrase of its own here, so its name is put into the general one.
    EXPECT_EQ("programul s-a oprit (SIGABRT)", rundebug::signalFaultText("SIGABRT"));
}

TEST(RunErrors, CompilerMessagesOnPseudocodeLines)
{
    // The heading "In function" is dropped. Messages on prog.psc lose folder and file name and
    // gain "Linia N: ", while those on another file, or without a line, pass through as they are.
    const std::string output =
        "prog.psc: In function 'main':\n"
        "prog.psc:9: error: expected ';' before '}' token\n"
        "/tmp/a/prog.psc:4: warning: unused variable 'x'\n"
        "other.psc:5: error: not ours\n"
        "/usr/bin/ld: cannot find -lm\n";
    const std::vector<std::string> expected = {
        "Linia 9: error: expected ';' before '}' token",
        "Linia 4: warning: unused variable 'x'",
        "other.psc:5: error: not ours",
        "/usr/bin/ld: cannot find -lm",
    };
    EXPECT_EQ(expected, rundebug::compilerMessagesOnLines(output, "prog.psc"));
}

}  // namespace
