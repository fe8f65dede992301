/*
 * Builds a modal list of windows and passes the choice through the option word of a DialogRecord.
 * The size is worked out first, from the entries and the desktop, and the list and buttons are
 * then placed by that same size. The record counts lines from 0 and the list box from 1, so
 * setData and getData shift by one in opposite directions. Clicking a line takes the same way out
 * as the OK button.
 */
#include "window_list.h"

#include <algorithm>

#include "texts.h"

namespace {

constexpr int buttonWidth = 12;
// Two buttons, the column between them and the margins: at width 30 they take columns 3 to 15 and
// 16 to 28.
constexpr int narrowest = 2 * buttonWidth + 6;

// The dialog's width and the list's visible lines for the screen it opens on.
int dialogWidth(const std::vector<WindowListEntry>& entries)
{
    std::size_t longest = 0;
    for (const auto& entry : entries)
        longest = std::max(longest, windowListLine(entry).size());
    const auto* root = finalcut::FWidget::getMainWidget();
    const int screenWidth = root ? int(root->getDesktopWidth()) : 80;
    const int wanted = std::max(narrowest, int(longest) + 8);
    // A longest line of 40 gives width 48; one of 100 is cut to the screen's 80. The lower bound
    // is applied last, so it wins even over a narrower screen.
    return std::max(narrowest, std::min(wanted, screenWidth));
}

// On a desktop 25 high, 23 - 8 leaves 15 lines at most; 3 windows take 3 lines, and an empty list
// still gets 1.
int visibleLines(std::size_t count)
{
    // The desktop less the title row, the frame, the list's border and the buttons.
    constexpr int aroundList = 8;
    const auto* root = finalcut::FWidget::getMainWidget();
    const int deskHeight = root ? int(root->getDesktopHeight()) - 2 : 22;
    return std::max(1, std::min(int(count), deskHeight - aroundList));
}

}  // namespace

std::string windowListLine(const WindowListEntry& entry)
{
    // Number 7 becomes " 7" and 0 two blanks, so names line up; a number of three digits is kept
    // whole and moves its name right.
    std::string number = entry.number > 0 ? std::to_string(entry.number) : "";
    if (number.size() < 2)
        number.insert(0, 2 - number.size(), ' ');
    return number + "  " + entry.name;
}

TWindowListDialog::TWindowListDialog(const std::vector<WindowListEntry>& entries)
    : TDialog{TRect{0, 0, dialogWidth(entries), visibleLines(entries.size()) + 7}, texts::windowListTitle}
{
    // Computed again because the base class took its rectangle before any member existed; both
    // results must agree for the controls to fit.
    const int width = dialogWidth(entries);
    const int lines = visibleLines(entries.size());
    centre();
    list_ = new finalcut::FListBox{this};
    list_->setGeometry(fromClassicRect({2, 2, width - 2, lines + 4}, RectKind::control));
    for (const auto& entry : entries)
        list_->insert(finalcut::FString{windowListLine(entry)});
    if (!entries.empty())
        list_->setCurrentItem(1);
    list_->addCallback("clicked", this, &TWindowListDialog::cb_lineClicked);
    const int row = lines + 4;
    const int right = width - 2;
    new TButton{
        {right - 2 * buttonWidth - 1, row, right - buttonWidth - 1, row + 2}, texts::okTitle, cmOK, bfDefault, this};
    new TButton{{right - buttonWidth, row, right, row + 2}, texts::cancelTitle, cmCancel, bfNormal, this};
}

void TWindowListDialog::setData(const DialogRecord& record)
{
    // An index past the end leaves the current line as it was.
    if (record.options < list_->getCount())
        list_->setCurrentItem(std::size_t(record.options) + 1);
}

void TWindowListDialog::getData(DialogRecord& record) const
{
    const std::size_t item = list_->currentItem();
    // With no current item (0) the index is 0, the same as for the first line.
    record.options = static_cast<unsigned short>(item >= 1 ? item - 1 : 0);
}

void TWindowListDialog::cb_lineClicked()
{
    buttonPressed(cmOK);
}
