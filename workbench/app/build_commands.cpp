// Translate, compile and execute the file of the current window. Each step
// runs on the real terminal, with the workbench suspended, so that the
// programs read what the student types; a line says how the step went, and
// the output stays until a key. Execute runs a program only when the steps
// before it succeeded, never an older one.
#include <cstdio>
#include <functional>
#include <string>

#include "build_kinds.h"
#include "build_results.h"
#include "message_box.h"
#include "run_program.h"
#include "tedit_window.h"
#include "teditor_app.h"

namespace {

// The current window when it has an editor, else null.
TEditWindow* editorWindow(const TEditorApp& app)
{
    TEditWindow* window = app.currentWindow();
    return window && window->editor() ? window : nullptr;
}

// Makes the window current again: closing a box or resuming can leave
// another window in front of it.
void bringBack(TEditWindow& window)
{
    finalcut::FWindow::raiseWindow(&window);
    window.activateDialog();
    window.redraw();
}

bool askYes(TEditWindow& window, const std::string& question)
{
    const bool yes = messageBox(question, mfConfirmation | mfYesButton | mfNoButton) == cmYes;
    bringBack(window);
    return yes;
}

void inform(TEditWindow& window, const std::string& text)
{
    messageBox(text, mfInformation | mfOKButton);
    bringBack(window);
}

void report(TEditWindow& window, const std::string& text)
{
    messageBox(text, mfError | mfOKButton);
    bringBack(window);
}

// The summary of a step on a line of its own.
void sayOnItsOwnLine(const std::string& text)
{
    platform::startFreshLine();
    std::fputs((text + "\n").c_str(), stdout);
}

}  // namespace

bool TEditorApp::runHandedOver(TEditWindow& window, const std::function<void()>& steps)
{
    // Whatever the editor could not save (it said so) must not be built from an older copy.
    if (!window.editor()->save())
        return false;
    programsRan = true;
    suspend();
    platform::runCommandLine(build::clearCommand());
    steps();
    platform::startFreshLine();
    std::fputs(build::pauseText, stdout);
    platform::waitForKey();
    std::fputs("\n", stdout);
    resume();
    bringBack(window);
    return true;
}

TEditorApp::BuildResult TEditorApp::translateFile(TEditWindow& window, bool forExecute)
{
    const std::string name = window.getTitle();
    if (build::kindOf(name) != build::FileKind::pseudocode) {
        inform(window, build::cannotTranslateText(name));
        return BuildResult::notRun;
    }
    const std::string stem = build::stemOf(name);
    const std::string messages = build::messageFileOf(stem);
    const std::string translator = build::findTranslator(build::ownExecutable());
    bool stopped = true;
    const bool ran = runHandedOver(window, [&] {
        const int status = platform::runCommandLine(build::translateCommand(translator, name));
        platform::runCommandLine(build::listCommand(messages));
        const auto counts = build::countMessageFile(messages);
        stopped = build::exitCodeOf(status) != 0 || counts.errors > 0;
        sayOnItsOwnLine(build::translationSummary(counts, stopped));
    });
    if (!ran)
        return BuildResult::notRun;
    if (stopped && forExecute)
        report(window, texts::translationFailedText);
    // Both offers stand whatever the first answer was; the file's window becomes current.
    TEditWindow* current = &window;
    for (const auto& file : {messages, build::cFileOf(stem)}) {
        if (!askYes(*current, build::openQuestion(file)))
            continue;
        if (TEditWindow* opened = showFile(file))
            current = opened;
    }
    return stopped ? BuildResult::failed : BuildResult::succeeded;
}

TEditorApp::BuildResult TEditorApp::compileFile(TEditWindow& window)
{
    const std::string name = window.getTitle();
    if (build::kindOf(name) != build::FileKind::cSource) {
        inform(window, build::cannotCompileText(name));
        return BuildResult::notRun;
    }
    const auto setting = build::findCompilerSetting(build::compilerIniFolders(name, startFolder));
    if (const std::string problem = build::compilerSettingProblem(setting); !problem.empty()) {
        report(window, problem);
        return BuildResult::notRun;
    }
    int exitCode = 1;
    const bool ran = runHandedOver(window, [&] {
        exitCode = build::exitCodeOf(platform::runCommandLine(build::compileCommand(setting.command, name)));
        sayOnItsOwnLine(build::compileSummary(exitCode));
    });
    if (!ran)
        return BuildResult::notRun;
    return exitCode == 0 ? BuildResult::succeeded : BuildResult::failed;
}

void TEditorApp::runProgramOf(TEditWindow& window)
{
    const std::string program = build::stemOf(window.getTitle());
    if (!build::isProgramFile(program)) {
        report(window, build::notCompiledText(program));
        return;
    }
    runHandedOver(window, [&] {
        std::fputs((std::string(texts::programRunsText) + "\n").c_str(), stdout);
        sayOnItsOwnLine(build::programSummary(platform::runProgram(program)));
    });
}

void TEditorApp::Test1()
{
    if (TEditWindow* window = editorWindow(*this))
        translateFile(*window, false);
}

void TEditorApp::Test2()
{
    if (TEditWindow* window = editorWindow(*this))
        compileFile(*window);
}

void TEditorApp::Test3()
{
    if (debugSessionOpen()) {  // while a session is open, Ctrl+F9 runs to the next breakpoint
        debugContinue();
        return;
    }
    // A translation chosen here starts over on the window that is current after it.
    while (TEditWindow* window = editorWindow(*this)) {
        const std::string name = window->getTitle();
        switch (build::kindOf(name)) {
        case build::FileKind::cSource:
            if (askYes(*window, build::compileQuestion(name))) {
                const BuildResult result = compileFile(*window);
                if (result == BuildResult::failed)
                    report(*window, texts::compileFailedText);
                if (result != BuildResult::succeeded)
                    return;
            }
            break;
        case build::FileKind::pseudocode:
            if (askYes(*window, build::translateQuestion(name))) {
                if (translateFile(*window, true) != BuildResult::succeeded)
                    return;
                continue;
            }
            break;
        default:
            inform(*window, name);
            inform(*window, build::useSourcesText);
            return;
        }
        runProgramOf(*window);
        return;
    }
}
