// Files of the editor: reading a file's bytes, saving them without ever losing the
// old version, the line-end rules, and the file half of a file editor (load, save,
// save as, the questions on close), all without a screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class EditorCore;

enum class LoadStatus {
    Loaded,     // the file's bytes
    Missing,    // no such file: an empty text under that name
    ReadError,  // it exists but cannot be read
    NotAFile,   // a named pipe, a device or a socket: nothing to edit
};

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::string bytes;
};

enum class SaveStatus {
    Saved,
    CreateError,  // the file is write-protected or the temporary file could not be created
    WriteError,   // writing, flushing or renaming failed: the old file is untouched
};

// Writes all of data to an open file descriptor; false on failure. Saving takes
// one so that a test can simulate a full disk.
using ByteWriter = std::function<bool(int fd, std::string_view data)>;

// The real writer: write(2) until everything is written.
bool writeAllBytes(int fd, std::string_view data);

// The bytes of an ordinary file (a folder is a read error). Pipes, devices and
// sockets are refused without waiting for a writer or reading an endless device.
LoadResult readFileBytes(const std::string& path);

// Saves atomically: a temporary file in the same folder gets the bytes, is flushed to
// disk and renamed over path (a symbolic link is saved through, even a dangling one).
// With keepBackup the previous version stays as backupName(path). On failure path is
// untouched and the temporary file removed.
// Where a rename cannot serve (a folder that takes no new file, a file with other
// hard links, a file whose owner the new one could not keep) the file is written in
// place, once a copy of its old text is safe: beside it, else in the state folder.
// That copy stays with keepBackup or after a failure, which puts the old text back.
SaveStatus writeFileAtomically(const std::string& path, std::string_view bytes, bool keepBackup,
                               const ByteWriter& writer = writeAllBytes);

// FULLNAME + ".bak" (PROG.PSC -> PROG.PSC.bak).
std::string backupName(const std::string& path);

// The folder for what the workbench keeps of its own (copies of unsaved work and
// backups that find no room beside their file): $XDG_STATE_HOME/mirtal, else
// ~/.local/state/mirtal; empty when neither variable is set.
std::string stateFolder();
// Makes the state folder (and the folders above it) when missing; false when it cannot be.
bool makeStateFolder();
// A full name as one file name of the state folder: "%" and "/" become %25 and %2F;
// a name too long for a folder entry is cut and ends in a hash of the whole.
std::string flatNameOf(const std::string& fullName);

// True for names ending in ".psc", in any letter case.
bool isPscName(const std::string& name);
// Every lone LF becomes CR LF; CR LF pairs and all other bytes stay.
std::string withCrLf(std::string_view text);
// What Enter inserts: "\r\n" for .psc names, new files and texts without a line break,
// else the kind of the text's first line break.
std::string lineEndFor(const std::string& name, std::string_view loadedText, bool newFile);
// The absolute, normalised form of a name ("" stays "").
std::string fullPathOf(const std::string& name);

// One version of a file on disk, as far as stat(2) tells: two stamps differ when
// the file was written, replaced, created or removed in between.
struct DiskStamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, seconds = 0, nanoseconds = 0;
    bool operator==(const DiskStamp& other) const;
    bool operator!=(const DiskStamp& other) const { return !(*this == other); }
};
DiskStamp diskStampOf(const std::string& path);

// The file half of a file editor: the widget holds one beside its EditorCore and asks
// it to load, save and check closing. Questions go through EditorCore::editorDialog.
class FileEditorCore {
public:
    explicit FileEditorCore(EditorCore& editor, const std::string& fileName = {});

    // Accessors
    const std::string& fileName() const { return fileName_; }
    bool isUntitled() const { return fileName_.empty(); }
    // False after a read error: the window should not open.
    bool isValid() const { return valid_; }
    // Whether the file on disk is no longer the version last loaded or saved
    // (another program wrote it, or another window saved it). Never for an untitled text.
    bool changedOnDisk() const;

    // Mutators
    // Sets the (full) name without loading.
    void setFileName(const std::string& name);
    // The writer saves go through (tests inject a failing one).
    void setWriter(ByteWriter writer) { writer_ = std::move(writer); }

    // Methods
    // Loads fileName into the editor. A missing file gives an empty text; a read error
    // is reported with edReadError, a pipe, device or socket with edNotAFile; both give false.
    bool loadFile();
    // Loads the file again, the cursor on the line (and column) it was on, or on the
    // last line when the file is shorter now. False, and the text untouched, when it
    // cannot be read.
    bool reloadFile();
    // save: saveAs when untitled, else saveFile unless the text is unchanged and
    // on disk already (no write, no new backup). When the file changed on disk since
    // it was loaded or saved, edChangedOnDisk asks first: only cmYes writes over it.
    bool save();
    // Asks edSaveAs for a name, and edReplaceFile before writing over another file
    // that exists. Anything but a save under the new name (cmCancel, cmNo, a
    // failed write) leaves the window's name as it was.
    bool saveAs();
    // Writes the text (CR LF for .psc and new files); on failure edCreateError or
    // edWriteError and the text stays modified.
    bool saveFile();
    // May the editor close? Asks edSaveModify / edSaveUntitled when modified:
    // cmYes saves, cmNo drops the changes, cmCancel keeps the window.
    bool valid();

private:
    EditorCore& editor_;
    std::string fileName_;
    ByteWriter writer_ = writeAllBytes;
    DiskStamp stamp_{};  // the file as last loaded or saved
    bool newFile_ = true;
    bool valid_ = true;
};
