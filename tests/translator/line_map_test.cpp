// The debugger's files: with MIRTAL_LINII set, mirtal also writes STEM.dbg.c (the C text with
// #line directives naming the pseudocode lines) and STEM.var (the variables), and changes
// nothing else it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "mirtal_runner.h"
#include "test_programs.h"

namespace {

using namespace mirtal_test;

// Runs mirtal on the translator's cases and on small programs, and checks what changes when the
// debugger's files are asked for. LineMapRequested sets the variable in the test's own
// environment, which the child process inherits, so each request stands in a block around the run
// and ends with it. TranslateIn gathers the results of one run for comparing a plain with a mapped
// translation. CompiledLines goes further: it puts the debug C text through gcc and objdump to see
// which pseudocode lines reach the compiled program, so both tools must be installed.
const fs::path kCasesDir = fs::path(MIRTAL_SOURCE_DIR) / "tests" / "translator" / "cases";
constexpr const char* kLineMapVariable = "MIRTAL_LINII";

// Sets MIRTAL_LINII for the lifetime of the object (the test runs mirtal as a child).
class LineMapRequested {
public:
    LineMapRequested() { setenv(kLineMapVariable, "1", 1); }
    // Removes the variable altogether instead of restoring an earlier value, so runs after the
    // block see none.
    ~LineMapRequested() { unsetenv(kLineMapVariable); }
    // A copy would unset the variable at its own end, while the first object still counts on it.
    LineMapRequested(const LineMapRequested&) = delete;
    LineMapRequested& operator=(const LineMapRequested&) = delete;
};

// Every folder under the cases folder that holds a source.psc, however the cases are grouped.
std::vector<fs::path> CaseDirs()
{
    std::vector<fs::path> dirs;
    std::error_code error;
    // With the error code, a cases folder that can't be opened gives an empty list and no
    // exception; the test that uses the list checks its size.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kCasesDir, error)) {
        if (entry.is_regular_file() && entry.path().filename() == "source.psc")
            dirs.push_back(entry.path().parent_path());
    }
    std::sort(dirs.begin(), dirs.end());
    return dirs;
}

std::string WithoutLineDirectives(const std::string& text)
{
    std::istringstream in(text);
    std::string kept;
    std::string line;
    while (std::getline(in, line)) {
        // Only a directive at the very start of a line is dropped, together with its line end.
        if (line.rfind("#line ", 0) == 0)
            continue;
        kept += line;
        // getline reaches the end of the stream only on a last line without LF, so the text keeps
        // its exact ending: "a", a directive and an unended "b" give "a\nb". The caller compares
        // byte for byte and depends on this.
        if (!in.eof())
            kept += '\n';
    }
    return kept;
}

// The C text with its date line (the third) left out, since two runs may fall in two seconds.
std::string WithoutDate(const std::string& cText)
{
    std::istringstream in(cText);
    std::string kept;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Counting starts at 1, so 3 is the date line. Each kept line gets an LF, which hides
        // whether the last one had it; both texts compared go through here, so they are treated
        // alike.
        if (number != 3)
            kept += line + '\n';
    }
    return kept;
}

// What one run of mirtal left behind. The two flags record whether a file exists, apart from what
// it holds.
struct Outputs {
    RunResult run;
    std::string cText;
    std::string messages;
    bool hasDebugCopy = false;
    std::string debugText;
    bool hasVariables = false;
};

// The folder must not hold a source.psc yet, since copy_file throws when its target exists. The
// fixed name and the relative argument keep the two runs of a case alike in all but their folder.
Outputs TranslateIn(const fs::path& dir, const fs::path& source)
{
    fs::copy_file(source, dir / "source.psc");
    Outputs out;
    out.run = RunMirtal(dir, {"source.psc"});
    out.cText = ReadBytes(dir / "source.c");
    out.messages = ReadBytes(dir / "source.msg");
    out.hasDebugCopy = fs::exists(dir / "source.dbg.c");
    out.debugText = ReadBytes(dir / "source.dbg.c");
    out.hasVariables = fs::exists(dir / "source.var");
    return out;
}

TEST(LineMap, EveryCaseGivesTheSameCTextAndMessagesWithTheMapAsWithout)
{
    const std::vector<fs::path> cases = CaseDirs();
    // Guards against passing with nothing compared, as would happen if the cases folder were not
    // found.
    ASSERT_GT(cases.size(), 100u);
    for (const fs::path& caseDir : cases) {
        SCOPED_TRACE(caseDir.filename().string());
        TempDir plainDir;
        TempDir mappedDir;
        const Outputs plain = TranslateIn(plainDir.path(), caseDir / "source.psc");
        // Declared outside the block so that the results outlive the request.
        Outputs mapped;
        {
            const LineMapRequested request;
            mapped = TranslateIn(mappedDir.path(), caseDir / "source.psc");
        }
        EXPECT_FALSE(plain.hasDebugCopy);
        EXPECT_FALSE(plain.hasVariables);
        EXPECT_EQ(plain.run.status, mapped.run.status);
        EXPECT_EQ(plain.run.output, mapped.run.output);
        EXPECT_EQ(WithoutDate(plain.cText), WithoutDate(mapped.cText));
        EXPECT_EQ(plain.messages, mapped.messages);
        // A case for which mirtal writes no C file is not required to have the debugger's files.
        if (fs::exists(mappedDir.path() / "source.c")) {
            EXPECT_TRUE(mapped.hasDebugCopy);
            EXPECT_TRUE(mapped.hasVariables);
            // Both texts come from the same run and carry the same date line, so they are compared
            // whole.
            EXPECT_EQ(mapped.cText, WithoutLineDirectives(mapped.debugText));
        }
    }
}

// The pseudocode lines in the compiled program's line table (gcc -g, objdump's decoded lines).
std::set<int> CompiledLines(const fs::path& dir, const std::string& stem, const std::string& extension = ".psc")
{
    const fs::path binary = dir / stem;
    // The quotes let the paths hold spaces, but not a single quote. -O0 keeps the code close to
    // the statements, and 2>&1 joins gcc's messages to the test's output.
    const std::string compile = "gcc -x c -g -O0 -Wno-main -w -o '" + binary.string() + "' '" +
                                (dir / (stem + ".dbg.c")).string() + "' -lm 2>&1";
    // An ASSERT can't be used here, because it returns without a value and this function returns a
    // set.
    EXPECT_EQ(0, std::system(compile.c_str())) << compile;
    std::set<int> lines;
    std::istringstream dump(test_programs::outputOf("objdump --dwarf=decodedline '" + binary.string() + "'"));
    const std::string file = stem + extension;
    for (std::string text; std::getline(dump, text);) {
        std::istringstream row(text);
        std::string name;
        std::string line;
        // A row starts with the file name and the line number, so "prog.psc 4 0x1139" gives 4.
        // Headings and rows of other files fail the name test before stoi sees them, and "-"
        // stands where a row has no line number.
        if (row >> name >> line && name == file && line != "-")
            lines.insert(std::stoi(line));
    }
    return lines;
}

using test_files::withCrLf;

struct LineTableCase {
    const char* name;
    const char* source;       // LF line ends; written with CR LF
    std::set<int> codeLines;  // the pseudocode lines that hold code
};

const LineTableCase kLineTableCases[] = {
    {"routine-loops-and-blocks",
     "int v[100], n, i\n"
     "procedura sorteaza(int a[], int m)\n"
     "\tint p, q, t\n"
     "\tpentru p = 0 pana la m - 2 executa\n"
     "\t\tpentru q = p + 1 pana la m - 1 executa\n"
     "\t\t\tdaca a[q] < a[p] atunci\n"
     "\t\t\t\tt = a[p]\n"
     "\t\t\t\ta[p] = a[q]\n"
     "\t\t\t\ta[q] = t\n"
     "\t\t\t@\n"
     "\t\t@\n"
     "\t@\n"
     "sfarsit\n"
     "start\n"
     "\tciteste n\n"
     "\tpentru i = 0 pana la n - 1 executa citeste v[i]\n"
     "\tsorteaza(v, n)\n"
     "\tpentru i = 0 pana la n - 1 executa scrie v[i], \" \"\n"
     "\tscrie \"\\n\"\n"
     "stop\n",
     {2, 4, 5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20}},
    {"repeta-daca-altfel-cat-timp",
     "int x, s\n"
     "functie dublu(int a)\n"
     "\tintoarce a * 2\n"
     "sfarsit\n"
     "start\n"
     "\tx = 0\n"
     "\trepeta\n"
     "\t\tx = x + 1\n"
     "\tpana cand x >= 3\n"
     "\tdaca x egal 3 atunci\n"
     "\t\ts = dublu(x)\n"
     "\taltfel\n"
     "\t\ts = 0\n"
     "\t@\n"
     "\tcat timp s > 0 executa\n"
     "\t\ts = s - 1\n"
     "\t@\n"
     "\tscrie s\n"
     "stop\n",
     {2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 15, 16, 18, 19}},
    {"result-type-rewritten-and-same-line-bodies",
     "float r\n"
     "functie jumatate(int a)\n"
     "\tdaca a < 0 atunci a = 0\n"
     "\tintoarce a / 2.0\n"
     "sfarsit\n"
     "start\n"
     "\tint i\n"
     "\tpentru i = 1 pana la 3 executa r = jumatate(i)\n"
     "\tdaca r > 1 atunci i = 1\n"
     "stop\n",
     {2, 3, 4, 5, 6, 8, 9, 10}},
    {"implicit-start",
     "int x\n"
     "x = 5\n"
     "scrie x\n"
     "stop\n",
     {1, 2, 3, 4}},
};

TEST(LineMap, CompiledLineTablesNameThePseudocodeLines)
{
    for (const LineTableCase& row : kLineTableCases) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteBytes(dir.path() / "prog.psc", withCrLf(row.source));
        {
            const LineMapRequested request;
            ASSERT_EQ(0, RunMirtal(dir.path(), {"prog.psc"}).status) << ReadBytes(dir.path() / "prog.msg");
        }
        // Comparing whole sets catches a line that lost its code as well as one that gained some.
        EXPECT_EQ(row.codeLines, CompiledLines(dir.path(), "prog"));
    }
}

// A program in the exam notation: the line table names the .alg file's lines, also the
// lines of ; and of a swap that became several classic lines.
TEST(LineMap, ExamNotationLinesNameTheAlgFile)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.alg",
               "citește n (număr natural)\n"
               "s←0\n"
               "┌cât timp n≠0 execută\n"
               "│ s←s+n%10; n←[n/10]\n"
               "└■\n"
               "\n"
               "a←s; a↔s\n"
               "scrie s, a\n");
    {
        const LineMapRequested request;
        ASSERT_EQ(0, RunMirtal(dir.path(), {"prog.alg"}).status) << ReadBytes(dir.path() / "prog.msg");
    }
    EXPECT_NE(std::string::npos, ReadBytes(dir.path() / "prog.dbg.c").find("#line 4 \"prog.alg\""));
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 7, 8}), CompiledLines(dir.path(), "prog", ".alg"));
}

TEST(LineMap, VariableListNamesEachVariableWithItsRoutineTypeAndDimensions)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.psc", withCrLf(kLineTableCases[0].source));
    {
        const LineMapRequested request;
        ASSERT_EQ(0, RunMirtal(dir.path(), {"prog.psc"}).status);
    }
    // The fields are routine, kind, name, type and dimensions, parted by tabs. A global has an
    // empty routine field, and a plain variable keeps the tab before its empty dimensions. An
    // array parameter without a size shows as [].
    EXPECT_EQ(
        "\tglobal\tv\tint\t[100]\n"
        "\tglobal\tn\tint\t\n"
        "\tglobal\ti\tint\t\n"
        "sorteaza\tparametru\ta\tint\t[]\n"
        "sorteaza\tparametru\tm\tint\t\n"
        "sorteaza\tlocal\tp\tint\t\n"
        "sorteaza\tlocal\tq\tint\t\n"
        "sorteaza\tlocal\tt\tint\t\n",
        ReadBytes(dir.path() / "prog.var"));
}

TEST(LineMap, MainLocalsAndMatricesAreListedUnderMain)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.psc", withCrLf("start\n\tchar c\n\tfloat m[3][4]\n\tc = 'a'\n\tm[0][0] = 1\nstop\n"));
    {
        const LineMapRequested request;
        RunMirtal(dir.path(), {"prog.psc"});
    }
    // Variables declared after start belong to the routine main, and a matrix has its two sizes
    // side by side in one field.
    EXPECT_EQ("main\tlocal\tc\tchar\t\nmain\tlocal\tm\tfloat\t[3][4]\n", ReadBytes(dir.path() / "prog.var"));
}

TEST(LineMap, DirectiveNamesTheSourceFileWithoutItsFolder)
{
    TempDir dir;
    fs::create_directory(dir.path() / "sub dir");
    // The name holds a double quote, which would end the file name in the directive early if it
    // were written as it is.
    WriteBytes(dir.path() / "sub dir" / "p\"q.psc", withCrLf("start\nstop\n"));
    {
        const LineMapRequested request;
        RunMirtal(dir.path(), {"sub dir/p\"q.psc"});
    }
    const std::string debugText = ReadBytes(dir.path() / "sub dir" / "p\"q.dbg.c");
    EXPECT_NE(std::string::npos, debugText.find("#line 1 \"p\\\"q.psc\"\nvoid main(void)"));
}

TEST(LineMap, ASourceNamedLikeTheVariableListIsNotWrittenOver)
{
    TempDir dir;
    const std::string source = withCrLf("start\nstop\n");
    // For the stem prog the variable list would be prog.var, which here is the source itself.
    WriteBytes(dir.path() / "prog.var", source);
    {
        const LineMapRequested request;
        EXPECT_EQ(0, RunMirtal(dir.path(), {"prog.var"}).status);
    }
    EXPECT_EQ(source, ReadBytes(dir.path() / "prog.var"));
    // Only the variable list gives way; the debug C text is still written.
    EXPECT_TRUE(fs::exists(dir.path() / "prog.dbg.c"));
}

}  // namespace
