// The handlers work only on the prepared state below, with plain system calls;
// the main thread prepares it between events and never while a handler can
// read it half made (the count of usable entries drops to 0 first).
#include "rescue.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstddef>

#include "editor/editor_core.h"

namespace {

struct Entry {
    const EditorCore* editor = nullptr;
    std::string fileName;
    std::string copyName;  // empty for an untitled buffer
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
};

State& state() {
    static State instance;
    return instance;
}

constexpr int endingSignals[] = {SIGHUP,  SIGTERM, SIGINT,  SIGQUIT, SIGUSR1,
                                 SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGPWR};
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL};
constexpr char untitledPrefix[] = "untitled-";
constexpr char copySuffix[] = ".save";
constexpr int untitledLimit = 9999;
// How long the event loop may take to come to an ending signal before the
// handlers count it as stuck.
constexpr unsigned loopPatienceSeconds = 2;

bool writeAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t written = write(fd, data, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        count -= std::size_t(written);
    }
    return true;
}

// The buffer's bytes in chunks, straight from its gap buffer (no allocation).
bool writeText(const EditorCore& editor, int fd) {
    const EditBuffer& buffer = editor.buffer();
    char chunk[4096];
    std::size_t used = 0;
    const std::size_t size = buffer.size();
    for (std::size_t pos = 0; pos < size; ++pos) {
        chunk[used++] = buffer.at(pos);
        if (used == sizeof chunk) {
            if (!writeAll(fd, chunk, used)) return false;
            used = 0;
        }
    }
    return writeAll(fd, chunk, used);
}

// Appends text to the name being built in out (capacity bytes); false when it does not fit.
bool append(char* out, std::size_t capacity, std::size_t& length, const char* text) {
    for (; *text; ++text) {
        if (length + 1 >= capacity) return false;
        out[length++] = *text;
    }
    out[length] = '\0';
    return true;
}

bool appendNumber(char* out, std::size_t capacity, std::size_t& length, unsigned long number) {
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    char text[24];
    for (std::size_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    text[count] = '\0';
    return append(out, capacity, length, text);
}

enum class Created { written, taken, failed };

// Writes a new file that nothing else may have: O_EXCL, no symbolic link followed.
Created writeNewFile(const char* name, const EditorCore& editor) {
    const int fd = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? Created::taken : Created::failed;
    bool written = writeText(editor, fd) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (written) return Created::written;
    unlink(name);
    return Created::failed;
}

// NAME.save through a temporary file of this process, so a copy is never half written.
bool writeNamedCopy(const char* copyName, const EditorCore& editor) {
    char temporary[PATH_MAX + 32];
    std::size_t length = 0;
    temporary[0] = '\0';
    if (!append(temporary, sizeof temporary, length, copyName) || !append(temporary, sizeof temporary, length, ".") ||
        !appendNumber(temporary, sizeof temporary, length, static_cast<unsigned long>(getpid())) ||
        !append(temporary, sizeof temporary, length, ".tmp"))
        return false;
    if (writeNewFile(temporary, editor) != Created::written) return false;
    if (rename(temporary, copyName) == 0) return true;
    unlink(temporary);
    return false;
}

// The first free untitled-N.save of the current folder.
bool writeUntitledCopy(const EditorCore& editor) {
    for (int number = 1; number <= untitledLimit; ++number) {
        char name[64];
        std::size_t length = 0;
        name[0] = '\0';
        append(name, sizeof name, length, untitledPrefix);
        appendNumber(name, sizeof name, length, static_cast<unsigned long>(number));
        append(name, sizeof name, length, copySuffix);
        const Created created = writeNewFile(name, editor);
        if (created != Created::taken) return created == Created::written;
    }
    return false;
}

void restoreTerminal(bool leaveFullScreen) {
    auto& s = state();
    if (leaveFullScreen) writeAll(STDOUT_FILENO, s.resetBytes.data(), s.resetBytes.size());
    if (s.haveSettings) tcsetattr(STDIN_FILENO, TCSANOW, &s.firstSettings);
}

bool isKeyboardSignal(int signal) { return signal == SIGINT || signal == SIGQUIT; }

void onEndingSignal(int signal) {
    const int savedErrno = errno;
    auto& s = state();
    if (s.handedOver) {
        // Ctrl+C or Ctrl+\ typed for the program that holds the terminal.
        if (isKeyboardSignal(signal)) return;
        // The terminal is in its normal state already; nothing edits meanwhile.
        rescue::endNow(signal);
    }
    // The loop never came to the first one: it is stuck, and only the handler can still write.
    if (s.endSignal) rescue::endNow(s.endSignal);
    s.endSignal = signal;
    // The alarm comes back here if the loop does not come to it.
    alarm(loopPatienceSeconds);
    errno = savedErrno;
}

void onCrashSignal(int signal) { rescue::endNow(signal); }

// Stopped from outside: the terminal goes back to its first state while the
// workbench waits, and comes back to full-screen settings when continued; the
// event loop then takes the screen again.
void onStopSignal(int) {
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

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // While one handler runs, the others wait: the copies are written once.
    for (int other : endingSignals) sigaddset(&action.sa_mask, other);
    for (int other : crashSignals) sigaddset(&action.sa_mask, other);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

bool sameEntries(const std::vector<Entry>& entries, const std::vector<rescue::Buffer>& buffers) {
    if (entries.size() != buffers.size()) return false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].editor != buffers[i].editor || entries[i].fileName != buffers[i].fileName) return false;
    return true;
}

}  // namespace

namespace rescue {

std::string copyNameOf(const std::string& fileName) { return fileName + copySuffix; }

bool hasNewerCopy(const std::string& fileName) {
    struct stat copy {};
    if (stat(copyNameOf(fileName).c_str(), &copy) != 0 || !S_ISREG(copy.st_mode)) return false;
    struct stat file {};
    if (stat(fileName.c_str(), &file) != 0) return errno == ENOENT;
    if (copy.st_mtim.tv_sec != file.st_mtim.tv_sec) return copy.st_mtim.tv_sec > file.st_mtim.tv_sec;
    return copy.st_mtim.tv_nsec > file.st_mtim.tv_nsec;
}

void setBuffers(const std::vector<Buffer>& buffers) {
    auto& s = state();
    if (s.usable == sig_atomic_t(s.entries.size()) && sameEntries(s.entries, buffers)) return;
    s.usable = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    s.entries.clear();
    for (const auto& buffer : buffers)
        s.entries.push_back({buffer.editor, buffer.fileName, buffer.fileName.empty() ? "" : copyNameOf(buffer.fileName)});
    std::atomic_signal_fence(std::memory_order_seq_cst);
    s.usable = sig_atomic_t(s.entries.size());
}

int writeCopies() {
    auto& s = state();
    const std::size_t count = std::size_t(s.usable);
    int written = 0;
    for (std::size_t i = 0; i < count && i < s.entries.size(); ++i) {
        const Entry& entry = s.entries[i];
        if (!entry.editor || !entry.editor->isModified()) continue;
        const bool done = entry.copyName.empty() ? writeUntitledCopy(*entry.editor)
                                                 : writeNamedCopy(entry.copyName.c_str(), *entry.editor);
        if (done) ++written;
    }
    return written;
}

void rememberTerminal() {
    auto& s = state();
    s.haveSettings = tcgetattr(STDIN_FILENO, &s.firstSettings) == 0;
}

void setTerminalResetBytes(const std::string& bytes) { state().resetBytes = bytes; }

void installHandlers() {
    auto& s = state();
    // A crash by stack overflow needs a stack of its own to run the handler on.
    s.signalStack.resize(std::size_t(SIGSTKSZ) * 4);
    stack_t stack{};
    stack.ss_sp = s.signalStack.data();
    stack.ss_size = s.signalStack.size();
    sigaltstack(&stack, nullptr);
    for (int signal : endingSignals) install(signal, onEndingSignal, 0);
    // A second crash inside the handler ends the process by the default action.
    for (int signal : crashSignals) install(signal, onCrashSignal, SA_ONSTACK | SA_RESETHAND);
    install(SIGTSTP, onStopSignal, SA_RESTART);
    install(SIGXFSZ, onFileSizeSignal, SA_RESTART);
}

int endSignal() { return state().endSignal; }

bool takeContinued() {
    auto& s = state();
    if (!s.continued) return false;
    s.continued = 0;
    return true;
}

void setHandedOver(bool handedOver) { state().handedOver = handedOver ? 1 : 0; }

void endNow(int signal) {
    // No other ending signal may start the copies a second time.
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int other : endingSignals) sigaddset(&blocked, other);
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
