// The C file being written. Text is gathered in one buffer and written in big
// blocks, without the per-insertion cost of a stream; a position taken with
// tellp can be written over later (a function's result type is settled at its end).
#pragma once

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ios>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class CFile {
public:
    // Creates the file, or empties an existing one; false when it cannot be opened.
    bool open(const std::string& name)
    {
        close();
        file_.reset(std::fopen(name.c_str(), "w+b"));
        written_ = 0;
        if (file_) {
            std::setvbuf(file_.get(), nullptr, _IONBF, 0);   // the buffer here is the only one
            if (!buffer_)
                buffer_.reset(new char[kBufferSize]);
        }
        return is_open();
    }
    bool is_open() const { return file_ != nullptr; }
    void close()
    {
        Flush();
        file_.reset();
    }

    std::streampos tellp() const { return std::streampos(written_ + Buffered()); }
    // Later text goes at pos; fseek refuses a position that was never taken (-1).
    CFile& seekp(std::streampos pos)
    {
        Flush();
        const std::streamoff offset = pos;
        if (std::fseek(file_.get(), static_cast<long>(offset), SEEK_SET) == 0)
            written_ = offset;
        return *this;
    }

    CFile& operator<<(std::string_view text)
    {
        if (text.size() > kBufferSize - used_) {
            Flush();
            if (text.size() >= kBufferSize) {
                Write(text.data(), text.size());
                return *this;
            }
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
        return *this;
    }
    CFile& operator<<(char c) { return *this << std::string_view(&c, 1); }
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
    void Write(const char* text, std::size_t size)
    {
        if (file_)
            written_ += static_cast<std::streamoff>(std::fwrite(text, 1, size, file_.get()));
    }
    void Flush()
    {
        Write(buffer_.get(), used_);
        used_ = 0;
    }

    std::unique_ptr<std::FILE, Closer> file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;         // bytes of the buffer in use
    std::streamoff written_ = 0;   // the file position at which the buffer's text goes
};
