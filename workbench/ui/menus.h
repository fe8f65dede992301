// The menu bar, its pull-down menus and the status line: the whole command
// vocabulary of the workbench in Romanian, with its hot letters and keys.
#pragma once

#include <final/final.h>

#include <memory>
#include <string>
#include <vector>

#include "command_target.h"
#include "commands.h"

// One line of a pull-down menu; an empty text is a separator line.
struct MenuEntry {
    std::string text;  // hot letter between tildes
    int command = 0;
    std::vector<finalcut::FKey> keys{};  // every code a terminal gives for the key
    std::string keyLabel{};
    unsigned helpContext = hcNoContext;
};

struct MenuDefinition {
    std::string title;
    std::vector<MenuEntry> entries;
};

// One item of the status line; an empty text is invisible but binds its key.
struct StatusEntry {
    std::string text;  // the key part between tildes
    std::vector<finalcut::FKey> keys{};
    int command = 0;
};

struct KeyBinding {
    finalcut::FKey key;
    int command;
};

const std::vector<MenuDefinition>& menuTree();
const std::vector<StatusEntry>& statusItems();
// Every key of the menus and the status line with its command, menus first,
// then the keys that have no menu item (Alt+F5).
const std::vector<KeyBinding>& keyBindings();
// The command bound to the key, or -1.
int commandForKey(finalcut::FKey key);
// The key pressed with Alt: a printable character gives its Meta code (a letter
// in lower case), F1..F12, the cursor and editing keys, Tab and Enter their Meta
// variants, a Meta key itself; FKey::None for a key without one (Esc).
finalcut::FKey altKeyOf(finalcut::FKey key);

// "~F~isiere" becomes "&Fisiere", the framework's hot letter mark.
std::string hotLetterText(const std::string& text);
// The hot letter between the tildes, in lower case; 0 when there is none.
char hotLetter(const std::string& text);
// The text without its tildes.
std::string plainText(const std::string& text);
// The lines of a pull-down menu as drawn between its borders: the hot-letter
// text, then the key label at the right edge, at least two blanks apart.
std::vector<std::string> menuLines(const MenuDefinition& menu);
// The status line's text from its left edge: " ~F2~ Salveaza " and so on, tildes removed.
std::string statusLineText();

// A menu line that knows its command.
class TMenuItem : public finalcut::FMenuItem {
public:
    // line: the entry as drawn (menuLines).
    TMenuItem(const MenuEntry& entry, const std::string& line, finalcut::FWidget* parent);
    TMenuItem(finalcut::FWidget* parent);  // a separator line

    int command() const { return commandNumber; }
    char letter() const { return hot; }

private:
    int commandNumber{0};
    char hot{0};
};

// A pull-down menu that lets the workbench's keys through and selects by hot
// letter only items that are enabled.
class TMenu : public finalcut::FMenu {
public:
    TMenu(const std::string& title, TCommandTarget& target, finalcut::FWidget* parent);

    void add(TMenuItem* item) { lines.push_back(item); }
    void dismiss();

    void onKeyPress(finalcut::FKeyEvent* event) override;

private:
    TMenuItem* firstEnabledWithLetter(char letter) const;

    TCommandTarget& target;
    std::vector<TMenuItem*> lines{};
};

class TMenuBar : public finalcut::FMenuBar {
public:
    TMenuBar(TCommandTarget& target, finalcut::FWidget* parent);

    // Greys the items whose command is disabled.
    void updateCommands();
    // Selects the bar's first title, as F10 does.
    void activate();
    // Closes any pulled-down menu and leaves the bar.
    void dismiss();
    bool isActive() const;
    // Runs the accelerator bound to an Alt key (a menu title's hot letter), as
    // the framework does for a key that no widget took; false when none is bound.
    bool runAccelerator(finalcut::FKey key);

    void onKeyPress(finalcut::FKeyEvent* event) override;

private:
    void configureMenu(const MenuDefinition& definition);

    TCommandTarget& target;
    bool forwarding{false};
    // Menus before items: the items are destroyed first, then their menus.
    std::vector<std::unique_ptr<TMenu>> menus{};
    std::vector<std::unique_ptr<TMenuItem>> items{};
};

// The bottom line, drawn exactly as " ~F2~ Salveaza  ~F3~ Deschide ..." with the
// key parts highlighted; a click on an item sends its command.
class TStatusLine : public finalcut::FStatusBar {
public:
    TStatusLine(TCommandTarget& target, finalcut::FWidget* parent);

    // A text shown in place of the items while it is set; empty: the items again.
    void setNotice(const std::string& text);

    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;
    void onMouseMove(finalcut::FMouseEvent*) override {}

private:
    void draw() override;
    int commandAt(int column) const;

    TCommandTarget& target;
    std::string notice{};
};
