// The menu tables without a screen: the tilde conversion, the drawn lines with
// their key labels, the status line text and the key bindings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "help_file.h"
#include "menus.h"
#include "test_files.h"

using finalcut::FKey;

namespace {

// A menu text with tildes and what the three conversions make of it; the letter is 0 where nothing
// is marked.
struct TildeCase {
    std::string text;
    std::string hotText;
    char letter;
    std::string plain;
};

// The title is given with its tildes and must be one of the tree's, as the result of the search is
// dereferenced unchecked.
const MenuDefinition& menuTitled(const std::string& title)
{
    const auto& tree = menuTree();
    return *std::find_if(tree.begin(), tree.end(), [&](const MenuDefinition& m) { return m.title == title; });
}

}  // namespace

TEST(MenusTest, TildeBecomesHotLetterMark)
{
    // The opening tilde becomes an ampersand and the closing one is dropped. The letter is the
    // first marked character in lower case, so "~F2~" gives 'f'.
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
    // A line is as wide as the longest one needs, not counting the ampersand. Here that is
    // "Schimba directorul..." with 21 characters, so "Salveaza" gets 11 spaces before F2 and
    // "Exit" gets 12 before Alt-X. Lines without a key are not padded, and a separator is an empty
    // text.
    EXPECT_EQ(menuLines(menuTitled("~F~isiere")),
              (std::vector<std::string>{"&Deschide", "&Nou", "&Salveaza           F2", "S&alveaza in...", "",
                                        "S&chimba directorul...", "Intrare D&OS", "E&xit            Alt-X"}));
    // Here a line with a key sets the width: 26 characters of text, two spaces and "Ctrl-Z" make
    // 34. Two spaces is the least gap between a text and its label.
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
              (std::vector<std::string>{"C&uprins", "&Informatii     F1", "&Context  Shift+F1", "", "&Autor"}));
}

TEST(MenusTest, ProgramAndHelpEntriesCarryTheirHelpContexts)
{
    // The numbers follow the order of the entries: three from the first menu, then five from the
    // second, whose separator counts as an entry with context 0.
    std::vector<unsigned> contexts;
    for (const auto& entry : menuTitled("~P~rogram").entries)
        contexts.push_back(entry.helpContext);
    for (const auto& entry : menuTitled("~H~elp").entries)
        contexts.push_back(entry.helpContext);
    EXPECT_EQ(contexts, (std::vector<unsigned>{11, 12, 13, 0, 0, 1, 0, 0}));
}

TEST(MenusTest, StatusLineShowsSixItemsAndHidesTheSeventh)
{
    // Each visible item has a space on both sides, which makes two between neighbours. The seventh
    // has no text, so it is not drawn, but it still carries a command.
    EXPECT_EQ(statusLineText(), " F2 Salveaza  F3 Deschide  Alt-F3 Inchide  F5 Zoom  F6 Urmatoarea  F10 Menu ");
    ASSERT_EQ(statusItems().size(), 7u);
    EXPECT_TRUE(statusItems().back().text.empty());
    EXPECT_EQ(statusItems().back().command, cmResize);
}

// The codes terminals give for a key named as the menus and the status line
// name it ("F9", "Alt+F9", "Ctrl-F5", "Shift-Del", "Alt-X", "Ctrl-Z"), by the
// terminals' own conventions: Shift, Ctrl and Alt move a function key 12, 24
// and 48 places up the xterm numbering; screen reports Alt+Fn as Meta+Fn.
std::vector<FKey> codesOfKeyNamed(const std::string& name)
{
    // The search starts at the second character, so a key that is itself a minus or a plus is not
    // taken for a separator.
    const auto separator = name.find_first_of("-+", 1);
    const std::string modifier = separator == std::string::npos ? "" : name.substr(0, separator);
    const std::string key = separator == std::string::npos ? name : name.substr(separator + 1);
    const auto code = [](FKey first, unsigned offset) {
        return static_cast<FKey>(static_cast<std::uint32_t>(first) + offset);
    };
    // The length check sends the F of "Ctrl-F" to the branch for single characters; only names
    // such as "F9" have a number to read.
    if (key.size() > 1 && key[0] == 'F') {
        const unsigned number = static_cast<unsigned>(std::stoul(key.substr(1)));
        // The enumeration is entered at F1 for the first twelve keys and at F13 for the rest, and
        // is consecutive from each. Ctrl+F9 is number 33, so it lies 20 places after F13.
        const auto functionKey = [&](unsigned n) { return n <= 12 ? code(FKey::F1, n - 1) : code(FKey::F13, n - 13); };
        if (modifier.empty())
            return {functionKey(number)};
        if (modifier == "Shift")
            return {functionKey(number + 12)};
        if (modifier == "Ctrl")
            return {functionKey(number + 24)};
        // Alt+F9 gives two codes: number 57 of the xterm row, and Meta_f1 plus 8, which is
        // Meta_f9.
        if (modifier == "Alt")
            return {functionKey(number + 48), code(FKey::Meta_f1, number - 1)};
    } else if (key.size() == 1) {
        // Labels show capitals, but the codes are built from small letters: Alt-X is Meta_offset
        // plus 'x'.
        const auto lower = static_cast<unsigned>(std::tolower(static_cast<unsigned char>(key[0])));
        if (modifier == "Alt")
            return {code(FKey::Meta_offset, lower)};
        // Only letters have a place in this row: Ctrl-Z lies 25 places after Ctrl_a.
        if (modifier == "Ctrl" && std::isalpha(static_cast<unsigned char>(key[0])))
            return {code(FKey::Ctrl_a, lower - 'a')};
    } else {
        // These names are compared whole, so they must be spelled with the hyphen, as the menus
        // write them.
        const std::vector<std::pair<std::string, FKey>> editingKeys{{"Shift-Del", FKey::Shift_del_char},
                                                                    {"Ctrl-Del", FKey::Ctrl_del_char},
                                                                    {"Shift-Ins", FKey::Shift_insert},
                                                                    {"Ctrl-Ins", FKey::Ctrl_insert}};
        for (const auto& [named, editingKey] : editingKeys)
            if (named == name)
                return {editingKey};
    }
    // A known key with a modifier not handled above ends here too. The empty list gives the
    // callers nothing to check, so the failure has to be recorded at this point.
    ADD_FAILURE() << "a key name this test does not know: " << name;
    return {};
}

// The name is kept as the user reads it; codesOfKeyNamed turns it into codes.
struct NamedKey {
    std::string name;
    int command;
};

// Every key a user can read on the screen, with the command of its line or item.
std::vector<NamedKey> keysNamedOnTheScreen()
{
    std::vector<NamedKey> named;
    for (const auto& menu : menuTree())
        for (const auto& entry : menu.entries)
            if (!entry.keyLabel.empty())
                named.push_back({entry.keyLabel, entry.command});
    for (const auto& item : statusItems()) {
        // The key is the part between the tildes: "~F2~ Salveaza" has them at 0 and 3, which gives
        // "F2". An item without tildes adds no key.
        const auto open = item.text.find('~');
        const auto close = item.text.find('~', open + 1);
        if (open != std::string::npos && close != std::string::npos)
            named.push_back({item.text.substr(open + 1, close - open - 1), item.command});
    }
    return named;
}

// Alt+F5 shows the programs' screen: no line of a menu names it.
const NamedKey programsScreenKey{"Alt+F5", cmUserScreen};

TEST(MenusTest, EveryKeyNamedOnTheScreenRunsItsLineInEveryTerminalsCodes)
{
    auto named = keysNamedOnTheScreen();
    // Guards the loop below, which would pass without checking anything if the tables gave no
    // names.
    EXPECT_GT(named.size(), 25u);
    named.push_back(programsScreenKey);
    // A key named both in a menu and on the status line, such as F2, is checked for each, so the
    // two must have the same command.
    for (const auto& key : named)
        for (FKey code : codesOfKeyNamed(key.name))
            EXPECT_EQ(commandForKey(code), key.command) << key.name << " as " << static_cast<unsigned>(code);
}

TEST(MenusTest, NoKeyIsBoundThatTheScreenDoesNotName)
{
    auto named = keysNamedOnTheScreen();
    named.push_back(programsScreenKey);
    // The opposite direction of the test above: all codes that the names allow are collected, and
    // a binding outside them is a key the user could not find on the screen.
    std::vector<FKey> codes;
    for (const auto& key : named)
        for (FKey code : codesOfKeyNamed(key.name))
            codes.push_back(code);
    for (const auto& binding : keyBindings())
        EXPECT_NE(std::find(codes.begin(), codes.end(), binding.key), codes.end())
            << static_cast<unsigned>(binding.key) << " runs command " << binding.command;
    // A key without a binding gives -1, here a plain letter and a function key that is named
    // nowhere.
    EXPECT_EQ(commandForKey(FKey('a')), -1);
    EXPECT_EQ(commandForKey(FKey::F11), -1);
}

TEST(MenusTest, MenuAndStatusBindingsOfOneKeyAgree)
{
    // The lookup gives one command for a key. If the table held a key twice with different
    // commands, one of the two entries would fail here.
    for (const auto& binding : keyBindings())
        EXPECT_EQ(commandForKey(binding.key), binding.command);
}

TEST(MenusTest, AltKeyOfEachKeyIsWhatTheTableBindsForAlt)
{
    // Capital and small letters give the same Alt key, a key that already has Alt is returned as
    // it is, and Escape and F13, which have no Alt form here, give None.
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
    // The topics are only referred to, so file has to live until the end of the test.
    const auto& topics = file.topics();
    const auto topic = std::find_if(topics.begin(), topics.end(), [](const help::HelpTopic& t) {
        return t.title == "Tastele editorului si ale help-ului";
    });
    // Fatal, because the iterator is dereferenced next.
    ASSERT_NE(topic, topics.end());
    std::string text;
    for (const auto& line : topic->lines)
        text += line.text + "\n";
    for (const char* title : {"~E~dit", "~C~autare"}) {
        for (const auto& entry : menuTitled(title).entries) {
            if (!entry.keyLabel.empty()) {
                // The space after the label keeps "Ctrl-F" from being found inside "Ctrl-F5". It
                // also means that a label at the very end of a help line does not count, as a line
                // break follows it there.
                EXPECT_NE(text.find(entry.keyLabel + " "), std::string::npos) << entry.keyLabel;
            }
        }
    }
}
