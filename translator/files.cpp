// The files of a run: the source read into one text, the C file and the message
// file opened (neither emptied unless both can be written), and the C file's header.
#include "translat.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include "messages.h"

namespace {

constexpr std::uintmax_t kMaxTextLength = UINT32_MAX;

// The output names' stem: the name without an extension found among the last
// four characters of its file part (a dot in a directory part is no extension).
std::string OutputStem(const std::string& name)
{
    const std::size_t fileStart = name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1;
    const std::size_t tail = name.size() >= 4 ? name.size() - 4 : 0;
    const std::size_t from = std::max(fileStart, tail);
    const std::size_t dot = name.find('.', from);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// True when both names lead to the same existing file, so writing one would destroy the other.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

// True when the file can be opened for writing, creating it if need be; an existing
// file keeps its contents.
bool CanWrite(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The text with every "*/" broken up, so that a file name cannot end the header's comment.
std::string CommentSafe(const std::string& text)
{
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        if (c == '/' && !safe.empty() && safe.back() == '*')
            safe += ' ';
        safe += c;
    }
    return safe;
}

// A file descriptor that closes itself.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// The length of an open file, leaving it at its start; -1 when it cannot seek (a pipe).
off_t FileLength(int fd)
{
    const off_t length = ::lseek(fd, 0, SEEK_END);
    return length >= 0 && ::lseek(fd, 0, SEEK_SET) == 0 ? length : -1;
}

// Reads up to `length` bytes of the file into text; false when memory runs out.
bool ReadText(int fd, std::size_t length, SourceText& text)
{
    std::string room;
    try {
        room.resize(length);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::size_t done = 0;
    while (done < length) {
        const ssize_t got = ::read(fd, &room[done], length - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;  // the file ended early: the text is what was there
        done += static_cast<std::size_t>(got);
    }
    room.resize(done);
    text.Adopt(std::move(room));
    return true;
}

std::size_t PageSize()
{
    return static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// What the bus-error handler reads while a file is mapped; the process maps one source at a
// time, and a signal handler can reach no other state.
struct MappedFileGuard {
    const char* first = nullptr;  // the mapped bytes, [first, end)
    const char* end = nullptr;
    std::string readFailure;
    struct sigaction previous {};
};
MappedFileGuard mappedFile;

// Only async-signal-safe calls: the text goes out with write(2), the run ends with _exit.
void EndRunOnLostPage(int signal, siginfo_t* info, void*)
{
    const char* address = static_cast<const char*>(info->si_addr);
    if (address >= mappedFile.first && address < mappedFile.end) {
        const char* text = mappedFile.readFailure.data();
        std::size_t left = mappedFile.readFailure.size();
        while (left > 0) {
            const ssize_t written = ::write(STDOUT_FILENO, text, left);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            text += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(kExitInitFailed);
    }
    // A fault elsewhere is the program's own: it ends the run as it would have without the guard.
    ::sigaction(SIGBUS, &mappedFile.previous, nullptr);
    ::raise(signal);
}

void GuardMappedFile(const char* first, std::size_t length, std::string readFailure)
{
    mappedFile.first = first;
    mappedFile.end = first + length;
    mappedFile.readFailure = std::move(readFailure);
    struct sigaction action {};
    action.sa_sigaction = EndRunOnLostPage;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &mappedFile.previous);
}

void UnguardMappedFile(const char* first)
{
    if (mappedFile.first != first)
        return;
    ::sigaction(SIGBUS, &mappedFile.previous, nullptr);
    mappedFile = {};
}

}  // namespace

bool SourceText::Map(int fd, std::size_t length, std::string readFailure)
{
    Reset();
    const std::size_t page = PageSize();
    const std::size_t fileRoom = (length + page - 1) / page * page;
    // One page more than the file covers holds the terminating NUL when the file fills its last page.
    void* room = ::mmap(nullptr, fileRoom + page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED)
        return false;
    if (::mmap(room, length, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
        ::munmap(room, fileRoom + page);
        return false;
    }
    data_ = static_cast<const char*>(room);
    size_ = length;
    mapped_ = fileRoom + page;
    GuardMappedFile(data_, length, std::move(readFailure));
    return true;
}

void SourceText::Adopt(std::string text)
{
    Reset();
    held_ = std::move(text);
    data_ = held_.c_str();
    size_ = held_.size();
}

void SourceText::Reset()
{
    if (mapped_ != 0) {
        UnguardMappedFile(data_);
        ::munmap(const_cast<char*>(data_), mapped_);
    }
    held_ = {};
    data_ = held_.c_str();
    size_ = 0;
    mapped_ = 0;
    letGo_ = 0;
}

void SourceText::LetGoBefore(std::size_t offset)
{
    constexpr std::size_t kStep = std::size_t{4} << 20;  // a few calls for a big text, little held between
    const std::size_t end = offset / kStep * kStep;
    if (mapped_ == 0 || end == letGo_)
        return;
    // A pass that goes on lets go of the pages since the last call; one that went back (a
    // second pass, a token lexed again) brought earlier pages back: every page before it goes.
    const std::size_t from = end > letGo_ ? letGo_ : 0;
    ::madvise(const_cast<char*>(data_) + from, end - from, MADV_DONTNEED);
    letGo_ = end;
}

int Translator::ReadFile(const char* pFileName)
{
    std::error_code error;
    const OpenFile source(std::filesystem::is_directory(pFileName, error) ? -1
                                                                          : ::open(pFileName, O_RDONLY | O_CLOEXEC));
    const off_t length = source.fd() < 0 ? -1 : FileLength(source.fd());
    if (length < 0) {
        std::cout << msg::kCannotOpenSourceBefore << pFileName << msg::kCannotOpenSourceAfter;
        return 1;
    }
    // Offsets into the text are 32-bit: a longer text is more than the reader can address.
    const auto bytes = static_cast<std::size_t>(length);
    const bool tooLong = static_cast<std::uintmax_t>(length) >= kMaxTextLength;
    // A file cut short by another process during the run fails as a file that cannot be read.
    const std::string readFailure =
        msg::kCannotOpenSourceBefore + std::string(pFileName) + msg::kCannotOpenSourceAfter + msg::kInitFailed;
    if (tooLong || !(pCod.Map(source.fd(), bytes, readFailure) || ReadText(source.fd(), bytes, pCod))) {
        std::cout << msg::kNoMemoryForSource;
        return 2;
    }
    // The lexer ends the text at an embedded NUL, as at the end of the file.
    wCodLength = static_cast<std::uint32_t>(pCod.size());
    return OpenOutputFiles(pFileName);
}

int Translator::OpenOutputFiles(const std::string& sourceName)
{
    strBaseName = OutputStem(sourceName);
    const std::string lstName = strBaseName + ".c";
    const std::string msgName = strBaseName + ".msg";
    outLst.close();
    outMsg.close();
    // Both files must be writable before either is emptied: a message file that cannot be
    // written must not cost the C file of the last translation.
    for (const std::string& name : {lstName, msgName}) {
        if (SameFile(name, sourceName) || !CanWrite(name)) {
            std::cout << msg::kCannotCreateOutput << name << '\n';
            return 3;
        }
    }
    if (!outLst.open(lstName)) {
        std::cout << msg::kCannotCreateOutput << lstName << '\n';
        return 3;
    }
    if (!outMsg.open(msgName)) {
        std::cout << msg::kCannotCreateOutput << msgName << '\n';
        return 3;
    }
    WriteHeader();
    return 0;
}

void Translator::WriteHeader()
{
    const std::time_t now = std::time(nullptr);
    const char* date = std::ctime(&now);
    outLst << " /*\n  * Program : '" << CommentSafe(strBaseName) << "'\n  * " << (date ? date : "\n") << "  */\n\n"
           << "#include <stdio.h>\t /* ptr. functiile 'printf' si 'scanf' */\n"
           << "#include <math.h>\t /* ptr. functiile matematice */\n\n";
}
