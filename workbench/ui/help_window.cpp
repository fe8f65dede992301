/*
 * Shows help topics in a modal window laid over the desktop, with a frame and title it draws
 * itself. The window owns the browser, which holds the topic, the top line and the selected link;
 * the viewer works on it by reference. Keys, mouse and scroll bar all change the browser first and
 * then call showState, which brings bar, frame and text back in step. The constructor builds and
 * places the children, execute runs the event loop until closeHelp ends it, and the destructor
 * gives the keyboard back to the widget that had it.
 */
#include "help_window.h"

#include <algorithm>
#include <string>

#include "help_context.h"
#include "texts.h"

using finalcut::FColor;
using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FSize;

namespace {

struct Colors {
    FColor fg;
    FColor bg;
};
// Black text on cyan, cross-references in yellow, the selected one on blue.
constexpr Colors frameColors{FColor::White, FColor::Cyan};
constexpr Colors titleColors{FColor::White, FColor::Cyan};
constexpr Colors textColors{FColor::Black, FColor::Cyan};
constexpr Colors exampleColors{FColor::Blue, FColor::Cyan};
constexpr Colors linkColors{FColor::Yellow, FColor::Cyan};
constexpr Colors selectedLinkColors{FColor::Yellow, FColor::Blue};

// Signed, because onWheel negates it to scroll up.
constexpr long wheelLines = 3;
// The frame keeps a usable window on small screens.
constexpr std::size_t minWidth = 24;
constexpr std::size_t minHeight = 6;

bool isEnter(FKey key)
{
    return key == FKey::Return || key == FKey::Enter;
}
bool isEscape(FKey key)
{
    return key == FKey::Escape || key == FKey::Escape_mintty;
}
// Terminals send the Backspace key under different codes, 0x7f being ASCII's DEL, so several are
// taken as the same request.
bool isBack(FKey key)
{
    return key == FKey::Backspace || key == FKey::Erase || key == static_cast<FKey>(0x7f) || key == FKey::Meta_f1 ||
           key == FKey::F49;
}

// Line counts are unsigned and may be wider than the int that the widgets take; larger values stop
// at the highest 32-bit int instead of turning negative.
int toInt(std::size_t value)
{
    return static_cast<int>(std::min<std::size_t>(value, 0x7fffffff));
}

// In the wide form size() counts characters rather than UTF-8 bytes, which drawFrame needs to
// centre and cut its texts.
std::wstring widen(const std::string& text)
{
    return finalcut::FString{text}.toWString();
}

// A text cut or padded with blanks to exactly width cells (a UTF-8 character is one cell).
std::string fitted(const std::string& text, std::size_t width)
{
    std::size_t cells = 0;
    std::size_t end = 0;
    // Each turn takes one lead byte with its continuation bytes, so a two-byte letter fills one
    // cell: such a letter fitted to 3 cells gets two blanks. cells never passes width, so the
    // subtraction below cannot wrap.
    while (end < text.size() && cells < width) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++cells;
    }
    return text.substr(0, end) + std::string(width - cells, ' ');
}

}  // namespace

// ---------------------------------------------------------------- THelpViewer

THelpViewer::THelpViewer(THelpWindow* window, help::HelpBrowser& browser)
    : finalcut::FWidget{window}, window_{window}, browser_{browser}
{
    unsetVisibleCursor();
}

void THelpViewer::setScrollBar(finalcut::FScrollbar* bar)
{
    bar_ = bar;
    // The bar is optional: the methods that use bar_ test it first. The callback ties the bar to
    // this viewer, so the bar must not outlive it.
    if (bar_)
        bar_->addCallback("change-value", this, &THelpViewer::cb_barChange);
}

void THelpViewer::updateScrollBar()
{
    if (!bar_)
        return;
    const std::size_t lines = browser_.topic().lines.size();
    bar_->setMinimum(0);
    // A topic shorter than the page counts as a full page: 5 lines on a page of 20 are given as 20
    // and 20. The bar's value is the number of the top line, which lets cb_barChange use it
    // directly.
    bar_->setPageSize(toInt(std::max(lines, browser_.pageHeight())), toInt(browser_.pageHeight()));
    bar_->setRange(0, toInt(browser_.maxTop()));
    bar_->setValue(toInt(browser_.top()));
}

void THelpViewer::showState()
{
    updateScrollBar();
    if (bar_)
        bar_->redraw();
    // The frame is redrawn too, because following a link or going back changes the title in its
    // top border.
    window_->drawFrame();
    redraw();
}

void THelpViewer::adjustSize()
{
    finalcut::FWidget::adjustSize();
    // Paging and the lowest top line depend on the page height, so it has to follow the rows
    // really visible.
    browser_.setPageHeight(getHeight());
}

void THelpViewer::draw()
{
    for (std::size_t row = 0; row < getHeight(); ++row)
        drawLine(row);
}

void THelpViewer::drawLine(std::size_t row)
{
    const std::size_t width = getWidth();
    const std::size_t index = browser_.top() + row;
    const auto& topic = browser_.topic();
    const bool exists = index < topic.lines.size();
    // A row past the end of the topic gets an empty line and is still printed, as blanks, which
    // wipes what a longer topic left there.
    const help::HelpLine line = exists ? topic.lines[index] : help::HelpLine{};
    const Colors& base = line.kind == help::LineKind::text ? textColors : exampleColors;
    setColor(base.fg, base.bg);
    print() << FPoint{1, toInt(row) + 1} << fitted(line.text, width);
    for (std::size_t i = 0; i < topic.links.size(); ++i) {
        const auto& link = topic.links[i];
        // The column test also guards the subtraction below, which would wrap for a link that
        // starts beyond the right edge.
        if (link.line != index || link.column >= width)
            continue;
        const Colors& colors = browser_.selected() == i ? selectedLinkColors : linkColors;
        setColor(colors.fg, colors.bg);
        // A link that runs over the edge is cut: at column 35 with a width of 10 in a 40-cell
        // viewer, 5 cells are painted.
        const std::size_t shown = std::min(link.width, width - link.column);
        print() << FPoint{toInt(link.column) + 1, toInt(row) + 1} << line.text.substr(link.column, shown);
    }
}

// Tells onKeyPress whether to repaint. Link and history keys pass on the browser's own answer, the
// scrolling keys answer true even when the view is already at its limit, and unknown keys answer
// false.
bool THelpViewer::handleBrowsingKey(FKey key)
{
    // Converted to a signed type so that Page Up can pass a negative distance.
    const long page = static_cast<long>(browser_.pageHeight());
    if (key == FKey::Tab)
        return browser_.selectNext();
    if (key == FKey::Back_tab)
        return browser_.selectPrevious();
    if (isEnter(key))
        return browser_.follow();
    if (isBack(key))
        return browser_.back();
    if (key == FKey::F1)
        return browser_.visit(help::hcIndex);
    switch (key) {
    case FKey::Up:
        browser_.scrollBy(-1);
        return true;
    case FKey::Down:
        browser_.scrollBy(1);
        return true;
    case FKey::Page_up:
        browser_.scrollBy(-page);
        return true;
    case FKey::Page_down:
        browser_.scrollBy(page);
        return true;
    case FKey::Home:
    case FKey::Find:  // Home and End as xterm's description names them
        browser_.scrollTo(0);
        return true;
    case FKey::End:
    case FKey::Select:
        browser_.scrollTo(browser_.maxTop());
        return true;
    default:
        return false;
    }
}

void THelpViewer::onKeyPress(finalcut::FKeyEvent* event)
{
    const FKey key = event->key();
    if (isEscape(key)) {
        event->accept();
        // Returns without a repaint, since the window is about to close.
        window_->closeHelp();
        return;
    }
    // Every other key stops here: the workbench's keys are inert while help is open.
    event->accept();
    if (handleBrowsingKey(key))
        showState();
}

void THelpViewer::onMouseDown(finalcut::FMouseEvent* event)
{
    if (event->getButton() != finalcut::MouseButton::Left)
        return;
    const FPoint pos = event->getPos();
    // Mouse positions count from 1, the browser's lines and columns from 0. A position below 1
    // would wrap to a huge number in the unsigned subtractions.
    if (pos.getX() < 1 || pos.getY() < 1)
        return;
    const std::size_t line = browser_.top() + std::size_t(pos.getY() - 1);
    // One click both selects and follows. When it hits no link, follow is not reached, so a link
    // selected earlier is not opened by accident.
    if (browser_.selectAt(line, std::size_t(pos.getX() - 1)) && browser_.follow())
        showState();
}

void THelpViewer::onWheel(finalcut::FWheelEvent* event)
{
    if (event->getWheel() == finalcut::MouseWheel::Up)
        scroll(-wheelLines);
    else if (event->getWheel() == finalcut::MouseWheel::Down)
        scroll(wheelLines);
}

void THelpViewer::onFocusIn(finalcut::FFocusEvent* event)
{
    // Keys that arrive in a burst come here, not to the editor that had the focus.
    finalcut::FApplication::setKeyboardWidget(this);
    finalcut::FWidget::onFocusIn(event);
}

void THelpViewer::scroll(long lines)
{
    browser_.scrollBy(lines);
    showState();
}

void THelpViewer::cb_barChange()
{
    if (!bar_)
        return;
    const long page = static_cast<long>(browser_.pageHeight());
    // For steps and pages only the direction is used and the browser does the moving; showState
    // then sets the bar to match. The wheel over the bar moves one line, over the text three.
    switch (bar_->getScrollType()) {
    case finalcut::FScrollbar::ScrollType::StepBackward:
    case finalcut::FScrollbar::ScrollType::WheelUp:
        scroll(-1);
        break;
    case finalcut::FScrollbar::ScrollType::StepForward:
    case finalcut::FScrollbar::ScrollType::WheelDown:
        scroll(1);
        break;
    case finalcut::FScrollbar::ScrollType::PageBackward:
        scroll(-page);
        break;
    case finalcut::FScrollbar::ScrollType::PageForward:
        scroll(page);
        break;
    default:
        // Other changes, such as dragging the slider, take the bar's value as the new top line. A
        // negative value is raised to 0, as it would become huge when made unsigned.
        browser_.scrollTo(std::size_t(std::max(bar_->getValue(), 0)));
        showState();
        break;
    }
}

// ---------------------------------------------------------------- THelpWindow

THelpWindow::THelpWindow(help::HelpFile file, unsigned context)
    : finalcut::FDialog{finalcut::FWidget::getMainWidget()},
      browser_{std::move(file), context, 1},
      previousKeyboardWidget_{finalcut::FApplication::getKeyboardWidget()}
{
    // The frame is drawn here, with the title in the top border.
    setTitlebarButtonVisibility(false);
    setTopPadding(1);
    setResizeable(false);
    setMinimizable(false);
    setShadow(false);
    setModal();
    setForegroundColor(frameColors.fg);
    setBackgroundColor(frameColors.bg);

    viewer_ = new THelpViewer{this, browser_};
    bar_ = new finalcut::FScrollbar{finalcut::Orientation::Vertical, this};
    // The bar stands in the right border column, outside the padded area where the other child is
    // placed.
    bar_->ignorePadding();
    // The focus must stay with the viewer, which handles the keys.
    bar_->unsetFocusable();
    viewer_->setScrollBar(bar_);
    // Follows the creation of both children, because layoutChildren does nothing without a viewer.
    placeOverDesktop();
    setWindowFocusWidget(viewer_);
}

THelpWindow::~THelpWindow()
{
    // The dialog's own destructor runs after browser_ is gone and can still
    // repaint the window (closing it from a menu does): the children that draw
    // from browser_ go first, the scroll bar with its callback to the viewer.
    delete bar_;
    delete viewer_;
    // The widget was noted when the window was constructed, before the viewer took the keyboard.
    finalcut::FApplication::setKeyboardWidget(previousKeyboardWidget_);
}

void THelpWindow::execute()
{
    // Focus comes first and the keyboard widget is set after it, so the viewer has the last word
    // on where keys go. The bar gets its range before the window appears.
    viewer_->setFocus();
    // Keys go to the keyboard widget, which the editor behind took for itself.
    finalcut::FApplication::setKeyboardWidget(viewer_);
    viewer_->updateScrollBar();
    // A modal window runs its event loop inside show(), which exec() calls.
    exec();
}

void THelpWindow::closeHelp()
{
    // Ends the loop that execute started. Every way out gives the same code, as help has no answer
    // to return.
    done(ResultCode::Reject);
}

void THelpWindow::onKeyPress(finalcut::FKeyEvent* event)
{
    // The window can hold the focus itself: its keys are the viewer's.
    viewer_->onKeyPress(event);
}

void THelpWindow::onShow(finalcut::FShowEvent* event)
{
    finalcut::FDialog::onShow(event);
    // The scroll bar paints itself only once the window is on the screen.
    viewer_->showState();
}

void THelpWindow::placeOverDesktop()
{
    const auto* parent = getParentWidget();
    const std::size_t areaWidth = parent ? parent->getClientWidth() : 80;
    const std::size_t areaHeight = parent ? parent->getClientHeight() : 23;
    // Two columns and one line of the desktop stay visible on each side.
    const std::size_t width = std::max(areaWidth >= minWidth + 4 ? areaWidth - 4 : areaWidth, minWidth);
    // An 80 by 23 area gives a window of 76 by 21 at column 3, row 2. When the margins would push
    // it under the minimum, the window takes the whole area, but never less than the minimum.
    const std::size_t height = std::max(areaHeight >= minHeight + 2 ? areaHeight - 2 : areaHeight, minHeight);
    // Computed in int because the window can be larger than the area: 20 columns against a minimum
    // of 24 give -1, which is then raised to 1.
    const int left = 1 + (int(areaWidth) - int(width)) / 2;
    const int top = 1 + (int(areaHeight) - int(height)) / 2;
    setGeometry(FPoint{std::max(left, 1), std::max(top, 1)}, FSize{width, height}, false);
    layoutChildren();
}

void THelpWindow::adjustSize()
{
    finalcut::FDialog::adjustSize();
    layoutChildren();
}

void THelpWindow::layoutChildren()
{
    // A resize can arrive while the constructor is still at work, before there are children to
    // place.
    if (!viewer_)
        return;
    // At least 3 each way, so that taking off the two borders leaves one cell or more.
    const std::size_t width = std::max<std::size_t>(getWidth(), 3);
    const std::size_t height = std::max<std::size_t>(getHeight(), 3);
    // In a 76 by 21 window the viewer gets 74 by 19 cells inside the frame, and the bar gets
    // column 76, rows 2 to 20. The two use different origins, since the bar ignores the padding.
    viewer_->setGeometry(FPoint{1, 1}, FSize{width - 2, height - 2});
    bar_->setGeometry(FPoint{int(width), 2}, FSize{1, height - 2});
    bar_->show();
    // The same number of rows as the viewer, so that paging matches what is seen.
    browser_.setPageHeight(height - 2);
}

void THelpWindow::draw()
{
    setColor(textColors.fg, textColors.bg);
    clearArea();
    drawFrame();
}

void THelpWindow::drawBorder()
{
    // Sends the framework's border drawing to the window's own frame, which would otherwise be
    // painted over.
    drawFrame();
}

void THelpWindow::drawFrame()
{
    // Below 3 cells there is no inside, and the unsigned lengths computed from the size could
    // wrap.
    if (getWidth() < 3 || getHeight() < 3)
        return;
    const int width = int(getWidth());
    const int height = int(getHeight());
    const auto inner = std::size_t(width - 2);
    setColor(frameColors.fg, frameColors.bg);
    print() << FPoint{1, 1} << (L'\u2554' + std::wstring(inner, L'\u2550') + L'\u2557');
    for (int y = 2; y < height; ++y) {
        print() << FPoint{1, y} << L'\u2551';
        // A visible scroll bar occupies this column; the border would overwrite it.
        if (!bar_ || !bar_->isShown())
            print() << FPoint{width, y} << L'\u2551';
    }
    std::wstring bottom = L'\u255A' + std::wstring(inner, L'\u2550') + L'\u255D';
    const std::wstring hint = widen(texts::helpKeyHint);
    // The hint is shown whole or not at all, leaving a corner and a piece of line at each end. In
    // 76 columns a hint of 20 characters starts at offset 28.
    if (hint.size() + 4 <= bottom.size())
        bottom.replace((bottom.size() - hint.size()) / 2, hint.size(), hint);
    print() << FPoint{1, height} << bottom;

    // Keeps the corners, some line and the two blanks around the title free: 76 columns leave room
    // for 70 characters.
    const std::size_t room = inner > 4 ? inner - 4 : 0;
    std::wstring title = widen(browser_.topic().title);
    if (title.size() > room)
        title.resize(room);
    setColor(titleColors.fg, titleColors.bg);
    // Printed last, over the top border. A title of 10 characters in 76 columns takes 12 cells
    // with its blanks, from column 33 to 44, with 32 cells on each side.
    print() << FPoint{int((std::size_t(width) - title.size() - 2) / 2) + 1, 1} << (L" " + title + L" ");
}
