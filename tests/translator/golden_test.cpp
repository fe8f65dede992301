// Golden cases of the translator: adding a case is adding a folder.
//
// The cases stand in one folder per stage of the translator they exercise
// (lexer, lines, expressions, declarations, output_input, conditions,
// conditional, loops, routines, exam). Each folder tests/translator/cases/STAGE/NNN-name/ holds
//   source.psc      the exact source bytes (CR LF line ends; .gitattributes keeps git off them),
//                   or source.alg, a program in the exam notation (UTF-8);
//   expected.c      the expected C file, its date line (the third line, "  * " and the ctime text)
//                   written as "  * <date>"; without this file the C text is not checked;
//   expected.msg    the expected message file (may be empty);
//   expected.status the exit status as a decimal number (optional; 0 when absent);
//   expected.stdout what mirtal writes to standard output (optional; not checked when absent).
// The test copies the source into a fresh temporary folder, runs the real mirtal there with the
// relative argument "source.psc" or "source.alg" (so the header reads "  * Program : 'source'"), normalises the
// date line of source.c and compares source.c and source.msg byte for byte, showing a diff line by
// line with tabs as → and carriage returns as ␍ when they differ.
//
// Numbers: 1NN-2NN the driver and the lexer, 3NN expressions, declarations, output and input,
// 4NN conditions, conditional, loops and routines, 6NN the exam notation, 9NN fuzz findings.
// The numbers stay unique over all stages, and name the case's test.
// tests/translator/new_case.sh CASE-FOLDER writes the expected files of a new case from what mirtal
// does now, for careful review before committing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

const fs::path kCasesDir = fs::path(MIRTAL_SOURCE_DIR) / "tests" / "translator" / "cases";
constexpr const char* kDateLine = "  * <date>";
constexpr std::size_t kDateLineIndex = 2;
constexpr std::size_t kMaxReportedLines = 40;

// The case's source file: source.psc, or source.alg; empty when there is neither.
std::string SourceName(const fs::path& caseDir)
{
    for (const char* name : {"source.psc", "source.alg"}) {
        if (fs::exists(caseDir / name))
            return name;
    }
    return "";
}

// Every case folder, as a path relative to the cases folder, however deep.
std::vector<std::string> CaseNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kCasesDir, error)) {
        if (entry.is_directory() && !SourceName(entry.path()).empty())
            names.push_back(entry.path().lexically_relative(kCasesDir).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Lines split after each LF; the last piece has no LF when the text does not end with one.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

std::string NormaliseDate(const std::string& cText)
{
    std::vector<std::string> lines = SplitLines(cText);
    if (lines.size() > kDateLineIndex && lines[kDateLineIndex].rfind("  * ", 0) == 0)
        lines[kDateLineIndex] = std::string(kDateLine) + "\n";
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    return joined;
}

std::string Visible(const std::string& line)
{
    std::string shown;
    for (const char c : line) {
        if (c == '\t')
            shown += "→";
        else if (c == '\r')
            shown += "␍";
        else if (c == '\n')
            shown += "¶";
        else if (static_cast<unsigned char>(c) < 32)
            shown += "\\x" + std::to_string(static_cast<unsigned char>(c));
        else
            shown += c;
    }
    return shown;
}

// The lines that differ, each shown as expected and actual.
std::string LineDiff(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> want = SplitLines(expected);
    const std::vector<std::string> got = SplitLines(actual);
    std::ostringstream diff;
    std::size_t reported = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && reported < kMaxReportedLines; ++i) {
        const std::string* w = i < want.size() ? &want[i] : nullptr;
        const std::string* g = i < got.size() ? &got[i] : nullptr;
        if (w != nullptr && g != nullptr && *w == *g)
            continue;
        diff << "line " << i + 1 << ":\n  expected: " << (w ? Visible(*w) : "(none)")
             << "\n  actual:   " << (g ? Visible(*g) : "(none)") << '\n';
        ++reported;
    }
    return diff.str();
}

void ExpectSameText(const std::string& what, const std::string& expected, const std::string& actual)
{
    EXPECT_TRUE(expected == actual) << what << " differs (¶ ends a line):\n" << LineDiff(expected, actual);
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, TranslatesAsExpected)
{
    const fs::path caseDir = kCasesDir / GetParam();
    TempDir work;
    ASSERT_FALSE(work.path().empty());
    const std::string source = SourceName(caseDir);
    fs::copy_file(caseDir / source, work.path() / source);

    const RunResult run = RunMirtal(work.path(), {source});

    const int expectedStatus =
        fs::exists(caseDir / "expected.status") ? std::atoi(ReadBytes(caseDir / "expected.status").c_str()) : 0;
    EXPECT_EQ(expectedStatus, run.status);
    if (fs::exists(caseDir / "expected.stdout"))
        ExpectSameText("standard output", ReadBytes(caseDir / "expected.stdout"), run.output);
    if (fs::exists(caseDir / "expected.c"))
        ExpectSameText("source.c", ReadBytes(caseDir / "expected.c"),
                       NormaliseDate(ReadBytes(work.path() / "source.c")));
    ExpectSameText("source.msg", ReadBytes(caseDir / "expected.msg"), ReadBytes(work.path() / "source.msg"));
}

std::string CaseTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = fs::path(info.param).filename().string();
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return "case_" + name;
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames()), CaseTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenCase);

}  // namespace
