// The trace tool's rules without a program: its command line, the table's
// layout, and what a line of the debug C file gives a value to.
#include <gtest/gtest.h>

#include "input_search.h"
#include "trace_options.h"
#include "trace_table.h"
#include "tracer.h"

namespace {

// Builds the list parseOptions takes. It starts with the pseudocode file, so no program name comes
// before it. The literals are copied into strings that the vector owns.
std::vector<std::string> argsOf(std::initializer_list<const char*> args)
{
    return std::vector<std::string>(args.begin(), args.end());
}

TEST(TraceOptions, ModesFollowTheOptionsGiven)
{
    trace::Options table, search, compare;
    std::string error;
    // An ASSERT, since table.input is dereferenced below and a refused command line must end the
    // test first.
    ASSERT_TRUE(trace::parseOptions(argsOf({"p.psc", "--intrare", "12 18", "--variabile", "a,v[0..4],m[1][2]", "--pasi",
                                            "20", "--peste-subprograme"}),
                                    table, error))
        << error;
    EXPECT_EQ(trace::Options::Mode::table, table.mode);
    EXPECT_EQ("12 18", *table.input);
    // The list is split at its commas, while an index range or a pair of indices stays with its
    // name.
    EXPECT_EQ((std::vector<std::string>{"a", "v[0..4]", "m[1][2]"}), table.variables);
    EXPECT_EQ(20u, table.maxSteps);
    EXPECT_TRUE(table.stepOverRoutines);

    ASSERT_TRUE(
        trace::parseOptions(argsOf({"p.psc", "--cauta-intrari", "a=1..3, b=-2..2", "--iesire", ""}), search, error))
        << error;
    EXPECT_EQ(trace::Options::Mode::searchInputs, search.mode);
    // The size is asserted before ranges[1] is read. The blank after the comma in the argument
    // does not become part of the name b.
    ASSERT_EQ(2u, search.ranges.size());
    EXPECT_EQ("b", search.ranges[1].name);
    EXPECT_EQ(-2, search.ranges[1].first);
    EXPECT_EQ("", *search.expectedOutput);

    ASSERT_TRUE(
        trace::parseOptions(argsOf({"a.psc", "--echivalent", "b.psc", "--intrari", "teste.txt"}), compare, error))
        << error;
    EXPECT_EQ(trace::Options::Mode::equivalence, compare.mode);
    EXPECT_EQ("teste.txt", compare.inputsFile);
}

// A step count must be a whole number above zero, so both 0 and 12x are refused, and a range must
// not run backwards, as 5..1 does. Two of the modes also need a companion option.
TEST(TraceOptions, WrongCommandLinesAreRefusedWithTheirReason)
{
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {argsOf({}), "Folosire: urmarire"},
        {argsOf({"p.psc", "--pasii", "3"}), "Optiune necunoscuta: --pasii"},
        {argsOf({"p.psc", "--pasi"}), "Lipseste valoarea optiunii --pasi"},
        {argsOf({"p.psc", "--pasi", "0"}), "Numar gresit pentru --pasi: 0"},
        {argsOf({"p.psc", "--pasi", "12x"}), "Numar gresit pentru --pasi: 12x"},
        {argsOf({"p.psc", "--cauta-intrari", "n=5..1", "--iesire", "2"}), "Interval gresit"},
        {argsOf({"p.psc", "--cauta-intrari", "n=1..5"}), "--cauta-intrari cere si --iesire"},
        {argsOf({"a.psc", "--echivalent", "b.psc"}), "--echivalent cere si --intrari"},
        {argsOf({"a.psc", "b.psc"}), "Optiune necunoscuta: b.psc"},
    };
    for (const auto& row : cases) {
        // Fresh options for each row, so that nothing parsed from one command line reaches the
        // next.
        trace::Options options;
        std::string error;
        EXPECT_FALSE(trace::parseOptions(row.args, options, error));
        // find gives 0 only when the message begins with the row's text; whatever follows it is
        // left open.
        EXPECT_EQ(0u, error.find(row.error)) << error;
    }
}

TEST(TraceInputs, RangesGiveEveryCombinationFirstRangeSlowest)
{
    std::vector<trace::TrialInput> inputs;
    // Two values for each of two names give 2 * 2 = 4 inputs, in the order 1 5, 1 6, 2 5, 2 6; the
    // limit of 100 leaves room for them.
    ASSERT_TRUE(trace::inputsOfRanges({{"a", 1, 2}, {"b", 5, 6}}, 100, inputs));
    ASSERT_EQ(4u, inputs.size());
    EXPECT_EQ("a=1 b=5", inputs[0].label);
    EXPECT_EQ("1 6\n", inputs[1].text);
    EXPECT_EQ("a=2 b=6", inputs[3].label);
    // 1000 * 1000 is 1000000 combinations, over the limit of 100000, so the call reports failure.
    EXPECT_FALSE(trace::inputsOfRanges({{"n", 1, 1000}, {"m", 1, 1000}}, 100000, inputs));
    // Four lines go in; the empty one and the one with only blanks and a carriage return give no
    // input, which leaves two.
    EXPECT_EQ(2u, trace::inputsOfLines("12 18\n\n  \r\n7 21\r\n").size());
}

// Blanks at the end of a line and line ends after the last text do not count, but the number of
// blanks between two values does.
TEST(TraceInputs, OutputsCompareAsTheExamReadsThem)
{
    EXPECT_TRUE(trace::sameOutput("cmmdc=6\n", "cmmdc=6"));
    EXPECT_TRUE(trace::sameOutput("1 2 3 \r\n\n", "1 2 3"));
    EXPECT_FALSE(trace::sameOutput("1 2", "1  2"));
    EXPECT_FALSE(trace::sameOutput("", "0"));
}

// Names match whole, so ab = 1 gives nothing to a. Comparisons, operands and text inside quotes do
// not count, while an assignment to an element counts for its array.
TEST(TraceLines, WhatALineOfTheCGivesAValueTo)
{
    const struct {
        const char* c;
        const char* name;
        bool assigns;
    } cases[] = {
        {"\tr = a%b;\n", "r", true},
        {"\tr = a%b;\n", "a", false},
        {"\tscanf(\"%i%i\", &a, &b);\n", "b", true},
        {"\tfor ( i=1; i<=n; i++) {\n", "i", true},
        {"\tfor ( i=1; i<=n; i++) {\n", "n", false},
        {"\tv[i+1] = t;\n", "v", true},
        {"\tif ( a==b ) {\n", "a", false},
        {"\ts += 2;\n", "s", true},
        {"\tprintf(\"%s\", \"a = 1\");\n", "a", false},
        {"\tab = 1;\n", "a", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(row.assigns, trace::lineAssigns(row.c, row.name)) << row.c << " " << row.name;
}

TEST(TraceLines, TheMainProgramsScalarsComeFromTheVariableList)
{
    // The tab-separated fields are scope, kind, name, type and dimensions, with the scope left
    // empty for globals. The array v and the names belonging to bule drop out, leaving the global
    // n and main's own x.
    const std::string list =
        "\tglobal\tv\tint\t[100]\n\tglobal\tn\tint\t\nbule\tparametru\ta\tint\t[]\n"
        "bule\tlocal\tj\tint\t\nmain\tlocal\tx\tfloat\t\n";
    EXPECT_EQ((std::vector<std::string>{"n", "x"}), trace::mainScalars(list));
}

TEST(TraceTable, ColumnsAlignAndChangedValuesAreMarked)
{
    trace::TraceTable table({"a", "b"});
    table.addRow({4, "citeste a, b", {"12", "18"}, {true, true}, ""});
    table.addRow({10, "scrie a", {"6", "18"}, {true, false}, "6"});
    EXPECT_EQ(
        "pas | linia | instructiunea | a   | b   | afiseaza\n"
        "----+-------+---------------+-----+-----+---------\n"
        "  1 |     4 | citeste a, b  | 12* | 18* |\n"
        "  2 |    10 | scrie a       | 6*  | 18  | 6\n",
        table.text());
}

TEST(TraceTable, CellsAreCutToFitAndKeepOneLine)
{
    // The limit includes the dots: 24 characters are kept and three dots fill the cell to 27. The
    // leading tabs and the carriage return are removed.
    EXPECT_EQ("cat timp b diferit 0 exe...", trace::statementCell("\t\tcat timp b diferit 0 executa\r", 27));
    EXPECT_EQ("scrie \"dacă\"", trace::statementCell("  scrie \"dacă\"  ", 20));
    // A carriage return with its line feed becomes one blank, as does the tab, and the final line
    // end leaves nothing behind.
    EXPECT_EQ("1 2 3", trace::printedCell("1\r\n2\t3\n"));
}

}  // namespace
