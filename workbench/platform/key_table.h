// The terminal's key table, patched once at start-up: the sequences that some
// terminal descriptions lack, and the two marks of a bracketed paste.
#pragma once

#include <final/final.h>

namespace platform {

// The two marks of a bracketed paste, as keys of the workbench's own. They take
// the key table's entries of the tab-stop keys, which no keyboard sends.
constexpr finalcut::FKey pasteBeginKey = static_cast<finalcut::FKey>(0x01000f00);
constexpr finalcut::FKey pasteEndKey = static_cast<finalcut::FKey>(0x01000f01);

// Adds the sequences tmux sends for keys that some terminal descriptions lack:
// Shift+F1, Shift+F6, Ctrl+F5, Ctrl+F9, Shift+Del, Shift+Ins and the shifted
// cursor keys (screen-256color), Home and End as ESC [1~ and ESC [4~
// (xterm-256color); installs the paste marks and switches bracketed paste on.
// Call it once the terminal is initialised (the framework rebuilds the table
// then); a second call changes nothing.
void patchKeyTable();

}  // namespace platform
