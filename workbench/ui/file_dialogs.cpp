// The file and change-directory dialogs, built from the classic controls so that
// every text (titles, labels, buttons, error boxes) is the workbench's own.
#include "file_dialogs.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "history.h"
#include "texts.h"

namespace fs = std::filesystem;

namespace {

// The change-directory dialog's own command: show the folder typed.
constexpr unsigned cmShowFolder = 1000;
constexpr std::size_t nameCapacity = 80;

bool isWild(const std::string& name)
{
    return name.find_first_of("*?") != std::string::npos;
}

// The error_code overload makes a missing or unreachable name answer false instead of throwing.
bool isFolder(const std::string& name)
{
    std::error_code error;
    return fs::is_directory(name, error);
}

// The folder part of a name ("" when it has none) and the rest.
std::pair<std::string, std::string> splitName(const std::string& name)
{
    // The last slash divides the name: "a/b" gives "a" and "b", "a/" gives "a" and "". For "/b"
    // the folder must be "/", because an empty one would mean that no folder was typed.
    const auto slash = name.rfind('/');
    if (slash == std::string::npos)
        return {"", name};
    return {slash == 0 ? "/" : name.substr(0, slash), name.substr(slash + 1)};
}

void fillList(finalcut::FListBox& list, const std::vector<std::string>& names)
{
    list.clear();
    for (const auto& name : names)
        list.insert(finalcut::FString{name});
    // List box items count from 1, so this selects the first name; an empty list has no item to
    // select.
    if (!names.empty())
        list.setCurrentItem(1);
    list.redraw();
}

// The list entry under the cursor, or "" for an empty list.
std::string currentEntry(const finalcut::FListBox& list, const std::vector<std::string>& entries)
{
    // The item number is 1-based and entries is 0-based. The range check also covers an empty
    // list.
    const std::size_t item = list.currentItem();
    return item >= 1 && item <= entries.size() ? entries[item - 1] : std::string{};
}

}  // namespace

bool wildcardMatches(const std::string& wildCard, const std::string& name)
{
    // These patterns skip fnmatch because "*.*" would refuse a name without a dot there.
    if (wildCard.empty() || wildCard == "*" || wildCard == "*.*")
        return true;
    return fnmatch(wildCard.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

bool listFolder(const std::string& folder, const std::string& wildCard, std::vector<std::string>& names)
{
    // Cleared before the folder is opened, so a failed call leaves the caller an empty list rather
    // than the previous folder's names.
    names.clear();
    std::error_code error;
    fs::directory_iterator it{folder, error};
    if (error)
        return false;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    for (const auto& entry : it) {
        const std::string name = entry.path().filename().string();
        // Hidden names are left out; the way up is added separately below.
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code typeError;
        // Folders ignore the wildcard, so a filter such as "*.cpp" does not block the way to other
        // folders. The added "/" is the mark by which the dialogs tell a folder from a file.
        if (entry.is_directory(typeError))
            folders.push_back(name + "/");
        else if (wildcardMatches(wildCard, name))
            files.push_back(name);
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    if (fs::path{folder}.lexically_normal() != fs::path{"/"})
        names.push_back("../");
    names.insert(names.end(), folders.begin(), folders.end());
    names.insert(names.end(), files.begin(), files.end());
    return true;
}

std::string currentFolder()
{
    // The current folder can have been deleted or become unreachable; the root then stands in for
    // it.
    std::error_code error;
    const auto folder = fs::current_path(error);
    return error ? std::string{"/"} : folder.string();
}

std::string absoluteName(const std::string& base, const std::string& name)
{
    // The name is resolved as text only, without asking the disk: "../b/" against "/home/a"
    // becomes "/home/b/", then loses its slash. An empty name gives the base itself, and the root
    // keeps its single "/".
    fs::path path = !name.empty() && name[0] == '/' ? fs::path{name} : fs::path{base} / name;
    std::string plain = path.lexically_normal().string();
    while (plain.size() > 1 && plain.back() == '/')
        plain.pop_back();
    return plain;
}

// --- TFileDialog --------------------------------------------------------

TFileDialog::TFileDialog(const std::string& wildCard, const std::string& title, const std::string& inputName,
                         unsigned options, int historyId)
    : TDialog{TRect{0, 0, 52, 20}, title}, wildCard_{wildCard}, folder_{currentFolder()}
{
    centre();
    name_ = new TInputLine{{3, 3, 35, 4}, nameCapacity, this};
    new TLabel{{2, 2, 8, 3}, inputName, name_, this};
    name_->setHistory(new THistory{{35, 3, 38, 4}, name_, historyId, this});
    files_ = new finalcut::FListBox{this};
    files_->setGeometry(fromClassicRect({3, 6, 38, 16}, RectKind::control));
    new TLabel{{2, 5, 11, 6}, texts::filesLabel, files_, this};
    const bool openButton = (options & fdOpenButton) != 0;
    new TButton{{39, 3, 51, 5}, openButton ? texts::openTitle : texts::okTitle, cmOK, bfDefault, this};
    new TButton{{39, 6, 51, 8}, texts::cancelTitle, cmCancel, bfNormal, this};
    folderLine_ = new finalcut::FLabel{this};
    folderLine_->setGeometry(fromClassicRect({3, 17, 50, 18}, RectKind::control));
    files_->addCallback("clicked", this, &TFileDialog::entryChosen);
    files_->addCallback("row-changed", this, &TFileDialog::entryChanged);
    // Comes last because it fills files_ and folderLine_, which must exist by then.
    showFolder();
}

void TFileDialog::setData(const DialogRecord& record)
{
    const std::string text = record.texts.empty() ? std::string{} : record.texts[0];
    const auto [folder, rest] = splitName(text);
    if (!folder.empty() && isFolder(absoluteName(folder_, folder)))
        folder_ = absoluteName(folder_, folder);
    if (isWild(rest))
        wildCard_ = rest;
    name_->setText(rest);
    showFolder();
}

void TFileDialog::getData(DialogRecord& record) const
{
    // chosen_ is set only when valid accepts a name, so the record gets the checked full path and
    // not the raw input.
    record.texts = {chosen_};
}

// A false answer keeps the dialog open, which serves for browsing as well as for errors: a
// wildcard or a folder updates the list and returns false, and only a file name ends the dialog.
bool TFileDialog::valid(unsigned command)
{
    if (command == cmCancel)
        return true;
    const std::string typed = name_->text();
    if (typed.empty())
        return false;
    const auto [folder, rest] = splitName(typed);
    if (isWild(rest)) {
        const std::string target = absoluteName(folder_, folder);
        if (!isFolder(target)) {
            messageBox(texts::folderMissingText, mfError | mfOKButton);
            return false;
        }
        folder_ = target;
        wildCard_ = rest;
        name_->setText(rest);
        showFolder();
        return false;
    }
    const std::string full = absoluteName(folder_, typed);
    if (isFolder(full)) {
        folder_ = full;
        // The folder's name gives way to the filter, so pressing Enter again lists the folder
        // instead of repeating the step.
        name_->setText(wildCard_);
        showFolder();
        return false;
    }
    // Only the folder has to exist, not the file, so a new name can be given when saving.
    if (!isFolder(splitName(full).first)) {
        messageBox(texts::folderMissingText, mfError | mfOKButton);
        return false;
    }
    chosen_ = full;
    return true;
}

void TFileDialog::showFolder()
{
    if (!listFolder(folder_, wildCard_, entries_))
        messageBox(texts::folderUnreadableText, mfError | mfOKButton);
    // Filling the list can report row changes. While the flag is set entryChanged ignores them;
    // otherwise the first entry would replace the name or wildcard just put in the input line.
    filling_ = true;
    fillList(*files_, entries_);
    filling_ = false;
    folderLine_->setText(finalcut::FString{absoluteName(folder_, wildCard_)});
    folderLine_->redraw();
}

std::string TFileDialog::fullName(const std::string& name) const
{
    return absoluteName(folder_, name);
}

// Enter or a double click on an entry: a folder is entered, a file is the answer.
void TFileDialog::entryChosen()
{
    const std::string entry = currentEntry(*files_, entries_);
    if (entry.empty())
        return;
    if (entry.back() == '/') {
        // The "../" entry needs no case of its own: absoluteName folds it into the parent folder.
        folder_ = fullName(entry);
        name_->setText(wildCard_);
        showFolder();
        return;
    }
    name_->setText(entry);
    // Goes through the same check as the OK button, which is where chosen_ gets its value.
    buttonPressed(cmOK);
}

// Moving through the list shows the entry in the input line, as typed.
void TFileDialog::entryChanged()
{
    if (filling_)
        return;
    const std::string entry = currentEntry(*files_, entries_);
    if (!entry.empty()) {
        // A folder keeps its trailing "/" here; pressing Enter on it makes valid enter that
        // folder.
        name_->setText(entry);
    }
}

// --- TChDirDialog -------------------------------------------------------

TChDirDialog::TChDirDialog(unsigned, int historyId) : TDialog{TRect{0, 0, 50, 17}, texts::chDirTitle}
{
    centre();
    name_ = new TInputLine{{3, 3, 44, 4}, nameCapacity, this};
    new TLabel{{2, 2, 17, 3}, texts::chDirNameLabel, name_, this};
    name_->setHistory(new THistory{{44, 3, 47, 4}, name_, historyId, this});
    folders_ = new finalcut::FListBox{this};
    folders_->setGeometry(fromClassicRect({3, 6, 35, 15}, RectKind::control));
    new TLabel{{2, 5, 15, 6}, texts::chDirListLabel, folders_, this};
    new TButton{{36, 6, 48, 8}, texts::okTitle, cmOK, bfDefault, this};
    new TButton{{36, 9, 48, 11}, texts::chDirButton, cmShowFolder, bfNormal, this};
    new TButton{{36, 12, 48, 14}, texts::cancelTitle, cmCancel, bfNormal, this};
    folders_->addCallback("clicked", this, &TChDirDialog::entryChosen);
    // Needs name_ and folders_, so it follows their creation. The dialog starts in the program's
    // current folder.
    showFolder(currentFolder());
}

bool TChDirDialog::valid(unsigned command)
{
    if (command == cmCancel)
        return true;
    // An input relative to the listed folder is accepted, and an empty one means the listed folder
    // itself.
    const std::string target = absoluteName(folder_, name_->text());
    if (!isFolder(target)) {
        messageBox(texts::folderMissingText, mfError | mfOKButton);
        return false;
    }
    if (command == cmShowFolder) {
        showFolder(target);
        return false;
    }
    // The change applies to the whole process, so relative names resolve against the new folder
    // afterwards. It can still fail for an existing folder, for example when permission to enter
    // it is missing.
    if (::chdir(target.c_str()) != 0) {
        messageBox(texts::folderMissingText, mfError | mfOKButton);
        return false;
    }
    return true;
}

void TChDirDialog::showFolder(const std::string& folder)
{
    folder_ = folder;
    std::vector<std::string> names;
    if (!listFolder(folder_, "", names))
        messageBox(texts::folderUnreadableText, mfError | mfOKButton);
    entries_.clear();
    // The empty wildcard lets every file through listFolder, so files are dropped here by their
    // missing "/". No listed name is empty, so back() has a character to read.
    for (const auto& name : names)
        if (name.back() == '/')
            entries_.push_back(name);
    fillList(*folders_, entries_);
    name_->setText(folder_);
}

void TChDirDialog::entryChosen()
{
    const std::string entry = currentEntry(*folders_, entries_);
    // Picking an entry only moves the listing; the program's folder changes when OK passes valid.
    if (!entry.empty())
        showFolder(absoluteName(folder_, entry));
}
