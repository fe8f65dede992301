// The lexical-fault locator against a table of sources, and against the real
// translator: where the locator says the scan stops, the translator agrees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../translator/mirtal_runner.h"
#include "lexical_fault.h"
#include "texts.h"

namespace {

namespace fs = std::filesystem;
using lexfault::Fault;

// The tests compare these names and not the enum values, so that a failure prints a readable word.
// The switch has no default, which lets the compiler warn about an enumerator without a case; "?"
// is left for a value outside the enum.
std::string faultName(Fault fault)
{
    switch (fault) {
    case Fault::none:
        return "none";
    case Fault::unknownCharacter:
        return "unknownCharacter";
    case Fault::unterminatedString:
        return "unterminatedString";
    case Fault::badCharConstant:
        return "badCharConstant";
    case Fault::nameTooLong:
        return "nameTooLong";
    }
    return "?";
}

// The lexical fault the translator's message file names (none when it names none).
Fault translatorVerdict(const std::string& source)
{
    // Runs the translator on the source, then goes through its messages line by line and returns
    // the first lexical fault that one of them names; other messages are passed over.
    const auto translation = mirtal_test::TranslateSource(source, "prog");
    std::size_t start = 0;
    while (start < translation.messages.size()) {
        const std::size_t end = translation.messages.find('\n', start);
        // The last line may lack its line end and then runs to the end of the text; start then
        // becomes one past the end, which ends the loop.
        const std::size_t stop = end == std::string::npos ? translation.messages.size() : end;
        const Fault named = lexfault::faultNamed(std::string_view{translation.messages}.substr(start, stop - start));
        if (named != Fault::none)
            return named;
        start = stop + 1;
    }
    return Fault::none;
}

// A fault with a message is reported for the text up to its place and its
// character, and not for the text before it: so it is the first, and there.
void expectTranslatorAgrees(const std::string& source, const lexfault::Place& place)
{
    const bool hasMessage = place.fault == Fault::unknownCharacter || place.fault == Fault::unterminatedString ||
                            place.fault == Fault::badCharConstant;
    // A name that is too long has no message, so the translator must name no lexical fault for the
    // whole source. In "abcdefghijklmno ;" that holds although a ";" follows the name.
    if (!hasMessage) {
        EXPECT_EQ(faultName(translatorVerdict(source)), "none");
        return;
    }
    EXPECT_EQ(faultName(translatorVerdict(source)), faultName(place.fault));
    // For "start\r\nx = a ; b" the place is offset 13, length 1: the first 13 bytes must give no
    // fault and the first 14, which end in ";", must give it. An opening quote works the same way,
    // as a text that ends right after it is already unterminated.
    EXPECT_EQ(faultName(translatorVerdict(source.substr(0, place.offset))), "none");
    EXPECT_EQ(faultName(translatorVerdict(source.substr(0, place.offset + place.length))), faultName(place.fault));
}

// A source and the place of its first fault, counted in bytes from 0. For Fault::none the offset
// and length are not compared.
struct Case {
    std::string source;
    Fault fault;
    std::size_t offset;
    std::size_t length;
};

const std::vector<Case>& cases()
{
    // Several rows stand at a limit: a name of 15 letters is too long and one of 14 is not; a
    // single "&" is a fault and "&&" is none; ".5" fails at its point while "5." passes. Letters
    // outside ASCII have length 2 because places count bytes. The row with a zero byte gives its
    // length, 8, since the string would otherwise be cut at that byte; the scan ends there and
    // does not reach the ";".
    static const std::vector<Case> table{
        {"start\r\nx = a ; b\r\nstop\r\n", Fault::unknownCharacter, 13, 1},
        {"x = 1 *) ; in a comment\r\ny # 2\r\n", Fault::unknownCharacter, 27, 1},
        {"*) only a comment ;\r\n", Fault::none, 0, 0},
        {"(a*) ; the parenthesis begins a comment\r\n", Fault::none, 0, 0},
        {"x = 1 *) comment at the end, no line end ;", Fault::none, 0, 0},
        {"scrie \"a;b#\"\r\nx .\r\n", Fault::unknownCharacter, 16, 1},
        {"a = \xC4\x83\r\n", Fault::unknownCharacter, 4, 2},
        {"scrie \"\xC4\x83\"\r\na = \xC8\x99\r\n", Fault::unknownCharacter, 16, 2},
        {"scrie \"abc\r\nstop\r\n", Fault::unterminatedString, 6, 1},
        {"scrie \"abc\nscrie \"d\"\n", Fault::unterminatedString, 6, 1},
        {"scrie \"at the end", Fault::unterminatedString, 6, 1},
        {"scrie x, \"\"\r\nscrie \"a\", \"b\r\n", Fault::unterminatedString, 24, 1},
        {"c = 'ab'\r\n", Fault::badCharConstant, 4, 1},
        {"c = 'a", Fault::badCharConstant, 4, 1},
        {"c = '", Fault::badCharConstant, 4, 1},
        {"c = '\r\n", Fault::badCharConstant, 4, 1},
        {"c = ' '\r\nd = '''\r\ne = '\"'\r\n;", Fault::unknownCharacter, 27, 1},
        {"abcdefghijklmno ;\r\n", Fault::nameTooLong, 0, 15},
        {"abcdefghijklmn = 1\r\n;", Fault::unknownCharacter, 20, 1},
        {"daca a & b atunci ;\r\n", Fault::unknownCharacter, 7, 1},
        {"daca a | b atunci ;\r\n", Fault::unknownCharacter, 7, 1},
        {"daca a &", Fault::unknownCharacter, 7, 1},
        {"daca a && b || c != d atunci x = 1\r\n:", Fault::unknownCharacter, 36, 1},
        {"x = .5\r\n", Fault::unknownCharacter, 4, 1},
        {"x = 5. + 1.e+5 - 2.E3 * 12abc % 3\r\n{", Fault::unknownCharacter, 35, 1},
        {"x = 1.5e3\r\n}", Fault::unknownCharacter, 11, 1},
        {"x = 1\ny = 2\n", Fault::none, 0, 0},
        {"x = 1\rcat timp(x<5)\r\npana   la\tcu pasul\r\n", Fault::none, 0, 0},
        {"x = 1\t\t[2], @ <= >= < > == = ! / %\r\n", Fault::none, 0, 0},
        {std::string{"x = 1\0 ;", 8}, Fault::none, 0, 0},
        {"", Fault::none, 0, 0},
        {"x = 1\x01\r\n", Fault::unknownCharacter, 5, 1},
    };
    return table;
}

TEST(LexicalFault, FirstFaultOfEachSource)
{
    for (const auto& c : cases()) {
        SCOPED_TRACE(::testing::PrintToString(c.source));
        const auto place = lexfault::firstFault(c.source);
        EXPECT_EQ(faultName(place.fault), faultName(c.fault));
        // Without a fault there is no place to compare.
        if (c.fault == Fault::none)
            continue;
        EXPECT_EQ(place.offset, c.offset);
        EXPECT_EQ(place.length, c.length);
    }
}

TEST(LexicalFault, TheTranslatorStopsWhereTheLocatorSays)
{
    for (const auto& c : cases()) {
        SCOPED_TRACE(::testing::PrintToString(c.source));
        // Starts the translator up to three times for a row, so this table costs more here than in
        // the test above.
        expectTranslatorAgrees(c.source, lexfault::firstFault(c.source));
    }
}

// Every pseudocode source of the translator's golden cases: the fault the
// locator finds first is the lexical fault its expected messages name.
TEST(LexicalFault, GoldenCasesAgreeWithTheirMessages)
{
    const fs::path folder = fs::path{MIRTAL_SOURCE_DIR} / "tests" / "translator" / "cases";
    int withFault = 0;
    for (const auto& entry : fs::recursive_directory_iterator{folder}) {
        // Tried for every entry, files included; an entry that is no case folder has no source.psc
        // under it and is skipped.
        const fs::path source = entry.path() / "source.psc";
        if (!fs::exists(source))
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string messages = mirtal_test::ReadBytes(entry.path() / "expected.msg");
        Fault named = Fault::none;
        for (std::size_t start = 0; start < messages.size() && named == Fault::none;) {
            // For a last line without a line end, find() gives npos and the minimum turns it into
            // the text's length; start then passes the end and the loop stops.
            const std::size_t end = std::min(messages.find('\n', start), messages.size());
            named = lexfault::faultNamed(std::string_view{messages}.substr(start, end - start));
            start = end + 1;
        }
        Fault found = lexfault::firstFault(mirtal_test::ReadBytes(source)).fault;
        // The messages cannot name this fault, so it has to count as none for the two sides to be
        // comparable.
        if (found == Fault::nameTooLong)
            found = Fault::none;
        EXPECT_EQ(faultName(found), faultName(named));
        withFault += named != Fault::none;
    }
    // Keeps the test from passing when the folder holds no cases, or few with a lexical fault.
    EXPECT_GE(withFault, 8);
}

TEST(LexicalFault, FindStepsOverFaultsOfOtherKinds)
{
    // One fault of each kind, with the unknown character last: finding ";" means passing the long
    // name, the bad constant and the open string, and going on with the line after each.
    const std::string source = "abcdefghijklmnopq = 1\r\nc = 'xy'\r\nscrie \"open\r\nx = a ; b\r\n";
    const auto unknown = lexfault::findFault(source, Fault::unknownCharacter);
    EXPECT_EQ(faultName(unknown.fault), "unknownCharacter");
    EXPECT_EQ(source.substr(unknown.offset, unknown.length), ";");
    const auto string = lexfault::findFault(source, Fault::unterminatedString);
    EXPECT_EQ(string.offset, source.find('"'));
    const auto character = lexfault::findFault(source, Fault::badCharConstant);
    EXPECT_EQ(character.offset, source.find('\''));
    EXPECT_EQ(faultName(lexfault::findFault("x = 1\r\n", Fault::unknownCharacter).fault), "none");
    // The ";" is a fault, but a search for none reports none.
    EXPECT_EQ(faultName(lexfault::findFault("x ; 1\r\n", Fault::none).fault), "none");
}

TEST(LexicalFault, MessageLinesThatNameAFault)
{
    struct Line {
        const char* text;
        Fault fault;
    };
    // The whole line has to match. A CR at its end is allowed, while a blank in front, a full stop
    // after it or a line number before it makes it a different message.
    const std::vector<Line> lines{
        {"Eroare : operator necunoscut", Fault::unknownCharacter},
        {"Eroare : operator necunoscut\r", Fault::unknownCharacter},
        {"Eroare : Sir neterminat", Fault::unterminatedString},
        {"Eroare : Constanta caracter invalida", Fault::badCharConstant},
        {"Eroare : lipseste instructiunea STOP", Fault::none},
        {"Linia 3: Eroare - operator necunoscut", Fault::none},
        {" Eroare : Sir neterminat", Fault::none},
        {"Eroare : Sir neterminat.", Fault::none},
        {"", Fault::none},
    };
    for (const auto& line : lines)
        EXPECT_EQ(faultName(lexfault::faultNamed(line.text)), faultName(line.fault)) << line.text;
}

}  // namespace
