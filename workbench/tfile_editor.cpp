/*
 * Ties an editor view to the file behind it: loading, saving and the check before closing go to
 * file_, and the view is updated after each save or closing check, whether or not it succeeded.
 */
#include "tfile_editor.h"

#include "commands.h"

TFileEditor::TFileEditor(finalcut::FWidget* parent, const std::string& fileName)
    : TEditor(parent), file_(*this, fileName)
{
    if (!file_.isUntitled())
        file_.loadFile();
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
    // cmValid is answered by isValid() alone, with no view update; every other command counts as a
    // request to close.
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
        // The result is dropped: true tells the caller the command was taken, even when the save
        // failed.
        save();
        return true;
    case cmSaveAs:
        saveAs();
        return true;
    default:
        return TEditor::handleCommand(command);
    }
}
