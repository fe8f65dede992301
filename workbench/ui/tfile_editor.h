// The editor of one file: loads it when made, saves it (atomically, with a
// backup), saves it under a new name, and asks whether to save on closing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "editor/file_io.h"
#include "lexical_fault.h"
#include "teditor.h"

class TFileEditor : public TEditor {
public:
    // Shows line `line` (from 0) of the pseudocode source of the message file
    // messageName, when that source can be found or opened.
    using SourceLineShower = std::function<void(const std::string& messageName, std::size_t line)>;
    // Shows the first place of a lexical fault in the pseudocode source of messageName.
    using SourceFaultShower = std::function<void(const std::string& messageName, lexfault::Fault fault)>;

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
    // Who follows a message line to its source (none: Enter on it does nothing).
    void setSourceLineShower(SourceLineShower shower) { showSourceLine_ = std::move(shower); }
    void setSourceFaultShower(SourceFaultShower shower) { showSourceFault_ = std::move(shower); }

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
    // In a message file, a line beginning with "Linia N" asks for line N of the
    // pseudocode source to be shown, a line naming a lexical fault for the
    // fault's place; Enter on any other line goes to the next line's start, for
    // a message file is read, not written (its other keys edit as anywhere).
    // In a trace table, a row asks for its line.
    bool followLine() override;
    // By the file's ending: pseudocode for .psc, C for .c.
    syntax::Language syntaxLanguage() const override { return syntax::languageOf(fileName()); }

private:
    FileEditorCore file_;
    SourceLineShower showSourceLine_{};
    SourceFaultShower showSourceFault_{};
};
