// The files of a run: the source read into one text, the C file and the message
// file opened (neither emptied unless both can be written), and the C file's header.
#include "translat.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "messages.h"

namespace {

constexpr std::size_t kOutputBufferSize = 1 << 14;  // messages are few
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

// The length of an open file, leaving it at its start; -1 when it is not open or cannot seek.
std::streamoff FileLength(std::ifstream& file)
{
    if (!file.is_open())
        return -1;
    const std::streamoff length = file.seekg(0, std::ios::end).tellg();
    return file.seekg(0, std::ios::beg) ? length : -1;
}

// Room for the text and its terminating NUL, left uninitialised: the read fills it.
bool AllocateText(std::unique_ptr<char[]>& text, std::streamoff length)
{
    try {
        text.reset(new char[static_cast<std::size_t>(length) + 1]);
        AdviseLargePages(text.get(), static_cast<std::size_t>(length) + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

void AdviseLargePages(void* data, std::size_t bytes)
{
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLargePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

int Translator::ReadFile(const char* pFileName)
{
    std::error_code error;
    std::ifstream source;
    if (!std::filesystem::is_directory(pFileName, error))
        source.open(pFileName, std::ios::binary);
    const std::streamoff length = FileLength(source);
    if (length < 0) {
        std::cout << msg::kCannotOpenSourceBefore << pFileName << msg::kCannotOpenSourceAfter;
        return 1;
    }
    // Offsets into the text are 32-bit: a longer text is more than the reader can address.
    if (static_cast<std::uintmax_t>(length) >= kMaxTextLength || !AllocateText(pCod, length)) {
        std::cout << msg::kNoMemoryForSource;
        return 2;
    }
    source.read(pCod.get(), length);
    // An embedded NUL ends the text like the end of the file.
    const auto read = static_cast<std::size_t>(source.gcount());
    const void* nul = std::memchr(pCod.get(), 0, read);
    wCodLength = static_cast<std::uint32_t>(nul != nullptr ? static_cast<const char*>(nul) - pCod.get() : read);
    pCod[wCodLength] = 0;
    return OpenOutputFiles(pFileName);
}

int Translator::OpenOutputFiles(const std::string& sourceName)
{
    strBaseName = OutputStem(sourceName);
    const std::string lstName = strBaseName + ".c";
    const std::string msgName = strBaseName + ".msg";
    msgBuffer.resize(kOutputBufferSize);
    outLst.close();
    outMsg.close();
    outMsg.rdbuf()->pubsetbuf(msgBuffer.data(), static_cast<std::streamsize>(msgBuffer.size()));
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
    outMsg.open(msgName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!outMsg.is_open()) {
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
