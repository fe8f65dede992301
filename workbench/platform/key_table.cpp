#include "key_table.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "terminal_clipboard.h"

using finalcut::FKey;
using finalcut::FTermcap;
using finalcut::Termcap;

namespace {

struct Sequence {
    FKey key;
    const char* text;
};

const std::array<Sequence, 16> sequences{{
    {FKey::F13, "\033[1;2P"},   // Shift+F1
    {FKey::F18, "\033[17;2~"},  // Shift+F6
    {FKey::F29, "\033[15;5~"},  // Ctrl+F5
    {FKey::F33, "\033[20;5~"},  // Ctrl+F9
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
}};

// Fills the empty entry of each key whose sequence the table does not know yet:
// a sequence the terminal describes stays.
void addSequences()
{
    auto& map = finalcut::FKeyMap::getKeyCapMap();
    for (const auto& sequence : sequences) {
        const bool known = std::any_of(map.begin(), map.end(), [&sequence](const auto& entry) {
            return entry.string && std::strcmp(entry.string, sequence.text) == 0;
        });
        if (known)
            continue;
        const auto empty = std::find_if(map.begin(), map.end(), [&sequence](const auto& entry) {
            return entry.num == sequence.key && (!entry.string || entry.length == 0);
        });
        if (empty == map.end())
            continue;
        empty->string = sequence.text;
        empty->length = std::strlen(sequence.text);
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
