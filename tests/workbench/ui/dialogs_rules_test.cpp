// The dialogs' rules that need no screen: where the replace prompt goes, the
// cut of messages with a file name, history lists, the geometry translation,
// the file dialog's wildcard and folder listing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "edit_dialog.h"
#include "file_dialogs.h"
#include "history.h"
#include "test_files.h"

namespace {

struct PromptCase {
    int cursorLine;
    int deskWidth;
    int deskHeight;
    TRect expected;  // on the screen, the desktop starting on row 1
};

std::string show(const TRect& r)
{
    return "(" + std::to_string(r.ax) + ", " + std::to_string(r.ay) + ", " + std::to_string(r.bx) + ", " +
           std::to_string(r.by) + ")";
}

TEST(ReplacePrompt, StaysOffTheCursorLine)
{
    const std::vector<PromptCase> cases{
        // 80x25 screen: the desktop is 80x23; the box's lower edge plus one line is screen line 10.
        {1, 80, 23, {20, 15, 60, 22}},   // cursor on the first desktop line: box at the bottom
        {10, 80, 23, {20, 15, 60, 22}},  // the last line that still sends it down
        {11, 80, 23, {20, 2, 60, 9}},    // just below: box near the top
        {22, 80, 23, {20, 2, 60, 9}},    // cursor on the last desktop line
        // 100x50 screen: centred at (100 - 40) / 2, moved down by 48 - 10.
        {3, 100, 48, {30, 40, 70, 47}},
        {30, 100, 48, {30, 2, 70, 9}},
        // An odd width drops the remainder.
        {0, 81, 23, {20, 15, 60, 22}},
    };
    for (const auto& c : cases) {
        const TRect got = replacePromptRect(TPoint{5, c.cursorLine}, c.deskWidth, c.deskHeight);
        EXPECT_EQ(show(got), show(c.expected))
            << "cursor line " << c.cursorLine << ", desktop " << c.deskWidth << "x" << c.deskHeight;
        const bool covers = c.cursorLine >= got.ay - 1 && c.cursorLine < got.by;  // title row included
        EXPECT_FALSE(covers) << "the box covers cursor line " << c.cursorLine;
    }
}

TEST(FileNameMessage, CutsAt79Characters)
{
    const std::string before = "Eroare la citirea fisierului ";
    const std::string shortName = "C:\\LUCRU\\PROG.PSC";
    EXPECT_EQ(fileNameMessage(before, shortName, "."), "Eroare la citirea fisierului C:\\LUCRU\\PROG.PSC.");
    EXPECT_EQ(fileNameMessage("", shortName, " a fost modificat. Salvati?"),
              "C:\\LUCRU\\PROG.PSC a fost modificat. Salvati?");

    const std::string fits(79 - before.size() - 1, 'a');
    EXPECT_EQ(fileNameMessage(before, fits, "."), before + fits + ".");

    const std::string longName = "/home/student/lucrari/anul-intai/semestrul-doi/algoritmi/PROGRAM-FOARTE-LUNG.PSC";
    const std::string cut = fileNameMessage(before, longName, ".");
    EXPECT_EQ(cut.size(), 79u);
    EXPECT_EQ(cut, (before + longName).substr(0, 79));
}

TEST(FileNameMessage, NeverSplitsACharacter)
{
    const std::string name(60, 'x');
    const std::string accented = "\xC3\xA9";  // one character, two bytes
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += accented;
    const std::string cut = fileNameMessage(name, many, ".");
    EXPECT_EQ(cut, name + std::string(many, 0, 19 * accented.size()));
}

TEST(MessageWrap, KeepsBoxesInsideTheScreen)
{
    struct Case {
        std::string text;
        std::size_t width;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"Sirul cautat nu a fost gasit.", 72, "Sirul cautat nu a fost gasit."},
        {"Eroare la citirea fisierului /home/x.", 20, "Eroare la citirea\nfisierului /home/x."},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"prima linie\na doua", 72, "prima linie\na doua"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9\n\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapMessage(c.text, c.width), c.expected) << c.text;
}

TEST(EditDialog, UnknownCodesAnswerCancel)
{
    for (int code : {-1, 64, 100})
        EXPECT_EQ(doEditDialog(code, nullptr), unsigned(cmCancel)) << code;
}

TEST(HistoryLists, KeepRecentDistinctEntriesNewestFirst)
{
    HistoryLists lists;
    lists.add(hlFindText, "alfa");
    lists.add(hlFindText, "beta");
    lists.add(hlFindText, "alfa");
    lists.add(hlFindText, "");
    lists.add(hlReplaceText, "gama");
    EXPECT_EQ(lists.entries(hlFindText), (std::vector<std::string>{"alfa", "beta"}));
    EXPECT_EQ(lists.entries(hlReplaceText), (std::vector<std::string>{"gama"}));
    EXPECT_TRUE(lists.entries(hlOpenName).empty());
}

TEST(HistoryLists, DropTheOldestBeyondTheLimit)
{
    HistoryLists lists;
    for (std::size_t i = 0; i < HistoryLists::maxEntries + 5; ++i)
        lists.add(hlSaveAsName, std::to_string(i));
    const auto& entries = lists.entries(hlSaveAsName);
    ASSERT_EQ(entries.size(), HistoryLists::maxEntries);
    EXPECT_EQ(entries.front(), std::to_string(HistoryLists::maxEntries + 4));
    EXPECT_EQ(entries.back(), "5");
}

TEST(DialogGeometry, ClassicRectanglesKeepTheirCells)
{
    // A control keeps its cells: the classic frame column 0 is FINAL CUT's padding.
    const auto input = fromClassicRect(TRect{3, 3, 32, 4}, RectKind::control);
    EXPECT_EQ(input.getX(), 3);
    EXPECT_EQ(input.getY(), 3);
    EXPECT_EQ(input.getWidth(), 29u);
    EXPECT_EQ(input.getHeight(), 1u);
    // A dialog on the screen: 1-based, one more row for the title bar above the frame.
    const auto dialog = fromClassicRect(TRect{20, 15, 60, 22}, RectKind::dialog);
    EXPECT_EQ(dialog.getX(), 21);
    EXPECT_EQ(dialog.getY(), 15);
    EXPECT_EQ(dialog.getWidth(), 40u);
    EXPECT_EQ(dialog.getHeight(), 8u);
}

TEST(DialogFiles, WildcardsMatchLikeTheClassicOnes)
{
    struct Case {
        const char* wildCard;
        const char* name;
        bool matches;
    };
    const std::vector<Case> cases{
        {"*.*", "PROG.PSC", true},   {"*.*", "README", true},    {"*", "Makefile", true},
        {"*.psc", "PROG.PSC", true}, {"*.psc", "prog.c", false}, {"P?OG.*", "PROG.MSG", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wildcardMatches(c.wildCard, c.name), c.matches) << c.wildCard << " " << c.name;
}

TEST(DialogFiles, ListsFoldersFirstThenMatchingFiles)
{
    const test_files::TempFolder work{"dialogs_rules"};
    ASSERT_FALSE(work.path().empty());
    const auto& folder = work.path();
    std::filesystem::create_directories(folder / "sub");
    for (const char* name : {"PROG.PSC", "README", "b.c", ".hidden"})
        std::ofstream{folder / name} << "x";
    std::vector<std::string> names;
    ASSERT_TRUE(listFolder(folder.string(), "*.*", names));
    EXPECT_EQ(names, (std::vector<std::string>{"../", "sub/", "PROG.PSC", "README", "b.c"}));
    ASSERT_TRUE(listFolder(folder.string(), "*.c", names));
    EXPECT_EQ(names, (std::vector<std::string>{"../", "sub/", "b.c"}));
    EXPECT_FALSE(listFolder((folder / "missing").string(), "*.*", names));
}

TEST(DialogFiles, NamesBecomeAbsoluteAndPlain)
{
    EXPECT_EQ(absoluteName("/home/ana", "PROG.PSC"), "/home/ana/PROG.PSC");
    EXPECT_EQ(absoluteName("/home/ana", "../dan/./A.PSC"), "/home/dan/A.PSC");
    EXPECT_EQ(absoluteName("/home/ana", "/tmp/x/"), "/tmp/x");
    EXPECT_EQ(absoluteName("/home", ".."), "/");
}

}  // namespace
