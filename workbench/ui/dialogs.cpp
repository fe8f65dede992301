// Classic-style dialogs on FINAL CUT: every control is placed from its classic
// rectangle through fromClassicRect, so the layout keeps the classic cells.
#include "dialogs.h"

#include <algorithm>
#include <cstdint>

#include "history.h"
#include "menus.h"
#include "texts.h"

using finalcut::FPoint;
using finalcut::FRect;
using finalcut::FSize;

FPoint windowPosAt(const FPoint& terminal)
{
    const auto* parent = finalcut::FWidget::getMainWidget();
    if (!parent)
        return terminal;
    return terminal - parent->getTermPos() - FPoint{parent->getLeftPadding(), parent->getTopPadding()} + FPoint{1, 1};
}

FRect fromClassicRect(const TRect& rect, RectKind kind)
{
    const int width = std::max(rect.bx - rect.ax, 1);
    const int height = std::max(rect.by - rect.ay, 1);
    if (kind == RectKind::dialog) {
        // rect is on the screen, counted from 0: the frame keeps its row and the
        // title bar takes the row above it.
        const FPoint terminal{rect.ax + 1, std::max(rect.ay, 1)};
        return FRect{windowPosAt(terminal), FSize(std::size_t(width), std::size_t(height + 1))};
    }
    return FRect{FPoint{rect.ax, rect.ay}, FSize(std::size_t(width), std::size_t(height))};
}

void activateFrontWindow()
{
    const auto* list = finalcut::FWindow::getWindowList();
    if (!list)
        return;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        auto* window = dynamic_cast<finalcut::FDialog*>(*it);
        if (!window || !window->isShown() || window->isWindowHidden())
            continue;
        if (!window->isWindowActive()) {
            window->activateDialog();
            window->redraw();
        }
        return;
    }
}

namespace {

constexpr int deskTop = 2;  // the terminal's row below the menu bar

bool isEnter(finalcut::FKey key)
{
    return key == finalcut::FKey::Return || key == finalcut::FKey::Enter;
}

// The cells a text takes on the screen, without its hot-letter marks.
std::size_t visibleLength(const std::string& text)
{
    return finalcut::getColumnWidth(finalcut::FString{hotLetterText(text)}) -
           (text.find('~') != std::string::npos ? 1 : 0);
}

}  // namespace

void keepOnDesktop(finalcut::FDialog& dialog)
{
    const int deskRows = int(dialog.getDesktopHeight()) - 2;
    const int frameRows = int(dialog.getHeight()) - 1;  // less the title row
    const int left = std::max(0, (int(dialog.getDesktopWidth()) - int(dialog.getWidth())) / 2) + 1;
    const int top = std::max(deskTop, 1 + std::max(0, (deskRows - frameRows) / 2));
    dialog.setPos(windowPosAt(FPoint{left, top}), false);
}

// --- TInputLine ---------------------------------------------------------

TInputLine::TInputLine(const TRect& bounds, std::size_t capacity, TDialog* owner) : finalcut::FLineEdit{owner}
{
    setGeometry(fromClassicRect(bounds, RectKind::control));
    setMaxLength(capacity > 0 ? capacity - 1 : 0);
    unsetShadow();
    owner->addTextField(this);
}

std::string TInputLine::text() const
{
    return getText().toString();
}

void TInputLine::setText(const std::string& text)
{
    finalcut::FLineEdit::setText(finalcut::FString{text});
    if (hasFocus())
        selectAll(true);
    if (isShown())
        redraw();
}

void TInputLine::resetColors()
{
    finalcut::FLineEdit::resetColors();
    if (!allSelected_)
        return;
    // The selection shows as the input's colours swapped.
    const auto& theme = getColorTheme();
    setForegroundColor(theme->inputfield_active_focus_bg);
    setBackgroundColor(theme->inputfield_active_focus_fg);
}

void TInputLine::selectAll(bool selected)
{
    const bool changed = allSelected_ != (selected && !getText().isEmpty());
    allSelected_ = selected && !getText().isEmpty();
    if (!changed)
        return;
    resetColors();
    if (isShown())
        redraw();
}

namespace {

// A key that types a character (not a control character, not a function key).
bool isTypedCharacter(finalcut::FKey key)
{
    const auto code = static_cast<std::uint32_t>(key);
    return code >= 0x20 && code != 0x7f && code < 0x110000;
}

bool deletesText(finalcut::FKey key)
{
    return key == finalcut::FKey::Backspace || key == finalcut::FKey::Erase || key == finalcut::FKey::Del_char;
}

}  // namespace

void TInputLine::onKeyPress(finalcut::FKeyEvent* event)
{
    const auto key = event->key();
    if (isEnter(key)) {
        event->ignore();  // the dialog presses its default button
        return;
    }
    if (key == finalcut::FKey::Down && history_) {
        event->accept();
        history_->open();
        return;
    }
    if (allSelected_ && (isTypedCharacter(key) || deletesText(key))) {
        finalcut::FLineEdit::setText(finalcut::FString{});
        selectAll(false);
        if (deletesText(key)) {
            event->accept();
            return;
        }
    } else {
        selectAll(false);
    }
    finalcut::FLineEdit::onKeyPress(event);
}

void TInputLine::onFocusIn(finalcut::FFocusEvent* event)
{
    allSelected_ = !getText().isEmpty();
    finalcut::FLineEdit::onFocusIn(event);
    resetColors();
}

void TInputLine::onFocusOut(finalcut::FFocusEvent* event)
{
    allSelected_ = false;
    finalcut::FLineEdit::onFocusOut(event);
    resetColors();
}

// --- TLabel -------------------------------------------------------------

// A classic label keeps its first column for a focus marker; the text starts after it.
TLabel::TLabel(const TRect& bounds, const std::string& text, finalcut::FWidget* link, TDialog* owner)
    : finalcut::FLabel{finalcut::FString{hotLetterText(text)}, owner}
{
    const TRect shifted{bounds.ax + 1, bounds.ay, bounds.bx + 1, bounds.by};
    setGeometry(fromClassicRect(shifted, RectKind::control));
    setAccelWidget(link);
}

// --- TCheckBoxes --------------------------------------------------------

TCheckBox::TCheckBox(const std::string& text, TDialog* owner)
    : finalcut::FCheckBox{finalcut::FString{hotLetterText(text)}, owner}
{
}

void TCheckBox::onKeyPress(finalcut::FKeyEvent* event)
{
    if (isEnter(event->key())) {
        event->ignore();
        return;
    }
    finalcut::FCheckBox::onKeyPress(event);
}

// A classic cluster draws " [ ] text": the box starts one column in. A text too
// long for the dialog moves the whole column left so that it shows in full.
TCheckBoxes::TCheckBoxes(const TRect& bounds, const std::vector<std::string>& texts, TDialog* owner)
{
    constexpr int boxCells = 4;  // "[ ] "
    std::size_t longest = 0;
    for (const auto& text : texts)
        longest = std::max(longest, visibleLength(text));
    const int inside = int(owner->getWidth()) - 2;
    const int lastStart = inside - int(longest) - boxCells + 1;
    const int column = std::max(1, std::min(bounds.ax + 1, lastStart));
    const int width = std::max(bounds.bx - bounds.ax - 1, int(longest) + boxCells);
    int row = bounds.ay;
    for (const auto& text : texts) {
        auto* box = new TCheckBox{text, owner};
        box->setGeometry(fromClassicRect(TRect{column, row, column + width, row + 1}, RectKind::control));
        boxes_.push_back(box);
        ++row;
    }
}

unsigned short TCheckBoxes::value() const
{
    unsigned short bits = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        if (boxes_[i]->isChecked())
            bits |= static_cast<unsigned short>(1u << i);
    return bits;
}

void TCheckBoxes::setValue(unsigned short bits)
{
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_[i]->setChecked((bits >> i) & 1u);
}

// --- TButton ------------------------------------------------------------

// The classic rectangle includes the button's shadow; FINAL CUT draws it outside.
TButton::TButton(const TRect& bounds, const std::string& title, unsigned command, unsigned flags, TDialog* owner)
    : finalcut::FButton{finalcut::FString{hotLetterText(title)}, owner}, command_{command}, owner_{owner}
{
    setGeometry(fromClassicRect(TRect{bounds.ax, bounds.ay, bounds.bx - 1, bounds.by - 1}, RectKind::control));
    addCallback("clicked", this, &TButton::press);
    if (flags & bfDefault)
        owner->setDefaultButton(this);
}

void TButton::press()
{
    owner_->buttonPressed(command_);
}

// --- TDialog ------------------------------------------------------------

TDialog::TDialog(const TRect& bounds, const std::string& title)
    : finalcut::FDialog{finalcut::FString{title}, finalcut::FWidget::getMainWidget()}
{
    setGeometry(fromClassicRect(bounds, RectKind::dialog));
    setModal();
    unsetTitlebarButtonVisibility();
}

void TDialog::centre()
{
    keepOnDesktop(*this);
}

void TDialog::setData(const DialogRecord& record)
{
    for (std::size_t i = 0; i < textFields_.size(); ++i)
        textFields_[i]->setText(i < record.texts.size() ? record.texts[i] : std::string{});
    if (optionField_)
        optionField_->setValue(record.options);
}

void TDialog::getData(DialogRecord& record) const
{
    record.texts.clear();
    for (const auto* field : textFields_)
        record.texts.push_back(field->text());
    if (optionField_)
        record.options = optionField_->value();
}

void TDialog::fitDesktop()
{
    if (fitting_)
        return;
    fitting_ = true;
    if (layout_.empty())
        rememberLayout();
    restoreLayout();
    const int deskRows = int(getDesktopHeight()) - 2;
    int over = int(getHeight()) - deskRows;
    if (over > 0)
        over = dropEmptyRows(shrinkLists(over));
    fitted_.clear();
    for (const auto& placement : layout_)
        fitted_.push_back({placement.widget, placement.widget->getGeometry()});
    fittedInside_ = int(getHeight()) - 3;
    scroll_ = 0;
    if (over > 0)
        setHeight(getHeight() - std::size_t(std::min(over, fittedInside_ - 1)), false);
    scrollTo(getFocusWidget());
    keepOnDesktop(*this);
    fitting_ = false;
}

void TDialog::scrollTo(const finalcut::FWidget* focus)
{
    const int inside = int(getHeight()) - 3;
    if (fittedInside_ <= inside)
        return;
    for (const auto& placement : fitted_) {
        if (placement.widget != focus)
            continue;
        // The control's rows and one more on each side: its label, the frame at either end.
        const int first = placement.rect.getY() - 1;
        const int last = placement.rect.getY() + int(placement.rect.getHeight() + focus->getShadow().getHeight());
        scroll_ = std::max(scroll_, last - inside);
        scroll_ = std::min(scroll_, first - 1);
        scroll_ = std::clamp(scroll_, 0, fittedInside_ - inside);
    }
    // Controls scrolled out of the frame wait below it, outside the window, so
    // that they still take the focus in their turn.
    const int parked = int(getHeight()) + 1;
    for (const auto& placement : fitted_) {
        auto* widget = placement.widget;
        const int row = placement.rect.getY() - scroll_;
        const int last = row + int(placement.rect.getHeight() + widget->getShadow().getHeight()) - 1;
        widget->setY(row >= 1 && last <= inside ? row : parked, false);
    }
}

void TDialog::rememberLayout()
{
    builtHeight_ = getHeight();
    for (auto* child : getChildren()) {
        auto* widget = dynamic_cast<finalcut::FWidget*>(child);
        if (widget && !widget->isWindowWidget() && !dynamic_cast<finalcut::FMenuItem*>(widget))
            layout_.push_back({widget, widget->getGeometry()});
    }
}

void TDialog::restoreLayout()
{
    for (const auto& placement : layout_)
        placement.widget->setGeometry(placement.rect, false);
    setHeight(builtHeight_, false);
}

namespace {

// The last row a control takes in its dialog, its shadow included.
int lastRow(const finalcut::FWidget& widget)
{
    return widget.getY() + int(widget.getHeight() + widget.getShadow().getHeight()) - 1;
}

}  // namespace

// Lists give up lines down to one inside their border; returns the rows still over.
int TDialog::shrinkLists(int over)
{
    constexpr int fewestListLines = 1 + 2;  // one line inside the list's border
    for (const auto& placement : layout_) {
        auto* list = dynamic_cast<finalcut::FListBox*>(placement.widget);
        if (!list || over <= 0)
            continue;
        const int below = list->getY() + int(list->getHeight());
        // Controls beside the list keep their rows: the list ends no higher than they do.
        int besideEnd = list->getY() + fewestListLines - 1;
        for (const auto& other : layout_) {
            const auto* widget = other.widget;
            if (widget != list && widget->getY() >= list->getY() && widget->getY() < below)
                besideEnd = std::max(besideEnd, lastRow(*widget));
        }
        const int take = std::min(over, below - 1 - besideEnd);
        if (take <= 0)
            continue;
        list->setHeight(list->getHeight() - std::size_t(take), false);
        moveControlsBelow(below, take);
        over -= take;
    }
    return over;
}

// Rows inside the frame that no control (nor a button's shadow) takes go, the
// lowest first; returns the rows still over.
int TDialog::dropEmptyRows(int over)
{
    const int inside = int(getHeight()) - 3;  // the title row and the frame's two
    for (int row = inside; row >= 1 && over > 0; --row) {
        const bool taken = std::any_of(layout_.begin(), layout_.end(), [row](const Placement& placement) {
            return placement.widget->getY() <= row && row <= lastRow(*placement.widget);
        });
        if (taken)
            continue;
        moveControlsBelow(row + 1, 1);
        --over;
    }
    return over;
}

// Moves the controls from row on up by rows, and the frame's bottom with them.
void TDialog::moveControlsBelow(int row, int rows)
{
    for (const auto& placement : layout_)
        if (placement.widget->getY() >= row)
            placement.widget->setY(placement.widget->getY() - rows, false);
    setHeight(getHeight() - std::size_t(rows), false);
}

unsigned TDialog::execute()
{
    result_ = cmCancel;
    ended_ = false;
    focusFirst();
    fitDesktop();
    exec();
    return result_;
}

void TDialog::buttonPressed(unsigned command)
{
    if (valid(command))
        endModal(command);
}

TCheckBoxes* TDialog::insertCheckBoxes(const TRect& bounds, const std::vector<std::string>& texts)
{
    optionField_ = std::make_unique<TCheckBoxes>(bounds, texts, this);
    return optionField_.get();
}

bool TDialog::valid(unsigned)
{
    return true;
}

// A dialog ends once, even when one key reaches both a control and the dialog.
void TDialog::endModal(unsigned command)
{
    if (ended_)
        return;
    ended_ = true;
    result_ = command;
    if (command != cmCancel)
        recordHistories();
    done(finalcut::FDialog::ResultCode::Accept);
}

// The dialog's own window menu is a child window too: it never takes the focus here.
void TDialog::focusFirst()
{
    for (auto* child : getChildren()) {
        if (!child->isWidget())
            continue;
        auto* widget = static_cast<finalcut::FWidget*>(child);
        if (!widget->isWindowWidget() && widget->acceptFocus() && widget->isEnabled()) {
            widget->setFocus();
            if (auto* input = dynamic_cast<TInputLine*>(widget))
                input->selectAll(true);
            return;
        }
    }
}

void TDialog::recordHistories() const
{
    for (const auto* history : histories_)
        history->record();
}

void TDialog::adjustSize()
{
    finalcut::FDialog::adjustSize();
    if (!layout_.empty())
        fitDesktop();
}

// Showing the dialog lays its controls out again, pulling those waiting below
// the frame inside it: they go back to their places.
void TDialog::onShow(finalcut::FShowEvent* event)
{
    finalcut::FDialog::onShow(event);
    scrollTo(getFocusWidget());
    redraw();
}

void TDialog::onChildFocusIn(finalcut::FFocusEvent* event)
{
    finalcut::FDialog::onChildFocusIn(event);
    const int before = scroll_;
    scrollTo(getFocusWidget());
    if (scroll_ != before)
        redraw();
}

void TDialog::onKeyPress(finalcut::FKeyEvent* event)
{
    const auto key = event->key();
    if (isEnter(key) && defaultButton_) {
        event->accept();
        defaultButton_->press();
        return;
    }
    if (key == finalcut::FKey::Escape || key == finalcut::FKey::Escape_mintty) {
        event->accept();
        endModal(cmCancel);
        return;
    }
    finalcut::FDialog::onKeyPress(event);
}

// --- execDialog ---------------------------------------------------------

unsigned execDialog(std::unique_ptr<TDialog> dialog, DialogRecord* record)
{
    if (!dialog) {
        reportOutOfMemory();
        return cmCancel;
    }
    if (record)
        dialog->setData(*record);
    const unsigned result = dialog->execute();
    if (record && result != cmCancel)
        dialog->getData(*record);
    dialog.reset();
    activateFrontWindow();
    return result;
}

unsigned execDialog(std::unique_ptr<TDialog> dialog)
{
    return execDialog(std::move(dialog), nullptr);
}

unsigned execDialog(std::unique_ptr<TDialog> dialog, std::string& fileName)
{
    DialogRecord record{{fileName}, 0};
    const unsigned result = execDialog(std::move(dialog), &record);
    if (result != cmCancel && !record.texts.empty())
        fileName = record.texts[0];
    return result;
}

unsigned execDialog(std::unique_ptr<TDialog> dialog, TFindDialogRec& record)
{
    DialogRecord data{{record.find}, record.options};
    const unsigned result = execDialog(std::move(dialog), &data);
    if (result != cmCancel && !data.texts.empty()) {
        record.find = data.texts[0];
        record.options = data.options;
    }
    return result;
}

unsigned execDialog(std::unique_ptr<TDialog> dialog, TReplaceDialogRec& record)
{
    DialogRecord data{{record.find, record.replace}, record.options};
    const unsigned result = execDialog(std::move(dialog), &data);
    if (result != cmCancel && data.texts.size() >= 2) {
        record.find = data.texts[0];
        record.replace = data.texts[1];
        record.options = data.options;
    }
    return result;
}

// --- The find and replace dialogs ---------------------------------------

namespace {

const std::vector<std::string> findOptions{texts::caseSensitiveOption, texts::wholeWordsOption};
const std::vector<std::string> replaceOptions{texts::caseSensitiveOption, texts::wholeWordsOption,
                                              texts::promptOnReplaceOption, texts::replaceAllOption};

// An input line with its label and its history drop-down, in that insertion order.
void insertInput(TDialog* dialog, const TRect& input, const TRect& label, const TRect& history, const char* text,
                 std::size_t capacity, int historyId)
{
    auto* line = new TInputLine{input, capacity, dialog};
    new TLabel{label, text, line, dialog};
    line->setHistory(new THistory{history, line, historyId, dialog});
}

}  // namespace

std::unique_ptr<TDialog> createFindDialog()
{
    auto dialog = std::make_unique<TDialog>(TRect{0, 0, 38, 12}, texts::findTitle);
    dialog->centre();
    insertInput(dialog.get(), {3, 3, 32, 4}, {2, 2, 15, 3}, {32, 3, 35, 4}, texts::findLabel, maxFindStrLen,
                hlFindText);
    dialog->insertCheckBoxes({3, 5, 35, 7}, findOptions);
    new TButton{{14, 9, 24, 11}, texts::okTitle, cmOK, bfDefault, dialog.get()};
    new TButton{{26, 9, 36, 11}, texts::cancelTitle, cmCancel, bfNormal, dialog.get()};
    return dialog;
}

std::unique_ptr<TDialog> createReplaceDialog()
{
    auto dialog = std::make_unique<TDialog>(TRect{0, 0, 40, 16}, texts::replaceTitle);
    dialog->centre();
    insertInput(dialog.get(), {3, 3, 34, 4}, {2, 2, 15, 3}, {34, 3, 37, 4}, texts::findLabel, maxFindStrLen,
                hlFindText);
    insertInput(dialog.get(), {3, 6, 34, 7}, {2, 5, 12, 6}, {34, 6, 37, 7}, texts::replaceLabel, maxReplaceStrLen,
                hlReplaceText);
    dialog->insertCheckBoxes({3, 8, 37, 12}, replaceOptions);
    new TButton{{17, 13, 27, 15}, texts::okTitle, cmOK, bfDefault, dialog.get()};
    new TButton{{28, 13, 38, 15}, texts::cancelTitle, cmCancel, bfNormal, dialog.get()};
    return dialog;
}

// --- The debugger's expression dialog -------------------------------------

std::unique_ptr<TDialog> createExpressionDialog(const char* title)
{
    auto dialog = std::make_unique<TDialog>(TRect{0, 0, 44, 9}, title);
    dialog->centre();
    insertInput(dialog.get(), {3, 3, 38, 4}, {2, 2, 14, 3}, {38, 3, 41, 4}, texts::expressionLabel, maxFindStrLen,
                hlExpression);
    new TButton{{20, 6, 30, 8}, texts::okTitle, cmOK, bfDefault, dialog.get()};
    new TButton{{31, 6, 41, 8}, texts::cancelTitle, cmCancel, bfNormal, dialog.get()};
    return dialog;
}
