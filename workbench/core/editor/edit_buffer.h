// A gap buffer of bytes with an index of its line breaks.
//
// The text is kept byte for byte (NUL bytes and invalid UTF-8 included). A line
// break is "\n"; "\r\n" counts as one break, the "\r" belonging to the break and
// not to the line's text. A lone "\r" is an ordinary byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class EditBuffer {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    EditBuffer() = default;
    explicit EditBuffer(std::string_view text);

    // Inquiries
    std::size_t size() const { return data_.size() - gapLength_; }
    bool empty() const { return size() == 0; }
    char at(std::size_t pos) const { return data_[physical(pos)]; }
    char operator[](std::size_t pos) const { return at(pos); }
    std::string text() const;
    std::string text(std::size_t pos, std::size_t count) const;

    // Lines are numbered from 0; there is always at least one.
    std::size_t lineCount() const { return before_.size() + after_.size() + 1; }
    std::size_t lineStart(std::size_t line) const;
    // Where the line's break begins (its CR for a CR LF), or size() on the last line.
    std::size_t lineEnd(std::size_t line) const;
    // The line that holds pos (a break belongs to the line it ends).
    std::size_t lineOf(std::size_t pos) const;
    // 2 for a CR LF at pos, 1 for a LF, 0 otherwise.
    std::size_t breakLength(std::size_t pos) const;
    // True when pos stands between the CR and the LF of one break.
    bool insideBreak(std::size_t pos) const;

    // The first occurrence of needle at or after from, or npos. Without caseSensitive,
    // ASCII letters match either case; other bytes match exactly.
    std::size_t find(std::string_view needle, std::size_t from, bool caseSensitive) const;
    // True when needle occurs at pos.
    bool matchesAt(std::string_view needle, std::size_t pos, bool caseSensitive) const;

    // Mutators. Each is all or nothing: when memory runs out it throws
    // std::bad_alloc before anything changed.
    void assign(std::string_view text);
    void insert(std::size_t pos, std::string_view text);
    void erase(std::size_t pos, std::size_t count);
    // The count bytes at pos become text.
    void replace(std::size_t pos, std::size_t count, std::string_view text);

private:
    std::size_t physical(std::size_t pos) const { return pos < gapStart_ ? pos : pos + gapLength_; }
    // The one function that moves the gap: puts it at pos with room for at least `room` bytes.
    void moveGap(std::size_t pos, std::size_t room);
    // Copies count logical bytes from pos to dest.
    void copyRange(std::size_t pos, std::size_t count, char* dest) const;
    // Moves the split of the line index so that before_ holds the breaks before pos.
    void splitLinesAt(std::size_t pos);
    // Room in both halves of the line index for every break and `extra` more, so
    // that moving the split and adding breaks allocate nothing.
    void reserveLineIndex(std::size_t extra);
    // Position of the n-th LF (from 0).
    std::size_t newlinePosition(std::size_t n) const;

    std::vector<char> data_;
    std::size_t gapStart_ = 0;
    std::size_t gapLength_ = 0;
    // Positions of the LF bytes, split at the last edit: before_ holds the ones before
    // the split as positions (ascending), after_ the others as distances from the end
    // of the text (ascending, so its back is the LF nearest the split). An edit keeps
    // both valid, so only the LFs between two edit places ever move between them.
    std::vector<std::size_t> before_;
    std::vector<std::size_t> after_;
};
