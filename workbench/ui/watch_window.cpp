// The watch window: "expression = value" rows, the changed ones highlighted.
#include "watch_window.h"

#include "texts.h"

using finalcut::FPoint;

TWatchWindow::TWatchWindow(finalcut::FWidget* parent) : finalcut::FDialog{parent}
{
    setText(texts::watchTitle);
    setResizeable(true);
    setMinimizable(false);
    setShadow(false);
}

// Replaces all rows at once; a hidden window only stores them and is not redrawn here.
void TWatchWindow::setRows(const std::vector<WatchRow>& rows)
{
    rows_ = rows;
    if (isShown())
        redraw();
}

void TWatchWindow::onKeyPress(finalcut::FKeyEvent* event)
{
    if (event->key() == finalcut::FKey::Escape) {
        hide();
        event->accept();
        return;
    }
    finalcut::FDialog::onKeyPress(event);
}

void TWatchWindow::onClose(finalcut::FCloseEvent* event)
{
    hide();
    // Ignoring the event refuses the close, so the window object and its rows_ live on behind the
    // hide().
    event->ignore();
}

void TWatchWindow::draw()
{
    finalcut::FDialog::draw();
    // Inside the frame: below the title row and the frame's top line.
    if (getWidth() < 3 || getHeight() < 4)
        return;
    const std::size_t width = getWidth() - 2;
    const std::size_t rows = getHeight() - 3;
    for (std::size_t row = 0; row < rows; ++row) {
        std::string text = row < rows_.size() ? rows_[row].expression + " = " + rows_[row].value : std::string();
        // In a window 20 wide, 18 columns are free: a text of 25 keeps its first 15 characters
        // plus the dots.
        if (text.size() > width)
            text = text.substr(0, width - 3) + "...";
        text.resize(width, ' ');
        const bool changed = row < rows_.size() && rows_[row].changed;
        // Set for each row, or the yellow of a changed value would run on into the next.
        setColor(changed ? finalcut::FColor::Yellow : getForegroundColor(), getBackgroundColor());
        print() << FPoint{2, int(row) + 3} << finalcut::FString{text};
    }
}
