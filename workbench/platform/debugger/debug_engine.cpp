// The session: commands to gdb, its stops kept on pseudocode lines.
#include "debug_engine.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "debug_build.h"
#include "whole_file.h"
#include "shell_quote.h"
#include "texts.h"
#include "watch_expression.h"

namespace rundebug {

namespace {

// Stops outside the pseudocode in a row after which the session gives up leaving them.
constexpr int kMaxForeignStops = 16;

std::string fileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// The frame's line number, with 0 for none. The limit of 9 digits keeps the number within the
// range of stoul.
std::size_t lineOf(const mi::Value& frame)
{
    const std::string line = frame.get("line");
    return line.empty() || line.size() > 9 ? 0 : std::stoul(line);
}

}  // namespace

// Tries gdb in each folder of PATH in order. An empty entry means the current folder, as in the
// shell: /usr/bin::/opt tries /usr/bin/gdb, ./gdb and /opt/gdb. The result is empty when none can
// be executed.
std::string findGdb()
{
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // With <= rather than <, a colon at the very end still counts as an empty entry.
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/gdb";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return std::string();
}

// Sends the whole opening sequence without waiting for answers. True therefore means only that gdb
// is running and has its commands; a program that cannot be loaded or run shows up later as a
// failed event from service().
bool DebugEngine::start(const Options& options, std::size_t firstLine, const std::set<std::size_t>& breakpoints,
                        std::string& error)
{
    // A gdb started ahead by prepare() is reused only when no session is active and it is the same
    // gdb; otherwise prepare() ends what is there and starts afresh.
    const bool ready = !active() && gdb_.running() && preparedGdb_ == options.gdb;
    if (!ready && !prepare(options.gdb, error))
        return false;
    preparedGdb_.clear();  // this gdb is the session's now
    options_ = options;
    scanner_.clear();
    events_.clear();
    breakpoints_.clear();
    requested_.clear();
    line_ = 0;
    foreignStops_ = 0;
    // STEM.dbg is built from STEM.dbg.c; without that text every line counts as a statement.
    declarations_ = declarationLines(files::readWholeFile(options.program + ".c").value_or(std::string()));
    state_ = State::running;
    if (!options.folder.empty())
        command("-environment-cd " + miQuoted(options.folder));
    command("-file-exec-and-symbols " + miQuoted(options.program), [this](const mi::Record& record) {
        if (record.className == "error")
            finish(DebugEvent::Kind::failed, std::string(texts::gdbFailedText) + record.results.get("msg"));
    });
    // The libraries' symbols (the C library, the sanitizers) are read only when a stop outside
    // the program needs them: reading them at every start costs more than the rest of the start.
    command("-gdb-set auto-solib-add off");
    librarySymbols_ = false;
    command("-inferior-tty-set " + gdb_.terminalName());
    // A program that reads a file gets it through the shell's redirection (MI's own quoting
    // would hide it, and a line end would end the command); without one it needs no shell,
    // and starts sooner.
    if (!options.inputFile.empty() && options.inputFile.find('\n') == std::string::npos)
        command("-exec-arguments < " + platform::shellQuote(options.inputFile));
    else
        command("-gdb-set startup-with-shell off");
    for (const std::size_t line : breakpoints)
        insertBreakpoint(line);
    // The breakpoints go in before the program runs, so none is passed by. The first stop is a
    // temporary breakpoint, which gdb removes once it is hit: at the asked line, or at main when
    // firstLine is 0.
    command(firstLine != 0 ? "-break-insert -t " + location(statementLineFrom(firstLine)) : "-break-insert -t main");
    command("-exec-run", [this](const mi::Record& record) {
        if (record.className == "error")
            finish(DebugEvent::Kind::failed, std::string(texts::gdbFailedText) + record.results.get("msg"));
    });
    return true;
}

// Can be called before start() to have gdb loaded in advance; a second call for the same gdb
// returns at once. In other cases it ends the current session, if there is one.
bool DebugEngine::prepare(const std::string& gdb, std::string& error)
{
    if (!active() && gdb_.running() && preparedGdb_ == gdb)
        return true;
    end();
    if (!gdb_.start(gdb, sanitizerEnvironment(), error))
        return false;
    preparedGdb_ = gdb;
    command("-gdb-set confirm off");
    command("-gdb-set debuginfod enabled off");
    // Commands are taken while the program runs: a breakpoint set while a citeste waits is there
    // when the input comes (otherwise gdb would read it only at the next stop).
    command("-gdb-set mi-async on");
    return true;
}

std::size_t DebugEngine::statementLineFrom(std::size_t line) const
{
    while (declarations_.count(line) != 0)
        ++line;
    return line;
}

std::string DebugEngine::location(std::size_t line) const
{
    return miQuoted(options_.sourceFile + ":" + std::to_string(line));
}

// Sends a command and returns its token at once. The reply handler waits in replies_ until
// handle() meets a result with the same token.
long DebugEngine::command(const std::string& text, Reply reply)
{
    const long token = gdb_.send(text);
    if (reply)
        replies_[token] = std::move(reply);
    return token;
}

// Common path of the step and continue commands, ignored unless the program is stopped. The state
// changes before gdb answers, so a second key press cannot send another step. If gdb refuses, a
// stopped event with the old line tells the caller that the program did not move.
void DebugEngine::resume(const std::string& text)
{
    if (state_ != State::stopped)
        return;
    foreignStops_ = 0;
    state_ = State::running;
    command(text, [this](const mi::Record& record) {
        if (record.className == "error" && state_ == State::running) {
            state_ = State::stopped;  // gdb refused: the program is where it was
            DebugEvent event;
            event.kind = DebugEvent::Kind::stopped;
            event.line = line_;
            events_.push_back(event);
        }
    });
}

void DebugEngine::stepInto()
{
    resume("-exec-step");
}

void DebugEngine::stepOver()
{
    resume("-exec-next");
}

// In the outermost routine gdb refuses to finish, and resume() then reports the same line again.
void DebugEngine::stepOut()
{
    resume("-exec-finish");
}

void DebugEngine::runToLine(std::size_t line)
{
    // Checked here as well as in resume(): otherwise the temporary breakpoint would be set
    // although nothing continues towards it.
    if (state_ != State::stopped)
        return;
    command("-break-insert -t " + location(statementLineFrom(line)));
    resume("-exec-continue");
}

void DebugEngine::continueRun()
{
    resume("-exec-continue");
}

// Unlike finish(), this queues no event, since the caller asked for the end. It also drops a gdb
// that was only prepared, and the handlers still waiting for its answers.
void DebugEngine::end()
{
    gdb_.stop();
    preparedGdb_.clear();
    replies_.clear();
    if (active())
        state_ = State::ended;
}

void DebugEngine::insertBreakpoint(std::size_t line)
{
    command("-break-insert " + location(statementLineFrom(line)), [this, line](const mi::Record& record) {
        const mi::Value* bkpt = record.results.find("bkpt");
        if (record.className != "done" || bkpt == nullptr)
            return;
        const std::string number = bkpt->get("number");
        const std::size_t placed = lineOf(*bkpt);
        breakpoints_[number] = placed != 0 ? placed : line;
        requested_[number] = line;
        DebugEvent event;
        event.kind = DebugEvent::Kind::breakpoints;
        events_.push_back(event);
    });
}

void DebugEngine::toggleBreakpoint(std::size_t line)
{
    if (!active())
        return;
    for (const auto& [number, placed] : breakpoints_) {
        if (placed == line || requested_[number] == line) {
            // A copy, because number refers to the map entry that the first erase destroys. The
            // loop must also be left right after it, as its position is gone.
            const std::string gone = number;
            command("-break-delete " + gone);
            breakpoints_.erase(gone);
            requested_.erase(gone);
            DebugEvent event;
            event.kind = DebugEvent::Kind::breakpoints;
            events_.push_back(event);
            return;
        }
    }
    insertBreakpoint(line);
}

std::set<std::size_t> DebugEngine::breakpointLines() const
{
    std::set<std::size_t> lines;
    for (const auto& entry : breakpoints_)
        lines.insert(entry.second);
    return lines;
}

// The returned token comes back as the event's id, so the caller can match answers to questions; 0
// means that the program was not stopped and no event will follow. When ok is false, the text is
// gdb's own message.
long DebugEngine::evaluate(const std::string& expression)
{
    if (state_ != State::stopped)
        return 0;
    return command("-data-evaluate-expression " + miQuoted(toGdbExpression(expression)),
                   [this](const mi::Record& record) {
                       DebugEvent event;
                       event.kind = DebugEvent::Kind::value;
                       event.id = record.token;
                       event.ok = record.className == "done";
                       event.text = event.ok
                                        ? withUnassignedMarked(record.results.get("value"), texts::unknownValueText)
                                        : record.results.get("msg");
                       events_.push_back(event);
                   });
}

// The names run w1, w2 and so on and are not reused. The @ makes gdb evaluate the expression in
// whichever frame is selected at each update, so a watch follows the program from routine to
// routine. The name is returned before gdb has accepted the expression.
std::string DebugEngine::createVariable(const std::string& expression)
{
    if (state_ != State::stopped)
        return std::string();
    const std::string name = "w" + std::to_string(++variables_);
    command("-var-create " + name + " @ " + miQuoted(toGdbExpression(expression)));
    return name;
}

// One event carries the names of the variables gdb reports as changed; the list is empty when
// nothing changed.
void DebugEngine::updateVariables()
{
    if (state_ != State::stopped)
        return;
    command("-var-update --all-values *", [this](const mi::Record& record) {
        DebugEvent event;
        event.kind = DebugEvent::Kind::variables;
        if (const mi::Value* changes = record.results.find("changelist")) {
            for (const auto& change : changes->items)
                event.changed.push_back(change.second.get("name"));
        }
        events_.push_back(event);
    });
}

void DebugEngine::typeToProgram(const std::string& text)
{
    gdb_.writeToProgram(text);
}

// The session's pump, to be called regularly: it reads gdb, runs the handlers and hands over the
// events queued since the last call. Handlers run in here, so answers to commands arrive only
// through it.
std::vector<DebugEvent> DebugEngine::service(int timeoutMs)
{
    if (gdb_.running()) {
        std::vector<mi::Record> records;
        std::string output;
        const bool alive = gdb_.poll(timeoutMs, records, output);
        if (!output.empty()) {
            // The scanner gets the output before the records are handled, so a fault message
            // printed ahead of the stop is known when reportFault() looks for it.
            scanner_.feed(output);
            DebugEvent event;
            event.kind = DebugEvent::Kind::output;
            event.text = output;
            events_.push_back(event);
        }
        for (const mi::Record& record : records) {
            // A handler may have finished the session; the records left in this batch belong to a
            // gdb already stopped.
            if (state_ == State::ended)
                break;
            handle(record);
        }
        // gdb went away by itself, without a stop record that ended the session.
        if (!alive && active())
            finish(DebugEvent::Kind::failed, std::string(texts::gdbFailedText) + options_.gdb);
    }
    std::vector<DebugEvent> events;
    events.swap(events_);
    return events;
}

void DebugEngine::handle(const mi::Record& record)
{
    if (record.type == mi::Record::Type::result) {
        const auto reply = replies_.find(record.token);
        if (reply != replies_.end()) {
            // The handler is taken out of the map before it runs: it may send commands that add
            // entries, or call finish(), which clears the map and would destroy the function while
            // it is running.
            const Reply handler = std::move(reply->second);
            replies_.erase(reply);
            handler(record);
        }
        return;
    }
    if (record.type == mi::Record::Type::exec && record.className == "stopped")
        handleStop(record);
    if (record.type == mi::Record::Type::notify && record.className == "breakpoint-modified")
        moveBreakpoint(record);
}

// gdb can move a breakpoint after it was placed, for instance once the program is loaded. Numbers
// not in breakpoints_, such as those of the temporary ones, are passed over, and an unchanged line
// gives no event.
void DebugEngine::moveBreakpoint(const mi::Record& record)
{
    const mi::Value* bkpt = record.results.find("bkpt");
    if (bkpt == nullptr)
        return;
    const auto placed = breakpoints_.find(bkpt->get("number"));
    const std::size_t line = lineOf(*bkpt);
    if (placed == breakpoints_.end() || line == 0 || placed->second == line)
        return;
    placed->second = line;
    DebugEvent event;
    event.kind = DebugEvent::Kind::breakpoints;
    events_.push_back(event);
}

bool DebugEngine::inSource(const mi::Value& frame) const
{
    const std::string file = frame.get("file");
    return !file.empty() && (fileNameOf(file) == options_.sourceFile || file == options_.sourceFile);
}

// The order of the tests matters. An exit comes first because it has no frame to look at. A signal
// comes before the test of the frame because a fault raised inside a library must be reported, not
// left like an ordinary foreign stop.
void DebugEngine::handleStop(const mi::Record& record)
{
    const std::string reason = record.results.get("reason");
    // Tests the beginning only, so exited, exited-normally and exited-signalled all end the
    // session.
    if (reason.rfind("exited", 0) == 0) {
        finish(DebugEvent::Kind::ended, texts::programEndedText);
        return;
    }
    state_ = State::stopped;
    if (reason == "signal-received") {
        reportFault(record.results.get("signal-name"));
        return;
    }
    const mi::Value* frame = record.results.find("frame");
    if (frame == nullptr || !inSource(*frame)) {
        leaveForeignFrame();
        return;
    }
    line_ = lineOf(*frame);
    if (declarations_.count(line_) != 0) {
        resume("-exec-next");  // the filling of a routine's variables: on to its first statement
        return;
    }
    DebugEvent event;
    event.kind = DebugEvent::Kind::stopped;
    event.line = line_;
    events_.push_back(event);
}

// Done at most once in a session; start() resets the flag.
void DebugEngine::readLibrarySymbols()
{
    if (!librarySymbols_)
        command("-interpreter-exec console \"sharedlibrary\"");
    librarySymbols_ = true;
}

// Brings the program back to the pseudocode after a stop elsewhere. The count grows with each such
// stop and goes back to 0 in resume(), so the 17th in a row ends the session.
void DebugEngine::leaveForeignFrame()
{
    if (++foreignStops_ > kMaxForeignStops) {
        finish(DebugEvent::Kind::failed, std::string(texts::gdbFailedText) + "-exec-finish");
        return;
    }
    readLibrarySymbols();  // to walk the stack out of the library
    command("-stack-list-frames", [this](const mi::Record& record) {
        const mi::Value* stack = record.results.find("stack");
        long level = -1;
        if (stack != nullptr) {
            for (const auto& item : stack->items) {
                if (inSource(item.second)) {
                    // Frames are listed from the innermost, so the first match is the nearest
                    // pseudocode frame. The leading 0 turns a missing level into 0, where an empty
                    // string would make stol throw.
                    level = std::stol("0" + item.second.get("level"));
                    break;
                }
            }
        }
        // Set directly rather than through resume(), which would reset the count of foreign stops.
        state_ = State::running;
        if (level > 0) {
            // finishing the frame just inside the pseudocode's returns to the pseudocode
            command("-stack-select-frame " + std::to_string(level - 1));
            command("-exec-finish");
        } else {
            command("-exec-continue");  // nothing of the pseudocode is left on the stack: run to the end
        }
    });
}

// Reports a signal on the nearest pseudocode line. The state stays stopped, so values can still be
// examined after the fault.
void DebugEngine::reportFault(const std::string& signalName)
{
    readLibrarySymbols();  // to walk the stack from the library that raised the signal
    command("-stack-list-frames", [this, signalName](const mi::Record& record) {
        const mi::Value* stack = record.results.find("stack");
        std::size_t line = 0;
        if (stack != nullptr) {
            for (const auto& item : stack->items) {
                if (inSource(item.second)) {
                    line = lineOf(item.second);
                    // Selecting this frame makes later evaluations see the routine's own variables
                    // instead of the library's.
                    command("-stack-select-frame " + item.second.get("level"));
                    break;
                }
            }
        }
        // With no pseudocode frame on the stack, the line comes from what the program printed; the
        // same source is preferred for the text, as it says more than the signal's name.
        if (line == 0)
            line = scanner_.faultLine();
        line_ = line;
        const std::string text = scanner_.faultText().empty() ? signalFaultText(signalName) : scanner_.faultText();
        DebugEvent event;
        event.kind = DebugEvent::Kind::fault;
        event.line = line;
        event.text = runErrorMessage(line, text);
        events_.push_back(event);
    });
}

// Ends the session from inside: the remaining output is queued first, then gdb is stopped, and the
// closing event comes last. Records read in this final poll are dropped, and the ended state makes
// service() skip the rest of its batch.
void DebugEngine::finish(DebugEvent::Kind kind, const std::string& text)
{
    std::vector<mi::Record> records;
    std::string output;
    gdb_.poll(0, records, output);  // the last of the program's output comes before the end
    if (!output.empty()) {
        DebugEvent event;
        event.kind = DebugEvent::Kind::output;
        event.text = output;
        events_.push_back(event);
    }
    gdb_.stop();
    replies_.clear();
    state_ = State::ended;
    DebugEvent event;
    event.kind = kind;
    event.text = text;
    events_.push_back(event);
}

}  // namespace rundebug
