#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// A symbolic link is saved through: the file it names gets the new text.
std::string resolvedTarget(const std::string& path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    std::vector<char> resolved(PATH_MAX + 1);
    if (realpath(path.c_str(), resolved.data()) == nullptr)
        return path;
    return resolved.data();
}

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

// Keeps the current version of target as backup: a hard link where the file system
// allows one, else a copy. A backup that cannot be made does not stop the save.
void keepBackup(const std::string& target, const std::string& backup)
{
    unlink(backup.c_str());
    if (link(target.c_str(), backup.c_str()) == 0)
        return;
    const LoadResult old = readFileBytes(target);
    if (old.status == LoadStatus::Loaded)
        writeFileAtomically(backup, old.bytes, false);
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
    // Replacing by rename would get past a write-protected file: refuse as opening it would.
    if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0)
        return SaveStatus::CreateError;
    // A rename would put a plain file in place of a device or a pipe (/dev/null opened
    // by mistake, say): such a name is refused, never replaced.
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return SaveStatus::CreateError;
    const std::string folder = folderOf(target);
    std::string temporary = folder + "/." + baseNameOf(target) + ".XXXXXX";
    FileDescriptor fd(mkstemp(temporary.data()));
    if (!fd.isOpen())
        return SaveStatus::CreateError;

    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists) {
        // Keep the mode, and the owner where we may: only the superuser editing someone
        // else's file can, for anyone else the call fails harmlessly.
        [[maybe_unused]] const int ownerKept = fchown(fd.get(), old.st_uid, old.st_gid);
        fchmod(fd.get(), old.st_mode & 07777);
    } else {
        fchmod(fd.get(), newFileMode());
    }

    const bool written = writer(fd.get(), bytes) && fsync(fd.get()) == 0;
    if (!fd.close() || !written) {
        unlink(temporary.c_str());
        return SaveStatus::WriteError;
    }
    if (keepBackupCopy && exists && S_ISREG(old.st_mode))
        keepBackup(target, backupName(target));
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return SaveStatus::WriteError;
    }
    syncFolder(folder);
    return SaveStatus::Saved;
}

std::string backupName(const std::string& path)
{
    return path + ".bak";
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
    } catch (const std::bad_alloc&) {
        EditorCore::editorDialog(edOutOfMemory, nullptr);
        valid_ = false;
        return false;
    }
    valid_ = true;
    return true;
}

bool FileEditorCore::save()
{
    if (isUntitled())
        return saveAs();
    struct stat onDisk {};
    if (!editor_.isModified() && stat(fileName_.c_str(), &onDisk) == 0)
        return true;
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
    std::string bytes = editor_.text();
    if (newFile_ || isPscName(fileName_))
        bytes = withCrLf(bytes);
    const bool backup = (EditorCore::editorFlags & efBackupFiles) != 0;
    switch (writeFileAtomically(fileName_, bytes, backup, writer_)) {
    case SaveStatus::Saved:
        editor_.setModified(false);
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
