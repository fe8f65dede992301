/*
 * Edits a text held in an EditBuffer through a cursor and an anchor, with undo, a clipboard, and
 * find and replace. Editing commands work out a range and hand it to replaceRange, which records
 * an undo step, changes the buffer and brings line marks, column mark, version and cursor up to
 * date; undo applies the steps backwards. Columns are measured from columnMark_, a remembered
 * place that must be moved or dropped when the text before it changes. The clipboard pointer,
 * search strings and flags are static, so all editors share them.
 */
#include "editor_core.h"

#include <algorithm>
#include <new>

#include "block_lines.h"

namespace {

// The option bits each dialog shows; the other flags keep their values.
constexpr unsigned short findDialogOptions = efCaseSensitive | efWholeWordsOnly;
constexpr unsigned short replaceDialogOptions = efCaseSensitive | efWholeWordsOnly | efPromptOnReplace | efReplaceAll;

// Runs an edit that may need much memory (a whole clipboard); when it runs out,
// the edit is not made and the user is told.
template <typename Edit>
bool whileMemoryLasts(Edit edit)
{
    try {
        return edit();
    } catch (const std::bad_alloc&) {
        EditorCore::editorDialog(edOutOfMemory, nullptr);
        return false;
    }
}

bool isContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The length a UTF-8 lead byte announces, or 1 for any byte that does not lead a sequence.
std::size_t announcedLength(unsigned char c)
{
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    return 1;
}

// The length of the character at pos of a text (an EditBuffer or a string_view):
// a valid UTF-8 sequence as a whole, else one byte.
template <class Text>
std::size_t characterLength(const Text& text, std::size_t pos)
{
    // C3 A9 gives 2, but C3 as the last byte or before a letter gives 1, so a broken sequence is
    // passed byte by byte.
    const std::size_t length = announcedLength(static_cast<unsigned char>(text[pos]));
    if (length == 1 || pos + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuationByte(static_cast<unsigned char>(text[pos + i])))
            return 1;
    return length;
}

// True when a text is whole characters of one column each: printable ASCII and
// complete UTF-8 sequences, no tab, no line break, no other control byte.
bool isPlainText(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        const std::size_t length = characterLength(text, pos);
        // A length of 1 at 0x80 or above is a byte of no complete sequence; a whole one starts at
        // 0xC2 or above and passes.
        if (length == 1 && (c < 0x20 || c >= 0x7F))
            return false;
        pos += length;
    }
    return true;
}

// The number of characters of a plain text (see isPlainText).
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += characterLength(text, pos))
        ++count;
    return count;
}

// Steps pos over the character at pos of a text and returns the display column
// after it, the character starting at column.
template <class Text>
std::size_t advanceColumn(const Text& text, std::size_t& pos, std::size_t column)
{
    if (text[pos] == '\t') {
        ++pos;
        // A tab goes to the next stop and moves at least one column: with a width of 8, column 3
        // goes to 8 and column 8 to 16.
        return (column / tabWidth + 1) * tabWidth;
    }
    pos += characterLength(text, pos);
    return column + 1;
}

}  // namespace

unsigned defEditorDialog(int, void*)
{
    // With this default, find() and replace() stop at once, since they go on only after cmOK, and
    // the question about wrapping counts as declined.
    return cmCancel;
}

TEditorDialog EditorCore::editorDialog = defEditorDialog;
EditorCore* EditorCore::clipboard = nullptr;
std::string EditorCore::findStr;
std::string EditorCore::replaceStr;
unsigned short EditorCore::editorFlags = efBackupFiles | efPromptOnReplace;

EditorCore::EditorCore() = default;

EditorCore::~EditorCore()
{
    // Without this the other editors would keep a pointer to a destroyed clipboard; with null,
    // clipCopy and clipPaste return false.
    if (clipboard == this)
        clipboard = nullptr;
}

void EditorCore::setText(std::string_view text)
{
    buffer_.assign(text);
    columnMark_.pos = EditBuffer::npos;
    cursor_ = anchor_ = 0;
    wantedColumn_ = 0;
    undoStack_.clear();
    version_ = savedVersion_ = ++nextVersion_;
    typingRun_ = false;
}

// ---- Characters, lines and columns

std::size_t EditorCore::nextCharPos(std::size_t pos) const
{
    if (pos >= buffer_.size())
        return buffer_.size();
    if (const std::size_t lineBreak = buffer_.breakLength(pos))
        return pos + lineBreak;
    return pos + characterLength(buffer_, pos);
}

std::size_t EditorCore::prevCharPos(std::size_t pos) const
{
    if (pos == 0)
        return 0;
    pos = std::min(pos, buffer_.size());
    if (pos >= 2 && buffer_.at(pos - 1) == '\n' && buffer_.at(pos - 2) == '\r')
        return pos - 2;
    // Look back over continuation bytes for a sequence ending exactly at pos.
    for (std::size_t back = 2; back <= 4 && back <= pos; ++back) {
        // For C3 A9 before pos 6, back 2 gives start 4: the byte at 5 is a continuation and the
        // character at 4 is 2 long, so 4 is returned. A stray continuation byte finds no lead of
        // fitting length and is stepped over alone.
        const std::size_t start = pos - back;
        if (!isContinuationByte(static_cast<unsigned char>(buffer_.at(start + 1))))
            break;
        if (characterLength(buffer_, start) == back)
            return start;
    }
    return pos - 1;
}

std::size_t EditorCore::clampPosition(std::size_t pos) const
{
    pos = std::min(pos, buffer_.size());
    if (buffer_.insideBreak(pos))
        return pos - 1;
    // Inside a UTF-8 sequence: back to its first byte.
    for (std::size_t back = 1; back <= 3 && back <= pos && pos < buffer_.size(); ++back) {
        // With back 1 this tests the byte at pos itself. In E2 82 AC from 0, pos 2 first tries 1,
        // where 82 leads nothing, then finds length 3 at 0, more than back 2, and returns 0.
        if (!isContinuationByte(static_cast<unsigned char>(buffer_.at(pos - back + 1))))
            break;
        if (characterLength(buffer_, pos - back) > back)
            return pos - back;
    }
    return pos;
}

std::string EditorCore::lineText(std::size_t line) const
{
    const std::size_t start = buffer_.lineStart(line);
    return buffer_.text(start, buffer_.lineEnd(line) - start);
}

std::size_t EditorCore::columnOf(std::size_t pos) const
{
    pos = std::min(pos, buffer_.size());
    const std::size_t start = buffer_.lineStart(buffer_.lineOf(pos));
    std::size_t p = start;
    std::size_t column = 0;
    if (columnMark_.pos != EditBuffer::npos && columnMark_.lineStart == start) {
        // Forward from the mark only the new part is measured, so a key at the end of a long line
        // costs one step and not the whole line.
        if (pos >= columnMark_.pos) {
            p = columnMark_.pos;
            column = columnMark_.column;
        } else if (columnMark_.pos - pos < pos - start) {
            const std::size_t back = columnBeforeMark(pos);
            if (back != EditBuffer::npos) {
                columnMark_ = {start, pos, back};
                return back;
            }
        }
    }
    while (p < pos)
        column = advanceColumn(buffer_, p, column);
    // p is stored rather than pos: the walk ends past pos when pos lies inside a character, and
    // the column belongs to p.
    columnMark_ = {start, p, column};
    return column;
}

std::size_t EditorCore::columnBeforeMark(std::size_t pos) const
{
    // Without a tab between pos and the mark, the mark's column less the width between.
    // A continuation byte starts no character: such a pos is worked out from the line start.
    if (isContinuationByte(static_cast<unsigned char>(buffer_.at(pos))))
        return EditBuffer::npos;
    // With the mark at 12 in column 10, pos 9 and three letters between, the result is 10 - 3 = 7.
    // A tab spoils this, as its width depends on the column where it starts. A walk that steps
    // past the mark shows that the two do not share character boundaries.
    std::size_t p = pos;
    std::size_t width = 0;
    while (p < columnMark_.pos) {
        if (buffer_.at(p) == '\t')
            return EditBuffer::npos;
        width = advanceColumn(buffer_, p, width);
    }
    return p == columnMark_.pos ? columnMark_.column - width : EditBuffer::npos;
}

void EditorCore::forgetColumnsFrom(std::size_t pos)
{
    if (columnMark_.pos != EditBuffer::npos && pos < columnMark_.pos)
        columnMark_.pos = EditBuffer::npos;
}

// Must run after the buffer has changed, since it reads the new bytes. It carries the mark through
// typing and backspacing, so that columnOf need not measure the line anew: with the mark at 12 in
// column 10, a backspace over one letter leaves it at 11 in column 9.
void EditorCore::moveColumnMark(std::size_t pos, std::string_view removed, std::string_view inserted)
{
    if (columnMark_.pos == EditBuffer::npos || pos > columnMark_.pos)
        return;
    // Where the byte that stood at the mark is now, or for an edit at the mark
    // the byte after the edit: a continuation byte there could join the bytes
    // before it into a new character.
    const std::size_t moved = pos + inserted.size();
    const std::size_t after = pos == columnMark_.pos ? pos : moved;
    const bool joins = after < buffer_.size() && isContinuationByte(static_cast<unsigned char>(buffer_.at(after)));
    if (pos == columnMark_.pos) {
        if (joins)
            columnMark_.pos = EditBuffer::npos;
        return;
    }
    // The column can be corrected by counting only when the edit ends at the mark and its
    // characters are one column wide each; a tab or a break would need a new measure.
    if (pos + removed.size() != columnMark_.pos || joins || !isPlainText(removed) || !isPlainText(inserted)) {
        columnMark_.pos = EditBuffer::npos;
        return;
    }
    columnMark_.pos = moved;
    columnMark_.column = columnMark_.column - characterCount(removed) + characterCount(inserted);
}

EditorCore::ColumnPlace EditorCore::placeAt(std::size_t line, std::size_t column) const
{
    line = std::min(line, buffer_.lineCount() - 1);
    const std::size_t start = buffer_.lineStart(line);
    const std::size_t end = buffer_.lineEnd(line);
    ColumnPlace place{start, 0};
    // The walk starts at the nearer place. With the mark in column 90, column 80 is 10 steps back
    // from it, but column 30 is 60 away and is reached from the line start.
    if (columnMark_.pos != EditBuffer::npos && columnMark_.lineStart == start) {
        if (columnMark_.column <= column) {
            place = {columnMark_.pos, columnMark_.column};
        } else if (columnMark_.column - column < column) {
            // Nearer the mark than the line start: back from the mark, when that works.
            const ColumnPlace back = placeBeforeMark(column);
            if (back.pos != EditBuffer::npos)
                place = back;
        }
    }
    while (place.pos < end) {
        std::size_t next = place.pos;
        const std::size_t nextColumn = advanceColumn(buffer_, next, place.column);
        // A column inside a tab gives the tab's start, so the place returned may lie left of the
        // column asked for.
        if (nextColumn > column)
            break;
        place = {next, nextColumn};
    }
    place.pos = std::min(place.pos, end);
    return place;
}

EditorCore::ColumnPlace EditorCore::placeBeforeMark(std::size_t column) const
{
    // Without a tab each character is one column: step back that many characters,
    // then let columnBeforeMark confirm the column by walking forward to the mark.
    std::size_t p = columnMark_.pos;
    for (std::size_t steps = columnMark_.column - column; steps > 0; --steps) {
        if (p <= columnMark_.lineStart)
            return {EditBuffer::npos, 0};
        p = prevCharPos(p);
        if (buffer_.at(p) == '\t')
            return {EditBuffer::npos, 0};
    }
    const std::size_t confirmed = columnBeforeMark(p);
    // A place left of column will do, since placeAt walks on from it; one right of it would
    // overshoot.
    if (confirmed == EditBuffer::npos || confirmed > column)
        return {EditBuffer::npos, 0};
    return {p, confirmed};
}

std::size_t EditorCore::displayWidth(std::string_view text)
{
    std::size_t column = 0;
    for (std::size_t p = 0; p < text.size();)
        column = advanceColumn(text, p, column);
    return column;
}

bool EditorCore::isWordAt(std::size_t pos) const
{
    if (pos >= buffer_.size())
        return false;
    const auto c = static_cast<unsigned char>(buffer_.at(pos));
    // Bytes from 0x80 up count as word characters, so a word with letters outside ASCII stays
    // whole.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

// ---- Cursor and selection

std::string EditorCore::selectedText() const
{
    return buffer_.text(selStart(), selEnd() - selStart());
}

void EditorCore::setCursor(std::size_t pos, bool select)
{
    cursor_ = clampPosition(pos);
    if (!select)
        anchor_ = cursor_;
    // Later vertical moves aim at this column. Ending the typing run makes the next key start a
    // new undo step.
    wantedColumn_ = columnOf(cursor_);
    endTypingRun();
}

void EditorCore::setSelection(std::size_t anchor, std::size_t cursor)
{
    anchor_ = clampPosition(anchor);
    setCursor(cursor, true);
}

void EditorCore::setCursorAt(std::size_t line, std::size_t column, bool select)
{
    setCursor(positionAt(line, column), select);
}

void EditorCore::selectAll()
{
    setSelection(0, buffer_.size());
}

// ---- Movement

void EditorCore::moveCharLeft(bool select)
{
    setCursor(prevCharPos(cursor_), select);
}

void EditorCore::moveCharRight(bool select)
{
    setCursor(nextCharPos(cursor_), select);
}

void EditorCore::moveWordLeft(bool select)
{
    std::size_t p = cursor_;
    while (p > 0 && !isWordAt(prevCharPos(p)))
        p = prevCharPos(p);
    while (p > 0 && isWordAt(prevCharPos(p)))
        p = prevCharPos(p);
    setCursor(p, select);
}

void EditorCore::moveWordRight(bool select)
{
    std::size_t p = cursor_;
    while (p < buffer_.size() && isWordAt(p))
        p = nextCharPos(p);
    while (p < buffer_.size() && !isWordAt(p))
        p = nextCharPos(p);
    setCursor(p, select);
}

void EditorCore::moveLineStart(bool select)
{
    setCursor(buffer_.lineStart(cursorLine()), select);
}

void EditorCore::moveLineEnd(bool select)
{
    setCursor(buffer_.lineEnd(cursorLine()), select);
}

void EditorCore::moveVertically(long lines, bool select)
{
    const long last = static_cast<long>(buffer_.lineCount()) - 1;
    const long target = std::clamp(static_cast<long>(cursorLine()) + lines, 0L, last);
    // cursor_ is set directly because setCursor would overwrite wantedColumn_. Thus a move from
    // column 40 over a line of 5 characters returns to column 40 on a longer line below.
    cursor_ = positionAt(static_cast<std::size_t>(target), wantedColumn_);
    if (!select)
        anchor_ = cursor_;
    endTypingRun();
}

void EditorCore::moveLineUp(bool select)
{
    moveVertically(-1, select);
}

void EditorCore::moveLineDown(bool select)
{
    moveVertically(1, select);
}

void EditorCore::movePageUp(std::size_t lines, bool select)
{
    moveVertically(-static_cast<long>(lines), select);
}

void EditorCore::movePageDown(std::size_t lines, bool select)
{
    moveVertically(static_cast<long>(lines), select);
}

void EditorCore::moveTextStart(bool select)
{
    setCursor(0, select);
}

void EditorCore::moveTextEnd(bool select)
{
    setCursor(buffer_.size(), select);
}

// ---- Editing

void EditorCore::replaceRange(std::size_t pos, std::size_t count, std::string_view text, bool typing)
{
    UndoStep step;
    step.pos = pos;
    step.removed = buffer_.text(pos, count);
    step.inserted = std::string(text);
    step.cursorBefore = cursor_;
    step.anchorBefore = anchor_;
    step.versionBefore = version_;
    // undo() takes back steps of equal group together; outside a group each edit gets a number of
    // its own.
    step.group = groupDepth_ > 0 ? currentGroup_ : ++nextGroup_;
    step.typing = typing;

    // All the memory the edit needs is taken before the text changes: when it
    // runs out, std::bad_alloc leaves the text and the undo steps as they were.
    UndoStep* last = canUndo && !undoStack_.empty() ? &undoStack_.back() : nullptr;
    // A key joins the last step when it lands right behind what that step inserted: after "ab" at
    // 5, that is 7. A cursor move ends the run, and within a group the steps stay separate.
    const bool continuesRun = canUndo && typing && typingRun_ && last != nullptr && last->typing &&
                              last->pos + last->inserted.size() == pos && groupDepth_ == 0;
    if (continuesRun) {
        last->removed.reserve(last->removed.size() + step.removed.size());
        last->inserted.reserve(last->inserted.size() + step.inserted.size());
    } else if (canUndo && undoStack_.size() == undoStack_.capacity()) {
        undoStack_.reserve(2 * undoStack_.size() + 1);
    }
    // Marks are worked out from the old line starts, so before the buffer changes; moveColumnMark
    // needs the new text and comes after.
    std::set<std::size_t> marks = marksAfterEdit(pos, step.removed, text);
    buffer_.replace(pos, count, text);
    lineMarks_.swap(marks);

    moveColumnMark(pos, step.removed, text);
    version_ = ++nextVersion_;
    if (continuesRun) {
        // In overwrite mode the removed characters lie side by side too: x and y typed over "ab"
        // leave "ab" removed and "xy" inserted. The step keeps the cursor and version from before
        // the first key.
        last->removed += step.removed;
        last->inserted += step.inserted;
    } else if (canUndo) {
        undoStack_.push_back(std::move(step));
    }
    // Text that ends in a CR in front of a LF would leave the cursor inside a break; clamping
    // moves it before the CR.
    cursor_ = anchor_ = clampPosition(pos + text.size());
    wantedColumn_ = columnOf(cursor_);
    typingRun_ = typing;
}

bool EditorCore::insertText(std::string_view text, bool selectText)
{
    const std::size_t start = selStart();
    const std::size_t count = selEnd() - start;
    if (count == 0 && text.empty())
        return false;
    replaceRange(start, count, text, false);
    if (selectText)
        anchor_ = start;
    return true;
}

bool EditorCore::typeChar(std::string_view ch)
{
    if (ch.empty())
        return false;
    std::size_t count = selEnd() - selStart();
    if (count == 0 && overwrite && cursor_ < buffer_.lineEnd(cursorLine()))
        count = nextCharPos(cursor_) - cursor_;
    replaceRange(selStart(), count, ch, true);
    return true;
}

bool EditorCore::newLine()
{
    beginGroup();
    // Alignment must come first, as the new line copies the indentation it leaves.
    if (autoIndent && alignsClosingLines())
        alignClosingLine();
    std::string text = lineEnd_;
    if (autoIndent) {
        // Blanks are copied only up to the cursor. With four blanks and the cursor after two, the
        // new line gets two, and the two behind the cursor follow them.
        const std::size_t limit = selStart();
        for (std::size_t p = buffer_.lineStart(buffer_.lineOf(limit)); p < limit; ++p) {
            const char c = buffer_.at(p);
            if (c != ' ' && c != '\t')
                break;
            text += c;
        }
    }
    const bool changed = insertText(text);
    endGroup();
    return changed;
}

void EditorCore::alignClosingLine()
{
    const std::size_t limit = selStart();
    const std::size_t line = lineOf(limit);
    const std::size_t start = lineStart(line);
    // What stays on the line: the part before the cursor.
    const std::string head = buffer_.text(start, limit - start);
    const auto opener = block_lines::openingLine(head, line, [this](std::size_t n) { return lineText(n); });
    if (!opener)
        return;
    const std::string wanted{block_lines::leadingBlanks(lineText(*opener))};
    const std::size_t blanks = block_lines::leadingBlanks(head).size();
    // The line is only moved left: an opener indented by 4 pulls an 8 to 4, while a 2 stays.
    // Widths rather than lengths are compared because of tabs.
    if (displayWidth(wanted) >= displayWidth(std::string_view{head}.substr(0, blanks)))
        return;
    // The selection lies after the blanks: it moves with the text.
    const std::size_t anchor = anchor_ - blanks + wanted.size();
    const std::size_t cursor = cursor_ - blanks + wanted.size();
    replaceRange(start, blanks, wanted, false);
    // replaceRange has collapsed the selection behind the new blanks, so it is put back from the
    // positions worked out before.
    setSelection(anchor, cursor);
}

bool EditorCore::deleteSelection()
{
    if (!hasSelection())
        return false;
    replaceRange(selStart(), selEnd() - selStart(), {}, false);
    return true;
}

bool EditorCore::deleteChar()
{
    if (hasSelection())
        return deleteSelection();
    if (cursor_ >= buffer_.size())
        return false;
    replaceRange(cursor_, nextCharPos(cursor_) - cursor_, {}, false);
    return true;
}

bool EditorCore::backspace()
{
    if (hasSelection())
        return deleteSelection();
    if (cursor_ == 0)
        return false;
    const std::size_t start = prevCharPos(cursor_);
    replaceRange(start, cursor_ - start, {}, false);
    return true;
}

bool EditorCore::deleteLine()
{
    const std::size_t line = cursorLine();
    const std::size_t start = buffer_.lineStart(line);
    // The last line has no break of its own: its text goes and the break before it stays. When it
    // is empty, nothing is done.
    const std::size_t end = line + 1 < buffer_.lineCount() ? buffer_.lineStart(line + 1) : buffer_.size();
    if (start == end)
        return false;
    replaceRange(start, end - start, {}, false);
    return true;
}

// ---- Clipboard

bool EditorCore::insertFrom(const EditorCore& source)
{
    // The clipboard keeps the inserted text selected, so that the next copy replaces it and
    // clipPaste finds it.
    return insertText(source.selectedText(), this == clipboard);
}

bool EditorCore::clipCopy()
{
    if (clipboard == nullptr || clipboard == this || !hasSelection())
        return false;
    return whileMemoryLasts([this] { return clipboard->insertFrom(*this); });
}

bool EditorCore::clipCut()
{
    // The selection goes only when the copy was made, so running out of memory there loses
    // nothing.
    return clipCopy() && deleteSelection();
}

bool EditorCore::clipPaste()
{
    if (clipboard == nullptr || clipboard == this || !clipboard->hasSelection())
        return false;
    return whileMemoryLasts([this] { return insertFrom(*clipboard); });
}

bool EditorCore::pasteText(std::string_view text)
{
    return whileMemoryLasts([this, text] { return insertText(text); });
}

// ---- Undo

void EditorCore::beginGroup()
{
    // Nested groups keep the outermost number, so the whole is undone at once; each call needs its
    // endGroup.
    if (groupDepth_++ == 0)
        currentGroup_ = ++nextGroup_;
}

void EditorCore::endGroup()
{
    --groupDepth_;
}

void EditorCore::applyUndoStep(const UndoStep& step)
{
    forgetColumnsFrom(step.pos);
    std::set<std::size_t> marks = marksAfterEdit(step.pos, step.inserted, step.removed);
    buffer_.erase(step.pos, step.inserted.size());
    buffer_.insert(step.pos, step.removed);
    lineMarks_.swap(marks);
    cursor_ = clampPosition(step.cursorBefore);
    anchor_ = clampPosition(step.anchorBefore);
    version_ = step.versionBefore;
}

std::set<std::size_t> EditorCore::marksAfterEdit(std::size_t pos, std::string_view removed,
                                                 std::string_view inserted) const
{
    const auto breaks = [](std::string_view text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    };
    const std::size_t end = pos + removed.size();
    const std::size_t added = breaks(inserted);
    const std::size_t dropped = breaks(removed);
    std::set<std::size_t> marks;
    for (const std::size_t line : lineMarks_) {
        if (line >= buffer_.lineCount())
            continue;
        // A line that starts before the edit keeps its number. One whose start lies inside the
        // removed range loses its mark.
        const std::size_t start = buffer_.lineStart(line);
        if (start < pos) {
            marks.insert(line);
        } else if (start == pos) {
            // Text put at a line's start pushes the line down; taking its break takes the line.
            if (end <= buffer_.lineEnd(line))
                marks.insert(line + added);
        } else if (start >= end) {
            // Later lines shift by the net breaks: two removed and one inserted move a mark from
            // 10 to 9. Adding first keeps the unsigned value from wrapping.
            marks.insert(line + added - dropped);
        }
    }
    return marks;
}

bool EditorCore::undo()
{
    if (!undoAvailable())
        return false;
    const unsigned long group = undoStack_.back().group;
    // Newest first: a step's positions fit the text only as it stood right after that step.
    while (!undoStack_.empty() && undoStack_.back().group == group) {
        applyUndoStep(undoStack_.back());
        undoStack_.pop_back();
    }
    wantedColumn_ = columnOf(cursor_);
    endTypingRun();
    return true;
}

void EditorCore::setModified(bool modified)
{
    // Modified means that version_ differs from savedVersion_. To mark an unchanged text as
    // modified, the saved number becomes the largest unsigned long, which counting up by ones does
    // not reach in practice.
    if (!modified)
        savedVersion_ = version_;
    else if (version_ == savedVersion_)
        savedVersion_ = static_cast<unsigned long>(-1);
}

void EditorCore::setLineEnd(std::string_view lineEnd)
{
    lineEnd_ = lineEnd == "\n" ? "\n" : "\r\n";
}

// ---- Find and replace

bool EditorCore::isWholeWord(std::size_t pos, std::size_t length) const
{
    // For "or" in "for or", the match at 1 has an f before it and fails, while the one at 4
    // passes. isWordAt is false at the end of the text, so a word may end there.
    return !(pos > 0 && isWordAt(pos - 1)) && !isWordAt(pos + length);
}

std::size_t EditorCore::findMatch(const std::string& text, unsigned short options, std::size_t from,
                                  std::size_t limit) const
{
    const bool caseSensitive = (options & efCaseSensitive) != 0;
    for (;;) {
        const std::size_t found = buffer_.find(text, from, caseSensitive);
        // npos is tested first because adding to it would wrap. A match must end at or before
        // limit, not merely start there.
        if (found == EditBuffer::npos || (limit != EditBuffer::npos && found + text.size() > limit))
            return EditBuffer::npos;
        if ((options & efWholeWordsOnly) == 0 || isWholeWord(found, text.size()))
            return found;
        from = found + 1;
    }
}

bool EditorCore::search(const std::string& text, unsigned short options)
{
    const std::size_t found = findMatch(text, options, cursor_, EditBuffer::npos);
    if (found == EditBuffer::npos)
        return false;
    setSelection(found, found + text.size());
    return true;
}

bool EditorCore::searchOn(SearchPass& pass)
{
    // Replacing all, the pass after the question ends where the first one began:
    // what lies after that was replaced already.
    const std::size_t limit = pass.wrapped && pass.replacingAll ? pass.origin : EditBuffer::npos;
    std::size_t found = findMatch(findStr, editorFlags, cursor_, limit);
    if (found == EditBuffer::npos && !pass.wrapped) {
        pass.wrapped = true;
        const std::size_t limitFromStart = pass.replacingAll ? pass.origin : EditBuffer::npos;
        found = findMatch(findStr, editorFlags, 0, limitFromStart);
        // Only a match the start holds is worth the question.
        if (found != EditBuffer::npos && editorDialog(edWrapSearch, nullptr) != cmYes) {
            pass.declined = true;
            return false;
        }
    }
    if (found == EditBuffer::npos)
        return false;
    setSelection(found, found + findStr.size());
    return true;
}

void EditorCore::doSearchReplace()
{
    // One group makes a replace-all a single undo.
    beginGroup();
    const bool replacing = (editorFlags & efDoReplace) != 0;
    SearchPass pass;
    pass.origin = cursor_;
    pass.replacingAll = replacing && (editorFlags & efReplaceAll) != 0;
    unsigned answer = cmCancel;
    do {
        // Resetting to cmCancel ends the loop after a failed search or a plain find, even while
        // efReplaceAll is still set from an earlier replace.
        answer = cmCancel;
        if (!searchOn(pass)) {
            // A replace-all ends by finding nothing more, and a declined question is the user's
            // own choice, so neither is reported as a failure.
            if (!pass.declined && !pass.replacingAll)
                editorDialog(edSearchFailed, nullptr);
        } else if (replacing) {
            answer = cmYes;
            if ((editorFlags & efPromptOnReplace) != 0) {
                showCursor();
                TPoint where = cursorScreenPosition();
                answer = editorDialog(edReplacePrompt, &where);
            }
            if (answer == cmYes)
                replaceMatch(pass);
        }
    } while (answer != cmCancel && (editorFlags & efReplaceAll) != 0);
    endGroup();
}

void EditorCore::replaceMatch(SearchPass& pass)
{
    // A match replaced before the place the search began moves that place.
    const std::size_t length = selEnd() - selStart();
    // Read before insertText, which changes the selection. With origin 100, replacing 3 bytes by 5
    // makes it 102, so the limit still marks the same place in the text.
    const bool beforeOrigin = pass.wrapped && selEnd() <= pass.origin;
    // The cursor lands behind the new text, which is thus not searched again: replacing "a" by
    // "aa" does not run on forever.
    insertText(replaceStr);
    if (beforeOrigin)
        pass.origin = pass.origin - length + replaceStr.size();
}

void EditorCore::find()
{
    TFindDialogRec record{findStr, editorFlags};
    if (editorDialog(edFind, &record) != cmOK)
        return;
    findStr = record.find;
    // Bits the dialog does not show survive; clearing efDoReplace makes a later searchAgain find
    // without replacing.
    editorFlags = static_cast<unsigned short>((editorFlags & ~findDialogOptions & ~efDoReplace) |
                                              (record.options & findDialogOptions));
    doSearchReplace();
}

void EditorCore::replace()
{
    TReplaceDialogRec record{findStr, replaceStr, editorFlags};
    if (editorDialog(edReplace, &record) != cmOK)
        return;
    findStr = record.find;
    replaceStr = record.replace;
    editorFlags = static_cast<unsigned short>((editorFlags & ~replaceDialogOptions) |
                                              (record.options & replaceDialogOptions) | efDoReplace);
    doSearchReplace();
}

void EditorCore::searchAgain()
{
    // Whether this finds or replaces depends on the efDoReplace bit that the last confirmed find()
    // or replace() left.
    doSearchReplace();
}
