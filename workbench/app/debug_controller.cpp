// The Depanare commands: build, start, step, and show where the program is.
#include "debug_controller.h"

#include <filesystem>
#include <fstream>

#include "build_kinds.h"
#include "debug_build.h"
#include "dialogs.h"
#include "message_box.h"
#include "program_output.h"
#include "tedit_window.h"
#include "tfile_editor.h"
#include "teditor_app.h"
#include "texts.h"

namespace {

// A step that has not stopped within this time is waiting for the student: the output window gets the keys.
constexpr std::chrono::milliseconds kInputPatience{300};

}  // namespace

// Runs debugging sessions one at a time on a source window. Commands only ask the engine to move;
// the results come back as events, which service() turns into the execution bar, program output,
// watch values and messages. Breakpoints live both in a map keyed by absolute file name and as
// marks in the editors. Marks move with edits, so gatherBreakpoints() has to copy them into the
// map before the map is changed or showMarks() draws from it.
DebugController::DebugController(TEditorApp& app) : app_{app} {}

DebugController::~DebugController()
{
    engine_.end();
}

TEditWindow* DebugController::sourceWindow() const
{
    // window_ is only compared, not followed: the student may have closed that window during the
    // session, and then the pointer no longer leads to one.
    for (TEditWindow* window : app_.windows())
        if (window == window_)
            return window;
    return nullptr;
}

TProgramOutput& DebugController::output()
{
    // Keys typed in the output window travel through this callback to the running program.
    if (!output_)
        output_ = new TProgramOutput{app_.deskTop(), [this](const std::string& text) { engine_.typeToProgram(text); }};
    return *output_;
}

void DebugController::report(const std::string& text, unsigned flags)
{
    messageBox(text, flags | mfOKButton);
    // The box took the keys; they go back to the source window if it is still open.
    if (TEditWindow* window = sourceWindow()) {
        finalcut::FWindow::raiseWindow(window);
        window->activateDialog();
        window->editor()->setFocus();
        window->redraw();
    }
}

void DebugController::placeWindows(TEditWindow& window)
{
    const auto area = app_.deskTop()->extent();
    const std::size_t height = area.getHeight();
    const std::size_t below = height >= 12 ? height / 3 : 0;
    if (below == 0)
        return;  // too little room: the output window keeps its place
    window.setGeometry(area.getPos(), finalcut::FSize{area.getWidth(), height - below});
    output().setGeometry(finalcut::FPoint{area.getX1(), area.getY1() + int(height - below)},
                         finalcut::FSize{area.getWidth(), below});
}

bool DebugController::startSession(std::size_t firstLine)
{
    TEditWindow* window = app_.currentWindow();
    if (!window || !window->editor() || build::kindOf(window->editor()->fileName()) != build::FileKind::pseudocode) {
        messageBox(texts::debugNeedsSourceText, mfInformation | mfOKButton);
        return false;
    }
    const std::string gdb = rundebug::findGdb();
    if (gdb.empty()) {
        messageBox(texts::gdbMissingText, mfError | mfOKButton);
        return false;
    }
    std::string unused;
    engine_.prepare(gdb, unused);  // gdb starts while the debug version is built; start() says what fails
    // Saved before the age of the debug program is checked, so that the latest edits count and the
    // builder reads them from disk.
    window->editor()->save();
    // Refreshes the map from the marks, since the set for this source is passed to the engine
    // below.
    gatherBreakpoints();
    window_ = window;
    source_ = std::filesystem::absolute(window->editor()->fileName()).string();
    const std::string stem = build::stemOf(source_);
    std::string program = rundebug::debugProgramOf(stem);
    // A debug program that is still up to date is used again without a build.
    if (rundebug::debugBuildIsStale(program, source_)) {
        const rundebug::DebugBuilder::Result built =
            builder_.build(build::findTranslator(build::ownExecutable()), source_);
        if (!built.ok) {
            // The messages join the translator's, where Enter jumps to their lines.
            std::ofstream messages(build::messageFileOf(stem), std::ios::app | std::ios::binary);
            for (const std::string& message : built.messages)
                messages << message << '\n';
            messages.close();
            app_.showFile(build::messageFileOf(stem));
            return false;
        }
        program = built.program;
    }
    rundebug::DebugEngine::Options options;
    options.gdb = gdb;
    options.program = program;
    // The absolute path is split for the engine: /work/a/sum becomes the file sum in the folder
    // /work/a.
    options.sourceFile = std::filesystem::path(source_).filename().string();
    options.folder = std::filesystem::path(source_).parent_path().string();
    std::string error;
    if (!engine_.start(options, firstLine, breakpoints_[source_], error)) {
        report(std::string(texts::gdbFailedText) + error, mfError);
        return false;
    }
    placeWindows(*window);
    // When placeWindows() returned early for lack of room, output() may create the window only
    // here; output_ is therefore set before it is raised below.
    output().clearText();
    output().show();
    finalcut::FWindow::raiseWindow(window);
    finalcut::FWindow::raiseWindow(output_);  // in front, the keys staying with the source
    window->activateDialog();
    window->editor()->setFocus();
    // Starts the clock that service() compares with kInputPatience.
    runningSince_ = std::chrono::steady_clock::now();
    outputFocused_ = false;
    return true;
}

void DebugController::stepInto()
{
    // The key that opens a session takes no further step; 0 names no line to run to, unlike the
    // call in runToCursor().
    if (!engine_.active()) {
        startSession(0);
        return;
    }
    // Each move restarts the clock, so the time spent stopped does not count as waiting for input.
    runningSince_ = std::chrono::steady_clock::now();
    engine_.stepInto();
}

void DebugController::stepOver()
{
    if (!engine_.active()) {
        startSession(0);
        return;
    }
    runningSince_ = std::chrono::steady_clock::now();
    engine_.stepOver();
}

void DebugController::runToCursor()
{
    TEditWindow* window = app_.currentWindow();
    // Editor lines count from 0 and the debugger's from 1: cursorLine() 10 becomes 11, which
    // leaves 0 free to mean that there is no editor.
    const std::size_t line = window && window->editor() ? window->editor()->cursorLine() + 1 : 0;
    if (!engine_.active()) {
        if (line != 0)
            startSession(line);
        return;
    }
    runningSince_ = std::chrono::steady_clock::now();
    engine_.runToLine(line);
}

void DebugController::stepOut()
{
    runningSince_ = std::chrono::steady_clock::now();
    engine_.stepOut();
}

void DebugController::continueRun()
{
    runningSince_ = std::chrono::steady_clock::now();
    engine_.continueRun();
}

void DebugController::stopProgram()
{
    if (!engine_.active())
        return;
    // The old session ends first, because endSession() prepares a new gdb in the same engine.
    engine_.end();
    endSession();
    report(texts::programEndedText, mfInformation);
}

void DebugController::endSession()
{
    // Cleared before showMarks(), which would otherwise draw the bar again.
    execution_ = 0;
    gatherBreakpoints();
    showMarks();
    // The next session finds its gdb started.
    const std::string gdb = rundebug::findGdb();
    std::string unused;
    if (!gdb.empty())
        engine_.prepare(gdb, unused);
}

void DebugController::toggleBreakpoint()
{
    TEditWindow* window = app_.currentWindow();
    if (!window || !window->editor())
        return;
    const std::size_t line = window->editor()->cursorLine() + 1;
    const std::string file = std::filesystem::absolute(window->editor()->fileName()).string();
    if (engine_.active() && file == source_) {
        engine_.toggleBreakpoint(line);  // drawn when gdb has answered, where it placed it
        return;
    }
    // Gathering after the change would overwrite it with the old marks of the open window.
    gatherBreakpoints();
    std::set<std::size_t>& lines = breakpoints_[file];
    // erase() returns how many lines it removed. With {4, 9}, toggling 9 leaves {4}; toggling it
    // again finds nothing to erase and inserts it.
    if (!lines.erase(line))
        lines.insert(line);
    showMarks();
}

void DebugController::gatherBreakpoints()
{
    for (TEditWindow* window : app_.windows()) {
        const TFileEditor* editor = window->editor();
        if (!editor || editor->isUntitled())
            continue;
        std::set<std::size_t>& lines = breakpoints_[std::filesystem::absolute(editor->fileName()).string()];
        // Only files open in a window are replaced; the lines of closed files stay in the map for
        // showBreakpointsIn().
        lines.clear();
        for (const std::size_t line : editor->lineMarks())
            lines.insert(line + 1);
    }
}

std::set<std::size_t> DebugController::marksOf(const TFileEditor& editor) const
{
    std::set<std::size_t> lines;
    const auto marked = breakpoints_.find(std::filesystem::absolute(editor.fileName()).string());
    if (marked != breakpoints_.end()) {
        // Back to lines from 0: {3, 8} in the map becomes marks on {2, 7}.
        for (const std::size_t line : marked->second)
            lines.insert(line - 1);
    }
    return lines;
}

void DebugController::showBreakpointsIn(TEditWindow& window)
{
    TFileEditor* editor = window.editor();
    if (!editor || editor->isUntitled())
        return;
    editor->setDebugMarks(TEditor::noLine, marksOf(*editor));
}

void DebugController::showMarks()
{
    for (TEditWindow* window : app_.windows()) {
        TFileEditor* editor = window->editor();
        if (!editor || editor->isUntitled())
            continue;
        // The test for 0 also keeps the subtraction below from wrapping round.
        const bool session = window == window_ && execution_ != 0;
        editor->setDebugMarks(session ? execution_ - 1 : TEditor::noLine, marksOf(*editor));
    }
}

void DebugController::showLine(std::size_t line)
{
    TEditWindow* window = sourceWindow();
    // Without a line there is nothing to show, and the focus stays where it is.
    if (!window || line == 0)
        return;
    finalcut::FWindow::raiseWindow(window);
    if (output_ && output_->isShown())
        finalcut::FWindow::raiseWindow(output_);
    window->activateDialog();
    // The cursor marks the line; a selection would be replaced by the next key typed.
    window->editor()->showExecutionLine(line - 1);
    window->editor()->setFocus();
    // The output window may have been given the keyboard while the program ran, so it is taken
    // back explicitly.
    finalcut::FApplication::setKeyboardWidget(window->editor());
    window->redraw();
    if (output_ && output_->isShown())
        output_->redraw();
}

void DebugController::service()
{
    if (engine_.state() == rundebug::DebugEngine::State::idle)
        return;
    for (const rundebug::DebugEvent& event : engine_.service(0)) {
        switch (event.kind) {
        case rundebug::DebugEvent::Kind::output:
            output().append(event.text);
            break;
        case rundebug::DebugEvent::Kind::stopped:
            execution_ = event.line;
            gatherBreakpoints();
            showMarks();
            showLine(event.line);
            refreshWatches();
            break;
        case rundebug::DebugEvent::Kind::fault:
            execution_ = event.line;
            gatherBreakpoints();
            showMarks();
            showLine(event.line);
            refreshWatches();
            // Reported last, so that the bar and the line are already in place when the box opens.
            report(event.text, mfError);
            break;
        case rundebug::DebugEvent::Kind::value:
            takeValue(event);
            break;
        case rundebug::DebugEvent::Kind::ended:
        case rundebug::DebugEvent::Kind::failed:
            endSession();
            report(event.text, event.kind == rundebug::DebugEvent::Kind::ended ? mfInformation : mfError);
            break;
        case rundebug::DebugEvent::Kind::breakpoints:
            gatherBreakpoints();
            // Must follow the gathering, which has just filled this set from the old marks; the
            // engine's answer replaces them.
            breakpoints_[source_] = engine_.breakpointLines();
            showMarks();
            break;
        default:
            break;
        }
    }
    const bool waiting = engine_.state() == rundebug::DebugEngine::State::running &&
                         std::chrono::steady_clock::now() - runningSince_ >= kInputPatience;
    // The keys move once per wait, so a student who then goes to another window is not pulled back
    // at every turn of the loop.
    if (waiting && !outputFocused_ && output_) {
        output_->show();
        finalcut::FWindow::raiseWindow(output_);
        output_->activateDialog();
        output_->setFocus();
        finalcut::FApplication::setKeyboardWidget(output_);
        output_->redraw();
        outputFocused_ = true;
    }
    // A stop lets the next long run hand over the keys again.
    if (engine_.state() == rundebug::DebugEngine::State::stopped)
        outputFocused_ = false;
}

TWatchWindow& DebugController::watchWindow()
{
    if (!watch_) {
        watch_ = new TWatchWindow{app_.deskTop()};
        const auto area = app_.deskTop()->extent();
        // On 80 columns starting at 1 the width is 40 and the window begins at column 41; on 15
        // columns the minimum of 10 applies and it begins at column 6.
        const std::size_t width = std::max<std::size_t>(area.getWidth() / 2, 10);
        watch_->setGeometry(finalcut::FPoint{area.getX1() + int(area.getWidth() - width), area.getY1()},
                            finalcut::FSize{width, 8});
    }
    return *watch_;
}

std::string DebugController::askExpression(const char* title)
{
    std::string expression;
    // Cancelling gives the same empty text as typing nothing, so callers need a single test.
    if (execDialog(createExpressionDialog(title), expression) == cmCancel)
        expression.clear();
    if (TEditWindow* window = sourceWindow()) {
        window->activateDialog();
        window->editor()->setFocus();
    }
    return expression;
}

void DebugController::addWatch()
{
    const std::string expression = askExpression(texts::watchTitle);
    if (expression.empty())
        return;
    // The empty value marks a row that has had no answer yet; takeValue() relies on it.
    watches_.push_back({expression, std::string(), false});
    watchWindow().setRows(watches_);
    watchWindow().show();
    finalcut::FWindow::raiseWindow(watch_);
    refreshWatches();
}

void DebugController::evaluate()
{
    if (engine_.state() != rundebug::DebugEngine::State::stopped)
        return;
    evaluated_ = askExpression(texts::evaluateTitle);
    // The answer comes later as a value event, recognised in takeValue() by this id.
    if (!evaluated_.empty())
        evaluation_ = engine_.evaluate(evaluated_);
}

void DebugController::refreshWatches()
{
    if (engine_.state() != rundebug::DebugEngine::State::stopped)
        return;
    // Forgetting the earlier ids makes takeValue() ignore answers to requests that a newer round
    // has replaced.
    watchRequests_.clear();
    for (std::size_t row = 0; row < watches_.size(); ++row)
        watchRequests_[engine_.evaluate(watches_[row].expression)] = row;
}

void DebugController::takeValue(const rundebug::DebugEvent& event)
{
    if (event.id != 0 && event.id == evaluation_) {
        // Reset before the box opens, so this evaluation is no longer awaited while the student
        // reads it.
        evaluation_ = 0;
        report(evaluated_ + " = " + (event.ok ? event.text : std::string(texts::unknownValueText)), mfInformation);
        return;
    }
    const auto request = watchRequests_.find(event.id);
    if (request == watchRequests_.end() || request->second >= watches_.size())
        return;
    WatchRow& row = watches_[request->second];
    const std::string value = event.ok ? event.text : std::string(texts::unknownValueText);
    // A first answer is not a change: empty to 5 gives false, 5 to 7 true, 7 to 7 false. The text
    // for an unknown value is compared like any other.
    row.changed = !row.value.empty() && row.value != value;
    row.value = value;
    watchRequests_.erase(request);
    watchWindow().setRows(watches_);
    // A hidden watch window gets the new rows but is not brought forward.
    if (watch_->isShown())
        finalcut::FWindow::raiseWindow(watch_);
}
