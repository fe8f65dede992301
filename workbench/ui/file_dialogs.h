// The file dialog (open and save-as) and the change-directory dialog, every text
// in Romanian. Both are TDialogs run through execDialog.
#pragma once

#include <string>
#include <vector>

#include "dialogs.h"

// Which button ends the file dialog with a name.
constexpr unsigned fdOKButton = 0x0001;
constexpr unsigned fdOpenButton = 0x0002;

// History list of the names typed in the open dialog.
constexpr int hlOpenName = 100;

// Whether a name matches a wildcard: "*.*" and "*" take every name (with a dot
// or not), other patterns match as the shell does, letters in either case.
bool wildcardMatches(const std::string& wildCard, const std::string& name);

// The names of a folder that the file dialog lists: sub-folders first (each with
// a trailing "/", ".." included unless at the root), then the files the wildcard
// takes, each group sorted. False when the folder cannot be read.
bool listFolder(const std::string& folder, const std::string& wildCard, std::vector<std::string>& names);

// The file dialog. Its record is one text: on entry a name or a wildcard, on
// leaving with the OK or open button the full path of the chosen file.
class TFileDialog : public TDialog {
public:
    TFileDialog(const std::string& wildCard, const std::string& title, const std::string& inputName, unsigned options,
                int historyId);

    void setData(const DialogRecord& record) override;
    void getData(DialogRecord& record) const override;
    // The name typed: a folder is entered, a wildcard becomes the filter, any
    // other name is the answer.
    bool valid(unsigned command) override;

private:
    void showFolder();
    void entryChosen();
    void entryChanged();
    std::string fullName(const std::string& name) const;

    TInputLine* name_{nullptr};
    finalcut::FListBox* files_{nullptr};
    finalcut::FLabel* folderLine_{nullptr};
    std::string wildCard_;
    std::string folder_;
    std::vector<std::string> entries_{};
    std::string chosen_{};
    bool filling_{false};
};

// The change-directory dialog: the folder typed or picked becomes the current
// folder of the program when the dialog ends with "G~a~ta"; it has no record.
class TChDirDialog : public TDialog {
public:
    TChDirDialog(unsigned options, int historyId);

    bool valid(unsigned command) override;

private:
    void showFolder(const std::string& folder);
    void entryChosen();

    TInputLine* name_{nullptr};
    finalcut::FListBox* folders_{nullptr};
    std::string folder_;
    std::vector<std::string> entries_{};
};

// The folder the program runs in, and a folder name made absolute and plain
// (no "." or ".." parts) against a base folder.
std::string currentFolder();
std::string absoluteName(const std::string& base, const std::string& name);
