// Modal dialogs in the classic style: a dialog laid out by rectangles (right and
// bottom edges excluded, relative to the dialog's frame), controls that carry
// the dialog's data record in insertion order, a default button that Enter
// presses, and the runner execDialog; plus the find and replace dialogs.
#pragma once

#include <final/final.h>

#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "editor/editor_core.h"
#include "message_box.h"

class THistory;

// FINAL CUT's geometry for a classic rectangle. A control's rectangle is relative
// to its dialog's frame; FINAL CUT places children relative to the area inside
// the frame, 1-based, which gives the same cells. A dialog's own rectangle is on
// the screen (counted from 0) and gets one row more: FINAL CUT draws the title
// bar as a row above the frame.
enum class RectKind { control, dialog };
finalcut::FRect fromClassicRect(const TRect& rect, RectKind kind);
// A window's position for a cell of the terminal (1-based): windows are placed
// in the main widget's coordinates, which may start below the menu bar.
finalcut::FPoint windowPosAt(const finalcut::FPoint& terminal);

// A dialog's data record: the texts of its input lines in insertion order and
// the option word of its check boxes.
struct DialogRecord {
    std::vector<std::string> texts;
    unsigned short options = 0;
};

class TDialog;

// An input line of limited capacity. Enter goes up to the dialog (the default
// button); Down opens the history drop-down linked to it, if any. When it takes
// the focus its whole text is selected: typing replaces it, a cursor key keeps it.
class TInputLine : public finalcut::FLineEdit {
public:
    TInputLine(const TRect& bounds, std::size_t capacity, TDialog* owner);

    // Accessors
    std::string text() const;
    bool isAllSelected() const { return allSelected_; }
    // Mutators
    void setText(const std::string& text);
    void setHistory(THistory* history) { history_ = history; }
    void selectAll(bool selected);
    void resetColors() override;

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onFocusIn(finalcut::FFocusEvent* event) override;
    void onFocusOut(finalcut::FFocusEvent* event) override;

private:
    THistory* history_{nullptr};
    bool allSelected_{false};
};

// A static label; Alt+its hot letter focuses the linked control.
class TLabel : public finalcut::FLabel {
public:
    TLabel(const TRect& bounds, const std::string& text, finalcut::FWidget* link, TDialog* owner);
};

// One check box of a cluster: Enter goes up to the dialog instead of toggling.
class TCheckBox : public finalcut::FCheckBox {
public:
    TCheckBox(const std::string& text, TDialog* owner);
    void onKeyPress(finalcut::FKeyEvent* event) override;
};

// A column of check boxes, one row each; box i is bit i of the option word.
class TCheckBoxes {
public:
    TCheckBoxes(const TRect& bounds, const std::vector<std::string>& texts, TDialog* owner);

    unsigned short value() const;
    void setValue(unsigned short bits);

private:
    std::vector<TCheckBox*> boxes_{};  // owned by the dialog
};

constexpr unsigned bfNormal = 0x00;
constexpr unsigned bfDefault = 0x01;

// A push button that ends its dialog with a command (if the dialog accepts it).
class TButton : public finalcut::FButton {
public:
    TButton(const TRect& bounds, const std::string& title, unsigned command, unsigned flags, TDialog* owner);
    unsigned command() const { return command_; }
    void press();

private:
    unsigned command_;
    TDialog* owner_;
};

// Gives the activation back to the front window once a modal dialog or box has
// gone. The framework hands it on twice as a dialog is destroyed (for the
// dialog's menu, then for the dialog), and the second time it takes the
// topmost window that is not already active: the one behind the window the
// student was in. Every runner of a modal window calls this after the window
// is destroyed, so no box leaves the keys with another window.
void activateFrontWindow();

// Places a dialog or box in the middle of the desktop (the screen less the menu
// bar and the status line), or at the desktop's top when it is taller.
void keepOnDesktop(finalcut::FDialog& dialog);

// A modal dialog with a data record and a default button.
class TDialog : public finalcut::FDialog {
public:
    TDialog(const TRect& bounds, const std::string& title);

    // Accessors
    unsigned result() const { return result_; }

    // Mutators
    // Puts the dialog in the middle of the desktop (the screen without the menu bar and status line).
    void centre();
    // Fits the dialog, from the layout it was built with, to the desktop of the
    // moment: on a lower desktop its lists give up lines (down to one each;
    // they scroll), then the empty rows between its controls go. A dialog that
    // is still too tall takes the desktop's height and scrolls its controls
    // with the focus. Runs as the dialog opens and on each resize.
    void fitDesktop();
    void setDefaultButton(TButton* button) { defaultButton_ = button; }
    void addTextField(TInputLine* input) { textFields_.push_back(input); }
    // The dialog's check boxes, made and owned by the dialog.
    TCheckBoxes* insertCheckBoxes(const TRect& bounds, const std::vector<std::string>& texts);
    void addHistory(THistory* history) { histories_.push_back(history); }

    // Data record
    virtual void setData(const DialogRecord& record);
    virtual void getData(DialogRecord& record) const;

    // Methods
    // Runs the dialog modally and returns the command that ended it (cmCancel on Esc).
    unsigned execute();
    // A button's command: ends the dialog unless valid refuses it.
    void buttonPressed(unsigned command);
    // Whether the dialog may end with command; a dialog may act instead (and say no).
    virtual bool valid(unsigned command);
    void endModal(unsigned command);
    // Gives the focus to the first control that takes it.
    void focusFirst();

    // Event handlers
    void onKeyPress(finalcut::FKeyEvent* event) override;
    void onChildFocusIn(finalcut::FFocusEvent* event) override;
    void onShow(finalcut::FShowEvent* event) override;

protected:
    void adjustSize() override;

private:
    // Where a control stands in the layout the dialog was built with.
    struct Placement {
        finalcut::FWidget* widget;
        finalcut::FRect rect;
    };

    void recordHistories() const;
    void rememberLayout();
    void restoreLayout();
    int shrinkLists(int over);
    int dropEmptyRows(int over);
    void moveControlsBelow(int row, int rows);
    // Scrolls the controls so that focus, and a row on each side, stands inside the frame.
    void scrollTo(const finalcut::FWidget* focus);

    std::vector<Placement> layout_{};
    std::vector<Placement> fitted_{};  // the layout fitted to the desktop, unscrolled
    int fittedInside_{0};              // its rows inside the frame
    int scroll_{0};                    // its rows scrolled above the frame
    std::size_t builtHeight_{0};
    bool fitting_{false};

    TButton* defaultButton_{nullptr};
    std::vector<TInputLine*> textFields_{};
    std::unique_ptr<TCheckBoxes> optionField_{};
    std::vector<THistory*> histories_{};
    unsigned result_{cmCancel};
    bool ended_{false};
};

// Runs a dialog with a record: loads it, runs it, copies the data back unless the
// answer is cmCancel; destroys the dialog. A dialog that could not be made answers
// cmCancel after the application's out-of-memory message.
unsigned execDialog(std::unique_ptr<TDialog> dialog, DialogRecord* record);
unsigned execDialog(std::unique_ptr<TDialog> dialog);
unsigned execDialog(std::unique_ptr<TDialog> dialog, std::string& fileName);
unsigned execDialog(std::unique_ptr<TDialog> dialog, TFindDialogRec& record);
unsigned execDialog(std::unique_ptr<TDialog> dialog, TReplaceDialogRec& record);

// History lists of the find and replace texts.
constexpr int hlFindText = 10;
constexpr int hlReplaceText = 11;
constexpr int hlExpression = 12;
// What an input of a find or replace record holds: 79 characters.
constexpr std::size_t maxFindStrLen = 80;
constexpr std::size_t maxReplaceStrLen = 80;

std::unique_ptr<TDialog> createFindDialog();
std::unique_ptr<TDialog> createReplaceDialog();
// One expression to watch or evaluate, under the title.
std::unique_ptr<TDialog> createExpressionDialog(const char* title);
