#include "tfile_editor.h"

#include "build_kinds.h"
#include "commands.h"
#include "message_link.h"
#include "tedit_window.h"
#include "teditor_app.h"

namespace {

// The shown window on the source of a message file, opened when there is none;
// null when the source does not exist.
TEditWindow* sourceWindowOf(TEditorApp& app, const std::string& messageName)
{
    for (auto* window : app.windows())
        if (msglink::isSourceOf(window->getTitle(), messageName)) {
            finalcut::FWindow::raiseWindow(window);
            window->activateDialog();
            return window;
        }
    const std::string source = msglink::sourceFileOf(messageName);
    return source.empty() ? nullptr : app.openEditor(source, true);
}

}  // namespace

TFileEditor::TFileEditor(finalcut::FWidget* parent, const std::string& fileName)
    : TEditor(parent), file_(*this, fileName)
{
    if (!file_.isUntitled())
        file_.loadFile();
}

bool TFileEditor::reloadFile()
{
    const bool reloaded = file_.reloadFile();
    updateView();
    return reloaded;
}

bool TFileEditor::save()
{
    const bool saved = file_.save();
    updateView();
    return saved;
}

bool TFileEditor::saveAs()
{
    const bool saved = file_.saveAs();
    updateView();
    return saved;
}

bool TFileEditor::saveFile()
{
    const bool saved = file_.saveFile();
    updateView();
    return saved;
}

bool TFileEditor::valid(int command)
{
    if (command == cmValid)
        return file_.isValid();
    const bool mayClose = file_.valid();
    updateView();
    return mayClose;
}

bool TFileEditor::handleCommand(int command)
{
    switch (command) {
    case cmSave:
        save();
        return true;
    case cmSaveAs:
        saveAs();
        return true;
    default:
        return TEditor::handleCommand(command);
    }
}

bool TFileEditor::followLine()
{
    if (build::kindOf(fileName()) != build::FileKind::messages)
        return false;
    const std::size_t number = msglink::messageLineNumber(lineText(cursorLine()));
    if (number == 0)
        return false;
    // A message line whose source is nowhere leads nowhere; it is not edited either.
    auto* app = TEditorApp::instance();
    TEditWindow* window = app ? sourceWindowOf(*app, fileName()) : nullptr;
    if (!window)
        return true;
    TFileEditor* source = window->editor();
    source->selectLine(number - 1);
    source->setFocus();
    window->redraw();
    return true;
}
