// The editor widget: draws an EditorCore in a FINAL CUT widget, scrolls it,
// shows the terminal cursor at the edit position and turns keys, the mouse
// and the application's commands into editor operations.
#pragma once

#include <final/final.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "editor/editor_core.h"
#include "syntax_colours.h"

class TEditor : public finalcut::FWidget, public EditorCore {
public:
    using EditorCore::setCursor;

    explicit TEditor(finalcut::FWidget* parent);
    ~TEditor() override;

    // Accessors
    finalcut::FString getClassName() const override { return "TEditor"; }
    std::size_t topLine() const { return topLine_; }
    std::size_t leftColumn() const { return leftColumn_; }

    // Mutators
    // The scroll bars that show and move the view (owned by the window holding them).
    void setScrollBars(finalcut::FScrollbar* horizontal, finalcut::FScrollbar* vertical);
    void toggleInsertMode();
    // The debugger's marks (lines from 0): the line where the program stopped, drawn as a
    // bar (noLine: none), and the lines holding breakpoints (they follow their lines as the
    // text is edited: lineMarks() tells where they are).
    void setDebugMarks(std::size_t executionLine, const std::set<std::size_t>& breakpointLines);
    // Puts the cursor at the start of the line where the program stopped; a line out of view
    // comes a third of the way down the window (lower near the end of the text), so that the
    // lines around it are in view.
    void showExecutionLine(std::size_t line);
    static constexpr std::size_t noLine = static_cast<std::size_t>(-1);
    bool setFocus(bool enable = true) override;

    // Typing <- != <= >= in an exam notation window gives ← ≠ ≤ ≥ (shared by every editor).
    static bool examSigns;

    // Methods
    // Runs an editing command (cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind,
    // cmReplace, cmSearchAgain, and in the exam notation cmExamBlock and
    // cmCleanPaste); true when the command is one of the editor's.
    virtual bool handleCommand(int command);
    // Brings the cursor into view, updates the scroll bars and repaints; every
    // change to the text or the cursor ends here, and emits "changed".
    void updateView();
    // Puts the cursor at the start of a line (from 0; past the text: the last
    // line), selects that line with its break and brings it into view.
    void selectLine(std::size_t line);
    // Selects from start to end with the cursor at start, and brings it into view.
    void selectRange(std::size_t start, std::size_t end);

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onMouseDown(finalcut::FMouseEvent* event) override;
    void onMouseUp(finalcut::FMouseEvent* event) override;
    void onMouseMove(finalcut::FMouseEvent* event) override;
    void onMouseDoubleClick(finalcut::FMouseEvent* event) override;
    void onWheel(finalcut::FWheelEvent* event) override;
    void onTimer(finalcut::FTimerEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;

protected:
    // Enter, or a double click, on the cursor's line: true when the line led
    // somewhere else and the key is used up.
    virtual bool followLine() { return false; }
    // The language the text is coloured as (none: plain).
    virtual syntax::Language syntaxLanguage() const { return syntax::Language::none; }
    // 0-based screen coordinates of the cursor, for the replace prompt.
    TPoint cursorScreenPosition() const override;
    void showCursor() override;
    // Pseudocode windows align the lines that close a block as Enter ends them.
    bool alignsClosingLines() const override { return syntaxLanguage() == syntax::Language::pseudocode; }
    void adjustSize() override;

private:
    // onKeyPress without its guard against running out of memory.
    void handleKey(finalcut::FKeyEvent* event);

    struct Cell;

    // The selected lines (or the cursor's line) inside ┌ │ └■.
    void drawExamBlock();
    // The selection (or the whole text) with the pasted forms made plain.
    void cleanPastedText();
    // The typed character, or the sign it makes with the characters before it.
    void typeExamChar(const std::string& ch);

    void draw() override;
    // Draws one row; state is the colouring state its line begins in, and
    // becomes the one the next line begins in.
    void drawLine(std::size_t row, syntax::Language language, syntax::LineState& state);
    // The coloured runs of a line (offsets in the line), those left of keepFrom
    // left out; of a long line only the part near the view, up to end. state
    // becomes the state after the line when the whole line was coloured.
    std::vector<syntax::Span> colourLineStart(std::size_t line, std::size_t keepFrom, std::size_t end,
                                              syntax::Language language, syntax::LineState& state) const;
    // The state the line begins in, from a bounded look-back over the lines above.
    syntax::LineState stateBeforeLine(std::size_t line, syntax::Language language) const;
    void placeCursor();
    std::size_t viewWidth() const;
    std::size_t viewHeight() const;
    // Keeps the view's origin inside the text (after edits made elsewhere, e.g. as clipboard).
    void clampView();
    void trackCursor();
    void updateScrollBars();
    // The widest line in view, for the horizontal scroll bar's range.
    std::size_t widestVisibleLine() const;
    // The display width of a line, counted no further than limit.
    std::size_t lineWidth(std::size_t line, std::size_t limit) const;
    bool handleMovementKey(finalcut::FKey key);
    bool handleEditingKey(finalcut::FKey key);
    bool typePrintable(finalcut::FKey key);
    // The keys of a bracketed paste: collected from its opening mark and
    // inserted as they came at its closing one; true for every key it takes.
    bool handlePasteKey(finalcut::FKey key);
    void collectPastedKey(finalcut::FKey key);
    // Inserts what a paste collected.
    void finishPaste();
    // The text position under a point of the widget (1-based, may lie outside it).
    void placeCursorAtPoint(const finalcut::FPoint& point, bool select);
    void scrollLines(long lines);
    void notifyClipboardView() const;
    void stopDragTimer();
    // Find, replace or search again; a match out of view is brought to the middle.
    void runSearch(int command);

    // Callbacks
    void cb_vbarChange();
    void cb_hbarChange();

    std::size_t topLine_{0};
    std::size_t leftColumn_{0};
    finalcut::FScrollbar* hbar_{nullptr};
    finalcut::FScrollbar* vbar_{nullptr};
    bool dragging_{false};
    finalcut::FPoint dragPoint_{};
    int dragTimer_{0};
    bool pasting_{false};
    std::string pasted_{};
    bool pasteFailed_{false};  // the paste ran out of memory; dropped at its end
    std::size_t executionLine_{noLine};
};
