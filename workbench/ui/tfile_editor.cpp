/*
 * Joins the editor widget to its file: the file work goes to file_, which is given this editor,
 * and updateView() follows each reload or save, whatever its result. Commands other than the two
 * saves fall through to TEditor. In message files and trace tables, followLine() turns the
 * cursor's line into a jump to the source through callbacks, which may be unset.
 */
#include "tfile_editor.h"

#include "build_kinds.h"
#include "commands.h"
#include "message_link.h"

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
    // cmValid takes its answer from isValid() alone, with no view update.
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
    const bool messages = build::kindOf(fileName()) == build::FileKind::messages;
    if (!messages && !msglink::isTraceTable(fileName()))
        return false;
    const std::string line = lineText(cursorLine());
    if (!messages) {
        const std::size_t row = msglink::traceRowLineNumber(line);
        if (row != 0 && showSourceLine_)
            showSourceLine_(fileName(), row - 1);
        // A row without a number leaves the key unused, callback or not.
        return row != 0;
    }
    // A message line is not edited, also when its source is nowhere.
    if (const std::size_t number = msglink::messageLineNumber(line); number != 0) {
        if (showSourceLine_)
            showSourceLine_(fileName(), number - 1);
    } else if (const lexfault::Fault fault = lexfault::faultNamed(line); fault != lexfault::Fault::none) {
        if (showSourceFault_)
            showSourceFault_(fileName(), fault);
    } else {
        // With neither number nor fault, Enter just steps to the start of the next line, leaving
        // the text unchanged.
        moveLineDown();
        moveLineStart();
        updateView();
    }
    return true;
}
