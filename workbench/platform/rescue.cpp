// The handlers work only on the prepared state below, with plain system calls;
// the main thread prepares it between events and never while a handler can
// read it half made (the count of usable entries drops to 0 first).
#include "rescue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "editor/editor_core.h"
#include "editor/file_io.h"

namespace {

struct Entry {
    const EditorCore* editor = nullptr;
    std::string fileName;
    std::string copyName;       // empty for an untitled buffer
    std::string stateCopyName;  // where the copy goes when its folder takes none
};

struct State {
    std::vector<Entry> entries;
    volatile sig_atomic_t usable = 0;  // entries a handler may read
    volatile sig_atomic_t endSignal = 0;
    volatile sig_atomic_t handedOver = 0;
    volatile sig_atomic_t continued = 0;
    std::string resetBytes;
    termios firstSettings{};
    termios fullScreenSettings{};  // kept while stopped from outside
    bool haveSettings = false;
    std::vector<char> signalStack;
    // The state folder and the folders down to it, to be made when a copy needs it.
    std::vector<std::string> stateFolders;
};

State& state()
{
    static State instance;
    return instance;
}

constexpr int endingSignals[] = {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGPWR};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};
constexpr char untitledPrefix[] = "untitled-";
constexpr char copySuffix[] = ".save";
constexpr int untitledLimit = 9999;
// How long the event loop may take to come to an ending signal before the
// handlers count it as stuck.
constexpr unsigned loopPatienceSeconds = 2;

bool writeAll(int fd, const char* data, std::size_t count)
{
    while (count > 0) {
        const ssize_t written = write(fd, data, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        count -= std::size_t(written);
    }
    return true;
}

// The buffer's bytes in chunks, straight from its gap buffer (no allocation).
bool writeText(const EditorCore& editor, int fd)
{
    const EditBuffer& buffer = editor.buffer();
    char chunk[4096];
    std::size_t used = 0;
    const std::size_t size = buffer.size();
    for (std::size_t pos = 0; pos < size; ++pos) {
        chunk[used++] = buffer.at(pos);
        if (used == sizeof chunk) {
            if (!writeAll(fd, chunk, used))
                return false;
            used = 0;
        }
    }
    return writeAll(fd, chunk, used);
}

// Appends text to the name being built in out (capacity bytes); false when it does not fit.
bool append(char* out, std::size_t capacity, std::size_t& length, const char* text)
{
    for (; *text; ++text) {
        if (length + 1 >= capacity)
            return false;
        out[length++] = *text;
    }
    out[length] = '\0';
    return true;
}

bool appendNumber(char* out, std::size_t capacity, std::size_t& length, unsigned long number)
{
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    char text[24];
    for (std::size_t i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    text[count] = '\0';
    return append(out, capacity, length, text);
}

enum class Created { written, taken, failed };

// Writes a new file that nothing else may have: O_EXCL, no symbolic link followed.
Created writeNewFile(const char* name, const EditorCore& editor)
{
    const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? Created::taken : Created::failed;
    bool written = writeText(editor, fd) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (written)
        return Created::written;
    unlink(name);
    return Created::failed;
}

// NAME.save through a temporary file of this process, so a copy is never half written.
bool writeNamedCopy(const char* copyName, const EditorCore& editor)
{
    char temporary[PATH_MAX + 32];
    std::size_t length = 0;
    temporary[0] = '\0';
    if (!append(temporary, sizeof temporary, length, copyName) || !append(temporary, sizeof temporary, length, ".") ||
        !appendNumber(temporary, sizeof temporary, length, static_cast<unsigned long>(getpid())) ||
        !append(temporary, sizeof temporary, length, ".tmp"))
        return false;
    if (writeNewFile(temporary, editor) != Created::written)
        return false;
    if (rename(temporary, copyName) == 0)
        return true;
    unlink(temporary);
    return false;
}

// The first free untitled-N.save of a folder ("" for the current one, else ending in "/").
bool writeUntitledCopy(const char* folder, const EditorCore& editor)
{
    for (int number = 1; number <= untitledLimit; ++number) {
        char name[PATH_MAX + 64];
        std::size_t length = 0;
        name[0] = '\0';
        if (!append(name, sizeof name, length, folder) || !append(name, sizeof name, length, untitledPrefix) ||
            !appendNumber(name, sizeof name, length, static_cast<unsigned long>(number)) ||
            !append(name, sizeof name, length, copySuffix))
            return false;
        const Created created = writeNewFile(name, editor);
        if (created != Created::taken)
            return created == Created::written;
    }
    return false;
}

// Makes the state folder where it is missing; false when there is none to be had.
bool makeStateFolders()
{
    const auto& folders = state().stateFolders;
    if (folders.empty())
        return false;
    for (const auto& folder : folders)
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    return true;
}

// A modified buffer's copy: beside its file (or in the current folder), else in the state folder.
bool writeCopyOf(const Entry& entry)
{
    const EditorCore& editor = *entry.editor;
    if (entry.copyName.empty()) {
        if (writeUntitledCopy("", editor))
            return true;
        if (!makeStateFolders())
            return false;
        const std::string& folder = state().stateFolders.back();
        char prefix[PATH_MAX + 2];
        std::size_t length = 0;
        prefix[0] = '\0';
        return append(prefix, sizeof prefix, length, folder.c_str()) && append(prefix, sizeof prefix, length, "/") &&
               writeUntitledCopy(prefix, editor);
    }
    if (writeNamedCopy(entry.copyName.c_str(), editor))
        return true;
    return !entry.stateCopyName.empty() && makeStateFolders() && writeNamedCopy(entry.stateCopyName.c_str(), editor);
}

// The state folder and each folder above it, from the top down.
std::vector<std::string> foldersDownTo(const std::string& folder)
{
    std::vector<std::string> folders;
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        folders.push_back(folder.substr(0, slash));
    if (!folder.empty())
        folders.push_back(folder);
    return folders;
}

// The record of the copies kept for later: one line per copy, its time of
// writing, its size and its name, so that a copy written anew is offered again.
std::string keptRecordName()
{
    const std::string folder = stateFolder();
    return folder.empty() ? std::string{} : folder + "/kept-copies";
}

std::string keptLineOf(const std::string& copyName)
{
    struct stat copy {};
    if (stat(copyName.c_str(), &copy) != 0)
        return {};
    return std::to_string(copy.st_mtim.tv_sec) + " " + std::to_string(copy.st_mtim.tv_nsec) + " " +
           std::to_string(copy.st_size) + " " + copyName;
}

std::vector<std::string> keptLines()
{
    std::vector<std::string> lines;
    const LoadResult record = readFileBytes(keptRecordName());
    if (record.status != LoadStatus::Loaded)
        return lines;
    std::size_t start = 0;
    while (start < record.bytes.size()) {
        std::size_t end = record.bytes.find('\n', start);
        if (end == std::string::npos)
            end = record.bytes.size();
        lines.push_back(record.bytes.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool isKeptForLater(const std::string& copyName)
{
    const std::string line = keptLineOf(copyName);
    if (line.empty())
        return false;
    const auto lines = keptLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The copy's name at the end of a record line.
std::string copyOfLine(const std::string& line)
{
    std::size_t at = 0;
    for (int field = 0; field < 3 && at != std::string::npos; ++field)
        at = line.find(' ', at == 0 ? 0 : at + 1);
    return at == std::string::npos ? std::string{} : line.substr(at + 1);
}

// The number N of a name untitled-N.save; 0 for any other name.
int untitledNumberOf(const std::string& name)
{
    const std::string prefix = untitledPrefix;
    const std::string suffix = copySuffix;
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stoi(digits);
}

// The untitled copies of one folder, by their numbers.
std::vector<std::string> untitledCopiesIn(const std::string& folder)
{
    std::vector<std::pair<int, std::string>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it{folder, error}, end; !error && it != end; it.increment(error)) {
        const int number = untitledNumberOf(it->path().filename().string());
        if (number > 0 && it->is_regular_file(error))
            found.emplace_back(number, it->path().string());
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> copies;
    for (const auto& entry : found)
        copies.push_back(entry.second);
    return copies;
}

void restoreTerminal(bool leaveFullScreen)
{
    auto& s = state();
    if (leaveFullScreen)
        writeAll(STDOUT_FILENO, s.resetBytes.data(), s.resetBytes.size());
    if (s.haveSettings)
        tcsetattr(STDIN_FILENO, TCSANOW, &s.firstSettings);
}

bool isKeyboardSignal(int signal)
{
    return signal == SIGINT || signal == SIGQUIT;
}

void onEndingSignal(int signal)
{
    const int savedErrno = errno;
    auto& s = state();
    if (s.handedOver) {
        // Ctrl+C or Ctrl+\ typed for the program that holds the terminal.
        if (isKeyboardSignal(signal))
            return;
        // The terminal is in its normal state already; nothing edits meanwhile.
        rescue::endNow(signal);
    }
    // The loop never came to the first one: it is stuck, and only the handler can still write.
    if (s.endSignal)
        rescue::endNow(s.endSignal);
    s.endSignal = signal;
    // The alarm comes back here if the loop does not come to it.
    alarm(loopPatienceSeconds);
    errno = savedErrno;
}

// The workbench's own write to a pipe whose reader has gone (a gdb that just
// ended) raises SIGPIPE as well: that write fails with EPIPE and is handled
// where it was made. Only a SIGPIPE sent by another process ends the workbench.
void onPipeSignal(int signal, siginfo_t* info, void*)
{
    if (info && info->si_code == SI_USER && info->si_pid == getpid())
        return;
    onEndingSignal(signal);
}

void onCrashSignal(int signal)
{
    rescue::endNow(signal);
}

// Stopped from outside: the terminal goes back to its first state while the
// workbench waits, and comes back to full-screen settings when continued; the
// event loop then takes the screen again.
void onStopSignal(int)
{
    const int savedErrno = errno;
    auto& s = state();
    const bool fullScreen = !s.handedOver;
    if (fullScreen) {
        tcgetattr(STDIN_FILENO, &s.fullScreenSettings);
        restoreTerminal(true);
    }
    // SIGSTOP, which stops also a process whose parent has no job control
    // (the kernel drops a SIGTSTP there); SIGCONT goes on from here.
    raise(SIGSTOP);
    if (fullScreen) {
        tcsetattr(STDIN_FILENO, TCSANOW, &s.fullScreenSettings);
        s.continued = 1;
    }
    errno = savedErrno;
}

// A write over the size limit then fails with EFBIG, reported like any write
// error. A handler rather than SIG_IGN: programs started later get the default.
void onFileSizeSignal(int) {}

struct sigaction actionWith(int flags)
{
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    // While one handler runs, the others wait: the copies are written once.
    for (int other : endingSignals)
        sigaddset(&action.sa_mask, other);
    for (int other : crashSignals)
        sigaddset(&action.sa_mask, other);
    action.sa_flags = flags;
    return action;
}

void install(int signal, void (*handler)(int), int flags)
{
    struct sigaction action = actionWith(flags);
    action.sa_handler = handler;
    sigaction(signal, &action, nullptr);
}

void installWithInfo(int signal, void (*handler)(int, siginfo_t*, void*))
{
    struct sigaction action = actionWith(SA_SIGINFO);
    action.sa_sigaction = handler;
    sigaction(signal, &action, nullptr);
}

bool sameEntries(const std::vector<Entry>& entries, const std::vector<rescue::Buffer>& buffers)
{
    if (entries.size() != buffers.size())
        return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].editor != buffers[i].editor || entries[i].fileName != buffers[i].fileName)
            return false;
    return true;
}

}  // namespace

namespace rescue {

std::string copyNameOf(const std::string& fileName)
{
    return fileName + copySuffix;
}

std::string stateCopyNameOf(const std::string& fileName)
{
    const std::string folder = stateFolder();
    return folder.empty() ? std::string{} : folder + "/" + flatNameOf(fileName) + copySuffix;
}

bool isNewerCopy(const std::string& copyName, const std::string& fileName)
{
    struct stat copy {};
    if (copyName.empty() || stat(copyName.c_str(), &copy) != 0 || !S_ISREG(copy.st_mode))
        return false;
    struct stat file {};
    if (stat(fileName.c_str(), &file) != 0)
        return errno == ENOENT;
    if (copy.st_mtim.tv_sec != file.st_mtim.tv_sec)
        return copy.st_mtim.tv_sec > file.st_mtim.tv_sec;
    return copy.st_mtim.tv_nsec > file.st_mtim.tv_nsec;
}

bool hasNewerCopy(const std::string& fileName)
{
    return isNewerCopy(copyNameOf(fileName), fileName);
}

std::string copyToOffer(const std::string& fileName)
{
    for (const std::string& copy : {copyNameOf(fileName), stateCopyNameOf(fileName)})
        if (isNewerCopy(copy, fileName) && !isKeptForLater(copy))
            return copy;
    return {};
}

std::vector<std::string> untitledCopiesToOffer()
{
    std::vector<std::string> copies;
    const std::string here = fullPathOf(".");
    const std::string there = stateFolder();
    for (const std::string& folder : {here, there}) {
        if (folder.empty() || (folder == there && there == here && !copies.empty()))
            continue;
        for (const auto& copy : untitledCopiesIn(folder))
            if (!isKeptForLater(copy))
                copies.push_back(copy);
    }
    return copies;
}

void keepForLater(const std::string& copyName)
{
    const std::string line = keptLineOf(copyName);
    if (line.empty() || !makeStateFolder())
        return;
    // Lines of copies that are gone, or of this copy as it was, go.
    std::string record;
    for (const auto& kept : keptLines()) {
        const std::string copy = copyOfLine(kept);
        if (copy.empty() || copy == copyName || access(copy.c_str(), F_OK) != 0)
            continue;
        record += kept + "\n";
    }
    record += line + "\n";
    writeFileAtomically(keptRecordName(), record, false);
}

void setBuffers(const std::vector<Buffer>& buffers)
{
    auto& s = state();
    if (s.usable == sig_atomic_t(s.entries.size()) && sameEntries(s.entries, buffers))
        return;
    s.usable = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    s.entries.clear();
    for (const auto& buffer : buffers) {
        const bool untitled = buffer.fileName.empty();
        s.entries.push_back({buffer.editor, buffer.fileName, untitled ? "" : copyNameOf(buffer.fileName),
                             untitled ? "" : stateCopyNameOf(buffer.fileName)});
    }
    s.stateFolders = foldersDownTo(stateFolder());
    std::atomic_signal_fence(std::memory_order_seq_cst);
    s.usable = sig_atomic_t(s.entries.size());
}

int writeCopies()
{
    auto& s = state();
    const std::size_t count = std::size_t(s.usable);
    int written = 0;
    for (std::size_t i = 0; i < count && i < s.entries.size(); ++i) {
        const Entry& entry = s.entries[i];
        if (!entry.editor || !entry.editor->isModified())
            continue;
        if (writeCopyOf(entry))
            ++written;
    }
    return written;
}

void rememberTerminal()
{
    auto& s = state();
    s.haveSettings = tcgetattr(STDIN_FILENO, &s.firstSettings) == 0;
}

void setTerminalResetBytes(const std::string& bytes)
{
    state().resetBytes = bytes;
}

void installHandlers()
{
    auto& s = state();
    // A crash by stack overflow needs a stack of its own to run the handler on.
    s.signalStack.resize(std::size_t(SIGSTKSZ) * 4);
    stack_t stack{};
    stack.ss_sp = s.signalStack.data();
    stack.ss_size = s.signalStack.size();
    sigaltstack(&stack, nullptr);
    for (int signal : endingSignals)
        install(signal, onEndingSignal, 0);
    installWithInfo(SIGPIPE, onPipeSignal);
    // A second crash inside the handler ends the process by the default action.
    for (int signal : crashSignals)
        install(signal, onCrashSignal, SA_ONSTACK | SA_RESETHAND);
    install(SIGTSTP, onStopSignal, SA_RESTART);
    install(SIGXFSZ, onFileSizeSignal, SA_RESTART);
}

int endSignal()
{
    return state().endSignal;
}

bool takeContinued()
{
    auto& s = state();
    if (!s.continued)
        return false;
    s.continued = 0;
    return true;
}

void setHandedOver(bool handedOver)
{
    state().handedOver = handedOver ? 1 : 0;
}

void endNow(int signal)
{
    // No other ending signal may start the copies a second time.
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int other : endingSignals)
        sigaddset(&blocked, other);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
    writeCopies();
    restoreTerminal(!state().handedOver);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signal);
    sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signal);
    _exit(128 + signal);
}

}  // namespace rescue
