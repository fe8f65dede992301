// The debugger in the workbench: the commands of the "Depanare" menu on the
// current pseudocode window, one session at a time, serviced from the event loop.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "debug_builder.h"
#include "debug_engine.h"
#include "watch_window.h"

class TEditorApp;
class TEditWindow;
class TFileEditor;
class TProgramOutput;
class TWatchWindow;

class DebugController {
public:
    explicit DebugController(TEditorApp& app);
    ~DebugController();
    DebugController(const DebugController&) = delete;
    DebugController& operator=(const DebugController&) = delete;

    // With no session open, F7, F8 and F4 build the debug version when it is older than the
    // source, start it and stop on the first line (F4: on the cursor's line).
    void stepInto();
    void stepOver();
    void runToCursor();
    void stepOut();
    void stopProgram();
    void toggleBreakpoint();
    void continueRun();
    // Ctrl+F7: asks for an expression and adds it to the watch window.
    void addWatch();
    // Ctrl+F4: asks for an expression and shows its value in the stopped program.
    void evaluate();
    bool sessionOpen() const { return engine_.active(); }
    // A window just opened shows the breakpoints its file had when it was last open.
    void showBreakpointsIn(TEditWindow& window);

    // Takes what gdb and the program sent, without waiting; called from the event loop.
    void service();

private:
    // Builds when needed and starts a session on the current window; false when it cannot.
    bool startSession(std::size_t firstLine);
    TEditWindow* sourceWindow() const;  // the session's window, if it is still open
    void showLine(std::size_t line);
    // Reads the breakpoints back from every window of their file: they move with the lines
    // as the student edits.
    void gatherBreakpoints();
    // The breakpoints of the editor's file as its marks (lines from 0).
    std::set<std::size_t> marksOf(const TFileEditor& editor) const;
    // Draws the breakpoints in every window of their file, and the bar on the line where the
    // program stopped (execution_, 0 for none) in the session's window.
    void showMarks();
    // The session is over: the bar goes, the breakpoints stay where gdb placed them, and a gdb
    // is started for the next session.
    void endSession();
    void report(const std::string& text, unsigned flags);
    TProgramOutput& output();
    TWatchWindow& watchWindow();
    // Asks gdb for every watched value; the answers come as value events.
    void refreshWatches();
    void takeValue(const rundebug::DebugEvent& event);
    // The expression typed in the dialog titled title; empty when the student gave none.
    std::string askExpression(const char* title);
    // The source window over the upper part of the desktop, the output window below it.
    void placeWindows(TEditWindow& window);

    TEditorApp& app_;
    rundebug::DebugBuilder builder_;
    rundebug::DebugEngine engine_;
    TEditWindow* window_{nullptr};
    std::string source_;
    std::map<std::string, std::set<std::size_t>> breakpoints_{};  // the lines of each file (absolute name)
    std::size_t execution_{0};           // the line where the program stopped, 0 while there is none
    TProgramOutput* output_{nullptr};    // made at the first session, owned by the desktop
    TWatchWindow* watch_{nullptr};       // made at the first watch, owned by the desktop
    std::vector<WatchRow> watches_{};
    std::map<long, std::size_t> watchRequests_{};  // evaluation id -> watch row
    long evaluation_{0};                           // the id of the Ctrl+F4 evaluation awaited, 0 for none
    std::string evaluated_{};
    std::chrono::steady_clock::time_point runningSince_{};
    bool outputFocused_{false};
};
