/*
 * Holds the text in one array with a gap at the last edit place, so that repeated edits there move
 * few bytes, and keeps the LF positions in two lists split in the same way. Readers work in
 * logical positions and step over the gap when they touch the array. insert and erase bring the
 * gap and the index split to the edit place before they change any length; replace joins the two.
 * Index memory is reserved first, so that a failed allocation comes while text and index still
 * agree.
 */
#include "edit_buffer.h"

#include <algorithm>
#include <cstring>

namespace {

// The gap left after a reallocation: room for typing without moving memory again.
constexpr std::size_t minimumGap = 4096;

unsigned char foldCase(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool sameByte(char a, char b, bool caseSensitive)
{
    if (caseSensitive)
        return a == b;
    return foldCase(static_cast<unsigned char>(a)) == foldCase(static_cast<unsigned char>(b));
}

}  // namespace

EditBuffer::EditBuffer(std::string_view text)
{
    assign(text);
}

std::string EditBuffer::text() const
{
    return text(0, size());
}

std::string EditBuffer::text(std::size_t pos, std::size_t count) const
{
    // Clamping pos first keeps size() - pos from wrapping; a count such as npos then means up to
    // the end.
    pos = std::min(pos, size());
    count = std::min(count, size() - pos);
    std::string out(count, '\0');
    copyRange(pos, count, out.data());
    return out;
}

void EditBuffer::copyRange(std::size_t pos, std::size_t count, char* dest) const
{
    const std::size_t end = pos + count;
    // A range that spans the gap is copied in two pieces. With gapStart_ 5, pos 3 and count 5 take
    // bytes 3 and 4 from the front and 5 to 7 from behind the gap.
    if (pos < gapStart_) {
        const std::size_t head = std::min(end, gapStart_) - pos;
        std::memcpy(dest, data_.data() + pos, head);
        dest += head;
    }
    if (end > gapStart_) {
        const std::size_t from = std::max(pos, gapStart_);
        std::memcpy(dest, data_.data() + from + gapLength_, end - from);
    }
}

std::size_t EditBuffer::newlinePosition(std::size_t n) const
{
    if (n < before_.size())
        return before_[n];
    // after_ runs from the end of the text backwards, so it is read from its back. In 10 bytes
    // with LFs at 3 and 7, split between them, after_ holds 3, and n = 1 gives 10 - 3 = 7.
    return size() - after_[after_.size() - 1 - (n - before_.size())];
}

std::size_t EditBuffer::lineStart(std::size_t line) const
{
    if (line == 0)
        return 0;
    if (line >= lineCount())
        return size();
    return newlinePosition(line - 1) + 1;
}

std::size_t EditBuffer::lineEnd(std::size_t line) const
{
    if (line + 1 >= lineCount())
        return size();
    const std::size_t lf = newlinePosition(line);
    // The comparison keeps lf - 1 from wrapping when the text begins with a LF.
    if (lf > lineStart(line) && at(lf - 1) == '\r')
        return lf - 1;
    return lf;
}

std::size_t EditBuffer::lineOf(std::size_t pos) const
{
    // The number of LFs before pos, in both halves of the index.
    const std::size_t inFront =
        static_cast<std::size_t>(std::lower_bound(before_.begin(), before_.end(), pos) - before_.begin());
    if (pos > size())
        pos = size();
    // A LF lies before pos when its distance from the end is greater than that of pos, hence
    // upper_bound: a LF at pos itself is not counted and stays in the line it ends.
    const std::size_t distance = size() - pos;
    const std::size_t inBack =
        static_cast<std::size_t>(after_.end() - std::upper_bound(after_.begin(), after_.end(), distance));
    return inFront + inBack;
}

std::size_t EditBuffer::breakLength(std::size_t pos) const
{
    if (pos >= size())
        return 0;
    const char c = at(pos);
    if (c == '\n')
        return 1;
    if (c == '\r' && pos + 1 < size() && at(pos + 1) == '\n')
        return 2;
    return 0;
}

bool EditBuffer::insideBreak(std::size_t pos) const
{
    return pos > 0 && pos < size() && at(pos) == '\n' && at(pos - 1) == '\r';
}

bool EditBuffer::matchesAt(std::string_view needle, std::size_t pos, bool caseSensitive) const
{
    if (pos > size() || needle.size() > size() - pos)
        return false;
    for (std::size_t i = 0; i < needle.size(); ++i)
        if (!sameByte(at(pos + i), needle[i], caseSensitive))
            return false;
    return true;
}

std::size_t EditBuffer::find(std::string_view needle, std::size_t from, bool caseSensitive) const
{
    if (needle.empty() || needle.size() > size() || from > size() - needle.size())
        return npos;
    const std::size_t last = size() - needle.size();
    const unsigned char first = static_cast<unsigned char>(needle[0]);
    const unsigned char lower = caseSensitive ? first : foldCase(first);
    const unsigned char upper =
        (lower >= 'a' && lower <= 'z' && !caseSensitive) ? static_cast<unsigned char>(lower - 'a' + 'A') : lower;
    // Scan each physical half for the first byte, then check the whole needle.
    std::size_t pos = from;
    while (pos <= last) {
        // A scan must stay in one contiguous piece, as base points into the raw array. It stops at
        // the gap or after last, the final place where the needle still fits; matchesAt reads
        // through at(), so a match may span the gap.
        const std::size_t segmentEnd = pos < gapStart_ ? std::min(gapStart_, last + 1) : last + 1;
        const char* base = data_.data() + physical(pos);
        const std::size_t length = segmentEnd - pos;
        const char* hit = nullptr;
        if (lower == upper) {
            hit = static_cast<const char*>(std::memchr(base, lower, length));
        } else {
            const char* end = base + length;
            hit = std::find_if(base, end, [lower, upper](char c) {
                const auto u = static_cast<unsigned char>(c);
                return u == lower || u == upper;
            });
            if (hit == end)
                hit = nullptr;
        }
        if (hit == nullptr) {
            pos = segmentEnd;
            continue;
        }
        const std::size_t candidate = pos + static_cast<std::size_t>(hit - base);
        if (matchesAt(needle, candidate, caseSensitive))
            return candidate;
        pos = candidate + 1;
    }
    return npos;
}

void EditBuffer::assign(std::string_view text)
{
    std::vector<char> data;
    data.reserve(text.size() + minimumGap);
    data.assign(text.begin(), text.end());
    data.resize(text.size() + minimumGap);
    std::vector<std::size_t> lineFeeds;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* lf = begin;
    while (!text.empty() &&
           (lf = static_cast<const char*>(std::memchr(lf, '\n', static_cast<std::size_t>(end - lf)))) != nullptr) {
        lineFeeds.push_back(static_cast<std::size_t>(lf - begin));
        ++lf;
    }
    data_.swap(data);
    // The gap is placed after the text, so each LF lies before it and after_ starts empty.
    before_.swap(lineFeeds);
    after_.clear();
    gapStart_ = text.size();
    gapLength_ = minimumGap;
}

void EditBuffer::moveGap(std::size_t pos, std::size_t room)
{
    if (gapLength_ < room) {
        const std::size_t length = size();
        // Growing by an eighth of the text keeps reallocations rare in large texts: 80000 bytes
        // get a gap of 10000, 1000 bytes get minimumGap, unless room asks for more.
        const std::size_t newGap = std::max({room, minimumGap, length / 8});
        std::vector<char> grown(length + newGap);
        copyRange(0, pos, grown.data());
        copyRange(pos, length - pos, grown.data() + pos + newGap);
        data_.swap(grown);
        gapStart_ = pos;
        gapLength_ = newGap;
        return;
    }
    if (pos < gapStart_) {
        std::memmove(data_.data() + pos + gapLength_, data_.data() + pos, gapStart_ - pos);
    } else if (pos > gapStart_) {
        std::memmove(data_.data() + gapStart_, data_.data() + gapStart_ + gapLength_, pos - gapStart_);
    }
    gapStart_ = pos;
}

void EditBuffer::splitLinesAt(std::size_t pos)
{
    // Stored distances count from the present end of the text, so callers run this before they
    // change gapLength_.
    const std::size_t length = size();
    while (!before_.empty() && before_.back() >= pos) {
        after_.push_back(length - before_.back());
        before_.pop_back();
    }
    while (!after_.empty() && length - after_.back() < pos) {
        before_.push_back(length - after_.back());
        after_.pop_back();
    }
}

void EditBuffer::reserveLineIndex(std::size_t extra)
{
    const std::size_t needed = before_.size() + after_.size() + extra;
    // Each half gets room for the whole index, because an edit place can send every entry to one
    // side. Doubling keeps repeated small inserts from copying the lists each time.
    for (auto* half : {&before_, &after_})
        if (half->capacity() < needed)
            half->reserve(std::max(needed, 2 * half->capacity()));
}

void EditBuffer::insert(std::size_t pos, std::string_view text)
{
    if (text.empty())
        return;
    pos = std::min(pos, size());
    reserveLineIndex(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    // moveGap can still throw, so it comes before the split and the copy; from there on nothing
    // allocates.
    moveGap(pos, text.size());
    splitLinesAt(pos);
    std::memcpy(data_.data() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();
    gapLength_ -= text.size();
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
            before_.push_back(pos + i);
}

void EditBuffer::erase(std::size_t pos, std::size_t count)
{
    pos = std::min(pos, size());
    count = std::min(count, size() - pos);
    if (count == 0)
        return;
    reserveLineIndex(0);
    splitLinesAt(pos);
    const std::size_t length = size();
    // LFs in the erased range are now at the back of after_. The rest need no change: their
    // distances from the end stay the same when the text shrinks.
    while (!after_.empty() && length - after_.back() < pos + count)
        after_.pop_back();
    moveGap(pos, 0);
    gapLength_ += count;
}

void EditBuffer::replace(std::size_t pos, std::size_t count, std::string_view text)
{
    pos = std::min(pos, size());
    count = std::min(count, size() - pos);
    // Every allocation comes before the first change.
    reserveLineIndex(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    // erase and insert reserve again but find the room already there, so neither can fail halfway.
    if (gapLength_ < text.size())
        moveGap(pos, text.size());
    erase(pos, count);
    insert(pos, text);
}
