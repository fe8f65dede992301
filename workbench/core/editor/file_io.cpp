#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "editor_core.h"

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // True when the descriptor closed without error.
    bool close()
    {
        if (fd_ < 0)
            return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_ = -1;
};

// Pipes, devices and sockets: names with no text behind them.
bool isSpecialFile(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISSOCK(mode);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link is saved through: the file it names gets the new text, also when
// that file does not exist yet, so the link is never replaced by a plain file.
// Empty for a loop of links.
std::string resolvedTarget(const std::string& path)
{
    constexpr int mostLinks = 40;
    std::string current = path;
    for (int hop = 0; hop < mostLinks; ++hop) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::vector<char> text(PATH_MAX + 1);
        const ssize_t length = readlink(current.c_str(), text.data(), PATH_MAX);
        if (length <= 0)
            return current;
        const std::string next(text.data(), static_cast<std::size_t>(length));
        current = next.front() == '/' ? next : folderOf(current) + "/" + next;
    }
    return {};
}

// The permissions a new file gets: 0666 less the process's umask.
mode_t newFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const std::string& folder)
{
    FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        fsync(fd.get());
}

SaveStatus saveByRename(const std::string& target, std::string_view bytes, bool keepBackupCopy,
                        const ByteWriter& writer, bool mayWriteInPlace);

// Keeps the current version of target as backup: a hard link where the file system
// allows one, else a copy. A backup that cannot be made does not stop the save.
void keepBackup(const std::string& target, const std::string& backup)
{
    unlink(backup.c_str());
    if (link(target.c_str(), backup.c_str()) == 0)
        return;
    const LoadResult old = readFileBytes(target);
    if (old.status == LoadStatus::Loaded)
        saveByRename(backup, old.bytes, false, writeAllBytes, false);
}

// The old text of a file about to be written in place, kept first: as its backup
// beside it when backups are kept, else (or when its folder takes no file) in the
// state folder. The copy's name; empty when no place took it.
std::string keepSafetyCopy(const std::string& target, const std::string& oldText, bool asBackup)
{
    const std::string beside = backupName(target);
    if (asBackup && saveByRename(beside, oldText, false, writeAllBytes, false) == SaveStatus::Saved)
        return beside;
    if (!makeStateFolder())
        return {};
    const std::string kept = stateFolder() + "/" + flatNameOf(target) + ".bak";
    if (saveByRename(kept, oldText, false, writeAllBytes, false) == SaveStatus::Saved)
        return kept;
    return {};
}

// Writes over the file's own bytes, keeping its inode, its links and its owner;
// the old text is safe in a copy first, and is put back when the write fails.
SaveStatus writeInPlace(const std::string& target, std::string_view bytes, bool keepBackupCopy,
                        const ByteWriter& writer)
{
    const LoadResult old = readFileBytes(target);
    if (old.status != LoadStatus::Loaded)
        return SaveStatus::CreateError;
    FileDescriptor fd(open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.isOpen())
        return SaveStatus::CreateError;
    const std::string copy = keepSafetyCopy(target, old.bytes, keepBackupCopy);
    if (copy.empty())
        return SaveStatus::CreateError;
    const bool written =
        writer(fd.get(), bytes) && ftruncate(fd.get(), static_cast<off_t>(bytes.size())) == 0 && fsync(fd.get()) == 0;
    if (!written) {
        // The old text fits in the room the file had before.
        if (lseek(fd.get(), 0, SEEK_SET) == 0 && writeAllBytes(fd.get(), old.bytes)) [[maybe_unused]]
            const int cut = ftruncate(fd.get(), static_cast<off_t>(old.bytes.size()));
        fsync(fd.get());
        return SaveStatus::WriteError;
    }
    if (!fd.close())
        return SaveStatus::WriteError;
    if (!keepBackupCopy)
        unlink(copy.c_str());
    return SaveStatus::Saved;
}

// A temporary file beside target gets the bytes and is renamed over it. Where a
// rename cannot serve (the folder takes no new file, the file has other links,
// its owner could not be kept) the file is written in place, when allowed.
SaveStatus saveByRename(const std::string& target, std::string_view bytes, bool keepBackupCopy,
                        const ByteWriter& writer, bool mayWriteInPlace)
{
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    // A rename would put a plain file in place of a device or a pipe (/dev/null opened
    // by mistake, say), or get past a write-protected file: refused, never replaced.
    if (exists && (!S_ISREG(old.st_mode) || access(target.c_str(), W_OK) != 0))
        return SaveStatus::CreateError;
    const auto inPlaceOr = [&](SaveStatus otherwise) {
        return exists && mayWriteInPlace ? writeInPlace(target, bytes, keepBackupCopy, writer) : otherwise;
    };
    if (exists && old.st_nlink > 1)
        return inPlaceOr(SaveStatus::CreateError);

    const std::string folder = folderOf(target);
    std::string temporary = folder + "/." + baseNameOf(target) + ".XXXXXX";
    FileDescriptor fd(mkstemp(temporary.data()));
    if (!fd.isOpen())
        return inPlaceOr(SaveStatus::CreateError);
    if (exists) {
        fchmod(fd.get(), old.st_mode & 07777);
        // A file whose owner or group the new one cannot have is someone else's.
        if (fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            fd.close();
            unlink(temporary.c_str());
            return inPlaceOr(SaveStatus::CreateError);
        }
    } else {
        fchmod(fd.get(), newFileMode());
    }

    const bool written = writer(fd.get(), bytes) && fsync(fd.get()) == 0;
    if (!fd.close() || !written) {
        unlink(temporary.c_str());
        return SaveStatus::WriteError;
    }
    if (keepBackupCopy && exists)
        keepBackup(target, backupName(target));
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return SaveStatus::WriteError;
    }
    syncFolder(folder);
    return SaveStatus::Saved;
}

}  // namespace

bool writeAllBytes(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

LoadResult readFileBytes(const std::string& path)
{
    LoadResult result;
    // A socket cannot be opened at all, and a pipe would wait for a writer: look first.
    struct stat named {};
    if (stat(path.c_str(), &named) == 0 && isSpecialFile(named.st_mode)) {
        result.status = LoadStatus::NotAFile;
        return result;
    }
    // Without O_NONBLOCK a pipe put in the name's place meanwhile would hang here.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.isOpen()) {
        result.status = errno == ENOENT ? LoadStatus::Missing : LoadStatus::ReadError;
        return result;
    }
    result.status = LoadStatus::ReadError;
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode))
        return result;
    if (!S_ISREG(info.st_mode)) {
        result.status = LoadStatus::NotAFile;
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const ssize_t got = read(fd.get(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.bytes.clear();
            return result;
        }
        if (got == 0)
            break;
        result.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    result.status = LoadStatus::Loaded;
    return result;
}

SaveStatus writeFileAtomically(const std::string& path, std::string_view bytes, bool keepBackupCopy,
                               const ByteWriter& writer)
{
    const std::string target = resolvedTarget(path);
    return target.empty() ? SaveStatus::CreateError : saveByRename(target, bytes, keepBackupCopy, writer, true);
}

std::string backupName(const std::string& path)
{
    return path + ".bak";
}

std::string stateFolder()
{
    // A relative XDG_STATE_HOME is to be ignored, as an empty one.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/mirtal";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::string(home) + "/.local/state/mirtal";
    return {};
}

bool makeStateFolder()
{
    const std::string folder = stateFolder();
    if (folder.empty())
        return false;
    std::error_code error;
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), 0700);  // copies of someone's work are theirs alone
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string flatNameOf(const std::string& fullName)
{
    std::string flat;
    for (const char c : fullName) {
        if (c == '%')
            flat += "%25";
        else if (c == '/')
            flat += "%2F";
        else
            flat += c;
    }
    // Room is left within a folder entry's 255 bytes for ".save", ".bak" and a temporary's ending.
    constexpr std::size_t longest = 200;
    if (flat.size() <= longest)
        return flat;
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : fullName)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    // The end of the name, where the file's own name stands, is the part kept.
    return flat.substr(flat.size() - (longest - 17)) + "-" + digits;
}

bool isPscName(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return extension == ".psc";
}

std::string withCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string lineEndFor(const std::string& name, std::string_view loadedText, bool newFile)
{
    if (newFile || isPscName(name))
        return "\r\n";
    const auto lf = loadedText.find('\n');
    if (lf == std::string_view::npos || (lf > 0 && loadedText[lf - 1] == '\r'))
        return "\r\n";
    return "\n";
}

std::string fullPathOf(const std::string& name)
{
    if (name.empty())
        return {};
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(name, error);
    if (error)
        return name;
    return absolute.lexically_normal().string();
}

bool DiskStamp::operator==(const DiskStamp& other) const
{
    if (exists != other.exists)
        return false;
    return !exists || (device == other.device && inode == other.inode && size == other.size &&
                       seconds == other.seconds && nanoseconds == other.nanoseconds);
}

DiskStamp diskStampOf(const std::string& path)
{
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0)
        return {};
    return {true,
            static_cast<unsigned long long>(status.st_dev),
            static_cast<unsigned long long>(status.st_ino),
            static_cast<long long>(status.st_size),
            static_cast<long long>(status.st_mtim.tv_sec),
            static_cast<long long>(status.st_mtim.tv_nsec)};
}

// ---- FileEditorCore

FileEditorCore::FileEditorCore(EditorCore& editor, const std::string& fileName)
    : editor_(editor), fileName_(fullPathOf(fileName))
{
}

void FileEditorCore::setFileName(const std::string& name)
{
    fileName_ = fullPathOf(name);
}

bool FileEditorCore::loadFile()
{
    try {
        const LoadResult loaded = readFileBytes(fileName_);
        if (loaded.status == LoadStatus::ReadError || loaded.status == LoadStatus::NotAFile) {
            EditorCore::editorDialog(loaded.status == LoadStatus::NotAFile ? edNotAFile : edReadError, &fileName_);
            valid_ = false;
            return false;
        }
        newFile_ = loaded.status == LoadStatus::Missing;
        editor_.setText(loaded.bytes);
        editor_.setLineEnd(lineEndFor(fileName_, loaded.bytes, newFile_));
        stamp_ = diskStampOf(fileName_);
    } catch (const std::bad_alloc&) {
        EditorCore::editorDialog(edOutOfMemory, nullptr);
        valid_ = false;
        return false;
    }
    valid_ = true;
    return true;
}

bool FileEditorCore::changedOnDisk() const
{
    return !isUntitled() && diskStampOf(fileName_) != stamp_;
}

bool FileEditorCore::reloadFile()
{
    const std::size_t line = editor_.cursorLine();
    const std::size_t column = editor_.cursorColumn();
    try {
        const LoadResult loaded = readFileBytes(fileName_);
        if (loaded.status != LoadStatus::Loaded && loaded.status != LoadStatus::Missing)
            return false;
        newFile_ = loaded.status == LoadStatus::Missing;
        editor_.setText(loaded.bytes);
        editor_.setLineEnd(lineEndFor(fileName_, loaded.bytes, newFile_));
    } catch (const std::bad_alloc&) {
        // Too big to hold twice: the window keeps the version it has.
        return false;
    }
    stamp_ = diskStampOf(fileName_);
    const std::size_t lines = editor_.lineCount();
    editor_.setCursorAt(lines == 0 ? 0 : std::min(line, lines - 1), column);
    return true;
}

bool FileEditorCore::save()
{
    if (isUntitled())
        return saveAs();
    const bool onDisk = diskStampOf(fileName_).exists;
    if (!editor_.isModified() && onDisk)
        return true;
    // A newer version on disk (a fresh translation, another window's save) is
    // written over only when the student says so.
    if (onDisk && changedOnDisk() && EditorCore::editorDialog(edChangedOnDisk, &fileName_) != cmYes)
        return false;
    return saveFile();
}

bool FileEditorCore::saveAs()
{
    std::string name = fileName_;
    if (EditorCore::editorDialog(edSaveAs, &name) == cmCancel || name.empty())
        return false;
    std::string chosen = fullPathOf(name);
    struct stat taken {};
    if (chosen != fileName_ && lstat(chosen.c_str(), &taken) == 0 &&
        EditorCore::editorDialog(edReplaceFile, &chosen) != cmYes)
        return false;
    const std::string oldName = fileName_;
    const std::string oldLineEnd = editor_.lineEnd();
    fileName_ = chosen;
    if (isPscName(fileName_))
        editor_.setLineEnd("\r\n");
    if (saveFile())
        return true;
    fileName_ = oldName;
    editor_.setLineEnd(oldLineEnd);
    return false;
}

bool FileEditorCore::saveFile()
{
    std::string bytes;
    try {
        bytes = editor_.text();
        if (newFile_ || isPscName(fileName_))
            bytes = withCrLf(bytes);
    } catch (const std::bad_alloc&) {
        // The file on disk stays as it was, the text stays modified.
        EditorCore::editorDialog(edOutOfMemory, nullptr);
        return false;
    }
    const bool backup = (EditorCore::editorFlags & efBackupFiles) != 0;
    switch (writeFileAtomically(fileName_, bytes, backup, writer_)) {
    case SaveStatus::Saved:
        editor_.setModified(false);
        stamp_ = diskStampOf(fileName_);
        return true;
    case SaveStatus::CreateError:
        EditorCore::editorDialog(edCreateError, &fileName_);
        return false;
    case SaveStatus::WriteError:
        EditorCore::editorDialog(edWriteError, &fileName_);
        return false;
    }
    return false;
}

bool FileEditorCore::valid()
{
    if (EditorCore::clipboard == &editor_ || !editor_.isModified())
        return true;
    const unsigned answer = isUntitled() ? EditorCore::editorDialog(edSaveUntitled, nullptr)
                                         : EditorCore::editorDialog(edSaveModify, &fileName_);
    if (answer == cmYes)
        return save();
    if (answer == cmNo) {
        editor_.setModified(false);
        return true;
    }
    return false;
}
