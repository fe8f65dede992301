// History lists and their drop-down. FINAL CUT's combo box cannot take the
// keyboard inside a modal dialog, so the drop-down is a small modal list of its own.
#include "history.h"

#include <algorithm>

#include "dialogs.h"

using finalcut::FPoint;
using finalcut::FSize;

void HistoryLists::add(int id, const std::string& text)
{
    if (text.empty())
        return;
    auto& list = lists_[id];
    list.erase(std::remove(list.begin(), list.end(), text), list.end());
    list.insert(list.begin(), text);
    if (list.size() > maxEntries)
        list.resize(maxEntries);
}

const std::vector<std::string>& HistoryLists::entries(int id) const
{
    static const std::vector<std::string> none;
    const auto found = lists_.find(id);
    return found == lists_.end() ? none : found->second;
}

HistoryLists& historyLists()
{
    static HistoryLists lists;
    return lists;
}

namespace {

constexpr std::size_t visibleEntries = 7;

// The list that drops down over an input line: a framed list box in a window
// of its own; Enter or a double click picks, Esc leaves it.
class HistoryPopup : public finalcut::FDialog {
public:
    HistoryPopup(const std::vector<std::string>& entries, const FPoint& place, std::size_t width)
        : finalcut::FDialog{finalcut::FWidget::getMainWidget()}
    {
        const std::size_t rows = std::min(entries.size(), visibleEntries);
        unsetBorder();
        setGeometry(place, FSize{width, rows + 2});
        setModal();
        unsetTitlebarButtonVisibility();
        list_.ignorePadding();
        list_.setGeometry(FPoint{1, 1}, FSize{width, rows + 2});
        for (const auto& entry : entries)
            list_.insert(finalcut::FString{entry});
        list_.addCallback("clicked", this, &HistoryPopup::pick);
    }

    // The entry picked, or -1 when the list was left with Esc.
    int run()
    {
        list_.setFocus();
        exec();
        return picked_;
    }

    void onKeyPress(finalcut::FKeyEvent* event) override
    {
        const auto key = event->key();
        if (key == finalcut::FKey::Escape || key == finalcut::FKey::Escape_mintty) {
            event->accept();
            finish(-1);
            return;
        }
        if (key == finalcut::FKey::Return || key == finalcut::FKey::Enter) {
            event->accept();
            pick();
            return;
        }
        finalcut::FDialog::onKeyPress(event);
    }

private:
    void pick() { finish(int(list_.currentItem()) - 1); }

    // Ends the popup once: the list box and the window may both see the same Enter.
    void finish(int picked)
    {
        if (closed_)
            return;
        closed_ = true;
        picked_ = picked;
        done(picked < 0 ? ResultCode::Reject : ResultCode::Accept);
    }

    finalcut::FListBox list_{this};
    int picked_{-1};
    bool closed_{false};
};

}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, int historyId, TDialog* owner)
    : finalcut::FWidget{owner}, link_{link}, historyId_{historyId}
{
    setGeometry(fromClassicRect(bounds, RectKind::control));
    unsetFocusable();
    owner->addHistory(this);
}

void THistory::open()
{
    const auto& entries = historyLists().entries(historyId_);
    if (entries.empty())
        return;
    // The list drops down under the input line, as wide as it and its button.
    const FPoint place = windowPosAt(FPoint{link_->getTermX(), link_->getTermY() + 1});
    const std::size_t width = link_->getWidth() + getWidth();
    const int picked = HistoryPopup{entries, place, width}.run();
    if (picked >= 0 && std::size_t(picked) < entries.size())
        link_->setText(entries[std::size_t(picked)]);
    activateFrontWindow();
    link_->setFocus();
}

void THistory::record() const
{
    historyLists().add(historyId_, link_->text());
}

void THistory::onMouseDown(finalcut::FMouseEvent* event)
{
    if (event->getButton() != finalcut::MouseButton::Left)
        return;
    link_->setFocus();
    open();
}

void THistory::draw()
{
    setColor(getColorTheme()->button_active_fg, getColorTheme()->button_active_bg);
    print() << FPoint{1, 1} << L"\u2590\u2193\u258c";
}
