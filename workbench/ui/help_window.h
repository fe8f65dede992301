// The help window: a modal window over the desktop that shows one topic of
// the help file, titled with the topic, with its cross-references highlighted.
// Tab and Shift+Tab select a cross-reference, Enter (or a click) follows it,
// Backspace or Alt+F1 goes back, F1 opens the table of contents, Esc closes
// the window.
#pragma once

#include <final/final.h>

#include "help_file.h"

class THelpWindow;

// The text area: draws the browser's topic and turns keys and the mouse into browsing.
class THelpViewer : public finalcut::FWidget {
public:
    THelpViewer(THelpWindow* window, help::HelpBrowser& browser);

    // Accessors
    finalcut::FString getClassName() const override { return "THelpViewer"; }

    // Mutators
    void setScrollBar(finalcut::FScrollbar* bar);

    // Methods
    // Sets the scroll bar's range and position from the browser.
    void updateScrollBar();
    // Brings the scroll bar, the title and the text in line with the browser.
    void showState();

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onWheel(finalcut::FWheelEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;

protected:
    void adjustSize() override;

private:
    void draw() override;
    void drawLine(std::size_t row);
    bool handleBrowsingKey(finalcut::FKey key);
    void scroll(long lines);

    // Callbacks
    void cb_barChange();

    THelpWindow* window_;
    help::HelpBrowser& browser_;
    finalcut::FScrollbar* bar_{nullptr};
};

class THelpWindow : public finalcut::FDialog {
public:
    // Opens the file's topic for context, over the desktop.
    THelpWindow(help::HelpFile file, unsigned context);
    ~THelpWindow() override;

    // Accessors
    finalcut::FString getClassName() const override { return "THelpWindow"; }
    const help::HelpBrowser& browser() const { return browser_; }

    // Methods
    // Runs the window modally until Esc.
    void execute();
    void closeHelp();
    // Repaints the frame with the current topic's title.
    void drawFrame();

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onShow(finalcut::FShowEvent* event) override;

protected:
    void draw() override;
    void adjustSize() override;

private:
    void drawBorder() override;
    void placeOverDesktop();
    void layoutChildren();

    help::HelpBrowser browser_;
    THelpViewer* viewer_{nullptr};
    finalcut::FScrollbar* bar_{nullptr};
    finalcut::FWidget* previousKeyboardWidget_{nullptr};
};
