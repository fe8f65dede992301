// The source text of a run, followed by a NUL: a regular file is mapped, so reading it
// costs no copy and no fresh memory, and the pages behind the translation can be let go;
// any other text (a pipe's, the exam notation's classic reading) is held in memory.
// A mapped file that another process cuts short loses the pages past its new end; reading
// one of them ends the run with the text given to Map on standard output and the exit
// status of a file that could not be read, instead of a bus error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class SourceText {
public:
    SourceText() = default;
    ~SourceText() { Reset(); }
    SourceText(const SourceText&) = delete;
    SourceText& operator=(const SourceText&) = delete;

    // Maps the first `length` bytes of the open file fd; false when the system refuses.
    // readFailure is what the run writes before it ends when the file is cut short meanwhile.
    bool Map(int fd, std::size_t length, std::string readFailure);
    // Holds text.
    void Adopt(std::string text);
    void Reset();

    const char* get() const { return data_; }
    char operator[](std::size_t k) const { return data_[k]; }
    std::size_t size() const { return size_; }
    // Ends the text at `length`, which is at most its size (an embedded NUL ends it early).
    void Shorten(std::size_t length) { size_ = length; }

    // The text before `offset` will seldom be read again: a mapped text gives its pages back
    // to the system, from which they return unchanged if they are read after all.
    void LetGoBefore(std::size_t offset);

private:
    const char* data_ = "";
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // bytes of the mapping, 0 when the text is held in memory
    std::size_t letGo_ = 0;   // the offset of the last call that gave pages back
    std::string held_;        // the text when it is not mapped
};
