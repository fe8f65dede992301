// The terminal handover follows the one sequence that leaves the terminal in
// its normal state for the child and restores the screen exactly afterwards,
// also when the child leaves colours set or the cursor hidden.
#include "platform.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "key_table.h"
#include "terminal_clipboard.h"
#include "rescue.h"
#include "startup_environment.h"

using finalcut::FTermcap;
using finalcut::Termcap;

namespace {

void putCapability(const char* capability)
{
    if (capability)
        finalcut::FTerm::paddingPrint(capability);
}

// A capability without its padding marks ("$<5>"), for writing it with write(2).
std::string withoutPadding(const char* capability)
{
    std::string text;
    for (const char* c = capability; c && *c; ++c) {
        if (c[0] == '$' && c[1] == '<') {
            const char* end = std::strchr(c, '>');
            if (end) {
                c = end;
                continue;
            }
        }
        text += *c;
    }
    return text;
}

// The longest sleep of an idle loop: it also bounds how late a signal that
// arrives just before the sleep is seen.
constexpr std::chrono::milliseconds longestSleep{1000};
// While the framework holds input or events for its next turn, which comes a
// few milliseconds after its last one, the loop naps this long at a time.
constexpr std::chrono::milliseconds frameworkNap{1};
// A GPM mouse (the Linux console) reports through a channel of its own, which
// the sleep does not watch: it is looked at this often.
constexpr std::chrono::milliseconds gpmMouseCheck{10};

std::chrono::milliseconds roundedUp(std::chrono::nanoseconds span)
{
    const auto whole = std::chrono::ceil<std::chrono::milliseconds>(span);
    return std::max(whole, std::chrono::milliseconds{0});
}

}  // namespace

TApplication::TApplication(const int& argc, char* argv[]) : finalcut::FApplication{argc, argv}
{
    // The framework's own wait for a key is a sleep that a key cannot end early:
    // it only looks, and the loop waits in waitForWork, which a key ends at once.
    finalcut::FKeyboard::setReadBlockingTime(0);
}

void TApplication::waitForWork(std::chrono::steady_clock::time_point until)
{
    if (suspended || isQuit())
        return;
    // What the framework holds back for its next turn goes to the terminal now.
    forceTerminalUpdate();
    // After a wake-up the loop first goes round once without sleeping: what woke
    // it may have ended a dialog's loop, which the framework looks at only then.
    if (justWoke) {
        justWoke = false;
        return;
    }
    justWoke = true;
    if (frameworkWorkPending()) {
        poll(nullptr, 0, int(frameworkNap.count()));
        return;
    }
    const auto sleep = sleepTime(until);
    if (sleep.count() == 0)
        return;
    pollfd input{finalcut::FTermios::getStdIn(), POLLIN, 0};
    poll(&input, 1, int(sleep.count()));
}

bool TApplication::frameworkWorkPending() const
{
    auto& keyboard = finalcut::FKeyboard::getInstance();
    auto& mouse = finalcut::FMouseControl::getInstance();
    if (eventInQueue() || keyboard.hasPendingInput() || keyboard.hasUnprocessedInput() || mouse.hasData() ||
        mouse.hasUnprocessedInput())
        return true;
    // Input the framework has not read yet: its next turn reads it.
    pollfd input{finalcut::FTermios::getStdIn(), POLLIN, 0};
    return poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0;
}

std::chrono::milliseconds TApplication::sleepTime(std::chrono::steady_clock::time_point until) const
{
    auto sleep = std::min(longestSleep, roundedUp(until - std::chrono::steady_clock::now()));
    // The widgets' timers fire at the framework's next turn after they are due.
    if (const auto* timers = getTimerList()) {
        const auto now = finalcut::FObject::getCurrentTime();
        for (const auto& timer : *timers)
            sleep = std::min(sleep, roundedUp(timer.timeout - now));
    }
    if (finalcut::FMouseControl::getInstance().isGpmMouseEnabled())
        sleep = std::min(sleep, gpmMouseCheck);
    return sleep;
}

void TApplication::initTerminal()
{
    {
        const platform::StartupEnvironment environment;
        finalcut::FApplication::initTerminal();
    }
    platform::patchKeyTable();
}

void TApplication::suspend()
{
    if (suspended)
        return;
    beforeSuspend();
    setNormal();
    clearArea(getVirtualDesktop());
    forceTerminalUpdate();
    finalcut::FMouseControl::getInstance().disable();
    putCapability(TCAP(t_keypad_local));
    putCapability(TCAP(t_exit_ca_mode));
    putCapability(TCAP(t_restore_cursor));
    putCapability(TCAP(t_cursor_normal));
    std::fflush(stdout);
    appTty = finalcut::FTermios::getTTY();
    finalcut::FTermios::restoreTTYsettings();
    suspended = true;
    rescue::setHandedOver(true);
}

void TApplication::resume()
{
    if (!suspended)
        return;
    rescue::setHandedOver(false);
    suspended = false;
    finalcut::FTermios::setTTY(appTty);
    enterFullScreen();
}

void TApplication::reenterFullScreen()
{
    if (suspended)
        return;
    // The terminal stopped reporting the mouse behind the framework's back.
    finalcut::FMouseControl::getInstance().disable();
    enterFullScreen();
}

void TApplication::enterFullScreen()
{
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

int runCommandLine(const std::string& line)
{
    std::fflush(stdout);
    return std::system(line.c_str());
}

std::string interpreterName()
{
    for (const char* variable : {"COMSPEC", "SHELL"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "/bin/sh";
}

std::string fullScreenExitBytes()
{
    // Mouse reports and bracketed paste off, whichever of them were on.
    std::string bytes = "\033[?1006l\033[?1015l\033[?1003l\033[?1002l\033[?1000l\033[?2004l";
    for (const char* capability :
         {TCAP(t_exit_attribute_mode), TCAP(t_keypad_local), TCAP(t_exit_ca_mode), TCAP(t_cursor_normal)})
        bytes += withoutPadding(capability);
    return bytes;
}

bool terminalInputEnded()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0)
        return false;
    return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void copyToTerminalClipboard(const std::string& text)
{
    const std::string sequence = termclip::clipboardSequence(text);
    if (sequence.empty())
        return;
    finalcut::FTerm::paddingPrint(sequence);
    std::fflush(stdout);
}

void waitForKey()
{
    std::fflush(stdout);
    termios saved{};
    const bool isTerminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (isTerminal) {
        // Ctrl+C, Ctrl+Z and Ctrl+\ count as keys here instead of stopping the
        // workbench with whatever is unsaved in its windows.
        termios raw = saved;
        raw.c_lflag &= ~tcflag_t(ICANON | ECHO | ISIG);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    char byte = 0;
    if (read(STDIN_FILENO, &byte, 1) == 1) {
        // A function key sends several bytes: take the rest of its sequence too.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        while (poll(&input, 1, 50) > 0 && read(STDIN_FILENO, &byte, 1) == 1) {
        }
    }
    if (isTerminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace platform
