// An output file of the translator: the C file, and the message file. Text is gathered
// in one buffer and written in big blocks, without the per-insertion cost of a stream;
// a position taken with tellp can be written over later (a function's result type is
// settled at its end). On request it also notes which source line each C line was
// written for.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ios>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class CFile {
public:
    // Creates the file, or takes an existing one whose text this one replaces; false when it
    // cannot be opened. An existing file is written over and cut to its new length when it is
    // closed, not emptied first: after emptying a file, the file system writes its new text out
    // at once when it is closed, which takes longer than the translation of a big program.
    bool open(const std::string& name)
    {
        close();
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_.reset(::fdopen(fd, "r+b"));
            if (!file_)
                ::close(fd);
        }
        written_ = 0;
        failed_ = false;
        end_ = 0;
        owners_.clear();
        atLineStart_ = true;
        if (file_)
            std::setvbuf(file_.get(), nullptr, _IONBF, 0);  // the buffer here is the only one
        return is_open();
    }
    bool is_open() const { return file_ != nullptr; }
    void close()
    {
        Flush();
        if (file_ && !CutAtEnd())
            failed_ = true;
        if (file_ && std::fclose(file_.release()) != 0)
            failed_ = true;
    }
    // True once a write, or the closing of the file, failed (a full disk, a quota).
    bool failed() const { return failed_; }

    std::streampos tellp() const { return std::streampos(written_ + Buffered()); }
    // Later text goes at pos; fseek refuses a position that was never taken (-1).
    CFile& seekp(std::streampos pos)
    {
        end_ = std::max(end_, Position());
        Flush();
        const std::streamoff offset = pos;
        if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0)
            written_ = offset;
        return *this;
    }

    // Moves the text written from `from` on, at the end of the file, before all the text written
    // earlier: a message that must come first but was found late. The earlier text is usually
    // still in the buffer; when it went to the file already, the file's bytes move up.
    void MoveToFront(std::streampos from)
    {
        const std::streamoff start = from;
        if (written_ == 0) {
            std::rotate(buffer_.get(), buffer_.get() + start, buffer_.get() + used_);
            return;
        }
        Flush();
        if (!file_)
            return;
        std::string front(static_cast<std::size_t>(written_ - start), '\0');
        if (!ReadAt(start, front.data(), front.size()) || !MoveUp(start, static_cast<std::streamoff>(front.size())) ||
            !WriteAt(0, front.data(), front.size()) ||
            std::fseek(file_.get(), static_cast<long>(written_), SEEK_SET) != 0)
            failed_ = true;
    }

    // From now on each C line appended at the end of the file is noted with the value that
    // *sourceLine holds when its first character is written; text written over earlier text
    // (after seekp) keeps the lines it had.
    void TrackLines(const std::uint32_t* sourceLine)
    {
        sourceLine_ = sourceLine;
        inlineLimit_ = sourceLine == nullptr ? kBufferSize : 0;
    }
    // Per C line, from the first, the source line it was written for (0 before tracking began).
    const std::vector<std::uint32_t>& LineOwners() const { return owners_; }

    // The common case, a text that fits the buffer when no lines are noted, is one copy
    // where the text is written, with no call: one comparison tells it.
    [[gnu::always_inline]] CFile& operator<<(std::string_view text)
    {
        if (used_ + text.size() > inlineLimit_)
            return AppendNoted(text);
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
        return *this;
    }
    CFile& operator<<(char c) { return *this << std::string_view(&c, 1); }
    // Appends count tab characters, as one piece of text. The usual depth, up to 16, is
    // one store of 16 tabs of which the buffer keeps count: no loop, no call.
    [[gnu::always_inline]] CFile& AppendTabs(std::size_t count)
    {
        static constexpr char kTabs[16] = {'\t', '\t', '\t', '\t', '\t', '\t', '\t', '\t',
                                           '\t', '\t', '\t', '\t', '\t', '\t', '\t', '\t'};
        if (count > sizeof kTabs || used_ + sizeof kTabs > inlineLimit_)
            return AppendTabsNoted(count);
        std::memcpy(buffer_.get() + used_, kTabs, sizeof kTabs);
        used_ += count;
        return *this;
    }
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char>, int> = 0>
    CFile& operator<<(T value)
    {
        char digits[24];
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
        return *this << std::string_view(digits, static_cast<std::size_t>(end.ptr - digits));
    }

    ~CFile() { close(); }
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

private:
    static constexpr std::size_t kBufferSize = 1 << 18;

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::streamoff Buffered() const { return static_cast<std::streamoff>(used_); }
    std::streamoff Position() const { return written_ + Buffered(); }
    // Appends text, noting the lines it begins when it goes at the end of the file.
    [[gnu::noinline]] CFile& AppendNoted(std::string_view text)
    {
        if (sourceLine_ != nullptr && Position() >= end_)
            NoteLines(text);
        Append(text);
        return *this;
    }
    [[gnu::noinline]] CFile& AppendTabsNoted(std::size_t count) { return AppendNoted(std::string(count, '\t')); }
    void Append(std::string_view text)
    {
        if (text.size() > kBufferSize - used_) {
            Flush();
            if (text.size() >= kBufferSize) {
                Write(text.data(), text.size());
                return;
            }
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void NoteLines(std::string_view text)
    {
        for (const char c : text) {
            if (atLineStart_)
                owners_.push_back(*sourceLine_);
            atLineStart_ = c == '\n';
        }
    }
    void Write(const char* text, std::size_t size)
    {
        if (!file_)
            return;
        const std::size_t done = std::fwrite(text, 1, size, file_.get());
        written_ += static_cast<std::streamoff>(done);
        if (done != size)
            failed_ = true;
    }
    // Cuts what is left of an earlier text after the end of this one; false when the system refuses.
    bool CutAtEnd()
    {
        struct stat status {};
        const int fd = ::fileno(file_.get());
        if (::fstat(fd, &status) != 0)
            return false;
        const std::streamoff end = std::max(end_, written_);
        return !S_ISREG(status.st_mode) || status.st_size <= end || ::ftruncate(fd, static_cast<off_t>(end)) == 0;
    }
    void Flush()
    {
        Write(buffer_.get(), used_);
        used_ = 0;
    }
    bool ReadAt(std::streamoff offset, char* text, std::size_t size)
    {
        return std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0 &&
               std::fread(text, 1, size, file_.get()) == size;
    }
    bool WriteAt(std::streamoff offset, const char* text, std::size_t size)
    {
        return std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0 &&
               std::fwrite(text, 1, size, file_.get()) == size;
    }
    // The file's first `length` bytes move `by` bytes up, a buffer at a time from the last,
    // so that no byte is written over before it was read.
    bool MoveUp(std::streamoff length, std::streamoff by)
    {
        for (std::streamoff end = length; end > 0;) {
            const std::streamoff block = std::min<std::streamoff>(end, kBufferSize);
            end -= block;
            const auto size = static_cast<std::size_t>(block);
            if (!ReadAt(end, buffer_.get(), size) || !WriteAt(end + by, buffer_.get(), size))
                return false;
        }
        return true;
    }

    std::unique_ptr<std::FILE, Closer> file_;
    // Text written while no file is open (after a failed start) is dropped when the buffer is flushed.
    std::unique_ptr<char[]> buffer_{new char[kBufferSize]};
    std::size_t used_ = 0;                       // bytes of the buffer in use
    std::streamoff written_ = 0;                 // the file position at which the buffer's text goes
    std::streamoff end_ = 0;                     // the end of the text written before the last seekp
    bool failed_ = false;                        // a write or the close failed
    const std::uint32_t* sourceLine_ = nullptr;  // the source line being translated, when tracked
    // Where the buffer ends for the inline appends: its size, or 0 while lines are noted, so
    // that then every text but an empty one (which begins no line) goes the noted way.
    std::size_t inlineLimit_ = kBufferSize;
    std::vector<std::uint32_t> owners_;          // per C line, its source line
    bool atLineStart_ = true;                    // the next character appended begins a C line
};
