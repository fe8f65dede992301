#include "tedit_window.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "commands.h"
#include "palette.h"
#include "texts.h"

using finalcut::FKey;
using finalcut::FPoint;
using finalcut::FRect;
using finalcut::FSize;

namespace {

// Columns of the bottom border: the indicator starts at indicatorColumn, the
// horizontal scroll bar at hbarColumn (both 1-based).
constexpr int indicatorColumn = 3;
constexpr int hbarColumn = 24;
// The smallest window that keyboard resizing leaves.
constexpr std::size_t minWidth = 24;
constexpr std::size_t minHeight = 6;

struct FrameChars {
    wchar_t horizontal, vertical, upperLeft, upperRight, lowerLeft, lowerRight;
};
constexpr FrameChars doubleFrame{L'\u2550', L'\u2551', L'\u2554', L'\u2557', L'\u255A', L'\u255D'};
constexpr FrameChars singleFrame{L'\u2500', L'\u2502', L'\u250C', L'\u2510', L'\u2514', L'\u2518'};

// A title that does not fit keeps its end (the file's own name) behind "..".
std::wstring fitTitle(const std::wstring& title, std::size_t room)
{
    if (title.size() <= room)
        return title;
    if (room <= 2)
        return std::wstring(room, L'.');
    return L".." + title.substr(title.size() - (room - 2));
}

}  // namespace

TEditWindow::TEditWindow(finalcut::FWidget* parent, const std::string& fileName) : finalcut::FDialog(parent)
{
    // The frame is drawn here: the title sits in the top border, so the client
    // area starts one row lower than FDialog's, and FDialog's English window
    // menu and buttons stay out of reach.
    setTitlebarButtonVisibility(false);
    setTopPadding(1);
    setResizeable();
    setMinimizable(false);
    setShadow(false);
    setTransparentShadow(false);
    setForegroundColor(palette::windowFrameActive.fg);
    setBackgroundColor(palette::windowFrameActive.bg);

    editor_ = new TFileEditor(this, fileName);
    vbar_ = new finalcut::FScrollbar(finalcut::Orientation::Vertical, this);
    hbar_ = new finalcut::FScrollbar(finalcut::Orientation::Horizontal, this);
    for (auto* bar : {vbar_, hbar_}) {
        bar->ignorePadding();
        bar->setMinimum(0);
        bar->unsetFocusable();
    }
    editor_->setScrollBars(hbar_, vbar_);
    editor_->addCallback("changed", this, &TEditWindow::cb_editorChanged);
    shownTitle_ = getTitle();
    setText(shownTitle_);

    fittedArea_ = zoomArea();
    setGeometry(fittedArea_.getPos(), fittedArea_.getSize(), false);
    layoutChildren();
    setWindowFocusWidget(editor_);
    editor_->setFocus();
}

TEditWindow::~TEditWindow() = default;

std::string TEditWindow::getTitle() const
{
    if (editor_ && EditorCore::clipboard == editor_)
        return texts::clipboardTitle;
    if (!editor_ || editor_->isUntitled())
        return texts::untitledTitle;
    return editor_->fileName();
}

void TEditWindow::setZoomArea(const FRect& area)
{
    zoomArea_ = area;
    hasZoomArea_ = true;
    if (zoomed_)
        setGeometry(area.getPos(), area.getSize());
}

FRect TEditWindow::zoomArea() const
{
    if (hasZoomArea_)
        return zoomArea_;
    const auto* parent = getParentWidget();
    if (!parent)
        return FRect{FPoint{1, 1}, FSize{80, 24}};
    return FRect{FPoint{parent->getLeftPadding() + 1, parent->getTopPadding() + 1},
                 FSize{std::max<std::size_t>(parent->getClientWidth(), minWidth),
                       std::max<std::size_t>(parent->getClientHeight(), minHeight)}};
}

// ---- Commands

bool TEditWindow::handleCommand(int command)
{
    switch (command) {
    case cmZoom:
        zoom();
        return true;
    case cmResize:
        startMoveResize();
        return true;
    default:
        break;
    }
    // An edit or a save that runs out of memory leaves the text as it was.
    try {
        return editor_->handleCommand(command);
    } catch (const std::bad_alloc&) {
        EditorCore::editorDialog(edOutOfMemory, nullptr);
        return true;
    }
}

bool TEditWindow::valid(int command)
{
    return editor_->valid(command);
}

void TEditWindow::onClose(finalcut::FCloseEvent* event)
{
    // The clipboard's window only hides; any other window closes when its
    // editor agrees (it asks about unsaved changes).
    if (EditorCore::clipboard == editor_) {
        event->ignore();
        hide();
        return;
    }
    if (valid(cmClose))
        event->accept();
    else
        event->ignore();
}

// ---- Zoom, move and resize

void TEditWindow::zoom()
{
    if (zoomed_) {
        zoomed_ = false;
        setGeometry(normalGeometry_.getPos(), normalGeometry_.getSize());
    } else {
        normalGeometry_ = getGeometry();
        zoomed_ = true;
        const FRect area = zoomArea();
        setGeometry(area.getPos(), area.getSize());
    }
    redraw();
}

bool TEditWindow::zoomWindow()
{
    zoom();
    return zoomed_;
}

void TEditWindow::startMoveResize()
{
    moveResizing_ = true;
    moveResizeStart_ = getGeometry();
    setMoveSizeWidget(this);
    drawFrame();
}

void TEditWindow::endMoveResize(bool keep)
{
    moveResizing_ = false;
    setMoveSizeWidget(nullptr);
    if (!keep)
        setGeometry(moveResizeStart_.getPos(), moveResizeStart_.getSize());
    redraw();
}

void TEditWindow::moveResizeKey(FKey key)
{
    const std::size_t width = getWidth();
    const std::size_t height = getHeight();
    switch (key) {
    case FKey::Up:
        move(FPoint{0, -1});
        break;
    case FKey::Down:
        move(FPoint{0, 1});
        break;
    case FKey::Left:
        move(FPoint{-1, 0});
        break;
    case FKey::Right:
        move(FPoint{1, 0});
        break;
    case FKey::Shift_up:
        if (height > minHeight)
            setSize(FSize{width, height - 1});
        break;
    case FKey::Shift_down:
        setSize(FSize{width, height + 1});
        break;
    case FKey::Shift_left:
        if (width > minWidth)
            setSize(FSize{width - 1, height});
        break;
    case FKey::Shift_right:
        setSize(FSize{width + 1, height});
        break;
    case FKey::Return:
    case FKey::Enter:
        endMoveResize(true);
        return;
    case FKey::Escape:
    case FKey::Escape_mintty:
        endMoveResize(false);
        return;
    default:
        return;
    }
    layoutChildren();
    redraw();
}

// ---- Layout and drawing

void TEditWindow::adjustSize()
{
    finalcut::FDialog::adjustSize();
    fitIntoZoomArea();
    layoutChildren();
}

// After the terminal changes size a zoomed window covers the new desktop and
// any other window is shrunk and moved as far as needed to lie inside it.
void TEditWindow::fitIntoZoomArea()
{
    const FRect area = zoomArea();
    FRect target = area;
    const bool filledArea = getGeometry() == fittedArea_;
    fittedArea_ = area;
    if (!zoomed_ && !filledArea) {
        const std::size_t width = std::min(getWidth(), area.getWidth());
        const std::size_t height = std::min(getHeight(), area.getHeight());
        const int x = std::max(area.getX1(), std::min(getX(), area.getX2() - int(width) + 1));
        const int y = std::max(area.getY1(), std::min(getY(), area.getY2() - int(height) + 1));
        target = FRect{FPoint{x, y}, FSize{width, height}};
    }
    if (target != getGeometry())
        setGeometry(target.getPos(), target.getSize(), false);
}

void TEditWindow::layoutChildren()
{
    if (!editor_)
        return;
    const std::size_t width = std::max<std::size_t>(getWidth(), 3);
    const std::size_t height = std::max<std::size_t>(getHeight(), 3);
    editor_->setGeometry(FPoint{1, 1}, FSize{width - 2, height - 2});
    vbar_->setGeometry(FPoint{static_cast<int>(width), 2}, FSize{1, height - 2});
    const int barWidth = static_cast<int>(width) - 1 - hbarColumn;
    if (barWidth >= 4) {
        hbar_->setGeometry(FPoint{hbarColumn, static_cast<int>(height)}, FSize{static_cast<std::size_t>(barWidth), 1});
        hbar_->show();
    } else {
        hbar_->hide();
    }
    vbar_->show();
    editor_->updateView();
}

void TEditWindow::draw()
{
    setColor(palette::editorText.fg, palette::editorText.bg);
    clearArea();
    drawFrame();
}

void TEditWindow::drawBorder()
{
    drawFrame();
}

void TEditWindow::drawFrame()
{
    if (!editor_ || getWidth() < 3 || getHeight() < 3)
        return;
    const bool active = isWindowActive();
    const FrameChars& frame = active ? doubleFrame : singleFrame;
    const palette::ColorPair colors = moveResizing_ ? palette::windowFrameDragging
                                      : active      ? palette::windowFrameActive
                                                    : palette::windowFramePassive;
    const int width = static_cast<int>(getWidth());
    const int height = static_cast<int>(getHeight());
    setColor(colors.fg, colors.bg);
    print() << FPoint{1, 1}
            << (frame.upperLeft + std::wstring(std::size_t(width - 2), frame.horizontal) + frame.upperRight);
    for (int y = 2; y < height; ++y) {
        print() << FPoint{1, y} << frame.vertical;
        if (!vbar_->isShown())
            print() << FPoint{width, y} << frame.vertical;
    }
    // The bottom border around the horizontal scroll bar, which paints itself.
    const std::wstring bottom =
        frame.lowerLeft + std::wstring(std::size_t(width - 2), frame.horizontal) + frame.lowerRight;
    if (hbar_->isShown()) {
        const int barEnd = hbarColumn + static_cast<int>(hbar_->getWidth());
        print() << FPoint{1, height} << bottom.substr(0, std::size_t(hbarColumn - 1));
        print() << FPoint{barEnd, height} << bottom.substr(std::size_t(barEnd - 1));
    } else {
        print() << FPoint{1, height} << bottom;
    }
    drawTitle();
    if (active)
        drawIcons();
    drawNumber();
    drawIndicator();
}

void TEditWindow::showNumber(bool shown)
{
    if (shown == numberShown_)
        return;
    numberShown_ = shown;
    if (isShown())
        redraw();
}

void TEditWindow::drawNumber()
{
    const std::wstring text = std::to_wstring(number_);
    const int x = static_cast<int>(getWidth()) - 5 - static_cast<int>(text.size());
    // Left of the zoom icon, clear of the close icon and the title's least room.
    if (!numberShown_ || number_ <= 0 || x < 8)
        return;
    const palette::ColorPair colors = isWindowActive() ? palette::windowFrameActive : palette::windowFramePassive;
    setColor(colors.fg, colors.bg);
    print() << FPoint{x, 1} << text;
}

void TEditWindow::drawTitle()
{
    const std::size_t width = getWidth();
    const std::size_t reserved = 16;  // the icons and the corners
    if (width <= reserved)
        return;
    const std::wstring title = fitTitle(finalcut::FString{getTitle()}.toWString(), width - reserved);
    const int x = static_cast<int>((width - title.size() - 2) / 2) + 1;
    setColor(palette::windowTitle.fg, palette::windowTitle.bg);
    print() << FPoint{x, 1} << (L" " + title + L" ");
}

void TEditWindow::drawIcons()
{
    const int width = static_cast<int>(getWidth());
    const auto& frame = moveResizing_ ? palette::windowFrameDragging : palette::windowFrameActive;
    const auto& icon = palette::windowFrameIcon;
    print() << FPoint{3, 1};
    setColor(frame.fg, frame.bg);
    print(L'[');
    setColor(icon.fg, icon.bg);
    print(L'\u25A0');  // ■ closes
    setColor(frame.fg, frame.bg);
    print(L']');
    print() << FPoint{width - 4, 1};
    print(L'[');
    setColor(icon.fg, icon.bg);
    print(zoomed_ ? L'\u2195' : L'\u2191');  // ↕ restores, ↑ zooms
    setColor(frame.fg, frame.bg);
    print(L']');
}

void TEditWindow::drawIndicator()
{
    const int width = static_cast<int>(getWidth());
    const int height = static_cast<int>(getHeight());
    const int room = std::min(width, hbar_->isShown() ? hbarColumn : width) - indicatorColumn - 1;
    std::wstring text = editor_->isModified() ? L"*" : L"";
    text +=
        L" " + std::to_wstring(editor_->cursorLine() + 1) + L":" + std::to_wstring(editor_->cursorColumn() + 1) + L" ";
    if (editor_->overwrite)
        text +=
            std::wstring{texts::overwriteIndicator, texts::overwriteIndicator + std::strlen(texts::overwriteIndicator)};
    if (room <= 0)
        return;
    if (text.size() > std::size_t(room))
        text.resize(std::size_t(room));
    const auto& colors = isWindowActive() ? palette::windowFrameActive : palette::windowFramePassive;
    setColor(colors.fg, colors.bg);
    print() << FPoint{indicatorColumn, height} << text;
}

void TEditWindow::cb_editorChanged()
{
    const std::string title = getTitle();
    if (title != shownTitle_) {
        shownTitle_ = title;
        setText(title);
    }
    if (isShown())
        drawFrame();
}

// ---- Events

void TEditWindow::onKeyPress(finalcut::FKeyEvent* event)
{
    const FKey key = event->key();
    if (moveResizing_) {
        moveResizeKey(key);
        event->accept();
        return;
    }
    // After a message box closes the framework can leave the focus on the
    // window itself: the key and the focus belong to the editor.
    if (getFocusWidget() == this) {
        editor_->setFocus();
        editor_->onKeyPress(event);
        if (event->isAccepted())
            return;
    }
    // Esc belongs to the editor's window and does nothing here; the framework
    // would close the window.
    if (key == FKey::Escape || key == FKey::Escape_mintty)
        event->accept();
}

bool TEditWindow::isCloseIcon(const FPoint& pos) const
{
    return pos.getY() == 1 && pos.getX() >= 3 && pos.getX() <= 5;
}

bool TEditWindow::isZoomIcon(const FPoint& pos) const
{
    const int width = static_cast<int>(getWidth());
    return pos.getY() == 1 && pos.getX() >= width - 4 && pos.getX() <= width - 2;
}

void TEditWindow::onMouseDown(finalcut::FMouseEvent* event)
{
    if (event->getButton() == finalcut::MouseButton::Left && isWindowActive()) {
        if (isCloseIcon(event->getPos())) {
            close();
            return;
        }
        if (isZoomIcon(event->getPos())) {
            zoom();
            return;
        }
    }
    finalcut::FDialog::onMouseDown(event);
    if (isShown())
        drawFrame();
}

void TEditWindow::onMouseUp(finalcut::FMouseEvent* event)
{
    finalcut::FDialog::onMouseUp(event);
    if (isShown())
        drawFrame();
}

void TEditWindow::onMouseMove(finalcut::FMouseEvent* event)
{
    finalcut::FDialog::onMouseMove(event);
    if (isShown())
        drawFrame();
}

void TEditWindow::onMouseDoubleClick(finalcut::FMouseEvent* event)
{
    if (event->getButton() == finalcut::MouseButton::Left && event->getY() == 1 && !isCloseIcon(event->getPos()) &&
        !isZoomIcon(event->getPos()))
        zoom();
}

void TEditWindow::onWindowActive(finalcut::FEvent* event)
{
    finalcut::FDialog::onWindowActive(event);
    if (!isShown()) {
        // The framework can pick a hidden window (the clipboard's) when the
        // current one closes; the keys go to the front shown window instead,
        // once the framework has finished switching.
        deactivateWindow();
        if (handoverTimer_ == 0)
            handoverTimer_ = addTimer(1);
        return;
    }
    // The framework can leave the focus in a window that has just closed (a
    // message box, another editor window, hidden but not yet deleted): the keys
    // belong here now. A focus in a shown dialog or menu stays where it is.
    auto* focus = getFocusWidget();
    auto* focusWindow = focus ? finalcut::FWindow::getWindowWidget(focus) : nullptr;
    if (!focus || (focusWindow && focusWindow != this && !focusWindow->isShown())) {
        editor_->setFocus();
        editor_->redraw();
    }
    if (isShown())
        drawFrame();
}

void TEditWindow::onWindowInactive(finalcut::FEvent* event)
{
    finalcut::FDialog::onWindowInactive(event);
    // A hidden window (the clipboard's) must not be the one the framework
    // activates when the current window goes.
    if (!isShown())
        setPreviousWindow(nullptr);
    else
        drawFrame();
}

void TEditWindow::onTimer(finalcut::FTimerEvent* event)
{
    delTimer(event->getTimerId());
    handoverTimer_ = 0;
    if (isShown() || getModalDialogCounter() > 0)
        return;
    const auto* list = getWindowList();
    if (!list)
        return;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        auto* window = dynamic_cast<TEditWindow*>(*it);
        if (window && window != this && window->isShown()) {
            raiseWindow(window);
            window->activateDialog();
            window->redraw();
            return;
        }
    }
}

void TEditWindow::hide()
{
    finalcut::FDialog::hide();
    // Hiding leaves the window marked active; it must not keep that mark, or it
    // would be handed the keys again while nobody can see it.
    if (isWindowActive())
        deactivateWindow();
}
