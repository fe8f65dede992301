// Which message lines lead to a source line, and which file is their source.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "message_link.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// Checks how a line of a message file or a trace table yields a source line number, with 0 meaning
// no line, and how such a file is paired with its source. The parsing and pairing tests work on
// plain strings, except one that reads the golden expected.msg files to hold the parser to the
// translator's recorded output. The fixture at the end creates real files in a temporary folder,
// because sourceFileOf answers by what exists on disk.
TEST(MessageLink, LineNumberOfMessageLines)
{
    struct Case {
        const char* line;
        std::size_t number;
    };
    // The prefix must stand at the very start, in this case, with exactly one blank before the
    // digits. The number ends at the first non-digit, so "Linia 7Avertisment" still gives 7. A
    // number too large for size_t becomes the largest value instead of wrapping round to some
    // small, believable line.
    const std::vector<Case> cases{
        {"Linia 4: Eroare - expresie netiparibila", 4},
        {"Linia 12: Avertisment - valoarea ultimei dimensiuni este ignorata", 12},
        {"Linia 7Avertisment:  - ultima virgula este ignorata", 7},
        {"Linia 1", 1},
        {"Linia 0: Eroare - x", 0},
        {"Linia : Eroare", 0},
        {"Linia", 0},
        {"Linia  5: two blanks", 0},
        {"linia 5: lower case", 0},
        {" Linia 5: indented", 0},
        {"Eroare : Sir neterminat", 0},
        {"Avertisment: Variabila 'x' nu a fost utilizata", 0},
        {"", 0},
        {"Linia 99999999999999999999999999: huge", static_cast<std::size_t>(-1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(msglink::messageLineNumber(c.line), c.number) << "line: " << c.line;
}

// Every numbered message that the golden cases show the translator writing leads to the line it
// names, the messages of unclosed blocks and unreadable headers among them.
TEST(MessageLink, EveryNumberedTranslatorMessageLeadsToItsLine)
{
    const std::vector<std::string> mustLead{
        "acest bloc de instructiuni nu este inchis cu @",
        "acest REPETA nu este inchis cu PANA CAND sau CAT TIMP",
        "aceasta functie sau procedura nu este inchisa cu SFARSIT",
        "lipseste EXECUTA",
        "lipseste ATUNCI",
        "lipseste numele parametrului",
        "lipseste numele functiei sau procedurii",
        "tipul parametrului trebuie sa fie int, char sau float",
        "instructiune necunoscuta",
        "identificator prea lung (peste 14 caractere)",
    };
    // Runs parallel to mustLead: led[i] turns true once a golden message with that text and a
    // nonzero line has been seen.
    std::vector<bool> led(mustLead.size(), false);
    std::size_t numbered = 0;
    const fs::path cases = fs::path(MIRTAL_SOURCE_DIR) / "tests" / "translator" / "cases";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(cases)) {
        if (entry.path().filename() != "expected.msg")
            continue;
        std::ifstream messages(entry.path());
        std::string line;
        while (std::getline(messages, line)) {
            // rfind with position 0 can match only at the start, so this is a prefix test.
            if (line.rfind("Linia ", 0) != 0)
                continue;
            ++numbered;
            // Dropping the six characters of "Linia " leaves the digits first, and stoul stops at
            // the first character after them. It throws when no number follows, so a golden line
            // with the prefix but no number fails the test.
            const std::size_t named = std::stoul(line.substr(6));
            EXPECT_EQ(msglink::messageLineNumber(line), named) << entry.path().parent_path().filename() << ": " << line;
            for (std::size_t i = 0; i < mustLead.size(); ++i) {
                if (named != 0 && line.find(": Eroare - " + mustLead[i]) != std::string::npos)
                    led[i] = true;
            }
        }
    }
    // Without a lower bound, a folder with no expected.msg files would pass the comparisons above
    // without checking anything.
    EXPECT_GT(numbered, 100u);
    for (std::size_t i = 0; i < mustLead.size(); ++i)
        EXPECT_TRUE(led[i]) << "no golden case shows a numbered \"" << mustLead[i] << "\"";
}

TEST(MessageLink, LineNumberOfTraceTableRows)
{
    // The number comes from the second column, not the first: the row starting " 15 |    10 |"
    // gives 10. Headings, rulers and rows whose second column holds no number give 0, and so do
    // ordinary message lines.
    const struct {
        const char* line;
        std::size_t number;
    } cases[] = {
        {" 15 |    10 | scrie \"cmmdc=\", a, \"\\n\"      | 6   | cmmdc=6", 10},
        {"  1 |     4 | citeste a, b | 12* |", 4},
        {"pas | linia | instructiunea | a | afiseaza", 0},
        {"----+-------+---------------+---+---------", 0},
        {"Programul s-a terminat.", 0},
        {"Linia 4: Eroare la executie - impartire la zero", 0},
        {" 3 | x | y", 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(msglink::traceRowLineNumber(row.line), row.number) << row.line;
}

TEST(MessageLink, ATraceTableLeadsToItsSource)
{
    EXPECT_TRUE(msglink::isTraceTable("/d/cmmdc.urm"));
    EXPECT_TRUE(msglink::isTraceTable("CMMDC.URM"));
    EXPECT_FALSE(msglink::isTraceTable(".urm2"));
    EXPECT_TRUE(msglink::isSourceOf("/d/cmmdc.psc", "/d/cmmdc.urm"));
    EXPECT_FALSE(msglink::isSourceOf("/d/cmmdc.psc", "/d/alt.urm"));
}

TEST(MessageLink, SourceOfAMessageFileByItsStem)
{
    struct Case {
        const char* source;
        const char* messages;
        bool matches;
    };
    // Folder and stem must match exactly, while the endings match in any case: prog.Psc pairs with
    // prog.MSG, but prog.psc does not pair with PROG.msg.
    const std::vector<Case> cases{
        {"/w/prog.psc", "/w/prog.msg", true},  {"/w/PROG.PSC", "/w/PROG.msg", true},
        {"/w/prog.Psc", "/w/prog.MSG", true},  {"/w/prog.psc", "/w/PROG.msg", false},
        {"/w/prog.c", "/w/prog.msg", false},   {"/w/other.psc", "/w/prog.msg", false},
        {"/v/prog.psc", "/w/prog.msg", false}, {"/w/prog.psc", "/w/prog.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(msglink::isSourceOf(c.source, c.messages), c.matches) << c.source << " / " << c.messages;
}

class MessageLinkFiles : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no file is created relative to
    // an empty path.
    void SetUp() override { ASSERT_FALSE(folder.empty()); }
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the next step looks for it.
    void touch(const std::string& name) { std::ofstream{folder / name} << "start\r\n"; }
    std::string path(const std::string& name) const { return (folder / name).string(); }

    // Must stay declared before folder: members are initialised in declaration order, and folder
    // refers to the path that work holds.
    test_files::TempFolder work{"message-link"};
    const fs::path& folder = work.path();
};

TEST_F(MessageLinkFiles, FindsTheSourceWithItsEndingInAnyCase)
{
    touch("lower.psc");
    touch("UPPER.PSC");
    touch("Mixed.Psc");
    // A directory with the right name is no source, so folder.msg must find nothing.
    fs::create_directory(folder / "folder.psc");
    EXPECT_EQ(msglink::sourceFileOf(path("lower.msg")), path("lower.psc"));
    EXPECT_EQ(msglink::sourceFileOf(path("UPPER.msg")), path("UPPER.PSC"));
    EXPECT_EQ(msglink::sourceFileOf(path("Mixed.msg")), path("Mixed.Psc"));
    EXPECT_EQ(msglink::sourceFileOf(path("mixed.msg")), "");
    EXPECT_EQ(msglink::sourceFileOf(path("folder.msg")), "");
    EXPECT_EQ(msglink::sourceFileOf(path("missing.msg")), "");
    EXPECT_EQ(msglink::sourceFileOf(path("lower.c")), "");
}

TEST_F(MessageLinkFiles, PrefersTheLowerCaseEnding)
{
    // The two names are separate files only where the file system tells upper from lower case;
    // there the choice between them is a real one.
    touch("both.psc");
    touch("both.PSC");
    EXPECT_EQ(msglink::sourceFileOf(path("both.msg")), path("both.psc"));
}

}  // namespace
