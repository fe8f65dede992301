// The menu tables without a screen: the tilde conversion, the drawn lines with
// their key labels, the status line text and the key bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "help_file.h"
#include "menus.h"
#include "test_files.h"

using finalcut::FKey;

namespace {

struct TildeCase {
    std::string text;
    std::string hotText;
    char letter;
    std::string plain;
};

const MenuDefinition& menuTitled(const std::string& title)
{
    const auto& tree = menuTree();
    return *std::find_if(tree.begin(), tree.end(), [&](const MenuDefinition& m) { return m.title == title; });
}

}  // namespace

TEST(MenusTest, TildeBecomesHotLetterMark)
{
    const std::vector<TildeCase> cases{
        {"~F~isiere", "&Fisiere", 'f', "Fisiere"},
        {"S~a~lveaza in...", "S&alveaza in...", 'a', "Salveaza in..."},
        {"Intrare D~O~S", "Intrare D&OS", 'o', "Intrare DOS"},
        {"E~x~it", "E&xit", 'x', "Exit"},
        {"~F2~ Salveaza", "&F2 Salveaza", 'f', "F2 Salveaza"},
        {"Renunta", "Renunta", 0, "Renunta"},
        {"", "", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hotLetterText(c.text), c.hotText) << c.text;
        EXPECT_EQ(hotLetter(c.text), c.letter) << c.text;
        EXPECT_EQ(plainText(c.text), c.plain) << c.text;
    }
}

TEST(MenusTest, BarHasSevenMenusInOrder)
{
    std::vector<std::string> titles;
    for (const auto& menu : menuTree())
        titles.push_back(menu.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"~F~isiere", "~E~dit", "~C~autare", "~V~izualizare", "~P~rogram",
                                                "~D~epanare", "~H~elp"}));
}

TEST(MenusTest, LinesCarryLabelsAtTheRightEdge)
{
    EXPECT_EQ(menuLines(menuTitled("~F~isiere")),
              (std::vector<std::string>{"&Deschide", "&Nou", "&Salveaza           F2", "S&alveaza in...", "",
                                        "S&chimba directorul...", "Intrare D&OS", "E&xit            Alt-X"}));
    EXPECT_EQ(
        menuLines(menuTitled("~E~dit")),
        (std::vector<std::string>{"&Anuleaza ultima modificare  Ctrl-Z", "", "&Taie                     Shift-Del",
                                  "&Copie                     Ctrl-Ins", "&Pune                     Shift-Ins",
                                  "&Arata din clipboard", "", "&Sterge                    Ctrl-Del", "",
                                  "&Examen: semne la tastare", "&Blocuri in jurul liniilor", "Curata textul &lipit"}));
    EXPECT_EQ(
        menuLines(menuTitled("~C~autare")),
        (std::vector<std::string>{"&Gaseste...      Ctrl-F", "&Inlocuieste...  Ctrl-R", "&Cauta din nou   Ctrl-G"}));
    EXPECT_EQ(menuLines(menuTitled("~P~rogram")),
              (std::vector<std::string>{"&Translateaza in C   Alt+F9", "&Compileaza sursa C      F9",
                                        "&Executa programul  Ctrl+F9"}));
    EXPECT_EQ(menuLines(menuTitled("~D~epanare")),
              (std::vector<std::string>{
                  "&Pas cu pas              F7", "Pas p&este               F8", "Pana la &cursor          F4",
                  "&Iesire din subprogram", "&Opreste programul  Ctrl+F2", "", "Punct de &oprire    Ctrl+F8",
                  "&Urmarire...        Ctrl+F7", "E&valueaza...       Ctrl+F4", "", "&Tabel de urmarire..."}));
    EXPECT_EQ(menuLines(menuTitled("~H~elp")),
              (std::vector<std::string>{"&Informatii     F1", "&Context  Shift+F1", "", "&Autor"}));
}

TEST(MenusTest, ProgramAndHelpEntriesCarryTheirHelpContexts)
{
    std::vector<unsigned> contexts;
    for (const auto& entry : menuTitled("~P~rogram").entries)
        contexts.push_back(entry.helpContext);
    for (const auto& entry : menuTitled("~H~elp").entries)
        contexts.push_back(entry.helpContext);
    EXPECT_EQ(contexts, (std::vector<unsigned>{11, 12, 13, 0, 1, 0, 0}));
}

TEST(MenusTest, StatusLineShowsSixItemsAndHidesTheSeventh)
{
    EXPECT_EQ(statusLineText(), " F2 Salveaza  F3 Deschide  Alt-F3 Inchide  F5 Zoom  F6 Urmatoarea  F10 Menu ");
    ASSERT_EQ(statusItems().size(), 7u);
    EXPECT_TRUE(statusItems().back().text.empty());
    EXPECT_EQ(statusItems().back().command, cmResize);
}

TEST(MenusTest, EveryTerminalsCodeOfAKeyReachesItsCommand)
{
    const std::vector<KeyBinding> cases{
        {FKey::F1, cmInfo1},
        {FKey::F13, cmInfo2},
        {FKey::F2, cmSave},
        {FKey::F3, cmOpen},
        {FKey::F5, cmZoom},
        {FKey::F6, cmNext},
        {FKey::F18, cmPrev},
        {FKey::F29, cmResize},
        {FKey::F9, cmTest2},
        {FKey::F33, cmTest3},
        {FKey::F57, cmTest1},
        {FKey::Meta_f9, cmTest1},
        {FKey::F51, cmClose},
        {FKey::Meta_f3, cmClose},
        {FKey::Meta_x, cmQuit},
        {FKey::F10, cmMenu},
        {FKey::Shift_del_char, cmCut},
        {FKey::Ctrl_insert, cmCopy},
        {FKey::Shift_insert, cmPaste},
        {FKey::Ctrl_del_char, cmClear},
        {FKey::F53, cmUserScreen},
        {FKey::Meta_f5, cmUserScreen},
        {FKey::F7, cmDebugStepInto},
        {FKey::F8, cmDebugStepOver},
        {FKey::F4, cmDebugToCursor},
        {FKey::F26, cmDebugStop},
        {FKey::F32, cmDebugBreakpoint},
        {FKey::F31, cmDebugWatch},
        {FKey::F28, cmDebugEvaluate},
        {FKey::Ctrl_z, cmUndo},
        {FKey::Ctrl_f, cmFind},
        {FKey::Ctrl_r, cmReplace},
        {FKey::Ctrl_g, cmSearchAgain},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandForKey(c.key), c.command) << static_cast<unsigned>(c.key);
    EXPECT_EQ(commandForKey(FKey('a')), -1);
    EXPECT_EQ(commandForKey(FKey::F11), -1);
}

TEST(MenusTest, MenuAndStatusBindingsOfOneKeyAgree)
{
    for (const auto& binding : keyBindings())
        EXPECT_EQ(commandForKey(binding.key), binding.command);
}

TEST(MenusTest, AltKeyOfEachKeyIsWhatTheTableBindsForAlt)
{
    const std::vector<std::pair<FKey, FKey>> cases{
        {FKey('x'), FKey::Meta_x},      {FKey('X'), FKey::Meta_x},        {FKey('f'), FKey::Meta_f},
        {FKey('1'), FKey::Meta_1},      {FKey::F3, FKey::Meta_f3},        {FKey::F5, FKey::Meta_f5},
        {FKey::F9, FKey::Meta_f9},      {FKey::F10, FKey::Meta_f10},      {FKey::F12, FKey::Meta_f12},
        {FKey::Up, FKey::Meta_up},      {FKey::Return, FKey::Meta_enter}, {FKey::Meta_x, FKey::Meta_x},
        {FKey::Meta_f9, FKey::Meta_f9}, {FKey::Escape, FKey::None},       {FKey::F13, FKey::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<unsigned>(altKeyOf(c.first)), static_cast<unsigned>(c.second))
            << static_cast<unsigned>(c.first);
    // Esc then X quits, Esc then F3 closes, Esc then F9 translates, Esc then F5 shows the programs' screen.
    EXPECT_EQ(commandForKey(altKeyOf(FKey('x'))), cmQuit);
    EXPECT_EQ(commandForKey(altKeyOf(FKey::F3)), cmClose);
    EXPECT_EQ(commandForKey(altKeyOf(FKey::F9)), cmTest1);
    EXPECT_EQ(commandForKey(altKeyOf(FKey::F5)), cmUserScreen);
}

// The help's topic of the editor's keys names every key of the editing and search menus.
TEST(MenusTest, EditingKeysTopicNamesTheKeysOfEditAndCautare)
{
    const auto file = help::HelpFile::parse(
        test_files::readFile(std::filesystem::path{MIRTAL_SOURCE_DIR} / "workbench" / "MIRTAL.HLP"));
    const auto& topics = file.topics();
    const auto topic = std::find_if(topics.begin(), topics.end(), [](const help::HelpTopic& t) {
        return t.title == "Tastele editorului si ale help-ului";
    });
    ASSERT_NE(topic, topics.end());
    std::string text;
    for (const auto& line : topic->lines)
        text += line.text + "\n";
    for (const char* title : {"~E~dit", "~C~autare"})
        for (const auto& entry : menuTitled(title).entries)
            if (!entry.keyLabel.empty())
                EXPECT_NE(text.find(entry.keyLabel + " "), std::string::npos) << entry.keyLabel;
}
