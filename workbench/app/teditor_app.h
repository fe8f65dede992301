// The workbench application: the desktop with its editor windows, the hidden
// clipboard window, the menu bar and the status line, and the operations that
// the commands of the menus, the status line and the keys lead to.
#pragma once

#include <final/final.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command_target.h"
#include "commands.h"
#include "lexical_fault.h"
#include "platform.h"
#include "trace_dialogs.h"

class DebugController;
class TEditWindow;
class TMenuBar;
class TStatusLine;

// A command travelling from a menu, the status line or a key to its handler.
constexpr unsigned evNothing = 0x0000;
constexpr unsigned evCommand = 0x0100;

struct TEvent {
    unsigned what = evNothing;
    int command = 0;
};

// Window rectangles over the area: tiled side by side and one below the
// other, or cascaded from the back window to the front one.
std::vector<finalcut::FRect> tileRects(std::size_t count, const finalcut::FRect& area);
std::vector<finalcut::FRect> cascadeRects(std::size_t count, const finalcut::FRect& area);

// The commands that need an editor: disabled while no editor window is focused.
const std::vector<int>& editorCommands();

// The application's one child: the background, the menu bar, the status line
// and every window live in it.
class TDeskTop : public finalcut::FWidget {
public:
    explicit TDeskTop(finalcut::FWidget* parent);

    // The area between the menu bar and the status line, where windows go.
    finalcut::FRect extent() const;

    void onKeyPress(finalcut::FKeyEvent* event) override;

protected:
    void adjustSize() override;

private:
    void draw() override;
};

class TEditorApp : public TApplication, public TCommandTarget {
public:
    using Operation = void (TEditorApp::*)();

    struct DispatchEntry {
        int command;
        Operation operation;
    };

    TEditorApp(const int& argc, char* argv[]);
    ~TEditorApp() override;

    // Accessors
    static TEditorApp* instance();  // the running application, or null
    TDeskTop* deskTop() const { return desk; }
    // The window commands act on: the focused editor window, else the last one
    // that had the keys, else the front one; null with no window.
    TEditWindow* currentWindow() const;
    std::vector<TEditWindow*> windows() const;  // the visible editor windows, front first

    // Menus and status line, made once at start
    static TMenuBar* initMenuBar(TDeskTop& desk, TCommandTarget& target);
    static TStatusLine* initStatusLine(TDeskTop& desk, TCommandTarget& target);

    // Commands
    // The application's own commands with their operations.
    static const std::vector<DispatchEntry>& dispatchTable();
    static Operation findOperation(int command);  // null for a command not in the table
    // Every command ends here: a command of the table runs its operation, any
    // other goes to the current window; one that nobody takes stays in the event.
    void handleEvent(TEvent& event);
    void postCommand(int command) override;  // handles an enabled command at once
    bool commandEnabled(int command) const override;
    void enableCommands(const std::vector<int>& commands);
    void disableCommands(const std::vector<int>& commands);
    static void clearEvent(TEvent& event);
    // Brings the menus and the status line in line with the focused window.
    void updateCommands();

    // Operations
    virtual void outOfMemory();
    TEditWindow* openEditor(const std::string& fileName, bool visible);
    // The shown window on fileName brought to the front, else a new window on it;
    // null when none could be made.
    TEditWindow* showFile(const std::string& fileName);
    // The window on the pseudocode source of the message file messageName, brought
    // to the front or opened, with line `line` (from 0) selected; nothing when the
    // source is nowhere.
    void showSourceLine(const std::string& messageName, std::size_t line);
    // The first place of a lexical fault in the source of messageName, selected;
    // a box says so when the source holds no such fault any more.
    void showSourceFault(const std::string& messageName, lexfault::Fault fault);
    // Windows never show an old version: each unmodified window whose file changed
    // on disk loads it again. A modified one keeps its text; saving it asks first.
    void refreshStaleWindows();
    void fileOpen();
    void fileNew();
    void changeDir();
    void dosShell();
    void showClip();
    // The window list: the window picked comes to the front.
    void windowList();
    // Switches the signs typed in exam notation windows on or off and says which.
    void toggleExamSigns();
    void tile();
    void cascade();
    void Test1();  // translate
    void Test2();  // compile
    void Test3();  // execute
    void Info1();  // help on the window's kind
    void Info2();  // help on the word under the cursor
    void Info3();  // the information box
    // The help at its table of contents, whatever the current window.
    void helpContents();
    // The screen the programs wrote on, until a key.
    void userScreen();
    // The debugger (debug_commands.cpp).
    void debugStepInto();
    void debugStepOver();
    void debugToCursor();
    void debugStepOut();
    void debugStop();
    void debugBreakpoint();
    void debugWatch();
    void debugEvaluate();
    // True while a debugging session is open: Ctrl+F9 then runs to the next breakpoint.
    bool debugSessionOpen() const;
    void debugContinue();
    // The trace table of the current pseudocode window, in a window of its own (trace_commands.cpp).
    void traceTable();

    // Esc followed by a key acts as Alt with that key. A lone Esc that would
    // reach an editor window or the bare desktop (which ignore it) starts the
    // prefix; in menus, dialogs and help it stays Esc. The prefix waits
    // prefixPatience at most; a second Esc gives it up. The desktop hands the
    // next key here: true when it was taken as the prefix's key (a key with
    // no Alt meaning then does what it does without the Esc).
    bool takePrefixedKey(finalcut::FKeyEvent* event);
    // True while the prefix waits for its key; the status line says so.
    bool prefixArmed() const { return prefixPending; }
    static constexpr std::chrono::milliseconds prefixPatience{1500};

    // Event handlers
    void onResize(finalcut::FResizeEvent* event) override;

protected:
    void processExternalUserEvent() override;
    void beforeSuspend() override;

private:
    // How often an open debugging session is looked at: as often as the
    // framework's own loop looked at everything, no busier while the session waits.
    static constexpr std::chrono::milliseconds debuggerCheck{10};
    // The next moment the loop has work of its own: the look at the files, the
    // end of the Esc prefix, a look at the debugger.
    std::chrono::steady_clock::time_point nextOwnWork() const;
    // The build road: each step returns how it went.
    enum class BuildResult { succeeded, failed, notRun };
    BuildResult translateFile(TEditWindow& window, bool forExecute);
    BuildResult compileFile(TEditWindow& window);
    void runProgramOf(TEditWindow& window);
    // Saves the window's file, hands the terminal over, runs the steps, waits
    // for a key and takes the terminal back; false, with nothing run, when
    // the file could not be saved.
    bool runHandedOver(TEditWindow& window, const std::function<void()>& steps);

    TEditWindow* editWindowOf(finalcut::FWidget* widget) const;  // its visible editor window, or null
    // Exit: when every window may close, the workbench ends.
    void quitWorkbench();
    void activateMenu();    // F10: the menu bar's first title selected
    void nextWindow();      // F6
    void previousWindow();  // Shift+F6
    void selectWindow(TEditWindow* window);
    // The shown window on the source of a message file, raised, else a new one;
    // null when the source does not exist.
    TEditWindow* sourceWindowOf(const std::string& messageName);
    // The lowest number no open window carries.
    int freeWindowNumber() const;
    // Windows on the same file show their numbers, to tell them apart.
    void markSharedNames();
    void selectNeighbour(int step);
    void closeCurrent();
    void placeWindows(const std::vector<TEditWindow*>& list, const std::vector<finalcut::FRect>& rects);
    bool closeAll();
    void escapePressed();
    bool escapeStartsPrefix() const;
    // Gives the keys back to where they were when the prefix started; returns that widget.
    finalcut::FWidget* endPrefix();
    void disarmPrefix();
    // The key on the road of a typed key: the widget, its parents, the accelerators.
    // True when something took it.
    bool sendKey(finalcut::FKey key, finalcut::FWidget* target);
    // Once the terminal is set up: the key table, the signal handlers, the recovery offers waiting.
    void startUp();
    // Tells the signal handlers which buffers there are.
    void publishBuffers();
    // An ending signal: the copies of the modified buffers, the terminal back, the end.
    [[noreturn]] void endBySignal(int signal);
    // A newer NAME.save of the window's file: asks whether to load it instead.
    void offerRecovery(TEditWindow* window);
    // The copies of untitled windows left by an earlier run: each may be opened
    // in a new window, deleted or kept for later.
    void offerUntitledCopies();
    // Asks what to do with a copy: cmYes opens it, cmNo deletes it, cmOK keeps
    // it for later; Esc (cmCancel) leaves it to be asked again.
    unsigned askAboutCopy(const std::string& question, const std::string& copyName);
    // The copy's text in the window, modified, to be saved under the window's name.
    void loadCopy(TEditWindow* window, const std::string& fileName, const std::string& copyName);
    // A recovered file saved under its name needs its copy no longer.
    void dropSavedCopies();

    std::unique_ptr<DebugController> debugger{};
    // What the trace dialog was last given.
    TraceSettings traceSettings{};
    // The folder the workbench was started in, where Compile looks for proiect.ini.
    std::string startFolder{};
    // Whether any program had the terminal yet, so that Alt+F5 has a screen to show.
    bool programsRan{false};
    TDeskTop* desk{nullptr};
    TMenuBar* bar{nullptr};
    TStatusLine* status{nullptr};
    std::vector<int> disabled{};
    TEditWindow* lastCurrent{nullptr};
    TEditWindow* workWindow{nullptr};  // the last editor window that had the keys
    std::chrono::steady_clock::time_point nextDiskCheck{};
    bool commandsKnown{false};
    bool started{false};
    // Windows opened before the event loop ran: their recovery is offered at its start.
    std::vector<TEditWindow*> pendingOffers{};
    struct Recovered {
        TEditWindow* window;
        std::string fileName;  // empty for the copy of an untitled window
        std::string copyName;
    };
    std::vector<Recovered> recovered{};
    // The Esc prefix: while it waits for its key, the desktop holds the focus.
    bool prefixPending{false};
    std::chrono::steady_clock::time_point prefixStart{};
    TEditWindow* prefixWindow{nullptr};
    finalcut::FWidget* prefixFocus{nullptr};
};

// The window holding the clipboard; null when it could not be made.
extern TEditWindow* clipWindow;
// True while a help window is open.
extern bool helpInUse;
