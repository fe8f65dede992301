// The framework generates key labels of its own ("Meta+X"), so the items carry
// no framework key: each label is part of the item's text, padded to the right
// edge, and the keys are bound once, in keyBindings, for every terminal's codes.
#include "menus.h"

#include <algorithm>
#include <cctype>

using finalcut::FKey;

namespace {

// Empty text is what marks a divider: configureMenu() tests for it. With no keys either, a
// separator adds nothing to the key bindings.
const MenuEntry separator{};

// Tildes enclose the hot letter. Keys and label are independent: F3 is bound for cmOpen but shows
// no label, and one label may stand for several codes, as Alt-F3 does for F51 and Meta_f3. Entry
// order matters where letters repeat: in the edit menu 'a' marks both cmUndo and cmShowClip, and
// the search takes the first enabled one.
std::vector<MenuDefinition> buildMenuTree()
{
    return {
        {"~F~isiere",
         {{"~D~eschide", cmOpen, {FKey::F3}},
          {"~N~ou", cmNew},
          {"~S~alveaza", cmSave, {FKey::F2}, "F2"},
          {"S~a~lveaza in...", cmSaveAs},
          separator,
          {"S~c~himba directorul...", cmChangeDrct},
          {"Intrare D~O~S", cmDosShell},
          {"E~x~it", cmQuit, {FKey::Meta_x}, "Alt-X"}}},
        {"~E~dit",
         {{"~A~nuleaza ultima modificare", cmUndo, {FKey::Ctrl_z}, "Ctrl-Z"},
          separator,
          {"~T~aie", cmCut, {FKey::Shift_del_char}, "Shift-Del"},
          {"~C~opie", cmCopy, {FKey::Ctrl_insert}, "Ctrl-Ins"},
          {"~P~une", cmPaste, {FKey::Shift_insert}, "Shift-Ins"},
          {"~A~rata din clipboard", cmShowClip},
          separator,
          {"~S~terge", cmClear, {FKey::Ctrl_del_char}, "Ctrl-Del"},
          separator,
          {"~E~xamen: semne la tastare", cmExamSigns},
          {"~B~locuri in jurul liniilor", cmExamBlock},
          {"Curata textul ~l~ipit", cmCleanPaste}}},
        {"~C~autare",
         {{"~G~aseste...", cmFind, {FKey::Ctrl_f}, "Ctrl-F"},
          {"~I~nlocuieste...", cmReplace, {FKey::Ctrl_r}, "Ctrl-R"},
          {"~C~auta din nou", cmSearchAgain, {FKey::Ctrl_g}, "Ctrl-G"}}},
        {"~V~izualizare",
         {{"~D~imensiune/pozitie", cmResize, {FKey::F29}, "Ctrl-F5"},
          {"~Z~oom", cmZoom, {FKey::F5}, "F5"},
          {"~I~mpartit", cmTile},
          {"C~a~scada", cmCascade},
          {"~U~rmatoarea", cmNext, {FKey::F6}, "F6"},
          {"~A~nterioara", cmPrev, {FKey::F18}, "Shift-F6"},
          {"~I~nchide", cmClose, {FKey::F51, FKey::Meta_f3}, "Alt-F3"},
          {"~F~erestre...", cmWindowList, {FKey::Meta_0}, "Alt-0"}}},
        {"~P~rogram",
         {{"~T~ranslateaza in C", cmTest1, {FKey::F57, FKey::Meta_f9}, "Alt+F9", 11},
          {"~C~ompileaza sursa C", cmTest2, {FKey::F9}, "F9", 12},
          {"~E~xecuta programul", cmTest3, {FKey::F33}, "Ctrl+F9", 13}}},
        {"~D~epanare",
         {{"~P~as cu pas", cmDebugStepInto, {FKey::F7}, "F7"},
          {"Pas p~e~ste", cmDebugStepOver, {FKey::F8}, "F8"},
          {"Pana la ~c~ursor", cmDebugToCursor, {FKey::F4}, "F4"},
          {"~I~esire din subprogram", cmDebugStepOut},
          {"~O~preste programul", cmDebugStop, {FKey::F26}, "Ctrl+F2"},
          separator,
          {"Punct de ~o~prire", cmDebugBreakpoint, {FKey::F32}, "Ctrl+F8"},
          {"~U~rmarire...", cmDebugWatch, {FKey::F31}, "Ctrl+F7"},
          {"E~v~alueaza...", cmDebugEvaluate, {FKey::F28}, "Ctrl+F4"},
          separator,
          {"~T~abel de urmarire...", cmTraceTable}}},
        {"~H~elp",
         {{"C~u~prins", cmHelpContents},
          {"~I~nformatii", cmInfo1, {FKey::F1}, "F1"},
          {"~C~ontext", cmInfo2, {FKey::F13}, "Shift+F1", 1},
          separator,
          {"~A~utor", cmInfo3}}},
    };
}

// Flattens menus, then status items, then the extra keys into one list. Duplicates stay in, and
// since commandForKey() takes the first match, a key listed in both places gets the menu's
// command.
std::vector<KeyBinding> buildKeyBindings()
{
    std::vector<KeyBinding> bindings;
    for (const auto& menu : menuTree())
        for (const auto& entry : menu.entries)
            for (FKey key : entry.keys)
                bindings.push_back({key, entry.command});
    // F10 is bound only through this loop. Items with empty text are not skipped, so a hidden
    // status item still binds its keys.
    for (const auto& item : statusItems())
        for (FKey key : item.keys)
            bindings.push_back({key, item.command});
    // The programs' screen, as xterm (F53) and screen (Meta_f5) report Alt+F5.
    bindings.push_back({FKey::F53, cmUserScreen});
    bindings.push_back({FKey::Meta_f5, cmUserScreen});
    return bindings;
}

// A key that is not printable ASCII and the code that stands for it with Alt held.
struct AltPair {
    FKey key;
    FKey alt;
};

// Return and Enter share Meta_enter, so the table can be searched from key to alt for a value, but
// from alt back to key only for membership, as isMetaKey() does.
const std::vector<AltPair>& altPairs()
{
    static const std::vector<AltPair> pairs{
        {FKey::F1, FKey::Meta_f1},           {FKey::F2, FKey::Meta_f2},
        {FKey::F3, FKey::Meta_f3},           {FKey::F4, FKey::Meta_f4},
        {FKey::F5, FKey::Meta_f5},           {FKey::F6, FKey::Meta_f6},
        {FKey::F7, FKey::Meta_f7},           {FKey::F8, FKey::Meta_f8},
        {FKey::F9, FKey::Meta_f9},           {FKey::F10, FKey::Meta_f10},
        {FKey::F11, FKey::Meta_f11},         {FKey::F12, FKey::Meta_f12},
        {FKey::Insert, FKey::Meta_insert},   {FKey::Del_char, FKey::Meta_del_char},
        {FKey::Home, FKey::Meta_home},       {FKey::End, FKey::Meta_end},
        {FKey::Page_up, FKey::Meta_page_up}, {FKey::Page_down, FKey::Meta_page_down},
        {FKey::Up, FKey::Meta_up},           {FKey::Down, FKey::Meta_down},
        {FKey::Right, FKey::Meta_right},     {FKey::Left, FKey::Meta_left},
        {FKey::Tab, FKey::Meta_tab},         {FKey::Return, FKey::Meta_enter},
        {FKey::Enter, FKey::Meta_enter},
    };
    return pairs;
}

// Recognises both forms altKeyOf() can produce: an offset ASCII code, or a value from the table's
// alt column.
bool isMetaKey(FKey key)
{
    const auto code = static_cast<std::uint32_t>(key);
    const auto offset = static_cast<std::uint32_t>(FKey::Meta_offset);
    // The upper bound 0x7e is the last printable ASCII code, the same limit altKeyOf() applies
    // before adding the offset.
    if (code >= offset && code <= offset + 0x7e)
        return true;
    const auto& pairs = altPairs();
    return std::any_of(pairs.begin(), pairs.end(), [key](const AltPair& pair) { return pair.alt == key; });
}

// Digits count as letters here too. The range test must come first: std::isalnum is only defined
// for unsigned char values and EOF, and key codes can be far larger.
bool isPlainLetter(FKey key)
{
    const auto code = static_cast<std::uint32_t>(key);
    return code < 0x80 && std::isalnum(static_cast<int>(code));
}

}  // namespace

// Built on the first call and kept until the program ends, so references to it stay valid.
// TMenuBar pairs its titles with this list by index, so the order here is the order on the bar.
const std::vector<MenuDefinition>& menuTree()
{
    static const std::vector<MenuDefinition> tree = buildMenuTree();
    return tree;
}

// Left-to-right order on the screen. The last item has no text: it takes no columns and cannot be
// clicked, but buildKeyBindings() still reads its key.
const std::vector<StatusEntry>& statusItems()
{
    static const std::vector<StatusEntry> items{
        {"~F2~ Salveaza", {FKey::F2}, cmSave},
        {"~F3~ Deschide", {FKey::F3}, cmOpen},
        {"~Alt-F3~ Inchide", {FKey::F51, FKey::Meta_f3}, cmClose},
        {"~F5~ Zoom", {FKey::F5}, cmZoom},
        {"~F6~ Urmatoarea", {FKey::F6}, cmNext},
        {"~F10~ Menu", {FKey::F10}, cmMenu},
        {"", {FKey::F29}, cmResize},
    };
    return items;
}

// The first call also builds menuTree() and statusItems(), so neither of those may call back into
// this function while being built.
const std::vector<KeyBinding>& keyBindings()
{
    static const std::vector<KeyBinding> bindings = buildKeyBindings();
    return bindings;
}

// Returns -1 for an unbound key. Callers test for command >= 0, so a bound command must not be
// negative.
int commandForKey(FKey key)
{
    const auto& bindings = keyBindings();
    const auto found =
        std::find_if(bindings.begin(), bindings.end(), [key](const KeyBinding& binding) { return binding.key == key; });
    return found == bindings.end() ? -1 : found->command;
}

// Gives the code for key with Alt held, or FKey::None when there is none. A key that already
// includes Alt comes back unchanged, so applying this twice does no harm.
FKey altKeyOf(FKey key)
{
    if (isMetaKey(key))
        return key;
    const auto code = static_cast<std::uint32_t>(key);
    if (code >= 0x20 && code < 0x7f) {
        // Upper and lower case fold together: 'X' (0x58) becomes 0x78 and gives the same Alt code
        // as 'x'.
        const auto lower = static_cast<std::uint32_t>(std::tolower(static_cast<int>(code)));
        return static_cast<FKey>(static_cast<std::uint32_t>(FKey::Meta_offset) + lower);
    }
    const auto& pairs = altPairs();
    const auto found = std::find_if(pairs.begin(), pairs.end(), [key](const AltPair& pair) { return pair.key == key; });
    return found == pairs.end() ? FKey::None : found->alt;
}

// Turns each pair of tildes into a single '&' before the letter: "S~a~lveaza in..." becomes
// "S&alveaza in...". Only the opening tilde writes something; the closing one just resets the
// flag.
std::string hotLetterText(const std::string& text)
{
    std::string result;
    bool open = false;
    for (char c : text) {
        if (c == '~') {
            if (!open)
                result += '&';
            open = !open;
        } else {
            result += c;
        }
    }
    return result;
}

// Returns the first marked letter in lower case, 'o' for "Intrare D~O~S", or 0 when there is no
// tilde, nothing follows it, or the pair is empty. Key handlers lower the typed key too, so the
// two compare directly.
char hotLetter(const std::string& text)
{
    const auto tilde = text.find('~');
    if (tilde == std::string::npos || tilde + 1 >= text.size() || text[tilde + 1] == '~')
        return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[tilde + 1])));
}

// The text as it appears on screen, used to measure widths: "E~x~it" counts as 4 columns. One byte
// is taken as one column, so labels must stay plain ASCII.
std::string plainText(const std::string& text)
{
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != '~'; });
    return result;
}

// Pads each labelled entry so the key labels end in the same column. In the edit menu the undo
// entry is widest, 26 + 6 + 2 = 34, so "Taie" with "Shift-Del" (4 + 9 = 13) gets 21 spaces.
// Separators yield an empty line, which keeps the result index for index with menu.entries.
std::vector<std::string> menuLines(const MenuDefinition& menu)
{
    std::size_t width = 0;
    for (const auto& entry : menu.entries) {
        // The 2 reserves the smallest gap between text and label. It also keeps width - used below
        // at 2 or more, so that unsigned subtraction cannot wrap.
        const std::size_t labelWidth = entry.keyLabel.empty() ? 0 : entry.keyLabel.size() + 2;
        width = std::max(width, plainText(entry.text).size() + labelWidth);
    }
    std::vector<std::string> lines;
    for (const auto& entry : menu.entries) {
        // The line carries the '&' marker, but widths are measured on plainText(), because the
        // marker takes no column on screen.
        std::string line = hotLetterText(entry.text);
        if (!entry.keyLabel.empty()) {
            const std::size_t used = plainText(entry.text).size() + entry.keyLabel.size();
            line += std::string(width - used, ' ') + entry.keyLabel;
        }
        lines.push_back(line);
    }
    return lines;
}

// One space on each side of every visible item. TStatusLine::draw() and commandAt() use the same
// spacing, so a change here has to be made in all three.
std::string statusLineText()
{
    std::string line;
    for (const auto& item : statusItems())
        if (!item.text.empty())
            line += ' ' + plainText(item.text) + ' ';
    return line;
}

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(const MenuEntry& entry, const std::string& line, finalcut::FWidget* parent)
    : finalcut::FMenuItem{finalcut::FString{line}, parent}, commandNumber{entry.command}, hot{hotLetter(entry.text)}
{
}

TMenuItem::TMenuItem(finalcut::FWidget* parent) : finalcut::FMenuItem{parent}
{
    setSeparator();
}

// ---------------------------------------------------------------- TMenu

TMenu::TMenu(const std::string& title, TCommandTarget& target, finalcut::FWidget* parent)
    : finalcut::FMenu{finalcut::FString{hotLetterText(title)}, parent}, target{target}
{
}

// Closes the menu by giving the framework's own handler an Escape key. The qualified call goes
// straight to the base class and does not pass through the override below.
void TMenu::dismiss()
{
    finalcut::FKeyEvent escape{finalcut::Event::KeyPress, FKey::Escape};
    finalcut::FMenu::onKeyPress(&escape);
}

// Expects a lower-case letter. Disabled items are passed over, so a letter used twice reaches the
// second item while the first is disabled.
TMenuItem* TMenu::firstEnabledWithLetter(char letter) const
{
    for (auto* item : lines)
        if (item->letter() == letter && item->isEnabled())
            return item;
    return nullptr;
}

// Keys are tried in order: a bound workbench key, then a hot letter, then the framework's own
// navigation. The first two kinds are accepted even when nothing runs, so a disabled command's key
// or an unmatched letter ends here.
void TMenu::onKeyPress(finalcut::FKeyEvent* event)
{
    const FKey key = event->key();
    const int command = commandForKey(key);
    if (command >= 0) {
        // A workbench key closes the menu and runs (F10 selects the bar again);
        // a disabled one does nothing.
        if (target.commandEnabled(command)) {
            // The menu closes first, so the command is posted with the menu already out of the
            // way.
            dismiss();
            target.postCommand(command);
        }
        event->accept();
        return;
    }
    if (isPlainLetter(key)) {
        const char letter = static_cast<char>(std::tolower(static_cast<int>(key)));
        if (auto* item = firstEnabledWithLetter(letter)) {
            // The command number is copied out before dismiss(), so nothing reads the item once
            // the menu has closed.
            const int chosen = item->command();
            dismiss();
            target.postCommand(chosen);
        }
        event->accept();
        return;
    }
    finalcut::FMenu::onKeyPress(event);
}

// ---------------------------------------------------------------- TMenuBar

TMenuBar::TMenuBar(TCommandTarget& target, finalcut::FWidget* parent) : finalcut::FMenuBar{parent}, target{target}
{
    // Menus are created in menuTree() order; the hot letter search in onKeyPress() relies on that
    // to match titles to bar items.
    for (const auto& definition : menuTree())
        configureMenu(definition);
}

// The vectors own the menus and items through unique pointers, so the raw pointers used here stay
// valid when the vectors grow.
void TMenuBar::configureMenu(const MenuDefinition& definition)
{
    menus.push_back(std::make_unique<TMenu>(definition.title, target, this));
    TMenu* menu = menus.back().get();
    const auto lines = menuLines(definition);
    for (std::size_t i = 0; i < definition.entries.size(); ++i) {
        const auto& entry = definition.entries[i];
        // A separator gets no callback and is not passed to menu->add(), but it still uses up its
        // index so that lines[i] keeps matching entries[i].
        if (entry.text.empty()) {
            items.push_back(std::make_unique<TMenuItem>(menu));
            continue;
        }
        // The framework reads the hot letter from '&'; the label rides along in the text.
        items.push_back(std::make_unique<TMenuItem>(entry, lines[i], menu));
        TMenuItem* item = items.back().get();
        // The command is captured by value, so the callback does not depend on the definition it
        // was read from.
        item->addCallback("clicked", [this, command = entry.command] { target.postCommand(command); });
        menu->add(item);
    }
}

// Copies the target's current answers into the items. Hot letters go by this copy, while bound
// keys ask the target directly, so it has to be refreshed when commands change state.
void TMenuBar::updateCommands()
{
    for (auto& item : items) {
        if (item->isSeparator())
            continue;
        const bool enabled = target.commandEnabled(item->command());
        // Items already in the right state are left alone, which avoids needless calls into the
        // framework.
        if (item->isEnabled() != enabled)
            item->setEnable(enabled);
    }
}

// True while a title is selected or a menu is open; either one alone is enough.
bool TMenuBar::isActive() const
{
    return hasSelectedItem() || getOpenMenu() != nullptr;
}

// Returns whether the accelerator's widget accepted the event, and false when no accelerator has
// this key.
bool TMenuBar::runAccelerator(FKey key)
{
    // The active window's accelerators first, then the global ones (the menu titles').
    for (const finalcut::FWidget* owner : {static_cast<finalcut::FWidget*>(getActiveWindow()), getRootWidget()}) {
        if (!owner)
            continue;
        for (const auto& accelerator : owner->getAcceleratorList()) {
            if (accelerator.key != key)
                continue;
            // sendEvent() delivers before it returns, so a local event is enough and its accepted
            // state can be read right after. The first match ends the search, even if the widget
            // declined the event.
            finalcut::FAccelEvent event{finalcut::Event::Accelerator, getFocusWidget()};
            finalcut::FApplication::sendEvent(accelerator.object, &event);
            return event.isAccepted();
        }
    }
    return false;
}

// Calls the bar's own accelerator handler directly, with the current focus widget recorded in the
// event.
void TMenuBar::activate()
{
    finalcut::FAccelEvent accel{finalcut::Event::Accelerator, getFocusWidget()};
    onAccel(&accel);
}

// An open menu is closed through its own dismiss(). With only a title selected the bar itself gets
// the Escape, and with neither the call does nothing.
void TMenuBar::dismiss()
{
    if (auto* open = dynamic_cast<TMenu*>(getOpenMenu())) {
        open->dismiss();
        return;
    }
    if (hasSelectedItem()) {
        finalcut::FKeyEvent escape{finalcut::Event::KeyPress, FKey::Escape};
        finalcut::FMenuBar::onKeyPress(&escape);
    }
}

void TMenuBar::onKeyPress(finalcut::FKeyEvent* event)
{
    // A menu whose items are all disabled takes no focus: its keys arrive here.
    if (!forwarding) {
        if (auto* open = dynamic_cast<TMenu*>(getOpenMenu())) {
            // While this flag is set, a key the menu hands back to the bar is handled below and
            // not forwarded again; without it the two handlers could call each other endlessly.
            forwarding = true;
            open->onKeyPress(event);
            forwarding = false;
            return;
        }
    }
    const FKey key = event->key();
    const int command = commandForKey(key);
    if (command >= 0) {
        // With the bar already selected, the menu key only leaves it. Posting cmMenu here would
        // ask for the bar again.
        if (command == cmMenu) {
            dismiss();
        } else if (target.commandEnabled(command)) {
            dismiss();
            target.postCommand(command);
        }
        event->accept();
        return;
    }
    if (isPlainLetter(key)) {
        // With the bar selected a plain hot letter opens that menu, as Alt+letter does.
        const char letter = static_cast<char>(std::tolower(static_cast<int>(key)));
        const auto& list = getItemList();
        // Index i stands for the same menu in both lists; the double bound keeps the loop inside
        // the shorter one.
        for (std::size_t i = 0; i < list.size() && i < menuTree().size(); ++i) {
            if (hotLetter(menuTree()[i].title) != letter)
                continue;
            // A title that is already selected is opened with Down, as from the keyboard; any
            // other title gets an accelerator event.
            if (list[i] == getSelectedItem()) {
                finalcut::FKeyEvent down{finalcut::Event::KeyPress, FKey::Down};
                finalcut::FMenuBar::onKeyPress(&down);
            } else {
                finalcut::FAccelEvent accel{finalcut::Event::Accelerator, getFocusWidget()};
                list[i]->onAccel(&accel);
            }
            break;
        }
        event->accept();
        return;
    }
    finalcut::FMenuBar::onKeyPress(event);
}

// ---------------------------------------------------------------- TStatusLine

TStatusLine::TStatusLine(TCommandTarget& target, finalcut::FWidget* parent)
    : finalcut::FStatusBar{parent}, target{target}
{
}

// A notice replaces the key hints until this is called again; an empty text brings the hints back.
void TStatusLine::setNotice(const std::string& text)
{
    notice = text;
    redraw();
}

// Paints every column of the line exactly once, either with the notice or with the hints, so
// leftovers of a longer text are overwritten.
void TStatusLine::draw()
{
    const auto& colors = getColorTheme();
    const int width = static_cast<int>(getWidth());
    int column = 1;
    // Drops characters past the right edge. The column stops at width + 1, which is also what ends
    // the padding loops.
    auto put = [&](wchar_t c) {
        if (column > width)
            return;
        print(c);
        ++column;
    };
    print() << finalcut::FPoint{1, 1};
    if (!notice.empty()) {
        setColor(colors->statusbar_fg, colors->statusbar_bg);
        for (char c : notice)
            put(static_cast<wchar_t>(c));
        while (column <= width)
            put(L' ');
        return;
    }
    for (const auto& item : statusItems()) {
        if (item.text.empty())
            continue;
        // Asked at each painting, so a change in a command's state shows only after the next
        // redraw.
        const bool enabled = target.commandEnabled(item.command);
        const auto normal = enabled ? colors->statusbar_fg : colors->menu_inactive_fg;
        const auto hot = enabled ? colors->statusbar_hotkey_fg : colors->menu_inactive_fg;
        setColor(normal, colors->statusbar_bg);
        put(L' ');
        bool highlighted = false;
        for (char c : item.text) {
            // A tilde switches the colour and takes no column, which keeps the layout equal to the
            // plainText() widths in commandAt().
            if (c == '~') {
                highlighted = !highlighted;
                setColor(highlighted ? hot : normal, colors->statusbar_bg);
                continue;
            }
            put(static_cast<wchar_t>(c));
        }
        setColor(normal, colors->statusbar_bg);
        put(L' ');
    }
    setColor(colors->statusbar_fg, colors->statusbar_bg);
    while (column <= width)
        put(L' ');
}

// Repeats the layout of draw() from column 1, each item covering its plain text plus two spaces.
// "F2 Salveaza" is 11 + 2, columns 1 to 13, and "F3 Deschide" covers 14 to 26, so column 20 gives
// cmOpen. Columns past the last item give -1.
int TStatusLine::commandAt(int column) const
{
    int start = 1;
    for (const auto& item : statusItems()) {
        if (item.text.empty())
            continue;
        const int end = start + static_cast<int>(plainText(item.text).size()) + 2;
        if (column >= start && column < end)
            return item.command;
        start = end;
    }
    return -1;
}

// Left empty on purpose of the override: a press does not reach the base class handler, and
// commands run on release.
void TStatusLine::onMouseDown(finalcut::FMouseEvent*) {}

// The position at release decides the command, wherever the button went down.
void TStatusLine::onMouseUp(finalcut::FMouseEvent* event)
{
    if (event->getButton() != finalcut::MouseButton::Left)
        return;
    const int command = commandAt(event->getX());
    if (command >= 0)
        target.postCommand(command);
}
