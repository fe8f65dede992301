// The terminal handover follows the one sequence that leaves the terminal in
// its normal state for the child and restores the screen exactly afterwards,
// also when the child leaves colours set or the cursor hidden.
#include "platform.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using finalcut::FTermcap;
using finalcut::Termcap;

namespace {

// A null capability is one the terminal does not have, and is skipped.
void putCapability(const char* capability) {
    if (capability) finalcut::FTerm::paddingPrint(capability);
}

}  // namespace

TApplication::TApplication(const int& argc, char* argv[]) : finalcut::FApplication{argc, argv} {}

// Clears the screen while the framework still drives it, then undoes the application's modes one
// by one, and puts the saved terminal settings back last. A second call does nothing, so the
// settings kept for resume() are not overwritten.
void TApplication::suspend() {
    if (suspended) return;
    setNormal();
    clearArea(getVirtualDesktop());
    forceTerminalUpdate();
    finalcut::FMouseControl::getInstance().disable();
    putCapability(TCAP(t_keypad_local));
    putCapability(TCAP(t_exit_ca_mode));
    putCapability(TCAP(t_restore_cursor));
    putCapability(TCAP(t_cursor_normal));
    std::fflush(stdout);
    // Must come before the restore: resume() needs the settings the application was running with.
    appTty = finalcut::FTermios::getTTY();
    finalcut::FTermios::restoreTTYsettings();
    suspended = true;
}

// Takes the terminal back in the reverse order: settings first, then the capabilities, then the
// mouse and a full redraw. Without a suspend() before it, it does nothing, as appTty would hold no
// settings to return to.
void TApplication::resume() {
    if (!suspended) return;
    suspended = false;
    finalcut::FTermios::setTTY(appTty);
    putCapability(TCAP(t_exit_attribute_mode));
    putCapability(TCAP(t_save_cursor));
    putCapability(TCAP(t_enter_ca_mode));
    putCapability(TCAP(t_keypad_xmit));
    putCapability(TCAP(t_cursor_invisible));
    std::fflush(stdout);
    finalcut::FMouseControl::getInstance().enable();
    setNormal();
    clearArea(getVirtualDesktop());
    redraw();
    forceTerminalUpdate();
}

namespace platform {

int runCommandLine(const std::string& line) {
    std::fflush(stdout);
    return std::system(line.c_str());
}

// Inside single quotes the shell reads each character literally except the quote itself, so a
// quote closes the string, adds an escaped one and opens it again: it's becomes 'it'\''s'. An
// empty name gives '', still one argument.
std::string shellQuote(const std::string& name) {
    std::string quoted = "'";
    for (char c : name) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// COMSPEC wins over SHELL, and a variable set to nothing counts as missing.
std::string interpreterName() {
    for (const char* variable : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "/bin/sh";
}

void patchKeyTable() {
    struct Sequence {
        finalcut::FKey key;
        const char* text;
    };
    static const std::array<Sequence, 6> sequences{{
        {finalcut::FKey::F13, "\033[1;2P"},           // Shift+F1
        {finalcut::FKey::F18, "\033[17;2~"},          // Shift+F6
        {finalcut::FKey::F29, "\033[15;5~"},          // Ctrl+F5
        {finalcut::FKey::F33, "\033[20;5~"},          // Ctrl+F9
        {finalcut::FKey::Shift_del_char, "\033[3;2~"},
        {finalcut::FKey::Shift_insert, "\033[2;2~"},
    }};
    // The loop changes a copy, which setTermcapMap() then installs. An entry that already has a
    // sequence keeps it; the table fills gaps only.
    auto map = finalcut::FKeyMap::getKeyCapMap();
    for (const auto& sequence : sequences) {
        for (auto& entry : map) {
            if (entry.num == sequence.key && (!entry.string || entry.length == 0)) {
                entry.string = sequence.text;
                entry.length = std::strlen(sequence.text);
            }
        }
    }
    finalcut::FKeyboard::getInstance().setTermcapMap(map);
}

void waitForKey() {
    std::fflush(stdout);
    termios saved{};
    const bool isTerminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (isTerminal) {
        termios raw = saved;
        // Without ICANON a key arrives before Enter is pressed, and without ECHO it is not shown.
        raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char byte = 0;
    if (read(STDIN_FILENO, &byte, 1) == 1) {
        // A function key sends several bytes: take the rest of its sequence too.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // Bytes that follow within 50 ms count as the same key; left unread, they would reach the
        // next reader as typed text.
        while (poll(&input, 1, 50) > 0 && read(STDIN_FILENO, &byte, 1) == 1) {
        }
    }
    if (isTerminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace platform
