// The lines of a line-mapped C text that only declare variables.
#include <gtest/gtest.h>

#include "debug_build.h"

namespace {

// As the translator writes it for a program with globals, a routine with locals and a main
// program with a local of its own (source lines 1 to 12).
const char* const kMappedC =
    "#include <stdio.h>\n"
    "\n"
    "#line 1 \"p.psc\"\n"
    "int\tv[10], n;\n"
    "#line 2 \"p.psc\"\n"
    "void f ( int a[], int m)\n"
    "#line 2 \"p.psc\"\n"
    "{\n"
    "#line 3 \"p.psc\"\n"
    "\tint\tp, q;\n"
    "\tfloat\tx;\n"
    "#line 5 \"p.psc\"\n"
    "\tp = m;\n"
    "#line 6 \"p.psc\"\n"
    "}\n"
    "#line 7 \"p.psc\"\n"
    "\n"
    "#line 7 \"p.psc\"\n"
    "void main(void)\n"
    "#line 7 \"p.psc\"\n"
    "{\n"
    "#line 8 \"p.psc\"\n"
    "\tchar\ts[20];\n"
    "#line 9 \"p.psc\"\n"
    "\tint\tk; k = 1;\n"
    "#line 10 \"p.psc\"\n"
    "\tf(v, n);\n"
    "#line 11 \"p.psc\"\n"
    "\tprintf(\"%i\", n);\n"
    "#line 12 \"p.psc\"\n"
    "}\n";

TEST(DebugBuild, DeclarationLinesAreThoseWhoseCLinesOnlyDeclare)
{
    // Line 4 is the second C line after "#line 3"; line 9 also assigns.
    EXPECT_EQ((std::set<std::size_t>{1, 3, 4, 8}), rundebug::declarationLines(kMappedC));
}

TEST(DebugBuild, ATextWithoutLineDirectivesHasNoDeclarationLines)
{
    EXPECT_TRUE(rundebug::declarationLines("int\tv[10];\nvoid main(void)\n{\n}\n").empty());
    EXPECT_TRUE(rundebug::declarationLines("").empty());
}

}  // namespace
