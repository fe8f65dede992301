// The editor of one file: loads it when made, saves it (atomically, with a
// backup), saves it under a new name, and asks whether to save on closing.
#pragma once

#include <string>

#include "editor/file_io.h"
#include "teditor.h"

class TFileEditor : public TEditor {
public:
    // Loads fileName (empty: untitled). A missing file gives an empty text under
    // that name; a read error is reported through edReadError and makes valid(cmValid) false.
    TFileEditor(finalcut::FWidget* parent, const std::string& fileName);

    // Accessors
    finalcut::FString getClassName() const override { return "TFileEditor"; }
    // The full, absolute name; empty when untitled.
    const std::string& fileName() const { return file_.fileName(); }
    bool isUntitled() const { return file_.isUntitled(); }
    // Whether the file on disk is no longer the version loaded or saved here.
    bool changedOnDisk() const { return file_.changedOnDisk(); }

    // Mutators
    // The writer saves go through (a test can make it fail).
    void setWriter(ByteWriter writer) { file_.setWriter(std::move(writer)); }

    // Methods
    // Loads the file again, keeping the cursor's line where it can; false when it cannot be read.
    bool reloadFile();
    // save: saveAs when untitled; each returns whether the file was written.
    bool save();
    bool saveAs();
    bool saveFile();
    // cmValid: whether the file loaded; cmClose, cmQuit: may the editor go (asks the
    // save questions when modified; the clipboard editor never asks).
    bool valid(int command);
    // The editing commands plus cmSave and cmSaveAs.
    bool handleCommand(int command) override;

protected:
    // In a message file, a line beginning with "Linia N" brings up the window of
    // the pseudocode source (opened when none shows it) with line N selected.
    bool followLine() override;
    // By the file's ending: pseudocode for .psc, C for .c.
    syntax::Language syntaxLanguage() const override { return syntax::languageOf(fileName()); }

private:
    FileEditorCore file_;
};
