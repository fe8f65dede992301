#include "teditor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "commands.h"
#include "exam_text.h"
#include "palette.h"
#include "key_table.h"
#include "platform.h"
#include "terminal_clipboard.h"

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

// Lines a mouse wheel notch scrolls.
constexpr long wheelLines = 3;
// How often a drag held beyond the edge scrolls on.
constexpr int dragRepeatMs = 80;
// How far above the first line in view a C block comment's opening is looked
// for, and the longest line coloured whole (a longer one carries no state).
constexpr std::size_t lookBackLines = 200;
constexpr std::size_t lookBackBytes = 64 * 1024;
// Bytes coloured past the view's right edge, so that a word it cuts keeps its colour.
constexpr std::size_t wordSlack = 64;
// Shown for a control character or a byte that is not part of UTF-8 text.
constexpr wchar_t placeholder = L'\uFFFD';

bool isContinuationByte(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// The character at pos: its code point and its length in bytes. A byte that does
// not begin a complete UTF-8 sequence is one character of its own with no code
// point (the core counts columns the same way).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 1;
    bool text = false;
};

Decoded decodeAt(const EditBuffer& buffer, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(buffer.at(pos));
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 1;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {};
    }
    if (pos + length > buffer.size())
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(buffer.at(pos + i));
        if (!isContinuationByte(c))
            return {};
        code = (code << 6) | (c & 0x3F);
    }
    // Overlong forms and surrogates take their columns but show as the placeholder.
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = code >= least[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return {code, length, valid};
}

// What one screen cell shows for a character: itself when it is printable and one
// cell wide, else the placeholder (control characters, invalid bytes, wide or
// combining characters, which would break the column grid).
wchar_t cellFor(const Decoded& character, bool& isPlaceholder)
{
    isPlaceholder = true;
    if (!character.text || character.code < 0x20 || character.code == 0x7F ||
        (character.code >= 0x80 && character.code < 0xA0))
        return placeholder;
    const auto wide = static_cast<wchar_t>(character.code);
    if (character.code >= 0x80 && finalcut::getColumnWidth(wide) != 1)
        return placeholder;
    isPlaceholder = false;
    return wide;
}

std::string utf8Of(char32_t code)
{
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
    return bytes;
}

// The clipboard's text offered to the terminal as well; a text too big for the
// memory left is offered no further than the workbench's own clipboard.
void copyToTerminal(const EditorCore& clipboard)
{
    try {
        platform::copyToTerminalClipboard(clipboard.selectedText());
    } catch (const std::bad_alloc&) {
    }
}

// Letters, digits, '_' and the bytes of non-ASCII characters make up words.
bool isWordByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || byte >= 0x80;
}

int clampToInt(std::size_t value)
{
    constexpr std::size_t limit = 0x7FFFFFFF;
    return static_cast<int>(std::min(value, limit));
}

}  // namespace

// The debugger's mark on a whole line.
enum class LineMark { none, breakpoint, execution, executionOnBreakpoint };

// One screen cell of a line: what it shows and how it is coloured.
struct TEditor::Cell {
    wchar_t ch = L' ';
    bool selected = false;
    bool placeholder = false;
    std::size_t offset = static_cast<std::size_t>(-1);  // of its character in the line (none past its end)
    syntax::Role role = syntax::Role::text;
    LineMark mark = LineMark::none;
};

namespace {

palette::ColorPair syntaxColors(syntax::Role role)
{
    switch (role) {
    case syntax::Role::keyword:
        return palette::syntaxKeyword;
    case syntax::Role::wordOperator:
        return palette::syntaxWordOperator;
    case syntax::Role::function:
        return palette::syntaxFunction;
    case syntax::Role::string:
        return palette::syntaxString;
    case syntax::Role::character:
        return palette::syntaxCharacter;
    case syntax::Role::number:
        return palette::syntaxNumber;
    case syntax::Role::comment:
        return palette::syntaxComment;
    case syntax::Role::preprocessor:
        return palette::syntaxPreprocessor;
    case syntax::Role::text:
        break;
    }
    return palette::editorText;
}

// The selection and the placeholder colours stand over the debugger's marks,
// which stand over the syntax colours.
template <typename Cell>
palette::ColorPair colorsOf(const Cell& cell)
{
    if (cell.placeholder)
        return cell.selected ? palette::editorPlaceholderSelected : palette::editorPlaceholder;
    if (cell.selected)
        return palette::editorSelection;
    switch (cell.mark) {
    case LineMark::breakpoint:
        return palette::editorBreakpoint;
    case LineMark::execution:
        return palette::editorExecutionBar;
    case LineMark::executionOnBreakpoint:
        return palette::editorExecutionOnBreakpoint;
    case LineMark::none:
        break;
    }
    return syntaxColors(cell.role);
}

bool sameColors(const palette::ColorPair& a, const palette::ColorPair& b)
{
    return a.fg == b.fg && a.bg == b.bg;
}

// The cells are in the order of their characters, so one pass over the runs serves.
template <typename Cell>
void colourCells(std::vector<Cell>& cells, const std::vector<syntax::Span>& spans)
{
    std::size_t from = 0;
    for (auto& cell : cells)
        cell.role = syntax::roleAt(spans, cell.offset, from);
}

}  // namespace

bool TEditor::examSigns = true;

TEditor::TEditor(finalcut::FWidget* parent) : finalcut::FWidget(parent)
{
    setFocusable();
    setVisibleCursor();
    setForegroundColor(palette::editorText.fg);
    setBackgroundColor(palette::editorText.bg);
}

TEditor::~TEditor()
{
    stopDragTimer();
}

void TEditor::setScrollBars(finalcut::FScrollbar* horizontal, finalcut::FScrollbar* vertical)
{
    hbar_ = horizontal;
    vbar_ = vertical;
    if (hbar_)
        hbar_->addCallback("change-value", this, &TEditor::cb_hbarChange);
    if (vbar_)
        vbar_->addCallback("change-value", this, &TEditor::cb_vbarChange);
    updateScrollBars();
}

void TEditor::toggleInsertMode()
{
    overwrite = !overwrite;
    emitCallback("changed");
}

void TEditor::setDebugMarks(std::size_t executionLine, const std::set<std::size_t>& breakpointLines)
{
    if (executionLine == executionLine_ && breakpointLines == lineMarks())
        return;
    executionLine_ = executionLine;
    setLineMarks(breakpointLines);
    if (isShown())
        redraw();
}

// ---- Commands

bool TEditor::handleCommand(int command)
{
    switch (command) {
    case cmCut:
    case cmCopy:
        if (command == cmCut ? clipCut() : clipCopy())
            copyToTerminal(*clipboard);
        notifyClipboardView();
        break;
    case cmPaste:
        clipPaste();
        break;
    case cmUndo:
        undo();
        break;
    case cmClear:
        clipClear();
        break;
    case cmFind:
    case cmReplace:
    case cmSearchAgain:
        runSearch(command);
        return true;
    case cmExamBlock:
        drawExamBlock();
        break;
    case cmCleanPaste:
        cleanPastedText();
        break;
    default:
        return false;
    }
    updateView();
    return true;
}

void TEditor::runSearch(int command)
{
    if (command == cmFind)
        find();
    else if (command == cmReplace)
        replace();
    else
        searchAgain();
    showCursor();
}

// Brings the cursor into view; a cursor far away (a match, the replace
// prompt's place) goes to the middle of the window, not to its edge.
void TEditor::showCursor()
{
    const std::size_t line = cursorLine();
    if (line < topLine_ || line >= topLine_ + viewHeight())
        topLine_ = line > viewHeight() / 2 ? line - viewHeight() / 2 : 0;
    updateView();
}

void TEditor::showExecutionLine(std::size_t line)
{
    setCursorAt(line, 0);
    const std::size_t shown = cursorLine();
    const std::size_t height = viewHeight();
    if (shown < topLine_ || shown >= topLine_ + height) {
        // Near the end of the text the view stops at the last line, the bar lower down.
        const std::size_t third = shown > height / 3 ? shown - height / 3 : 0;
        const std::size_t lastPage = lineCount() > height ? lineCount() - height : 0;
        topLine_ = std::min(third, lastPage);
    }
    updateView();
}

void TEditor::notifyClipboardView() const
{
    auto* view = dynamic_cast<TEditor*>(clipboard);
    if (view && view != this)
        view->updateView();
}

void TEditor::updateView()
{
    clampView();
    trackCursor();
    updateScrollBars();
    redraw();
    emitCallback("changed");
}

void TEditor::selectLine(std::size_t line)
{
    line = std::min(line, lineCount() - 1);
    const std::size_t next = line + 1 < lineCount() ? lineStart(line + 1) : lineEnd(line);
    setSelection(next, lineStart(line));
    showCursor();
}

void TEditor::selectRange(std::size_t start, std::size_t end)
{
    setSelection(end, start);
    showCursor();
}

// ---- View geometry and scrolling

std::size_t TEditor::viewWidth() const
{
    return std::max<std::size_t>(getWidth(), 1);
}

std::size_t TEditor::viewHeight() const
{
    return std::max<std::size_t>(getHeight(), 1);
}

void TEditor::clampView()
{
    topLine_ = std::min(topLine_, lineCount() - 1);
}

void TEditor::trackCursor()
{
    const std::size_t line = cursorLine();
    const std::size_t column = cursorColumn();
    const std::size_t height = viewHeight();
    const std::size_t width = viewWidth();
    if (line < topLine_)
        topLine_ = line;
    else if (line >= topLine_ + height)
        topLine_ = line - height + 1;
    if (column < leftColumn_)
        leftColumn_ = column;
    else if (column >= leftColumn_ + width)
        leftColumn_ = column - width + 1;
}

std::size_t TEditor::widestVisibleLine() const
{
    // Lines are measured only a few screens past the view, so that a huge line
    // does not slow every key down; the bar's range grows as the view moves right.
    const std::size_t limit = leftColumn_ + 4 * viewWidth();
    std::size_t widest = 0;
    const std::size_t last = std::min(topLine_ + viewHeight(), lineCount());
    for (std::size_t line = topLine_; line < last; ++line)
        widest = std::max(widest, lineWidth(line, limit));
    return widest;
}

std::size_t TEditor::lineWidth(std::size_t line, std::size_t limit) const
{
    // The columns left of the view count without being walked (see placeAt).
    const std::size_t end = lineEnd(line);
    auto [pos, column] = placeAt(line, leftColumn_);
    while (pos < end && column < limit) {
        if (buffer().at(pos) == '\t') {
            column = (column / tabWidth + 1) * tabWidth;
            ++pos;
        } else {
            pos += decodeAt(buffer(), pos).length;
            ++column;
        }
    }
    return column;
}

void TEditor::updateScrollBars()
{
    if (vbar_) {
        const std::size_t page = viewHeight();
        const std::size_t lines = std::max(lineCount(), topLine_ + 1);
        vbar_->setMinimum(0);
        vbar_->setPageSize(clampToInt(lines + page - 1), clampToInt(page));
        vbar_->setRange(0, clampToInt(lines - 1));
        vbar_->setValue(clampToInt(topLine_));
        vbar_->redraw();
    }
    if (hbar_) {
        const std::size_t page = viewWidth();
        const std::size_t widest = std::max({widestVisibleLine() + 1, leftColumn_ + page, cursorColumn() + 1});
        hbar_->setMinimum(0);
        hbar_->setPageSize(clampToInt(widest), clampToInt(page));
        hbar_->setRange(0, clampToInt(widest - page));
        hbar_->setValue(clampToInt(leftColumn_));
        hbar_->redraw();
    }
}

void TEditor::scrollLines(long lines)
{
    if (lines < 0) {
        const auto up = static_cast<std::size_t>(-lines);
        topLine_ = up > topLine_ ? 0 : topLine_ - up;
    } else {
        topLine_ = std::min(topLine_ + static_cast<std::size_t>(lines), lineCount() - 1);
    }
    updateScrollBars();
    redraw();
}

void TEditor::cb_vbarChange()
{
    if (!vbar_)
        return;
    const auto type = vbar_->getScrollType();
    const long page = static_cast<long>(viewHeight());
    switch (type) {
    case finalcut::FScrollbar::ScrollType::StepBackward:
    case finalcut::FScrollbar::ScrollType::WheelUp:
        scrollLines(-1);
        break;
    case finalcut::FScrollbar::ScrollType::StepForward:
    case finalcut::FScrollbar::ScrollType::WheelDown:
        scrollLines(1);
        break;
    case finalcut::FScrollbar::ScrollType::PageBackward:
        scrollLines(-page);
        break;
    case finalcut::FScrollbar::ScrollType::PageForward:
        scrollLines(page);
        break;
    default:
        topLine_ = std::min(static_cast<std::size_t>(std::max(vbar_->getValue(), 0)), lineCount() - 1);
        updateScrollBars();
        redraw();
        break;
    }
}

void TEditor::cb_hbarChange()
{
    if (!hbar_)
        return;
    const auto type = hbar_->getScrollType();
    const std::size_t page = viewWidth();
    switch (type) {
    case finalcut::FScrollbar::ScrollType::StepBackward:
    case finalcut::FScrollbar::ScrollType::WheelUp:
        leftColumn_ = leftColumn_ > 0 ? leftColumn_ - 1 : 0;
        break;
    case finalcut::FScrollbar::ScrollType::StepForward:
    case finalcut::FScrollbar::ScrollType::WheelDown:
        ++leftColumn_;
        break;
    case finalcut::FScrollbar::ScrollType::PageBackward:
        leftColumn_ = leftColumn_ > page ? leftColumn_ - page : 0;
        break;
    case finalcut::FScrollbar::ScrollType::PageForward:
        leftColumn_ += page;
        break;
    default:
        leftColumn_ = static_cast<std::size_t>(std::max(hbar_->getValue(), 0));
        break;
    }
    updateScrollBars();
    redraw();
}

void TEditor::adjustSize()
{
    finalcut::FWidget::adjustSize();
    clampView();
    updateScrollBars();
}

// ---- Drawing

void TEditor::draw()
{
    clampView();
    const syntax::Language language = syntaxLanguage();
    syntax::LineState state = stateBeforeLine(topLine_, language);
    for (std::size_t row = 0; row < getHeight(); ++row)
        drawLine(row, language, state);
    placeCursor();
}

syntax::LineState TEditor::stateBeforeLine(std::size_t line, syntax::Language language) const
{
    // Only C carries a state (an open block comment) from line to line. It is
    // looked for no further back than lookBackLines lines and lookBackBytes bytes,
    // so that the cost of a redraw does not grow with the text.
    if (language != syntax::Language::c || line == 0)
        return {};
    std::size_t first = line > lookBackLines ? line - lookBackLines : 0;
    while (first < line && lineStart(line) - lineStart(first) > lookBackBytes)
        ++first;
    syntax::LineState state;
    for (std::size_t above = first; above < line; ++above)
        colourLineStart(above, 0, lineEnd(above) - lineStart(above), language, state);
    return state;
}

std::vector<syntax::Span> TEditor::colourLineStart(std::size_t line, std::size_t keepFrom, std::size_t end,
                                                   syntax::Language language, syntax::LineState& state) const
{
    const std::size_t start = lineStart(line);
    const std::size_t length = lineEnd(line) - start;
    // A line short enough is coloured whole, which also gives the state after it.
    // Of a longer one only the bytes from lookBackBytes left of the view up to
    // end are (its colours there can be wrong), and the next line begins afresh.
    const bool whole = length <= lookBackBytes;
    if (!whole && keepFrom >= length) {
        state = {};
        return {};
    }
    const std::size_t base = whole || keepFrom <= lookBackBytes ? 0 : keepFrom - lookBackBytes;
    const std::size_t stop = whole ? length : std::min(length, end);
    const std::string text = buffer().text(start + base, stop - base);
    syntax::LineState after;
    auto spans = syntax::colourLine(language, text, base == 0 ? state : syntax::LineState{}, &after,
                                    keepFrom - std::min(keepFrom, base));
    for (auto& span : spans)
        span.start += base;
    state = whole ? after : syntax::LineState{};
    return spans;
}

// Draws one screen row: only the columns in view are laid out, so the cost
// does not depend on the size of the text.
void TEditor::drawLine(std::size_t row, syntax::Language language, syntax::LineState& state)
{
    const std::size_t width = getWidth();
    std::vector<Cell> cells(width);
    const std::size_t line = topLine_ + row;
    if (line < lineCount()) {
        const std::size_t selFrom = selStart();
        const std::size_t selTo = selEnd();
        const auto isSelected = [&](std::size_t pos) { return pos >= selFrom && pos < selTo; };
        const std::size_t start = lineStart(line);
        const std::size_t end = lineEnd(line);
        const std::size_t last = leftColumn_ + width;
        // The walk begins at the character that reaches into the view.
        auto [pos, column] = placeAt(line, leftColumn_);
        const auto put = [&](std::size_t at, const Cell& cell) {
            if (at >= leftColumn_ && at < last)
                cells[at - leftColumn_] = cell;
        };
        while (pos < end && column < last) {
            const bool selected = isSelected(pos);
            if (buffer().at(pos) == '\t') {
                const std::size_t next = (column / tabWidth + 1) * tabWidth;
                for (; column < next; ++column)
                    put(column, {L' ', selected, false, pos - start});
                ++pos;
                continue;
            }
            const Decoded character = decodeAt(buffer(), pos);
            Cell cell{L' ', selected, false, pos - start};
            cell.ch = cellFor(character, cell.placeholder);
            put(column, cell);
            pos += character.length;
            ++column;
        }
        // A selected line break shows as one selected cell after the text.
        if (pos == end && isSelected(end) && end < size())
            put(column, {L' ', true, false, pos - start});
        if (language != syntax::Language::none)
            colourCells(cells, colourLineStart(line, cells.empty() ? 0 : cells.front().offset, pos - start + wordSlack,
                                               language, state));
        const bool breakpoint = lineMarks().count(line) != 0;
        const LineMark mark = line == executionLine_
                                  ? (breakpoint ? LineMark::executionOnBreakpoint : LineMark::execution)
                                  : (breakpoint ? LineMark::breakpoint : LineMark::none);
        for (Cell& cell : cells)
            cell.mark = mark;
    }
    print() << FPoint{1, static_cast<int>(row) + 1};
    std::size_t first = 0;
    while (first < width) {
        const palette::ColorPair colors = colorsOf(cells[first]);
        std::size_t stop = first + 1;
        while (stop < width && sameColors(colorsOf(cells[stop]), colors))
            ++stop;
        std::wstring run;
        run.reserve(stop - first);
        for (std::size_t i = first; i < stop; ++i)
            run += cells[i].ch;
        setColor(colors.fg, colors.bg);
        print(finalcut::FString{run});
        first = stop;
    }
}

void TEditor::placeCursor()
{
    const std::size_t line = cursorLine();
    const std::size_t column = cursorColumn();
    const bool inView = line >= topLine_ && line < topLine_ + viewHeight() && column >= leftColumn_ &&
                        column < leftColumn_ + viewWidth();
    if (!inView) {
        // The area takes the cursor's visibility when its position is set.
        unsetVisibleCursor();
        setCursorPos(FPoint{1, 1});
        return;
    }
    setVisibleCursor();
    setCursorPos(FPoint{static_cast<int>(column - leftColumn_) + 1, static_cast<int>(line - topLine_) + 1});
}

TPoint TEditor::cursorScreenPosition() const
{
    const long column = static_cast<long>(cursorColumn()) - static_cast<long>(leftColumn_);
    const long line = static_cast<long>(cursorLine()) - static_cast<long>(topLine_);
    return {getTermX() - 1 + static_cast<int>(column), getTermY() - 1 + static_cast<int>(line)};
}

// ---- Keyboard

void TEditor::onKeyPress(finalcut::FKeyEvent* event)
{
    // Every edit leaves the text as it was when memory runs out: the key is
    // then taken, and the student told.
    try {
        handleKey(event);
    } catch (const std::bad_alloc&) {
        event->accept();
        editorDialog(edOutOfMemory, nullptr);
        updateView();
    }
}

void TEditor::handleKey(finalcut::FKeyEvent* event)
{
    // The clipboard's hidden window can keep the focus when no window is left:
    // nothing may be typed into a text nobody sees.
    const auto* window = finalcut::FWindow::getWindowWidget(this);
    if (window && !window->isShown())
        return;
    const FKey key = event->key();
    if (handlePasteKey(key)) {
        event->accept();
        return;
    }
    if ((key == FKey::Return || key == FKey::Enter) && followLine()) {
        event->accept();
        return;
    }
    if (handleMovementKey(key) || handleEditingKey(key) || typePrintable(key)) {
        event->accept();
        updateView();
    }
}

bool TEditor::handleMovementKey(FKey key)
{
    const std::size_t page = viewHeight() > 1 ? viewHeight() - 1 : 1;
    switch (key) {
    case FKey::Left:
        moveCharLeft();
        break;
    case FKey::Shift_left:
        moveCharLeft(true);
        break;
    case FKey::Right:
        moveCharRight();
        break;
    case FKey::Shift_right:
        moveCharRight(true);
        break;
    case FKey::Up:
        moveLineUp();
        break;
    case FKey::Shift_up:
        moveLineUp(true);
        break;
    case FKey::Down:
        moveLineDown();
        break;
    case FKey::Shift_down:
        moveLineDown(true);
        break;
    case FKey::Ctrl_left:
        moveWordLeft();
        break;
    case FKey::Shift_Ctrl_left:
        moveWordLeft(true);
        break;
    case FKey::Ctrl_right:
        moveWordRight();
        break;
    case FKey::Shift_Ctrl_right:
        moveWordRight(true);
        break;
    // Find and Select are where VT220-style keyboards (and tmux) put Home and End.
    case FKey::Home:
    case FKey::Find:
        moveLineStart();
        break;
    case FKey::Shift_home:
        moveLineStart(true);
        break;
    case FKey::End:
    case FKey::Select:
        moveLineEnd();
        break;
    case FKey::Shift_end:
        moveLineEnd(true);
        break;
    case FKey::Page_up:
    case FKey::Shift_page_up:
        scrollLines(-static_cast<long>(page));
        movePageUp(page, key == FKey::Shift_page_up);
        break;
    case FKey::Page_down:
    case FKey::Shift_page_down:
        scrollLines(static_cast<long>(page));
        movePageDown(page, key == FKey::Shift_page_down);
        break;
    case FKey::Ctrl_home:
    case FKey::Ctrl_page_up:
        moveTextStart();
        break;
    case FKey::Shift_Ctrl_home:
    case FKey::Shift_Ctrl_page_up:
        moveTextStart(true);
        break;
    case FKey::Ctrl_end:
    case FKey::Ctrl_page_down:
        moveTextEnd();
        break;
    case FKey::Shift_Ctrl_end:
    case FKey::Shift_Ctrl_page_down:
        moveTextEnd(true);
        break;
    default:
        return false;
    }
    return true;
}

bool TEditor::handleEditingKey(FKey key)
{
    // Terminals send Backspace as BS or as DEL.
    if (static_cast<char32_t>(key) == 0x7F)
        key = FKey::Backspace;
    switch (key) {
    case FKey::Backspace:
    case FKey::Erase:
        backspace();
        break;
    case FKey::Del_char:
        deleteChar();
        break;
    case FKey::Return:
    case FKey::Enter:
        newLine();
        break;
    case FKey::Tab:
        typeChar("\t");
        break;
    case FKey::Insert:
        toggleInsertMode();
        break;
    case FKey::Ctrl_y:
        deleteLine();
        break;
    default:
        return false;
    }
    return true;
}

bool TEditor::typePrintable(FKey key)
{
    const auto code = static_cast<char32_t>(key);
    const bool printable = code >= 0x20 && code != 0x7F && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) &&
                           !(code >= 0x80 && code < 0xA0);
    if (!printable)
        return false;
    typeExamChar(utf8Of(code));
    return true;
}

void TEditor::typeExamChar(const std::string& ch)
{
    if (examSigns && syntaxLanguage() == syntax::Language::exam && !hasSelection() && !overwrite) {
        const std::string before = lineText(cursorLine()).substr(0, cursor() - lineStart(cursorLine()));
        if (const auto sign = exam_text::typedSign(before, ch)) {
            typeChar(ch);
            setSelection(cursor() - sign->removed - ch.size(), cursor());
            insertText(sign->sign);
            return;
        }
    }
    typeChar(ch);
}

void TEditor::drawExamBlock()
{
    const std::size_t first = lineOf(selStart());
    std::size_t last = lineOf(selEnd());
    // A selection that ends at the start of a line leaves that line out.
    if (last > first && selEnd() == lineStart(last))
        --last;
    const std::size_t from = lineStart(first);
    const std::size_t to = last + 1 < lineCount() ? lineStart(last + 1) : size();
    const std::string lines = buffer().text().substr(from, to - from);
    setSelection(from, to);
    insertText(exam_text::drawBlock(lines, lineEnd()), true);
}

void TEditor::cleanPastedText()
{
    if (!hasSelection())
        selectAll();
    const std::string selected = selectedText();
    const std::string clean = exam_text::cleanPasted(selected);
    if (clean != selected)
        insertText(clean, true);
}

bool TEditor::handlePasteKey(FKey key)
{
    if (key == platform::pasteBeginKey) {
        pasting_ = true;
        pasteFailed_ = false;
        pasted_.clear();
        return true;
    }
    if (!pasting_)
        return false;
    if (key == platform::pasteEndKey)
        finishPaste();
    else
        collectPastedKey(key);
    return true;
}

void TEditor::finishPaste()
{
    if (!pasting_)
        return;
    pasting_ = false;
    std::string text;
    try {
        if (!pasteFailed_)
            text = termclip::pastedText(pasted_, lineEnd());
    } catch (const std::bad_alloc&) {
        pasteFailed_ = true;
    }
    std::string().swap(pasted_);
    if (pasteFailed_)
        editorDialog(edOutOfMemory, nullptr);
    else
        pasteText(text);
    pasteFailed_ = false;
    updateView();
}

// A pasted key is the text it stands for: a character, a line break, a tab or
// another control character; keys that are no text (a function key) are dropped.
// A paste too big for the memory is dropped whole, and said so at its end.
void TEditor::collectPastedKey(FKey key)
{
    if (pasteFailed_)
        return;
    const auto code = static_cast<char32_t>(key);
    try {
        if (key == FKey::Enter)
            pasted_ += '\r';
        else if (code < 0x20)
            pasted_ += static_cast<char>(code);
        else if (code != 0x7F && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF))
            pasted_ += utf8Of(code);
    } catch (const std::bad_alloc&) {
        pasteFailed_ = true;
        std::string().swap(pasted_);
    }
}

// ---- Mouse

void TEditor::placeCursorAtPoint(const FPoint& point, bool select)
{
    const long row = static_cast<long>(point.getY()) - 1;
    const long col = static_cast<long>(point.getX()) - 1;
    std::size_t line = topLine_;
    if (row < 0)
        line = static_cast<std::size_t>(-row) > topLine_ ? 0 : topLine_ - static_cast<std::size_t>(-row);
    else
        line = topLine_ + static_cast<std::size_t>(row);
    line = std::min(line, lineCount() - 1);
    std::size_t column = leftColumn_;
    if (col < 0)
        column = static_cast<std::size_t>(-col) > leftColumn_ ? 0 : leftColumn_ - static_cast<std::size_t>(-col);
    else
        column = leftColumn_ + static_cast<std::size_t>(col);
    setCursorAt(line, column, select);
}

void TEditor::onMouseDown(finalcut::FMouseEvent* event)
{
    const auto button = static_cast<int>(event->getButton());
    if ((button & static_cast<int>(finalcut::MouseButton::Left)) == 0)
        return;
    // Shift+click extends the selection to the pointer.
    const bool extend = (button & static_cast<int>(finalcut::MouseButton::Shift)) != 0;
    if (!hasFocus()) {
        setFocus();
        if (auto* window = finalcut::FWindow::getWindowWidget(this))
            window->redraw();
    }
    dragging_ = true;
    placeCursorAtPoint(event->getPos(), extend);
    updateView();
}

void TEditor::onMouseMove(finalcut::FMouseEvent* event)
{
    if (!dragging_ || event->getButton() != finalcut::MouseButton::Left)
        return;
    dragPoint_ = event->getPos();
    placeCursorAtPoint(dragPoint_, true);
    updateView();
    // Held beyond an edge, the selection keeps growing as the view scrolls on.
    const bool outside = dragPoint_.getX() < 1 || dragPoint_.getY() < 1 ||
                         dragPoint_.getX() > static_cast<int>(getWidth()) ||
                         dragPoint_.getY() > static_cast<int>(getHeight());
    if (outside && dragTimer_ == 0)
        dragTimer_ = addTimer(dragRepeatMs);
    else if (!outside)
        stopDragTimer();
}

void TEditor::onMouseUp(finalcut::FMouseEvent* event)
{
    if (dragging_ && event->getButton() == finalcut::MouseButton::Left) {
        placeCursorAtPoint(event->getPos(), true);
        updateView();
    }
    dragging_ = false;
    stopDragTimer();
}

void TEditor::onTimer(finalcut::FTimerEvent*)
{
    if (!dragging_) {
        stopDragTimer();
        return;
    }
    placeCursorAtPoint(dragPoint_, true);
    updateView();
}

void TEditor::stopDragTimer()
{
    if (dragTimer_ != 0)
        delTimer(dragTimer_);
    dragTimer_ = 0;
}

void TEditor::onMouseDoubleClick(finalcut::FMouseEvent* event)
{
    if (event->getButton() != finalcut::MouseButton::Left)
        return;
    // A double click selects the word under the pointer.
    placeCursorAtPoint(event->getPos(), false);
    if (followLine())
        return;
    const std::size_t line = cursorLine();
    const std::size_t first = lineStart(line);
    const std::size_t last = lineEnd(line);
    std::size_t start = cursor();
    std::size_t end = cursor();
    while (start > first && isWordByte(buffer().at(start - 1)))
        --start;
    while (end < last && isWordByte(buffer().at(end)))
        ++end;
    if (start < end)
        setSelection(start, end);
    updateView();
}

void TEditor::onWheel(finalcut::FWheelEvent* event)
{
    if (event->getWheel() == finalcut::MouseWheel::Up)
        scrollLines(-wheelLines);
    else if (event->getWheel() == finalcut::MouseWheel::Down)
        scrollLines(wheelLines);
}

// ---- Showing and focus

bool TEditor::setFocus(bool enable)
{
    const bool focused = finalcut::FWidget::setFocus(enable);
    // Keys of a burst that began before the focus came here follow it.
    if (enable)
        finalcut::FApplication::setKeyboardWidget(this);
    return focused;
}

void TEditor::onFocusIn(finalcut::FFocusEvent* event)
{
    // Keys that arrive in a burst go to this editor, not to the widget that
    // had the focus when the burst began.
    finalcut::FApplication::setKeyboardWidget(this);
    placeCursor();
    finalcut::FWidget::onFocusIn(event);
}

void TEditor::onFocusOut(finalcut::FFocusEvent* event)
{
    // A paste whose closing mark went astray must not keep the keys.
    finishPaste();
    dragging_ = false;
    stopDragTimer();
    finalcut::FWidget::onFocusOut(event);
}
