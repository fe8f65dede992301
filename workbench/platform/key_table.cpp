#include "key_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "terminal_clipboard.h"

using finalcut::FKey;
using finalcut::FTermcap;
using finalcut::Termcap;

namespace {

struct Sequence {
    FKey key;
    std::string text;
};

// The key xterm numbers Fn: the framework's codes for F1-F10 and for F11-F63
// stand in two runs.
FKey functionKey(int n)
{
    const auto first = n <= 10 ? FKey::F1 : FKey::F11;
    return static_cast<FKey>(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(n <= 10 ? n - 1 : n - 11));
}

// What xterm and tmux send for F1-F12, alone and with Shift, Ctrl or Alt; xterm
// numbers the modified keys 12, 24 and 48 places up (Shift+F1 is F13).
std::vector<Sequence> functionKeySequences()
{
    struct Modifier {
        int offset;
        int code;  // the parameter xterm puts in the sequence
    };
    const Modifier modifiers[] = {{0, 1}, {12, 2}, {24, 5}, {48, 3}};
    const int tildeCodes[] = {0, 0, 0, 0, 15, 17, 18, 19, 20, 21, 23, 24};
    std::vector<Sequence> result;
    for (const auto& modifier : modifiers) {
        for (int n = 1; n <= 12; ++n) {
            const std::string parameter = modifier.code == 1 ? "" : ";" + std::to_string(modifier.code);
            std::string text;
            if (n <= 4)
                text = (modifier.code == 1 ? std::string("\033O") : "\033[1" + parameter) + char('P' + n - 1);
            else
                text = "\033[" + std::to_string(tildeCodes[n - 1]) + parameter + "~";
            result.push_back({functionKey(n + modifier.offset), text});
        }
    }
    return result;
}

const std::vector<Sequence>& sequences()
{
    static const std::vector<Sequence> all = [] {
        std::vector<Sequence> list = functionKeySequences();
        const Sequence others[] = {
            {FKey::Shift_del_char, "\033[3;2~"},
            {FKey::Shift_insert, "\033[2;2~"},
            {FKey::Shift_up, "\033[1;2A"},
            {FKey::Shift_down, "\033[1;2B"},
            {FKey::Shift_right, "\033[1;2C"},
            {FKey::Shift_left, "\033[1;2D"},
            {FKey::Shift_home, "\033[1;2H"},
            {FKey::Shift_end, "\033[1;2F"},
            {FKey::Shift_page_up, "\033[5;2~"},
            {FKey::Shift_page_down, "\033[6;2~"},
            // tmux sends these for Home and End; the editor takes Find and Select as Home and End.
            {FKey::Find, "\033[1~"},
            {FKey::Select, "\033[4~"},
        };
        list.insert(list.end(), std::begin(others), std::end(others));
        return list;
    }();
    return all;
}

bool hasNoSequence(const finalcut::FKeyMap::KeyCapMap& entry)
{
    return !entry.string || entry.length == 0;
}

// Gives each key the sequence tmux and xterm send for it, when the table does not
// know that sequence yet: into the key's empty entry, or, when the terminal
// describes the key with another sequence (TERM=linux gives Shift+F6 its own),
// into a spare entry, one of a key the terminal has no sequence for. The
// terminal's own sequence stays.
void addSequences()
{
    auto& map = finalcut::FKeyMap::getKeyCapMap();
    for (const auto& sequence : sequences()) {
        const bool known = std::any_of(map.begin(), map.end(), [&sequence](const auto& entry) {
            return entry.string && sequence.text == entry.string;
        });
        if (known)
            continue;
        auto entry = std::find_if(map.begin(), map.end(), [&sequence](const auto& candidate) {
            return candidate.num == sequence.key && hasNoSequence(candidate);
        });
        if (entry == map.end())
            entry = std::find_if(map.begin(), map.end(), hasNoSequence);
        if (entry == map.end())
            continue;
        entry->num = sequence.key;
        entry->string = sequence.text.c_str();
        entry->length = sequence.text.size();
    }
}

void addPasteMarks()
{
    struct Mark {
        FKey entry;
        FKey key;
        const char* text;
    };
    static const Mark marks[] = {
        {FKey::Clear_all_tabs, platform::pasteBeginKey, termclip::pasteBegin},
        {FKey::Clear_tab, platform::pasteEndKey, termclip::pasteEnd},
    };
    auto& table = finalcut::FKeyMap::getKeyCapMap();
    for (const auto& mark : marks) {
        for (auto& entry : table) {
            if (entry.num == mark.entry) {
                entry.num = mark.key;
                entry.string = mark.text;
                entry.length = std::strlen(mark.text);
                break;
            }
        }
    }
}

// Bracketed paste stays on exactly while the workbench holds the terminal: the
// framework and the handover to other programs switch the keypad mode at
// those moments (at the end, on suspend, on resume), so the paste mode rides
// on the same two sequences. It is switched on at once, too.
void enableBracketedPaste()
{
    static std::string keypadOn;
    static std::string keypadOff;
    const char* on = TCAP(t_keypad_xmit);
    const char* off = TCAP(t_keypad_local);
    keypadOn = std::string(on ? on : "") + termclip::bracketedPasteOn;
    keypadOff = std::string(off ? off : "") + termclip::bracketedPasteOff;
    TCAP(t_keypad_xmit) = keypadOn.c_str();
    TCAP(t_keypad_local) = keypadOff.c_str();
    finalcut::FTerm::paddingPrint(termclip::bracketedPasteOn);
    std::fflush(stdout);
}

}  // namespace

namespace platform {

void patchKeyTable()
{
    static bool patched = false;
    if (patched)
        return;
    patched = true;
    addPasteMarks();
    enableBracketedPaste();
    addSequences();
    // The keyboard reads keys through a copy of the table.
    finalcut::FKeyboard::getInstance().setTermcapMap(finalcut::FKeyMap::getKeyCapMap());
}

}  // namespace platform
