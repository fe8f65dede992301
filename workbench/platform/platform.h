// Everything the workbench needs from the operating system and the terminal:
// handing the terminal to other programs and taking it back, running command
// lines, quoting names for the shell, the terminal's clipboard and a single
// key press.
#pragma once

#include <final/final.h>

#include <chrono>
#include <string>

#include "shell_quote.h"

// The framework's application with the suspend and resume it lacks.
class TApplication : public finalcut::FApplication {
public:
    TApplication(const int& argc, char* argv[]);

    // Gives the terminal back: normal screen, cooked mode, cursor shown, mouse off.
    void suspend();
    // Takes the terminal again and redraws the whole screen.
    void resume();
    // After a stop from outside, which gave the terminal back by itself and
    // restored its settings when continued: full-screen mode and a whole redraw.
    void reenterFullScreen();
    // Sets the terminal up in the start-up environment (startup_environment.h),
    // then patches its key table, which the framework builds here.
    void initTerminal() override;

protected:
    // Called before the terminal is handed over, while the screen is still the workbench's.
    virtual void beforeSuspend() {}
    // Called between two turns of the framework's loop: brings the screen up to
    // date, then sleeps until there is something to do (input on the terminal,
    // a widget's timer, a signal) or until `until` at the latest.
    void waitForWork(std::chrono::steady_clock::time_point until);

private:
    void enterFullScreen();
    // How long the loop may sleep now, without keeping a timer or `until` waiting.
    std::chrono::milliseconds sleepTime(std::chrono::steady_clock::time_point until) const;
    // True when the framework has input or events that its next turn takes.
    bool frameworkWorkPending() const;

    termios appTty{};
    bool suspended{false};
    bool justWoke{false};
};

namespace platform {

// Runs one command line through /bin/sh and waits for it; returns its raw status.
int runCommandLine(const std::string& line);

// The interactive command interpreter: $COMSPEC, else $SHELL, else /bin/sh.
std::string interpreterName();

// The bytes that take the terminal out of full-screen mode: mouse reports and
// bracketed paste off, keypad local, attributes reset, normal screen, cursor
// shown (after init).
std::string fullScreenExitBytes();

// True when the terminal's input has ended (hung up, closed or broken): no key
// can come any more, only end of file at once, again and again.
bool terminalInputEnded();

// Offers the text to the terminal's clipboard (OSC 52); terminals that do not
// know the sequence ignore it.
void copyToTerminalClipboard(const std::string& text);

// Waits for one key press on the terminal (with the terminal suspended);
// Ctrl+C, Ctrl+Z and Ctrl+\ count as keys.
void waitForKey();

}  // namespace platform
