// The application shell: the desktop, the command dispatch, the window and
// file operations. Commands arrive from the menus, the status line and the
// keys through postCommand; the ones of the dispatch table are the shell's.
#include "teditor_app.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

#include "debug_controller.h"
#include "editor/file_io.h"

#include "edit_dialog.h"
#include "file_dialogs.h"
#include "menus.h"
#include "message_link.h"
#include "message_box.h"
#include "palette.h"
#include "rescue.h"
#include "tedit_window.h"
#include "texts.h"
#include "window_list.h"

TEditWindow* clipWindow = nullptr;
bool helpInUse = false;

namespace {

TEditorApp* runningApp = nullptr;

}  // namespace

const std::vector<int>& editorCommands()
{
    static const std::vector<int> commands{cmSave, cmSaveAs, cmCut,     cmCopy,        cmPaste,     cmClear,
                                           cmUndo, cmFind,   cmReplace, cmSearchAgain, cmExamBlock, cmCleanPaste};
    return commands;
}

std::vector<finalcut::FRect> tileRects(std::size_t count, const finalcut::FRect& area)
{
    std::vector<finalcut::FRect> rects;
    if (count == 0)
        return rects;
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int width = static_cast<int>(area.getWidth());
    const int height = static_cast<int>(area.getHeight());
    for (std::size_t column = 0; column < columns; ++column) {
        // The last columns take one window more when the count does not divide evenly.
        const std::size_t rows = count / columns + (column >= columns - count % columns ? 1 : 0);
        const int left = area.getX1() + width * int(column) / int(columns);
        const int right = area.getX1() + width * int(column + 1) / int(columns);
        for (std::size_t row = 0; row < rows; ++row) {
            const int top = area.getY1() + height * int(row) / int(rows);
            const int bottom = area.getY1() + height * int(row + 1) / int(rows);
            rects.emplace_back(finalcut::FPoint{left, top}, finalcut::FSize{std::size_t(std::max(1, right - left)),
                                                                            std::size_t(std::max(1, bottom - top))});
        }
    }
    return rects;
}

std::vector<finalcut::FRect> cascadeRects(std::size_t count, const finalcut::FRect& area)
{
    std::vector<finalcut::FRect> rects;
    // Back to front, each window one column and one line further in; the front
    // window keeps a usable size.
    constexpr int minWidth = 20;
    constexpr int minHeight = 4;
    const int maxShift = std::max(0, std::min(int(area.getWidth()) - minWidth, int(area.getHeight()) - minHeight));
    for (std::size_t i = 0; i < count; ++i) {
        const int shift = std::min(int(i), maxShift);
        rects.emplace_back(
            finalcut::FPoint{area.getX1() + shift, area.getY1() + shift},
            finalcut::FSize{area.getWidth() - std::size_t(shift), area.getHeight() - std::size_t(shift)});
    }
    return rects;
}

// ---------------------------------------------------------------- TDeskTop

TDeskTop::TDeskTop(finalcut::FWidget* parent) : finalcut::FWidget{parent} {}

finalcut::FRect TDeskTop::extent() const
{
    // The menu bar and the status line already lie outside this widget.
    return finalcut::FRect{finalcut::FPoint{1, 1}, getSize()};
}

void TDeskTop::adjustSize()
{
    auto* root = getRootWidget();
    if (!root)
        return;
    // With no line left between the menu bar and the status line the
    // framework's adjustment of this widget never ends: the desktop keeps its
    // size, clipped by the terminal, until the terminal grows again.
    const int lines = int(root->getHeight()) - root->getTopPadding() - root->getBottomPadding();
    if (lines < 1 || root->getWidth() < 1)
        return;
    setGeometry(finalcut::FPoint{1, 1}, finalcut::FSize{root->getClientWidth(), root->getClientHeight()}, false);
    finalcut::FWidget::adjustSize();
}

void TDeskTop::draw()
{
    setColor(finalcut::FColor::LightGray, finalcut::FColor::Blue);
    const finalcut::FString line{getWidth(), L'\u2591'};
    for (int y = 1; y <= int(getHeight()); ++y)
        print() << finalcut::FPoint{1, y} << line;
}

void TDeskTop::onKeyPress(finalcut::FKeyEvent* event)
{
    auto* app = TEditorApp::instance();
    if (app && app->takePrefixedKey(event))
        return;
    // Keys that no window took; inside a modal dialog the workbench's keys are inert.
    if (getModalDialogCounter() > 0)
        return;
    if (auto* open = dynamic_cast<TMenu*>(getOpenMenu())) {
        open->onKeyPress(event);
        return;
    }
    const int command = commandForKey(event->key());
    if (command < 0)
        return;
    event->accept();
    if (app)
        app->postCommand(command);
}

// ---------------------------------------------------------------- TEditorApp

TEditorApp::TEditorApp(const int& argc, char* argv[]) : TApplication{argc, argv}
{
    runningApp = this;
    std::error_code error;
    startFolder = std::filesystem::current_path(error).string();
    finalcut::FWidget::setColorTheme<TClassicTheme>();
    // A lone Esc reaches the application after the key timeout, when no key followed it at once.
    finalcut::FKeyboard::getInstance().setEscPressedCommand(finalcut::FKeyboardCommand{[this] { escapePressed(); }});
    desk = new TDeskTop(this);
    setMainWidget(desk);
    bar = initMenuBar(*desk, *this);
    status = initStatusLine(*desk, *this);
    disableCommands(editorCommands());
    desk->show();
    EditorCore::editorDialog = doEditDialog;
    clipWindow = openEditor("", false);
    if (clipWindow) {
        EditorCore::clipboard = clipWindow->editor();
        clipWindow->editor()->canUndo = false;
    }
}

TEditorApp::~TEditorApp()
{
    debugger.reset();
    EditorCore::clipboard = nullptr;
    clipWindow = nullptr;
    runningApp = nullptr;
}

TEditorApp* TEditorApp::instance()
{
    return runningApp;
}

void TEditorApp::onResize(finalcut::FResizeEvent* event)
{
    TApplication::onResize(event);
    // The desktop grows with the terminal; its new part needs its pattern.
    desk->redraw();
    for (auto* window : windows())
        window->redraw();
}

TMenuBar* TEditorApp::initMenuBar(TDeskTop& desk, TCommandTarget& target)
{
    return new TMenuBar(target, &desk);
}

TStatusLine* TEditorApp::initStatusLine(TDeskTop& desk, TCommandTarget& target)
{
    return new TStatusLine(target, &desk);
}

std::vector<TEditWindow*> TEditorApp::windows() const
{
    std::vector<TEditWindow*> result;
    const auto* list = finalcut::FVTerm::getWindowList();
    if (!list)
        return result;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        auto* window = dynamic_cast<TEditWindow*>(*it);
        if (window && window->isShown() && window->getParentWidget() == desk)
            result.push_back(window);
    }
    return result;
}

TEditWindow* TEditorApp::editWindowOf(finalcut::FWidget* widget) const
{
    auto* window = widget ? dynamic_cast<TEditWindow*>(finalcut::FWindow::getWindowWidget(widget)) : nullptr;
    return window && window->isShown() && window->getParentWidget() == desk ? window : nullptr;
}

TEditWindow* TEditorApp::currentWindow() const
{
    // The window the keys go to; while a menu or a dialog has them, the active
    // editor window, else the front one.
    if (auto* focused = editWindowOf(getFocusWidget()))
        return focused;
    const auto list = windows();
    if (std::find(list.begin(), list.end(), workWindow) != list.end())
        return workWindow;
    if (auto* active = editWindowOf(getActiveWindow()))
        return active;
    return list.empty() ? nullptr : list.front();
}

// ---------------------------------------------------------------- commands

const std::vector<TEditorApp::DispatchEntry>& TEditorApp::dispatchTable()
{
    static const std::vector<DispatchEntry> table{
        {cmQuit, &TEditorApp::quitWorkbench},
        {cmMenu, &TEditorApp::activateMenu},
        {cmNext, &TEditorApp::nextWindow},
        {cmPrev, &TEditorApp::previousWindow},
        {cmClose, &TEditorApp::closeCurrent},
        {cmUserScreen, &TEditorApp::userScreen},
        {cmTile, &TEditorApp::tile},
        {cmCascade, &TEditorApp::cascade},
        {cmOpen, &TEditorApp::fileOpen},
        {cmNew, &TEditorApp::fileNew},
        {cmChangeDrct, &TEditorApp::changeDir},
        {cmDosShell, &TEditorApp::dosShell},
        {cmShowClip, &TEditorApp::showClip},
        {cmWindowList, &TEditorApp::windowList},
        {cmExamSigns, &TEditorApp::toggleExamSigns},
        {cmTest1, &TEditorApp::Test1},
        {cmTest2, &TEditorApp::Test2},
        {cmTest3, &TEditorApp::Test3},
        {cmDebugStepInto, &TEditorApp::debugStepInto},
        {cmDebugStepOver, &TEditorApp::debugStepOver},
        {cmDebugToCursor, &TEditorApp::debugToCursor},
        {cmDebugStepOut, &TEditorApp::debugStepOut},
        {cmDebugStop, &TEditorApp::debugStop},
        {cmDebugBreakpoint, &TEditorApp::debugBreakpoint},
        {cmDebugWatch, &TEditorApp::debugWatch},
        {cmDebugEvaluate, &TEditorApp::debugEvaluate},
        {cmTraceTable, &TEditorApp::traceTable},
        {cmInfo1, &TEditorApp::Info1},
        {cmInfo2, &TEditorApp::Info2},
        {cmInfo3, &TEditorApp::Info3},
        {cmHelpContents, &TEditorApp::helpContents},
    };
    return table;
}

TEditorApp::Operation TEditorApp::findOperation(int command)
{
    const auto& table = dispatchTable();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [command](const DispatchEntry& entry) { return entry.command == command; });
    return found == table.end() ? nullptr : found->operation;
}

void TEditorApp::clearEvent(TEvent& event)
{
    event.what = evNothing;
    event.command = 0;
}

void TEditorApp::handleEvent(TEvent& event)
{
    if (event.what != evCommand)
        return;
    if (const Operation operation = findOperation(event.command)) {
        (this->*operation)();
        clearEvent(event);
        return;
    }
    // Editing, file, zoom and resize commands belong to the current window.
    TEditWindow* current = currentWindow();
    if (current && current->handleCommand(event.command))
        clearEvent(event);
}

void TEditorApp::postCommand(int command)
{
    if (!commandEnabled(command))
        return;
    // A command acts on what is on disk now (a build command saves and compiles the window's file).
    refreshStaleWindows();
    // A menu that just closed may have handed the focus to another window.
    const auto list = windows();
    if (std::find(list.begin(), list.end(), workWindow) != list.end() && editWindowOf(getFocusWidget()) != workWindow)
        selectWindow(workWindow);
    TEvent event{evCommand, command};
    handleEvent(event);
    // A closing menu restores what lay under it as it was before the command,
    // and moved windows leave parts of the desktop to repaint.
    if (!isQuit()) {
        redraw();
        desk->redraw();
    }
}

bool TEditorApp::commandEnabled(int command) const
{
    return std::find(disabled.begin(), disabled.end(), command) == disabled.end();
}

void TEditorApp::enableCommands(const std::vector<int>& commands)
{
    for (int command : commands)
        disabled.erase(std::remove(disabled.begin(), disabled.end(), command), disabled.end());
}

void TEditorApp::disableCommands(const std::vector<int>& commands)
{
    for (int command : commands) {
        // The workbench's own commands are never disabled.
        if (command >= cmOpen && command <= cmInfo3)
            continue;
        if (commandEnabled(command))
            disabled.push_back(command);
    }
}

void TEditorApp::updateCommands()
{
    TEditWindow* current = currentWindow();
    if (commandsKnown && current == lastCurrent)
        return;
    commandsKnown = true;
    lastCurrent = current;
    if (current)
        enableCommands(editorCommands());
    else
        disableCommands(editorCommands());
    if (bar)
        bar->updateCommands();
    if (status)
        status->redraw();
}

void TEditorApp::processExternalUserEvent()
{
    if (!started)
        startUp();
    if (const int signal = rescue::endSignal())
        endBySignal(signal);
    // The terminal went away without a hang-up reaching the workbench.
    if (platform::terminalInputEnded())
        endBySignal(SIGHUP);
    if (rescue::takeContinued())
        reenterFullScreen();
    // After a modal dialog the framework may activate another window than the
    // one keeping the keyboard focus (or mark another one active): the focus decides.
    auto* focus = getFocusWidget();
    auto* focusWindow = editWindowOf(focus);
    const bool otherActive = focusWindow && (focusWindow != getActiveWindow() || !focusWindow->isWindowActive());
    if (otherActive && getModalDialogCounter() == 0 && !getOpenMenu())
        selectWindow(focusWindow);
    if (focusWindow)
        workWindow = focusWindow;
    if (getModalDialogCounter() == 0 && std::chrono::steady_clock::now() >= nextDiskCheck)
        refreshStaleWindows();
    markSharedNames();
    publishBuffers();
    dropSavedCopies();
    if (debugger)
        debugger->service();
    // A click while the Esc prefix waits moves the focus and ends the prefix;
    // unused, the prefix ends after its time.
    if (prefixPending && focus != desk)
        disarmPrefix();
    if (prefixPending && std::chrono::steady_clock::now() - prefixStart >= prefixPatience)
        endPrefix();
    updateCommands();
    // With no window, a closed menu can leave the focus on one of its hidden
    // items, and a hidden window (the clipboard's) on its editor.
    auto* holder = focus ? dynamic_cast<TEditWindow*>(finalcut::FWindow::getWindowWidget(focus)) : nullptr;
    const bool hiddenHolder = holder && !holder->isShown();
    const bool idleMenuItem =
        !getOpenMenu() && bar && !bar->hasSelectedItem() && dynamic_cast<finalcut::FMenuItem*>(focus);
    if (focus && (hiddenHolder || idleMenuItem)) {
        if (auto* current = currentWindow())
            selectWindow(current);
        else
            setFocusWidget(desk);
    }
    waitForWork(nextOwnWork());
}

std::chrono::steady_clock::time_point TEditorApp::nextOwnWork() const
{
    const auto now = std::chrono::steady_clock::now();
    auto next = now + std::chrono::hours{1};
    if (getModalDialogCounter() == 0)
        next = std::min(next, nextDiskCheck);
    if (prefixPending)
        next = std::min(next, prefixStart + prefixPatience);
    // gdb and the program under it write to pipes that the sleep does not watch.
    if (debugger && debugger->sessionOpen())
        next = std::min(next, now + debuggerCheck);
    return next;
}

void TEditorApp::quitWorkbench()
{
    if (!closeAll())
        return;
    dropSavedCopies();
    quit();
}

void TEditorApp::activateMenu()
{
    if (bar)
        bar->activate();
}

void TEditorApp::nextWindow()
{
    selectNeighbour(1);
}

void TEditorApp::previousWindow()
{
    selectNeighbour(-1);
}

// ---------------------------------------------------------------- windows

void TEditorApp::selectWindow(TEditWindow* window)
{
    if (!window)
        return;
    finalcut::FWindow::raiseWindow(window);
    window->activateDialog();
    window->redraw();
}

void TEditorApp::selectNeighbour(int step)
{
    auto list = windows();
    if (list.size() < 2)
        return;
    // The current window counts as the front one even when it was never raised.
    auto* current = currentWindow();
    list.erase(std::remove(list.begin(), list.end(), current), list.end());
    list.insert(list.begin(), current);
    if (step > 0) {
        selectWindow(list.back());
    } else {
        finalcut::FWindow::lowerWindow(list.front());
        selectWindow(list[1]);
    }
}

void TEditorApp::closeCurrent()
{
    TEditWindow* current = currentWindow();
    if (!current)
        return;
    // The focus leaves first: with no other window it would stay on a deleted
    // or hidden editor. The window asks its save questions; the clipboard's only hides.
    auto* focus = getFocusWidget();
    setFocusWidget(desk);
    current->close();
    const auto list = windows();
    if (std::find(list.begin(), list.end(), current) != list.end()) {
        // Kept open (the save question was cancelled): the keys go on where they were.
        setFocusWidget(focus);
        selectWindow(current);
    } else if (!list.empty()) {
        selectWindow(currentWindow());
    }
}

TEditWindow* TEditorApp::sourceWindowOf(const std::string& messageName)
{
    for (auto* window : windows())
        if (msglink::isSourceOf(window->getTitle(), messageName)) {
            finalcut::FWindow::raiseWindow(window);
            window->activateDialog();
            return window;
        }
    const std::string source = msglink::sourceFileOf(messageName);
    return source.empty() ? nullptr : openEditor(source, true);
}

void TEditorApp::showSourceLine(const std::string& messageName, std::size_t line)
{
    TEditWindow* window = sourceWindowOf(messageName);
    if (!window)
        return;
    TFileEditor* source = window->editor();
    source->selectLine(line);
    source->setFocus();
    window->redraw();
}

void TEditorApp::showSourceFault(const std::string& messageName, lexfault::Fault fault)
{
    TEditWindow* window = sourceWindowOf(messageName);
    if (!window)
        return;
    TFileEditor* source = window->editor();
    const lexfault::Place place = lexfault::findFault(source->text(), fault);
    source->setFocus();
    window->redraw();
    if (place.fault == lexfault::Fault::none) {
        messageBox(texts::faultGoneText, mfInformation | mfOKButton);
        return;
    }
    source->selectRange(place.offset, place.offset + place.length);
    window->redraw();
}

bool TEditorApp::closeAll()
{
    for (auto* window : windows())
        if (window != clipWindow && !window->valid(cmQuit))
            return false;
    return true;
}

TEditWindow* TEditorApp::openEditor(const std::string& fileName, bool visible)
{
    std::unique_ptr<TEditWindow> made;
    try {
        made = std::make_unique<TEditWindow>(desk, fileName);
    } catch (const std::bad_alloc&) {
        outOfMemory();
        return nullptr;
    }
    // A file that could not be read (reported by the editor) gives no window.
    if (!made->valid(cmValid))
        return nullptr;
    made->editor()->setSourceLineShower(
        [this](const std::string& messageName, std::size_t line) { showSourceLine(messageName, line); });
    made->editor()->setSourceFaultShower(
        [this](const std::string& messageName, lexfault::Fault fault) { showSourceFault(messageName, fault); });
    TEditWindow* window = made.release();  // owned by the desktop from here on
    if (debugger)
        debugger->showBreakpointsIn(*window);
    if (visible)
        window->setNumber(freeWindowNumber());
    const auto area = desk->extent();
    window->setGeometry(area.getPos(), area.getSize());
    if (visible) {
        window->show();
        selectWindow(window);
        offerRecovery(window);
    } else {
        window->hide();
    }
    return window;
}

TEditWindow* TEditorApp::showFile(const std::string& fileName)
{
    const std::string fullName = fullPathOf(fileName);
    for (auto* window : windows()) {
        if (window == clipWindow || !window->editor() || window->editor()->fileName() != fullName)
            continue;
        refreshStaleWindows();
        selectWindow(window);
        return window;
    }
    return openEditor(fileName, true);
}

void TEditorApp::refreshStaleWindows()
{
    // A look at the files once a second between commands: stat(2) for each window.
    constexpr auto diskCheckInterval = std::chrono::seconds(1);
    nextDiskCheck = std::chrono::steady_clock::now() + diskCheckInterval;
    for (auto* window : windows()) {
        TFileEditor* editor = window->editor();
        if (window == clipWindow || !editor || editor->isModified() || !editor->changedOnDisk())
            continue;
        // A file removed on disk leaves its text in the window, to be saved again.
        if (!diskStampOf(editor->fileName()).exists)
            continue;
        if (editor->reloadFile())
            window->redraw();
    }
}

void TEditorApp::outOfMemory()
{
    reportOutOfMemory();
}

void TEditorApp::fileOpen()
{
    std::string fileName = "*.*";
    auto dialog =
        std::make_unique<TFileDialog>("*.*", texts::openFileTitle, texts::nameLabel, fdOpenButton, hlOpenName);
    if (execDialog(std::move(dialog), fileName) != cmCancel)
        openEditor(fileName, true);
}

void TEditorApp::fileNew()
{
    openEditor("", true);
}

void TEditorApp::changeDir()
{
    execDialog(std::make_unique<TChDirDialog>(0, 0));
}

void TEditorApp::dosShell()
{
    programsRan = true;
    suspend();
    platform::runCommandLine("clear");
    std::fputs(texts::shellPrompt, stdout);
    std::fflush(stdout);
    platform::runCommandLine(platform::shellQuote(platform::interpreterName()));
    resume();
}

void TEditorApp::showClip()
{
    if (!clipWindow)
        return;
    clipWindow->show();
    selectWindow(clipWindow);
}

int TEditorApp::freeWindowNumber() const
{
    const auto list = windows();
    int number = 1;
    while (std::any_of(list.begin(), list.end(), [number](TEditWindow* w) { return w->number() == number; }))
        ++number;
    return number;
}

void TEditorApp::markSharedNames()
{
    const auto list = windows();
    for (auto* window : list) {
        const std::string title = window->getTitle();
        const bool shared =
            std::count_if(list.begin(), list.end(), [&title](TEditWindow* w) { return w->getTitle() == title; }) > 1;
        window->showNumber(shared);
    }
}

void TEditorApp::windowList()
{
    const auto list = windows();
    if (list.empty())
        return;
    std::vector<WindowListEntry> entries;
    for (auto* window : list)
        entries.push_back({window->number(), window->getTitle()});
    // The line of the current window first under the cursor.
    const auto current = std::find(list.begin(), list.end(), currentWindow());
    DialogRecord record{{}, static_cast<unsigned short>(current == list.end() ? 0 : current - list.begin())};
    if (execDialog(std::make_unique<TWindowListDialog>(entries), &record) == cmCancel)
        return;
    if (record.options < list.size())
        selectWindow(list[record.options]);
}

void TEditorApp::placeWindows(const std::vector<TEditWindow*>& list, const std::vector<finalcut::FRect>& rects)
{
    for (std::size_t i = 0; i < list.size() && i < rects.size(); ++i) {
        if (list[i]->isZoomed())
            list[i]->zoomWindow();
        list[i]->setGeometry(rects[i].getPos(), rects[i].getSize());
    }
    for (auto* window : list)
        window->redraw();
}

void TEditorApp::tile()
{
    const auto list = windows();
    const auto rects = tileRects(list.size(), desk->extent());
    placeWindows(list, rects);
}

void TEditorApp::cascade()
{
    auto list = windows();
    std::reverse(list.begin(), list.end());
    const auto rects = cascadeRects(list.size(), desk->extent());
    placeWindows(list, rects);
}

void TEditorApp::userScreen()
{
    if (!programsRan) {
        messageBox(texts::nothingRanText, mfInformation | mfOKButton);
        return;
    }
    // The normal screen still shows what the programs printed.
    suspend();
    platform::waitForKey();
    resume();
}

// ---------------------------------------------------------------- Esc prefix

bool TEditorApp::escapeStartsPrefix() const
{
    if (getModalDialogCounter() > 0 || getOpenMenu() || getMoveSizeWidget() || (bar && bar->isActive()))
        return false;
    auto* target = getKeyboardWidget() ? getKeyboardWidget() : getFocusWidget();
    auto* window = target ? finalcut::FWindow::getWindowWidget(target) : nullptr;
    if (auto* editWindow = dynamic_cast<TEditWindow*>(window))
        return editWindow->getParentWidget() == desk && !editWindow->isMoveResizing();
    // Only a shown window of another kind (help) has a use for Esc; the focus
    // on its way back from a box that just closed, on the desktop or on
    // nothing starts the prefix.
    auto* dialog = dynamic_cast<finalcut::FDialog*>(window);
    return !(dialog && dialog->isShown());
}

void TEditorApp::escapePressed()
{
    // Esc Esc gives the prefix up.
    if (prefixPending) {
        endPrefix();
        return;
    }
    if (!escapeStartsPrefix()) {
        // What the framework does with a lone Esc.
        finalcut::FKeyEvent escape{finalcut::Event::KeyPress, finalcut::FKey::Escape};
        finalcut::FApplication::sendEvent(getKeyboardWidget(), &escape);
        return;
    }
    // The keys go back to the editor that had them, else to the current window's.
    prefixFocus = getKeyboardWidget() ? getKeyboardWidget() : getFocusWidget();
    prefixWindow = editWindowOf(prefixFocus);
    if (!prefixWindow) {
        prefixWindow = currentWindow();
        prefixFocus = prefixWindow ? prefixWindow->editor() : nullptr;
    }
    // The next key, even one in the same burst, comes to the desktop.
    prefixPending = true;
    prefixStart = std::chrono::steady_clock::now();
    setFocusWidget(desk);
    setKeyboardWidget(desk);
    if (status)
        status->setNotice(texts::escPrefixText);
}

void TEditorApp::disarmPrefix()
{
    prefixPending = false;
    if (status)
        status->setNotice("");
}

finalcut::FWidget* TEditorApp::endPrefix()
{
    disarmPrefix();
    // The window may have gone meanwhile; then the keys stay with the desktop.
    const auto list = windows();
    finalcut::FWidget* target = desk;
    if (prefixWindow && prefixFocus && std::find(list.begin(), list.end(), prefixWindow) != list.end())
        target = prefixFocus;
    setFocusWidget(target);
    setKeyboardWidget(target);
    return target;
}

bool TEditorApp::takePrefixedKey(finalcut::FKeyEvent* event)
{
    if (!prefixPending)
        return false;
    event->accept();
    auto* target = endPrefix();
    const finalcut::FKey alt = altKeyOf(event->key());
    if (alt != finalcut::FKey::None && sendKey(alt, target))
        return true;
    // No Alt meaning: the key as it was typed.
    sendKey(event->key(), target);
    return true;
}

bool TEditorApp::sendKey(finalcut::FKey key, finalcut::FWidget* target)
{
    finalcut::FKeyEvent press{finalcut::Event::KeyPress, key};
    finalcut::FApplication::sendEvent(target, &press);
    if (press.isAccepted())
        return true;
    return bar && bar->runAccelerator(key);
}

// ---------------------------------------------------------------- never losing work

void TEditorApp::startUp()
{
    // The framework's signal handlers exist only once the terminal is set up,
    // at the first turn of the loop.
    started = true;
    rescue::setTerminalResetBytes(platform::fullScreenExitBytes());
    publishBuffers();
    rescue::installHandlers();
    const auto offers = std::move(pendingOffers);
    pendingOffers.clear();
    const auto list = windows();
    for (auto* window : offers)
        if (std::find(list.begin(), list.end(), window) != list.end())
            offerRecovery(window);
    offerUntitledCopies();
}

void TEditorApp::beforeSuspend()
{
    publishBuffers();
}

void TEditorApp::publishBuffers()
{
    std::vector<rescue::Buffer> buffers;
    for (auto* window : windows())
        if (window != clipWindow && window->editor())
            buffers.push_back({window->editor(), window->editor()->fileName()});
    rescue::setBuffers(buffers);
}

void TEditorApp::endBySignal(int signal)
{
    publishBuffers();
    // The terminal may be gone: the framework, which fails on it, is not asked to give it back.
    rescue::endNow(signal);
}

void TEditorApp::offerRecovery(TEditWindow* window)
{
    TFileEditor* editor = window->editor();
    if (!editor || editor->isUntitled())
        return;
    const std::string name = editor->fileName();
    const std::string copy = rescue::copyToOffer(name);
    if (copy.empty())
        return;
    if (!started) {
        pendingOffers.push_back(window);
        return;
    }
    const unsigned answer = askAboutCopy(texts::recoverQuestionStart + name + texts::recoverQuestionEnd, copy);
    selectWindow(window);
    if (answer == cmYes)
        loadCopy(window, name, copy);
}

void TEditorApp::offerUntitledCopies()
{
    for (const auto& copy : rescue::untitledCopiesToOffer()) {
        if (askAboutCopy(texts::recoverUntitledStart + copy + texts::recoverQuestionEnd, copy) != cmYes)
            continue;
        if (TEditWindow* window = openEditor("", true))
            loadCopy(window, "", copy);
    }
}

unsigned TEditorApp::askAboutCopy(const std::string& question, const std::string& copyName)
{
    const unsigned answer =
        messageBoxLabelled(question, mfConfirmation | mfYesButton | mfNoButton | mfOKButton,
                           {texts::recoverOpenButton, texts::recoverDeleteButton, texts::recoverKeepButton});
    if (answer == cmNo)
        std::remove(copyName.c_str());
    if (answer == cmOK)
        rescue::keepForLater(copyName);
    return answer;
}

void TEditorApp::loadCopy(TEditWindow* window, const std::string& fileName, const std::string& copyName)
{
    const LoadResult copy = readFileBytes(copyName);
    if (copy.status != LoadStatus::Loaded)
        return;
    TFileEditor* editor = window->editor();
    editor->setText(copy.bytes);
    editor->setModified(true);
    editor->updateView();
    recovered.push_back({window, fileName, copyName});
}

void TEditorApp::dropSavedCopies()
{
    const auto list = windows();
    for (auto it = recovered.begin(); it != recovered.end();) {
        const bool open = std::find(list.begin(), list.end(), it->window) != list.end();
        if (open && it->window->editor()->isModified()) {
            ++it;
            continue;
        }
        // Saved over the file, the copy is older than the file now; an untitled
        // one saved under any name is done with. Closed without saving or saved
        // under another name, the copy stays.
        const bool savedUntitled = it->fileName.empty() && open && !it->window->editor()->isUntitled();
        const bool savedOver = !it->fileName.empty() && !rescue::isNewerCopy(it->copyName, it->fileName);
        if (savedUntitled || savedOver)
            std::remove(it->copyName.c_str());
        it = recovered.erase(it);
    }
}
