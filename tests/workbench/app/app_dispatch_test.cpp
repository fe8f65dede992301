// The shell's command table, the window arrangements and the platform helpers,
// without a screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform.h"
#include "teditor_app.h"

using finalcut::FPoint;
using finalcut::FRect;
using finalcut::FSize;

namespace {

struct DispatchCase {
    int command;
    TEditorApp::Operation operation;
};

}  // namespace

TEST(AppDispatchTest, TableNamesEachCommandsOperation) {
    const std::vector<DispatchCase> cases{
        {cmTile, &TEditorApp::tile},           {cmCascade, &TEditorApp::cascade},
        {cmOpen, &TEditorApp::fileOpen},       {cmNew, &TEditorApp::fileNew},
        {cmChangeDrct, &TEditorApp::changeDir}, {cmDosShell, &TEditorApp::dosShell},
        {cmShowClip, &TEditorApp::showClip},   {cmTest1, &TEditorApp::Test1},
        {cmTest2, &TEditorApp::Test2},         {cmTest3, &TEditorApp::Test3},
        {cmInfo1, &TEditorApp::Info1},         {cmInfo2, &TEditorApp::Info2},
        {cmInfo3, &TEditorApp::Info3},
    };
    ASSERT_EQ(TEditorApp::dispatchTable().size(), cases.size());
    for (const auto& c : cases) EXPECT_TRUE(TEditorApp::findOperation(c.command) == c.operation) << c.command;
}

TEST(AppDispatchTest, OtherCommandsAreLeftToTheFramework) {
    for (int command : {104, cmQuit, cmMenu, cmClose, cmZoom, cmResize, cmNext, cmPrev, cmSave, cmCut, 112, -1})
        EXPECT_TRUE(TEditorApp::findOperation(command) == nullptr) << command;
}

TEST(AppDispatchTest, EditorCommandsAreTheTenThatNeedAnEditor) {
    EXPECT_EQ(editorCommands(), (std::vector<int>{cmSave, cmSaveAs, cmCut, cmCopy, cmPaste, cmClear, cmUndo, cmFind,
                                                  cmReplace, cmSearchAgain}));
}

TEST(AppWindowsTest, TileCoversTheAreaWithoutOverlap) {
    const FRect area{FPoint{1, 1}, FSize{80, 23}};
    for (std::size_t count = 1; count <= 7; ++count) {
        const auto rects = tileRects(count, area);
        ASSERT_EQ(rects.size(), count);
        std::vector<int> cover(80 * 23, 0);
        for (const auto& r : rects)
            for (int y = r.getY1(); y <= r.getY2(); ++y)
                for (int x = r.getX1(); x <= r.getX2(); ++x) ++cover[std::size_t((y - 1) * 80 + x - 1)];
        for (int cell : cover) ASSERT_EQ(cell, 1) << count << " windows";
    }
}

TEST(AppWindowsTest, TwoTiledWindowsStandSideBySide) {
    const auto rects = tileRects(2, FRect{FPoint{1, 1}, FSize{80, 23}});
    EXPECT_EQ(rects[0], (FRect{FPoint{1, 1}, FSize{40, 23}}));
    EXPECT_EQ(rects[1], (FRect{FPoint{41, 1}, FSize{40, 23}}));
}

TEST(AppWindowsTest, CascadeShiftsEachWindowByOne) {
    const auto rects = cascadeRects(3, FRect{FPoint{1, 1}, FSize{80, 23}});
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0], (FRect{FPoint{1, 1}, FSize{80, 23}}));
    EXPECT_EQ(rects[1], (FRect{FPoint{2, 2}, FSize{79, 22}}));
    EXPECT_EQ(rects[2], (FRect{FPoint{3, 3}, FSize{78, 21}}));
}

TEST(AppWindowsTest, CascadeStopsShiftingBeforeWindowsGetTooSmall) {
    const auto rects = cascadeRects(40, FRect{FPoint{1, 1}, FSize{80, 23}});
    for (const auto& r : rects) {
        EXPECT_GE(r.getWidth(), 20u);
        EXPECT_GE(r.getHeight(), 4u);
        EXPECT_EQ(r.getX2(), 80);
        EXPECT_EQ(r.getY2(), 23);
    }
}

TEST(PlatformTest, QuotedNamesReachTheProgramUnchanged) {
    const std::string output = testing::TempDir() + "quoted.txt";
    const std::vector<std::string> names{"prog.psc", "a b.psc", "it's.psc", "$(touch pwned)", "`id`", "\"x\"",
                                         "back\\slash", "semi;colon", "new\nline", "''", ""};
    for (const auto& name : names) {
        platform::runCommandLine("printf %s " + platform::shellQuote(name) + " > " + platform::shellQuote(output));
        std::ifstream in(output, std::ios::binary);
        const std::string seen{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(seen, name);
    }
    std::remove(output.c_str());
}

TEST(PlatformTest, QuotingWritesEachQuoteAsCloseEscapeOpen) {
    EXPECT_EQ(platform::shellQuote("it's"), "'it'\\''s'");
    EXPECT_EQ(platform::shellQuote(""), "''");
}

TEST(PlatformTest, InterpreterIsComspecThenShellThenSh) {
    struct Case {
        const char* comspec;
        const char* shell;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"/bin/dash", "/bin/bash", "/bin/dash"},
        {nullptr, "/bin/bash", "/bin/bash"},
        {nullptr, nullptr, "/bin/sh"},
        {"", "", "/bin/sh"},
    };
    for (const auto& c : cases) {
        c.comspec ? setenv("COMSPEC", c.comspec, 1) : unsetenv("COMSPEC");
        c.shell ? setenv("SHELL", c.shell, 1) : unsetenv("SHELL");
        EXPECT_EQ(platform::interpreterName(), c.expected);
    }
}

TEST(PlatformTest, CommandLinesAreWaitedFor) {
    const std::string marker = testing::TempDir() + "waited.txt";
    std::remove(marker.c_str());
    platform::runCommandLine("sleep 0.2; echo done > " + platform::shellQuote(marker));
    std::ifstream in(marker);
    std::string word;
    in >> word;
    EXPECT_EQ(word, "done");
    std::remove(marker.c_str());
}
