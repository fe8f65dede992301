// Names that are C words: a program that names its variables, parameters and
// routines like C's keywords, main, or what <stdio.h> and <math.h> declare must
// translate, compile with gcc and run as it reads. Each row is one kind of name,
// translated by the real mirtal, compiled by the real gcc and run.
#include <gtest/gtest.h>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

struct NameCase {
    const char* kind;
    const char* source;  // LF line ends: a student's file from a Linux editor
    const char* input;
    const char* output;
};

const NameCase kCases[] = {
    {"math names as globals",
     "float x1, y1, x2, y2\nstart\n\tx1 = 1\n\ty1 = 1\n\tx2 = 4\n\ty2 = 5\n"
     "\tscrie radical((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), \"\\n\"\nstop\n",
     "", "5.000000\n"},
    {"math names read and written",
     "int y0, j0, round, exp\nstart\n\tciteste y0, j0\n\tround = y0 + j0\n"
     "\texp = round * 2\n\tscrie exp, \"\\n\"\nstop\n",
     "3 4", "14\n"},
    {"C keywords",
     "int case, switch, while, return, double, main\nstart\n\tcase = 1\n\tswitch = 2\n"
     "\twhile = 3\n\treturn = 4\n\tdouble = 5\n\tmain = 6\n"
     "\tscrie case + switch + while + return + double + main, \"\\n\"\nstop\n",
     "", "21\n"},
    {"stdio names and predefined macros",
     "int printf, scanf, EOF, stdin, linux, unix\nstart\n\tprintf = 1\n"
     "\tscanf = 2\n\tEOF = 3\n\tstdin = 4\n\tlinux = 5\n\tunix = 6\n"
     "\tscrie printf, scanf, EOF, stdin, linux, unix, \"\\n\"\nstop\n",
     "", "123456\n"},
    {"routine and parameter names",
     "functie exp(float log)\n\tintoarce log * 2\nsfarsit\n"
     "procedura main(int case)\n\tscrie case, \" \"\nsfarsit\nstart\n\tmain(3)\n\tscrie exp(1.5), \"\\n\"\nstop\n",
     "", "3 3.000000\n"},
    {"the spelling with an underscore is taken",
     "float y1, y1_, y1__\nstart\n\ty1 = 1\n\ty1_ = 2\n"
     "\ty1__ = 3\n\tscrie y1 + 10 * y1_ + 100 * y1__, \"\\n\"\nstop\n",
     "", "321.000000\n"},
    {"reserved forms",
     "int __LINE__, _Bool, __func__\nstart\n\t__LINE__ = 1\n\t_Bool = 2\n\t__func__ = 3\n"
     "\tscrie __LINE__, _Bool, __func__, \"\\n\"\nstop\n",
     "", "123\n"},
    {"locals and a pentru counter",
     "start\n\tint y1, sin\n\tsin = 0\n\tpentru y1 = 3, 1, -1 executa sin = sin * 10 + y1\n"
     "\tscrie sin, \"\\n\"\nstop\n",
     "", "321\n"},
};

class CWordNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(CWordNames, TranslateCompileAndRun)
{
    const NameCase& row = GetParam();
    TempDir work;
    ASSERT_FALSE(work.path().empty());
    WriteBytes(work.path() / "nume.psc", row.source);
    WriteBytes(work.path() / "input.txt", row.input);

    EXPECT_EQ(0, RunMirtal(work.path(), {"nume.psc"}).status) << ReadBytes(work.path() / "nume.msg");
    const fs::path log = work.path() / "gcc.log";
    ASSERT_EQ(0,
              RunProgram(work.path(), {"gcc", "-x", "c", "-Wno-main", "nume.c", "-lm", "-o", "prog"}, "/dev/null", log))
        << ReadBytes(log) << ReadBytes(work.path() / "nume.c");
    const fs::path output = work.path() / "output.txt";
    EXPECT_GE(RunProgram(work.path(), {"./prog"}, work.path() / "input.txt", output), 0);
    EXPECT_EQ(row.output, ReadBytes(output)) << ReadBytes(work.path() / "nume.c");
}

std::string CaseName(const ::testing::TestParamInfo<NameCase>& info)
{
    std::string name;
    for (const char* c = info.param.kind; *c != '\0'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CWordNames, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
