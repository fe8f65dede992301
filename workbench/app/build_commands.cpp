// Translate, compile and execute the file of the current window. Each command
// line runs on the real terminal, with the workbench suspended, so that the
// programs read what the student types and their output stays until a key.
#include <cstdio>
#include <string>
#include <vector>

#include "build_kinds.h"
#include "message_box.h"
#include "tedit_window.h"
#include "teditor_app.h"

namespace {

// The current window when it has an editor, else null.
TEditWindow* editorWindow(const TEditorApp& app) {
    TEditWindow* window = app.currentWindow();
    return window && window->editor() ? window : nullptr;
}

// Makes the window current again: closing a box or resuming can leave
// another window in front of it.
void bringBack(TEditWindow& window) {
    finalcut::FWindow::raiseWindow(&window);
    window.activateDialog();
    window.redraw();
}

bool askYes(TEditWindow& window, const std::string& question) {
    const bool yes = messageBox(question, mfConfirmation | mfYesButton | mfNoButton) == cmYes;
    bringBack(window);
    return yes;
}

void inform(TEditWindow& window, const std::string& text) {
    messageBox(text, mfInformation | mfOKButton);
    bringBack(window);
}

void report(TEditWindow& window, const std::string& text) {
    messageBox(text, mfError | mfOKButton);
    bringBack(window);
}

// Saves the window's file (its editor reports a failure), hands the terminal
// over, runs the lines one after the other, waits for a key and takes it back.
void runHandedOver(TEditorApp& app, TEditWindow& window, const std::vector<std::string>& lines) {
    window.editor()->save();
    app.suspend();
    platform::runCommandLine(build::clearCommand());
    for (const auto& line : lines) platform::runCommandLine(line);
    std::fputs(build::pauseText, stdout);
    platform::waitForKey();
    std::fputs("\n", stdout);
    app.resume();
    bringBack(window);
}

}  // namespace

void TEditorApp::Test1() {
    TEditWindow* window = editorWindow(*this);
    if (!window) return;
    const std::string name = window->getTitle();
    if (build::kindOf(name) != build::FileKind::pseudocode) {
        inform(*window, build::cannotTranslateText(name));
        return;
    }
    const std::string stem = build::stemOf(name);
    const std::string translator = build::findTranslator(build::ownExecutable());
    runHandedOver(*this, *window,
                  {build::translateCommand(translator, name), build::listCommand(build::messageFileOf(stem))});
    // Both offers stand whatever the first answer was; the file's window becomes current.
    TEditWindow* current = window;
    for (const auto& file : {build::messageFileOf(stem), build::cFileOf(stem)}) {
        if (!askYes(*current, build::openQuestion(file))) continue;
        if (TEditWindow* opened = showFile(file)) current = opened;
    }
}

void TEditorApp::Test2() {
    TEditWindow* window = editorWindow(*this);
    if (!window) return;
    const std::string name = window->getTitle();
    if (build::kindOf(name) != build::FileKind::cSource) {
        inform(*window, build::cannotCompileText(name));
        return;
    }
    const auto setting = build::findCompilerSetting(build::compilerIniFolders(name, startFolder));
    if (const std::string problem = build::compilerSettingProblem(setting); !problem.empty()) {
        report(*window, problem);
        return;
    }
    runHandedOver(*this, *window, {build::compileCommand(setting.command, name)});
}

void TEditorApp::Test3() {
    // A translation chosen here starts over on the window that is current after it.
    while (TEditWindow* window = editorWindow(*this)) {
        const std::string name = window->getTitle();
        switch (build::kindOf(name)) {
            case build::FileKind::cSource:
                if (askYes(*window, build::compileQuestion(name))) Test2();
                break;
            case build::FileKind::pseudocode:
                if (askYes(*window, build::translateQuestion(name))) {
                    Test1();
                    continue;
                }
                break;
            default:
                inform(*window, name);
                inform(*window, build::useSourcesText);
                return;
        }
        runHandedOver(*this, *window, {build::runCommand(build::stemOf(name))});
        return;
    }
}
