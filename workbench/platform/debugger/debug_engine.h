// A debugging session of one pseudocode program: gdb over GDB/MI, the program
// on its own terminal, the stops kept on the pseudocode's lines. The owner calls
// service() from its event loop (it never waits longer than asked) and reacts to
// the events it returns.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gdb_process.h"
#include "run_errors.h"

namespace rundebug {

struct DebugEvent {
    enum class Kind {
        stopped,      // the program stopped on line
        fault,        // a run-time error on line; text is the whole Romanian message
        ended,        // the program has ended (text: "Programul s-a terminat."), the session is over
        failed,       // the session could not go on; text says why
        output,       // the program wrote text
        value,        // the answer to evaluate(id): text, or the error in text with ok false
        breakpoints,  // the breakpoints' lines changed
        variables,    // the answer to updateVariables(): changed lists the variables whose value changed
    };
    Kind kind = Kind::stopped;
    std::size_t line = 0;
    std::string text;
    long id = 0;
    bool ok = true;
    std::vector<std::string> changed;
};

class DebugEngine {
public:
    enum class State { idle, running, stopped, ended };

    struct Options {
        std::string gdb = "gdb";
        std::string program;     // the debug build
        std::string sourceFile;  // the pseudocode file's name as the line map writes it (PROG.psc)
        std::string folder;      // where the program runs
        std::string inputFile;   // when not empty, the program reads this file instead of its terminal
    };

    // Starts gdb ahead of a session, with no program yet, so that the next start() finds it
    // ready: gdb takes about a tenth of a second to start, which then passes while the debug
    // version is built or while the student reads. Ends a session that is open. False, with
    // error, when gdb cannot be started.
    bool prepare(const std::string& gdb, std::string& error);
    // Starts the program under gdb (the prepared one, else a new one); it stops on the first
    // line of the main program, or on firstLine when it is not 0 (or earlier, on a breakpoint).
    // False, with error, when gdb cannot be started.
    bool start(const Options& options, std::size_t firstLine, const std::set<std::size_t>& breakpoints,
               std::string& error);
    // The commands that move the program; each is ignored unless the program is stopped.
    void stepInto();
    void stepOver();
    void stepOut();
    void runToLine(std::size_t line);
    void continueRun();
    // Ends the session and the program.
    void end();

    // Puts a breakpoint on line, or takes away the one that is there.
    void toggleBreakpoint(std::size_t line);
    // Where gdb placed the breakpoints (a line without code moves to the next that has some).
    std::set<std::size_t> breakpointLines() const;

    // Evaluates a pseudocode expression in the stopped program; the answer comes as a value event,
    // with "?" for each part never assigned.
    long evaluate(const std::string& expression);
    // A variable object for a pseudocode expression, evaluated in the frame of each stop; its
    // name (for the changed lists of updateVariables), or empty while the program is not stopped.
    std::string createVariable(const std::string& expression);
    // Asks which variable objects changed since the last stop; the answer comes as a variables event.
    void updateVariables();

    // Passes typed text to the program's terminal.
    void typeToProgram(const std::string& text);

    // Reads what gdb and the program sent, waiting at most timeoutMs; the events that followed.
    std::vector<DebugEvent> service(int timeoutMs);

    State state() const { return state_; }
    std::size_t currentLine() const { return line_; }
    bool active() const { return state_ == State::running || state_ == State::stopped; }

private:
    using Reply = std::function<void(const mi::Record&)>;
    long command(const std::string& text, Reply reply = nullptr);
    void resume(const std::string& text);
    void handle(const mi::Record& record);
    void handleStop(const mi::Record& record);
    // gdb placed a breakpoint anew (when the program's code was loaded): it may stand on another line.
    void moveBreakpoint(const mi::Record& record);
    // After a stop outside the pseudocode: back to the first pseudocode frame, or on to the end.
    void leaveForeignFrame();
    void reportFault(const std::string& signalName);
    // Has gdb read the shared libraries' symbols, once per session, before a walk of the stack.
    void readLibrarySymbols();
    void finish(DebugEvent::Kind kind, const std::string& text);
    bool inSource(const mi::Value& frame) const;
    std::string location(std::size_t line) const;
    // line, or the first line after it that is not a declaration: where a stop there is made.
    std::size_t statementLineFrom(std::size_t line) const;
    void insertBreakpoint(std::size_t line);

    GdbProcess gdb_;
    std::string preparedGdb_;  // the gdb started by prepare() for the next session, empty for none
    Options options_;
    State state_ = State::idle;
    std::size_t line_ = 0;
    std::map<long, Reply> replies_;
    std::map<std::string, std::size_t> breakpoints_;  // gdb's number -> the line where it was placed
    std::map<std::string, std::size_t> requested_;    // gdb's number -> the line asked for
    std::set<std::size_t> declarations_;              // the lines that only declare variables
    bool librarySymbols_ = false;                     // gdb has read the shared libraries' symbols
    SanitizerScanner scanner_;
    std::vector<DebugEvent> events_;
    int foreignStops_ = 0;  // stops outside the pseudocode since the last command
    int variables_ = 0;
};

// gdb's full path from PATH, or empty when it is not installed.
std::string findGdb();

}  // namespace rundebug
