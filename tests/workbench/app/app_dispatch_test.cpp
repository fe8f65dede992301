// The shell's command table, the window arrangements and the platform helpers,
// without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "menus.h"
#include "platform.h"
#include "teditor_app.h"
#include "test_files.h"

using finalcut::FPoint;
using finalcut::FRect;
using finalcut::FSize;

namespace {

// The commands an editor window carries out itself: its editor's, and zoom and resize.
bool isWindowCommand(int command)
{
    // Zoom and resize are tested apart because editorCommands() does not list them; the test of
    // the twelve editor commands pins that list exactly.
    const auto& editing = editorCommands();
    return command == cmZoom || command == cmResize ||
           std::find(editing.begin(), editing.end(), command) != editing.end();
}

std::vector<int> commandsOfMenusAndKeys()
{
    // A command reachable from several places appears several times; the tests below only search
    // the list or check it item by item, so duplicates do no harm. Menu entries with empty text
    // are skipped, so their command numbers need no handler.
    std::vector<int> commands;
    for (const auto& menu : menuTree())
        for (const auto& entry : menu.entries)
            if (!entry.text.empty())
                commands.push_back(entry.command);
    for (const auto& item : statusItems())
        commands.push_back(item.command);
    for (const auto& binding : keyBindings())
        commands.push_back(binding.command);
    return commands;
}

}  // namespace

// This test and the next check opposite directions: a command offered to the user without a
// handler fails here, and a table entry that no menu, status item or key can trigger fails there.
TEST(AppDispatchTest, EveryCommandOfTheMenusStatusLineAndKeysHasAHandler)
{
    for (int command : commandsOfMenusAndKeys())
        EXPECT_TRUE(TEditorApp::findOperation(command) != nullptr || isWindowCommand(command)) << command;
}

TEST(AppDispatchTest, EveryOperationOfTheTableIsReachable)
{
    const auto commands = commandsOfMenusAndKeys();
    for (const auto& entry : TEditorApp::dispatchTable())
        EXPECT_NE(std::find(commands.begin(), commands.end(), entry.command), commands.end()) << entry.command;
}

TEST(AppDispatchTest, EachCommandHasOneHandler)
{
    const auto& table = TEditorApp::dispatchTable();
    for (const auto& entry : table) {
        // The count includes the entry itself, so 1 means that no other row has the same command.
        EXPECT_EQ(
            std::count_if(table.begin(), table.end(),
                          [&entry](const TEditorApp::DispatchEntry& other) { return other.command == entry.command; }),
            1)
            << entry.command;
        // The table and the window commands must stay disjoint, or one command would have two
        // places that carry it out.
        EXPECT_FALSE(isWindowCommand(entry.command)) << entry.command;
    }
}

TEST(AppDispatchTest, UnknownCommandsHaveNoHandler)
{
    // Both lookups must refuse an unknown number, since the first test accepts a command as soon
    // as either of them knows it.
    for (int command : {104, 112, -1}) {
        EXPECT_TRUE(TEditorApp::findOperation(command) == nullptr) << command;
        EXPECT_FALSE(isWindowCommand(command)) << command;
    }
}

TEST(AppDispatchTest, EditorCommandsAreTheTwelveThatNeedAnEditor)
{
    // Vectors compare in order, so moving a command within the list fails here just as adding or
    // dropping one does.
    EXPECT_EQ(editorCommands(), (std::vector<int>{cmSave, cmSaveAs, cmCut, cmCopy, cmPaste, cmClear, cmUndo, cmFind,
                                                  cmReplace, cmSearchAgain, cmExamBlock, cmCleanPaste}));
}

TEST(AppWindowsTest, TileCoversTheAreaWithoutOverlap)
{
    const FRect area{FPoint{1, 1}, FSize{80, 23}};
    // Counts such as 3 and 7 divide neither 80 columns nor 23 rows evenly, so the leftover cells
    // must still go to some window.
    for (std::size_t count = 1; count <= 7; ++count) {
        const auto rects = tileRects(count, area);
        ASSERT_EQ(rects.size(), count);
        // One counter per cell, row by row from the 1-based corner: cell (1, 1) is index 0 and
        // cell (80, 23) is 22 * 80 + 79 = 1839, the last one.
        std::vector<int> cover(80 * 23, 0);
        for (const auto& r : rects)
            for (int y = r.getY1(); y <= r.getY2(); ++y)
                for (int x = r.getX1(); x <= r.getX2(); ++x)
                    ++cover[std::size_t((y - 1) * 80 + x - 1)];
        // A 0 would be a gap and a 2 an overlap. ASSERT stops at the first bad cell instead of
        // reporting up to 1840 of them.
        for (int cell : cover)
            ASSERT_EQ(cell, 1) << count << " windows";
    }
}

TEST(AppWindowsTest, TwoTiledWindowsStandSideBySide)
{
    const auto rects = tileRects(2, FRect{FPoint{1, 1}, FSize{80, 23}});
    // The right edge is inclusive: the first window covers columns 1 to 40, so the second starts
    // at 41.
    EXPECT_EQ(rects[0], (FRect{FPoint{1, 1}, FSize{40, 23}}));
    EXPECT_EQ(rects[1], (FRect{FPoint{41, 1}, FSize{40, 23}}));
}

TEST(AppWindowsTest, CascadeShiftsEachWindowByOne)
{
    const auto rects = cascadeRects(3, FRect{FPoint{1, 1}, FSize{80, 23}});
    ASSERT_EQ(rects.size(), 3u);
    // Each window moves its top left corner by one and shrinks by one, so the bottom right corner
    // stays put: 3 + 78 - 1 = 80 and 3 + 21 - 1 = 23 for the third.
    EXPECT_EQ(rects[0], (FRect{FPoint{1, 1}, FSize{80, 23}}));
    EXPECT_EQ(rects[1], (FRect{FPoint{2, 2}, FSize{79, 22}}));
    EXPECT_EQ(rects[2], (FRect{FPoint{3, 3}, FSize{78, 21}}));
}

TEST(AppWindowsTest, CascadeStopsShiftingBeforeWindowsGetTooSmall)
{
    // Height is the limit here: the twentieth window is 23 - 19 = 4 rows high, so the twenty-first
    // may not shift further. Width would still be 80 - 39 = 41 for the fortieth.
    const auto rects = cascadeRects(40, FRect{FPoint{1, 1}, FSize{80, 23}});
    for (const auto& r : rects) {
        EXPECT_GE(r.getWidth(), 20u);
        EXPECT_GE(r.getHeight(), 4u);
        EXPECT_EQ(r.getX2(), 80);
        EXPECT_EQ(r.getY2(), 23);
    }
}

TEST(PlatformTest, QuotedNamesReachTheProgramUnchanged)
{
    const test_files::TempFolder work;
    ASSERT_FALSE(work.path().empty());
    const std::string output = (work.path() / "quoted.txt").string();
    // Two of the names would run a command if the shell expanded them, and the empty one must
    // still arrive as an argument.
    const std::vector<std::string> names{"prog.psc", "a b.psc",     "it's.psc",   "$(touch pwned)", "`id`",
                                         "\"x\"",    "back\\slash", "semi;colon", "new\nline",      "''",
                                         ""};
    for (const auto& name : names) {
        // printf %s adds no newline, so the file must equal the name byte for byte. The
        // redirection empties the file first, so no earlier name can pass for this one.
        platform::runCommandLine("printf %s " + platform::shellQuote(name) + " > " + platform::shellQuote(output));
        EXPECT_EQ(test_files::readFile(output), name);
    }
}

TEST(PlatformTest, QuotingWritesEachQuoteAsCloseEscapeOpen)
{
    // Nothing can be escaped inside single quotes, so the string is closed after "it", an escaped
    // quote follows, and a new string opens for "s".
    EXPECT_EQ(platform::shellQuote("it's"), "'it'\\''s'");
    EXPECT_EQ(platform::shellQuote(""), "''");
}

TEST(PlatformTest, InterpreterIsComspecThenShellThenSh)
{
    struct Case {
        const char* comspec;
        const char* shell;
        std::string expected;
    };
    // A nullptr means the variable is unset and "" that it is set but empty; either way the next
    // choice must be taken.
    const std::vector<Case> cases{
        {"/bin/dash", "/bin/bash", "/bin/dash"},
        {nullptr, "/bin/bash", "/bin/bash"},
        {nullptr, nullptr, "/bin/sh"},
        {"", "", "/bin/sh"},
    };
    for (const auto& c : cases) {
        // The last argument makes setenv replace a value that is already there; with 0, a SHELL
        // inherited from the user's session would stay.
        c.comspec ? setenv("COMSPEC", c.comspec, 1) : unsetenv("COMSPEC");
        c.shell ? setenv("SHELL", c.shell, 1) : unsetenv("SHELL");
        EXPECT_EQ(platform::interpreterName(), c.expected);
    }
}

TEST(PlatformTest, CommandLinesAreWaitedFor)
{
    const test_files::TempFolder work;
    ASSERT_FALSE(work.path().empty());
    const std::string marker = (work.path() / "waited.txt").string();
    // The marker is written only after the sleep, so a call that returned without waiting would
    // find no file yet.
    platform::runCommandLine("sleep 0.2; echo done > " + platform::shellQuote(marker));
    EXPECT_EQ(test_files::readFile(marker), "done\n");
}
