// An editor window: one TFileEditor inside a double-line frame with the title
// in the top border, a close and a zoom icon, scroll bars on the right and
// bottom borders and the line:column indicator with the modified mark on the
// bottom border. It zooms, and moves and resizes by mouse or keyboard.
#pragma once

#include <final/final.h>

#include <string>

#include "tfile_editor.h"

class TEditWindow : public finalcut::FDialog {
public:
    // Opens fileName (empty: an untitled window) over the parent's client area.
    TEditWindow(finalcut::FWidget* parent, const std::string& fileName);
    ~TEditWindow() override;

    // Accessors
    finalcut::FString getClassName() const override { return "TEditWindow"; }
    TFileEditor* editor() const { return editor_; }
    // "Clipboard" for the clipboard's window, "Untitled" without a name, else the full name.
    std::string getTitle() const;
    bool isZoomed() const { return zoomed_; }
    // The window's number (1, 2, ...; 0 for none), shown in the frame while asked to.
    int number() const { return number_; }
    bool isMoveResizing() const { return moveResizing_; }

    // Mutators
    // The rectangle a zoomed window covers, in the parent's coordinates
    // (by default the parent's client area).
    void setZoomArea(const finalcut::FRect& area);
    void setNumber(int number) { number_ = number; }
    // Shows the number in the top border (beside the zoom icon) or hides it.
    void showNumber(bool shown);

    // Methods
    // Forwards editing and file commands to the editor; also cmZoom and cmResize.
    bool handleCommand(int command);
    // cmValid: did the file load; cmClose, cmQuit: the save questions (see TFileEditor::valid).
    bool valid(int command);
    // Toggles between the zoom area and the window's previous place.
    void zoom();
    bool zoomWindow() override;
    // Keyboard move and resize: arrows move, Shift+arrows resize, Enter keeps, Esc restores.
    void startMoveResize();
    // Repaints the frame (title, icons, indicator) after a change in the editor.
    void drawFrame();
    void hide() override;

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;
    void onMouseMove(finalcut::FMouseEvent* event) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* event) override;
    void onWindowActive(finalcut::FEvent* event) override;
    void onWindowInactive(finalcut::FEvent* event) override;
    void onTimer(finalcut::FTimerEvent* event) override;

protected:
    void draw() override;
    void adjustSize() override;
    void onClose(finalcut::FCloseEvent* event) override;

private:
    void layoutChildren();
    void fitIntoZoomArea();
    void drawBorder() override;
    void drawTitle();
    void drawIcons();
    void drawIndicator();
    void drawNumber();
    finalcut::FRect zoomArea() const;
    bool isCloseIcon(const finalcut::FPoint& pos) const;
    bool isZoomIcon(const finalcut::FPoint& pos) const;
    void moveResizeKey(finalcut::FKey key);
    void endMoveResize(bool keep);

    // Callbacks
    void cb_editorChanged();

    TFileEditor* editor_{nullptr};
    finalcut::FScrollbar* hbar_{nullptr};
    finalcut::FScrollbar* vbar_{nullptr};
    finalcut::FRect zoomArea_{};
    bool hasZoomArea_{false};
    // The area the window was last fitted into: a window that covered it all
    // covers the new one, also when the terminal grows again.
    finalcut::FRect fittedArea_{};
    int number_{0};
    bool numberShown_{false};
    finalcut::FRect normalGeometry_{};
    finalcut::FRect moveResizeStart_{};
    bool zoomed_{false};
    bool moveResizing_{false};
    std::string shownTitle_{};
    int handoverTimer_{0};
};
