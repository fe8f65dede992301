// Extreme shapes of input: deeply nested blocks, a 50 MB line, a million
// lines of one kind. Each gives its exact messages, or "expresie prea
// complicata", and the translator always ends normally (no stack exhaustion).
#include <gtest/gtest.h>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

// Far above the 256 levels the translator accepts, so the refusal must come from its own limit and
// not from the end of the input.
constexpr int kBlocks = 10000;
constexpr int kMillion = 1000000;
const std::string kHead = "int a\r\nstart\r\nciteste a\r\n";  // three lines before the input
// Three head lines, then 256 accepted levels: the 257th block header is refused.
constexpr const char* kTooDeep = "Linia 260: Eroare - expresie prea complicata\n";
// Closing text of the main function. Finding it shows that the C text was written to its end.
constexpr const char* kEnd = "\n}\t/* End program */\n";

Translation Translate(const std::string& source)
{
    return TranslateSource(source, "deep");
}

struct Case {
    const char* what;
    std::string source;
    int status;
    std::string messages;  // the whole message file
};

TEST(DeepInput, ExactMessages)
{
    const std::vector<Case> cases = {
        {"10 000 nested daca blocks",
         kHead + Repeat("daca a > 0 atunci\r\n", kBlocks) + Repeat("@\r\n", kBlocks) + "stop\r\n", 3, kTooDeep},
        {"10 000 nested pentru blocks",
         kHead + Repeat("pentru a = 1 pana la 2 executa\r\n", kBlocks) + Repeat("@\r\n", kBlocks) + "stop\r\n", 3,
         kTooDeep},
        {"10 000 nested cat timp blocks",
         kHead + Repeat("cat timp a > 0 executa\r\n", kBlocks) + Repeat("@\r\n", kBlocks) + "stop\r\n", 3, kTooDeep},
        {"10 000 nested repeta loops",
         kHead + Repeat("repeta\r\n", kBlocks) + Repeat("pana cand a > 0\r\n", kBlocks) + "stop\r\n", 3, kTooDeep},
        {"10 000 daca on one line", kHead + Repeat("daca a > 0 atunci ", kBlocks) + "a = 1\r\nstop\r\n", 3,
         "Linia 4: Eroare - expresie prea complicata\n"},
        {"10 000 definition headers", Repeat("functie f(int x)\r\n", kBlocks) + "sfarsit\r\n", 3,
         "Linia 2: Eroare - nu se poate defini o functie in interiorul altei functii\n"},
        {"a million @ lines", Repeat("@\r\n", kMillion), 3,
         "Linia 2: Eroare - acest @ nu inchide nici un bloc de instructiuni\n"},
        {"a million empty lines, then a stray @", "start\r\n" + Repeat("\r\n", kMillion) + "@\r\n", 3,
         "Linia 1000002: Eroare - acest @ nu inchide nici un bloc de instructiuni\n"},
        {"a million empty lines only", Repeat("\r\n", kMillion), 3, "Eroare : lipseste instructiunea STOP\n"},
        {"a million empty lines in a block", kHead + "daca a > 0 atunci\r\n" + Repeat("\r\n", kMillion) + "@\r\n@\r\n",
         3, "Linia 1000006: Eroare - acest @ nu inchide nici un bloc de instructiuni\n"},
    };
    for (const Case& c : cases) {
        const Translation result = Translate(c.source);
        EXPECT_EQ(c.status, result.status) << c.what;
        EXPECT_EQ(c.messages, result.messages) << c.what;
    }
}

TEST(DeepInput, BlocksAtTheDeepestLevelTranslate)
{
    // With the main body that makes 256 levels, the most that are accepted. One more daca would
    // give the error in kTooDeep.
    constexpr int kDeepest = 255;  // the main body is the first level
    const Translation result = Translate(kHead + Repeat("daca a > 0 atunci\r\n", kDeepest) + "a = 1\r\n" +
                                         Repeat("@\r\n", kDeepest) + "stop\r\n");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ("", result.messages);
    // The C text is indented by one tab for each level, the main body included, so the innermost
    // statement stands behind 256 tabs.
    EXPECT_NE(std::string::npos, result.cText.find(std::string(kDeepest + 1, '\t') + "a = 1;\n"));
    EXPECT_NE(std::string::npos, result.cText.find(kEnd));
}

TEST(DeepInput, FiftyMegabyteLine)
{
    // The 12 500 000 terms of " + a" make 50 000 000 bytes on one source line.
    constexpr int kTerms = 12500000;  // four bytes each
    const Translation result = Translate(kHead + "a = 1" + Repeat(" + a", kTerms) + "\r\nscrie a\r\nstop\r\n");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ("", result.messages);
    // The blanks around each plus are dropped in the C text. Comparing the full run of terms shows
    // that none was lost or cut off on the way.
    EXPECT_NE(std::string::npos, result.cText.find("\ta = 1" + Repeat("+a", kTerms) + ";\n\tprintf(\"%i\", a);\n"));
    EXPECT_NE(std::string::npos, result.cText.find(kEnd));
}

TEST(DeepInput, LongFunctionBodyStillGetsItsRealResultType)
{
    constexpr int kLines = 200000;  // about two megabytes of C text between the header and the return
    // The result type is known only at the last statement, where b * 1.5 makes it real, long after
    // the header was passed. The header must still read float, and the whole body must stand
    // unchanged between the two.
    const Translation result = Translate("functie f(int a)\r\n\tint b\r\n" + Repeat("\tb = a + 1\r\n", kLines) +
                                         "\tintoarce b * 1.5\r\nsfarsit\r\nstart\r\nscrie f(2)\r\nstop\r\n");
    EXPECT_EQ(0, result.status);
    EXPECT_EQ("", result.messages);
    EXPECT_NE(std::string::npos, result.cText.find("\nfloat f ( int a)\n{\n\tint\tb;\n" +
                                                   Repeat("\tb = a+1;\n", kLines) + "\treturn b*1.5;\n}\n"));
    // The call prints with %f, so the type found at the return also reaches the statements
    // translated after the function.
    EXPECT_NE(std::string::npos, result.cText.find("\tprintf(\"%f\", f(2));\n"));
}

}  // namespace
