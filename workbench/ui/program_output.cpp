// The program's output window: the last lines of its output, and typing passed on.
#include "program_output.h"

#include <algorithm>
#include <cstdint>

#include "texts.h"

using finalcut::FKey;
using finalcut::FPoint;

namespace {

// Counts the unfinished last line too: at the limit, 1999 ended lines and the one still being
// written.
constexpr std::size_t kMaxLines = 2000;

// The key as the bytes a terminal sends for it; empty for a key that types nothing.
std::string typedBytes(FKey key)
{
    if (key == FKey::Return || key == FKey::Enter)
        return "\n";
    if (key == FKey::Backspace)
        return "\x7f";
    if (key == FKey::Tab)
        return "\t";
    // From here the key's code is taken as a Unicode code point. Control codes, surrogates and
    // values above 0x10ffff, which are no characters, give no bytes, and onKeyPress then leaves
    // the key to the dialog.
    const auto code = static_cast<std::uint32_t>(key);
    if (code < 0x20 || code == 0x7f || code > 0x10ffff || (code >= 0xd800 && code < 0xe000))
        return std::string();
    std::string bytes;
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        // Two-byte UTF-8: the upper bits go into the lead byte, the low six into the next. U+0219
        // gives 0xc8 0x99.
        bytes += static_cast<char>(0xc0 | (code >> 6));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xe0 | (code >> 12));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        bytes += static_cast<char>(0xf0 | (code >> 18));
        bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (code & 0x3f));
    }
    return bytes;
}

}  // namespace

TProgramOutput::TProgramOutput(finalcut::FWidget* parent, TypeHandler onType)
    : finalcut::FDialog{parent}, onType_{std::move(onType)}
{
    setText(texts::programOutputTitle);
    setResizeable(true);
    setMinimizable(false);
    setShadow(false);
}

// Works on single bytes and keeps the last line open between calls, so output may arrive cut
// anywhere: "ab" and then "c\n" leave "abc" and a new empty line.
void TProgramOutput::append(const std::string& output)
{
    for (const char c : output) {
        if (c == '\n') {
            lines_.emplace_back();
        } else if (c == '\b') {
            // On an empty line a backspace does nothing; it never joins the line to the one
            // before.
            if (!lines_.back().empty())
                lines_.back().pop_back();
        } else if (c != '\r' && (static_cast<unsigned char>(c) >= 0x20 || c == '\t')) {
            lines_.back() += c == '\t' ? ' ' : c;
        }
    }
    // Trimming drops the oldest lines and keeps the last, so lines_.back() stays valid for the
    // next call.
    if (lines_.size() > kMaxLines)
        lines_.erase(lines_.begin(), lines_.end() - kMaxLines);
    if (isShown())
        redraw();
}

void TProgramOutput::clearText()
{
    // One empty line, not none: append and draw both use lines_.back(), which needs an element.
    lines_.assign(1, std::string());
    if (isShown())
        redraw();
}

void TProgramOutput::onKeyPress(finalcut::FKeyEvent* event)
{
    // Escape is handled before typedBytes, so it hides the window and is not sent to the handler.
    if (event->key() == FKey::Escape) {
        hide();
        event->accept();
        return;
    }
    const std::string bytes = typedBytes(event->key());
    if (bytes.empty()) {
        finalcut::FDialog::onKeyPress(event);
        return;
    }
    if (onType_)
        onType_(bytes);
    event->accept();
}

void TProgramOutput::onClose(finalcut::FCloseEvent* event)
{
    // Hiding and refusing the event keeps the window object and its text; append goes on
    // collecting while it is hidden.
    hide();
    event->ignore();
}

void TProgramOutput::draw()
{
    finalcut::FDialog::draw();
    // Inside the frame: below the title row and the frame's top line.
    if (getWidth() < 3 || getHeight() < 4)
        return;
    const std::size_t width = getWidth() - 2;
    const std::size_t rows = getHeight() - 3;
    // The window shows the tail of the text: with 50 lines and 20 rows it starts at index 30. With
    // fewer lines than rows it starts at 0 and the rows below stay blank.
    const std::size_t first = lines_.size() > rows ? lines_.size() - rows : 0;
    setColor(getForegroundColor(), getBackgroundColor());
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t index = first + row;
        std::string text = index < lines_.size() ? lines_[index] : std::string();
        if (text.size() > width)
            text.resize(width);
        // Padding to the full width paints the whole row in the window's colours, past the end of
        // the text as well.
        text.resize(width, ' ');
        print() << FPoint{2, int(row) + 3} << finalcut::FString{text};
    }
    // The cursor after the last line's text shows where the typing goes.
    const std::size_t lastRow = std::min(rows, lines_.size() - first) - 1;
    // The limit keeps the cursor inside the frame when the last line fills the width or runs
    // beyond it.
    const std::size_t column = std::min(lines_.back().size(), width - 1);
    setCursorPos(FPoint{int(column) + 2, int(lastRow) + 3});
    setVisibleCursor(hasFocus());
}
