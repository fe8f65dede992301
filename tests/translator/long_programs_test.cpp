// Programs of tens of thousands of lines, far more than the lexer holds at once: a block
// body of many lines translates as its lines would one by one, the statements around it
// still see their own lines, and the facts of the whole text (a lexical fault, the last
// stop, a missing start, the names used anywhere) are found wherever they stand.
#include <gtest/gtest.h>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

constexpr int kLines = 12000;  // six tokens a line: several times what the lexer holds at once
const std::string kLine = "a = a + 1\r\n";

// The C text after the header, whose second and third lines name the file and the time.
std::string WithoutHeader(const std::string& cText)
{
    const std::size_t end = cText.find("  */\n");
    return end == std::string::npos ? cText : cText.substr(end);
}

struct LongShape {
    const char* what;
    std::string before;  // the program up to the repeated line
    std::string after;   // the program after it
};

// The shape with the line written `count` times between its two parts.
Translation TranslateShape(const LongShape& shape, int count)
{
    return TranslateSource(shape.before + Repeat(kLine, count) + shape.after, "long");
}

TEST(LongPrograms, LongBodiesTranslateAsTheirLinesOneByOne)
{
    const std::vector<LongShape> shapes = {
        {"daca with altfel", "int a\r\nstart\r\na = 0\r\ndaca a > 0 atunci\r\n", "altfel\r\na = 2\r\n@\r\nstop\r\n"},
        {"pentru", "int a, i\r\nstart\r\na = 0\r\npentru i = 1 pana la 3 executa\r\n", "@\r\nscrie a\r\nstop\r\n"},
        {"repeta", "int a\r\nstart\r\na = 0\r\nrepeta\r\n", "pana cand a > 5\r\nscrie a\r\nstop\r\n"},
        {"repeta closed by cat timp", "int a\r\nstart\r\na = 0\r\nrepeta\r\n", "cat timp a < 5\r\nscrie a\r\nstop\r\n"},
        {"cat timp", "int a\r\nstart\r\na = 0\r\ncat timp a < 5 executa\r\n", "@\r\nscrie a\r\nstop\r\n"},
        {"functie", "int a\r\nfunctie f(int b)\r\nint a\r\na = b\r\n",
         "intoarce a\r\nsfarsit\r\nstart\r\na = f(2)\r\nscrie a\r\nstop\r\n"},
        {"no start, an early stop", "int a\r\na = 0\r\n",
         "daca a > 0 atunci stop\r\na = a + 1\r\nstop\r\nscrie a\r\nstop\r\n"},
    };
    for (const LongShape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        const Translation one = TranslateShape(shape, 1);
        const Translation two = TranslateShape(shape, 2);
        const Translation many = TranslateShape(shape, kLines);
        // Between one and two lines the C text grows by the C text of one line, somewhere;
        // many lines must write it that many times, there.
        const std::string cOne = WithoutHeader(one.cText);
        const std::string cTwo = WithoutHeader(two.cText);
        ASSERT_GT(cTwo.size(), cOne.size());
        std::size_t common = 0;
        while (common < cOne.size() && cOne[common] == cTwo[common])
            ++common;
        const std::string cLine = cTwo.substr(common, cTwo.size() - cOne.size());
        ASSERT_EQ(cTwo, cOne.substr(0, common) + cLine + cOne.substr(common));
        EXPECT_EQ(cOne.substr(0, common) + Repeat(cLine, kLines - 1) + cOne.substr(common), WithoutHeader(many.cText));
        EXPECT_EQ(one.status, many.status);
        EXPECT_EQ(one.messages, many.messages);
    }
}

TEST(LongPrograms, AnErrorAfterALongBodyNamesItsLine)
{
    const LongShape shape = {"", "int a\r\nstart\r\na = 0\r\ndaca a > 0 atunci\r\n", "@\r\nb = 1\r\nstop\r\n"};
    const Translation result = TranslateShape(shape, kLines);
    EXPECT_EQ("Linia " + std::to_string(kLines + 6) + ": Eroare - identificator necunoscut\n", result.messages);
}

TEST(LongPrograms, ALexicalFaultFarInTheTextComesFirst)
{
    const Translation fault =
        TranslateSource("int a\r\nstart\r\nb = 0\r\n" + Repeat(kLine, kLines) + "a = 1 & 2\r\nstop\r\n", "long");
    EXPECT_EQ(0u, fault.messages.find("Eroare : operator necunoscut\n"));
    EXPECT_NE(std::string::npos, fault.messages.find("Linia 3: Eroare - identificator necunoscut\n"));

    const Translation longName =
        TranslateSource("int a\r\nstart\r\n" + Repeat(kLine, kLines) + "a = abcdefghijklmnop\r\nstop\r\n", "long");
    EXPECT_EQ(0u, longName.messages.find("Linia " + std::to_string(kLines + 3) +
                                         ": Eroare - identificator prea lung (peste 14 caractere)\n"));
}

TEST(LongPrograms, ALexicalFaultAfterManyMessagesStillComesFirst)
{
    // The warnings before the fault are more than the message file holds before it writes them out.
    const Translation fault = TranslateSource(
        "int a\r\nstart\r\na = 1\r\n" + Repeat("scrie a,\r\n", kLines) + "a = 1 & 2\r\nstop\r\n", "long");
    std::string expected = "Eroare : operator necunoscut\n";
    for (int line = 4; line < kLines + 4; ++line)
        expected += "Linia " + std::to_string(line) + "Avertisment:  - ultima virgula este ignorata\n";
    EXPECT_EQ(expected, fault.messages);
    EXPECT_EQ(3, fault.status);
}

TEST(LongPrograms, ACNameAvoidsTheNamesOfTheWholeText)
{
    // printf_ stands only after the last stop, far from the declaration of printf.
    const Translation result = TranslateSource("int printf, a\r\nstart\r\nprintf = 1\r\na = 0\r\n" +
                                                   Repeat(kLine, kLines) + "scrie printf\r\nstop\r\nprintf_\r\n",
                                               "long");
    EXPECT_NE(std::string::npos, result.cText.find("\tprintf__ = 1;\n"));
    EXPECT_NE(std::string::npos, result.cText.find("printf(\"%i\", printf__);"));
}

}  // namespace
