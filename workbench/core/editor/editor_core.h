// The editor without a screen: text, cursor and selection, movement, editing,
// clipboard, undo, find and replace. The widget derives from EditorCore, draws
// it and turns keys into calls; every question goes through editorDialog.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../commands.h"
#include "edit_buffer.h"

// The dialogs the editor asks for; the second column of each comment is what
// editorDialog's info pointer points to.
constexpr int edOutOfMemory = 0;     // nullptr
constexpr int edReadError = 1;       // const std::string* (the file name)
constexpr int edWriteError = 2;      // const std::string*
constexpr int edCreateError = 3;     // const std::string*
constexpr int edSaveModify = 4;      // const std::string*
constexpr int edSaveUntitled = 5;    // nullptr
constexpr int edSaveAs = 6;          // std::string* (the name to fill in)
constexpr int edFind = 7;            // TFindDialogRec*
constexpr int edSearchFailed = 8;    // nullptr
constexpr int edReplace = 9;         // TReplaceDialogRec*
constexpr int edReplacePrompt = 10;  // TPoint* (the cursor on the screen)
constexpr int edNotAFile = 11;       // const std::string*: a pipe, a device or a socket
constexpr int edReplaceFile = 12;    // const std::string*: save as onto a name already taken
constexpr int edChangedOnDisk = 13;  // const std::string* (the file name)
constexpr int edWrapSearch = 14;     // nullptr: go on from the start of the text? (cmYes: yes)

// Editor flags: the find and replace options and the backup switch.
constexpr unsigned short efCaseSensitive = 0x0001;
constexpr unsigned short efWholeWordsOnly = 0x0002;
constexpr unsigned short efPromptOnReplace = 0x0004;
constexpr unsigned short efReplaceAll = 0x0008;
constexpr unsigned short efDoReplace = 0x0010;
constexpr unsigned short efBackupFiles = 0x0100;

struct TPoint {
    int x = 0, y = 0;
};

struct TFindDialogRec {
    std::string find;
    unsigned short options = 0;
};

struct TReplaceDialogRec {
    std::string find;
    std::string replace;
    unsigned short options = 0;
};

// Answers a dialog request with a command (cmOK, cmCancel, cmYes, cmNo).
using TEditorDialog = unsigned (*)(int dialog, void* info);

// The default hook: answers cmCancel to everything.
unsigned defEditorDialog(int dialog, void* info);

// Display columns: a tab reaches the next multiple of this.
constexpr std::size_t tabWidth = 8;

class EditorCore {
public:
    EditorCore();
    virtual ~EditorCore();
    EditorCore(const EditorCore&) = delete;
    EditorCore& operator=(const EditorCore&) = delete;

    // Hooks shared by every editor.
    static TEditorDialog editorDialog;
    static EditorCore* clipboard;
    static std::string findStr;
    static std::string replaceStr;
    static unsigned short editorFlags;

    // Text
    const EditBuffer& buffer() const { return buffer_; }
    std::string text() const { return buffer_.text(); }
    std::size_t size() const { return buffer_.size(); }
    // Replaces the whole text: cursor to the start, no selection, no undo, not modified.
    void setText(std::string_view text);

    // Lines (from 0) and display columns (from 0, tabs to the next multiple of 8,
    // a UTF-8 sequence is one column, any other byte is one column).
    std::size_t lineCount() const { return buffer_.lineCount(); }
    std::size_t lineStart(std::size_t line) const { return buffer_.lineStart(line); }
    std::size_t lineEnd(std::size_t line) const { return buffer_.lineEnd(line); }
    std::size_t lineOf(std::size_t pos) const { return buffer_.lineOf(pos); }
    // The bytes of a line without its break.
    std::string lineText(std::size_t line) const;
    std::size_t columnOf(std::size_t pos) const;
    // The position on a line nearest to a display column (never past the line's end,
    // never inside a tab or a UTF-8 sequence: a column inside a tab gives the tab).
    std::size_t positionAt(std::size_t line, std::size_t column) const { return placeAt(line, column).pos; }
    // A place on a line: a position and the display column where it starts.
    struct ColumnPlace {
        std::size_t pos = 0;
        std::size_t column = 0;
    };
    // positionAt's position with its own column (at most the column asked for).
    ColumnPlace placeAt(std::size_t line, std::size_t column) const;
    // The display width of a piece of text that starts at column 0.
    static std::size_t displayWidth(std::string_view text);

    // Cursor and selection: the selection runs between the anchor and the cursor.
    std::size_t cursor() const { return cursor_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t selStart() const { return cursor_ < anchor_ ? cursor_ : anchor_; }
    std::size_t selEnd() const { return cursor_ < anchor_ ? anchor_ : cursor_; }
    bool hasSelection() const { return cursor_ != anchor_; }
    std::string selectedText() const;
    std::size_t cursorLine() const { return buffer_.lineOf(cursor_); }
    std::size_t cursorColumn() const { return columnOf(cursor_); }
    // Moves the cursor; with select the anchor stays (the selection grows or shrinks),
    // without it the selection is dropped.
    void setCursor(std::size_t pos, bool select = false);
    // Selects from anchor to cursor (both kept inside the text and off CR LF middles).
    void setSelection(std::size_t anchor, std::size_t cursor);
    // Places the cursor at a line and display column (a mouse click).
    void setCursorAt(std::size_t line, std::size_t column, bool select = false);
    void selectAll();

    // Movement
    void moveCharLeft(bool select = false);
    void moveCharRight(bool select = false);
    void moveWordLeft(bool select = false);
    void moveWordRight(bool select = false);
    void moveLineStart(bool select = false);
    void moveLineEnd(bool select = false);
    void moveLineUp(bool select = false);
    void moveLineDown(bool select = false);
    void movePageUp(std::size_t lines, bool select = false);
    void movePageDown(std::size_t lines, bool select = false);
    void moveTextStart(bool select = false);
    void moveTextEnd(bool select = false);

    // Editing. Each returns whether the text changed.
    // Inserts text in place of the selection; with selectText the new text ends up selected.
    bool insertText(std::string_view text, bool selectText = false);
    // A typed character (its bytes): replaces the selection, or in overwrite mode the
    // character under the cursor unless at a line end. A run of typing undoes as one step.
    bool typeChar(std::string_view ch);
    // Enter: the line end, then with autoIndent the blanks that begin the line (up to the cursor).
    // With autoIndent, where alignsClosingLines(), a line that closes a block (its part before
    // the cursor) first takes the indentation of the line that opened the block, when that is
    // less than its own. One undo step.
    bool newLine();
    // Delete: the selection, else the character (or line break) under the cursor.
    bool deleteChar();
    // Backspace: the selection, else the character (or line break) before the cursor.
    bool backspace();
    bool deleteSelection();
    // Ctrl+Y: the cursor's whole line with its break; the cursor goes to the line's start.
    bool deleteLine();

    // Clipboard: a copy goes into the clipboard editor in place of its selection and is
    // selected there; paste inserts the clipboard editor's selection. Each returns whether
    // it did anything (nothing without a clipboard, or on the clipboard editor itself).
    // When memory runs out the texts stay as they were and edOutOfMemory says so.
    bool clipCut();
    bool clipCopy();
    bool clipPaste();
    bool clipClear() { return deleteSelection(); }
    // Text pasted through the terminal, in place of the selection; out of memory as above.
    bool pasteText(std::string_view text);
    // Inserts the selection of another editor in place of ours (selected when we are the clipboard).
    bool insertFrom(const EditorCore& source);

    // Undo: steps back through the edits (a run of typing, one replace-all, ... is one step).
    bool undo();
    bool undoAvailable() const { return canUndo && !undoStack_.empty(); }

    // Find and replace through the dialogs and the shared findStr/replaceStr/editorFlags.
    // A search that reaches the end of the text asks (edWrapSearch) whether to go
    // on from the start, when the start holds a match; replacing all goes on up
    // to where it began.
    void find();
    void replace();
    void searchAgain();
    // Selects the next match of text at or after the cursor, by the options
    // (efCaseSensitive, efWholeWordsOnly). False when there is none or text is empty.
    bool search(const std::string& text, unsigned short options);

    // Line marks (lines from 0, a debugger's breakpoints) follow their lines as the text is
    // edited: lines inserted or deleted above move them, and a line whose start is deleted
    // (a whole line, or the start of a line with the break before it) takes its mark away.
    // Undo moves them again but brings no mark back.
    const std::set<std::size_t>& lineMarks() const { return lineMarks_; }
    void setLineMarks(const std::set<std::size_t>& lines) { lineMarks_ = lines; }

    // State
    bool isModified() const { return version_ != savedVersion_; }
    // False marks the current text as saved (undoing back to it clears the flag again).
    void setModified(bool modified);
    // What Enter inserts: "\r\n" or "\n".
    const std::string& lineEnd() const { return lineEnd_; }
    void setLineEnd(std::string_view lineEnd);

    // The clipboard editor has canUndo false: it keeps no undo steps.
    bool canUndo = true;
    // Typed characters replace the one under the cursor.
    bool overwrite = false;
    // Enter copies the leading blanks of the line.
    bool autoIndent = true;

protected:
    // The cursor's place on the screen, for edReplacePrompt; the widget overrides it.
    virtual TPoint cursorScreenPosition() const { return {}; }
    // Called before the editor asks a question about the cursor's place (the replace
    // prompt), so that the widget brings the cursor into view and repaints.
    virtual void showCursor() {}
    // Whether the text is pseudocode, whose closing lines newLine aligns; the widget overrides it.
    virtual bool alignsClosingLines() const { return false; }

private:
    struct UndoStep {
        std::size_t pos = 0;
        std::string removed;
        std::string inserted;
        std::size_t cursorBefore = 0;
        std::size_t anchorBefore = 0;
        unsigned long versionBefore = 0;
        unsigned long group = 0;
        bool typing = false;
    };

    // Every edit ends here: replaces count bytes at pos by text, records the undo
    // step (a typed character joins the run before it) and leaves the cursor after
    // the new text. Only undo changes the text otherwise.
    void replaceRange(std::size_t pos, std::size_t count, std::string_view text, bool typing);
    void applyUndoStep(const UndoStep& step);
    // The line marks after removed, at pos, gives way to inserted (worked out before the text changes).
    std::set<std::size_t> marksAfterEdit(std::size_t pos, std::string_view removed, std::string_view inserted) const;
    // Gives a closing line before the cursor the indentation of its block's opening line.
    void alignClosingLine();
    void beginGroup();
    void endGroup();
    // One find, replace or search again: where it began, and whether it has
    // gone on from the start of the text (asked once) or the student said no.
    struct SearchPass {
        std::size_t origin = 0;
        bool replacingAll = false;
        bool wrapped = false;
        bool declined = false;
    };
    void doSearchReplace();
    // The start of the first match at or after from that ends by limit (npos:
    // anywhere), or npos.
    std::size_t findMatch(const std::string& text, unsigned short options, std::size_t from, std::size_t limit) const;
    // Selects the pass's next match; at the end of the text, when the start
    // holds one, asks edWrapSearch first. False when none is selected.
    bool searchOn(SearchPass& pass);
    // Puts replaceStr in place of the selected match.
    void replaceMatch(SearchPass& pass);
    bool isWholeWord(std::size_t pos, std::size_t length) const;
    // Positions one character before or after pos (CR LF and UTF-8 sequences are one).
    std::size_t prevCharPos(std::size_t pos) const;
    std::size_t nextCharPos(std::size_t pos) const;
    bool isWordAt(std::size_t pos) const;
    // Keeps a position inside the text, off the middle of a CR LF and of a UTF-8 sequence.
    std::size_t clampPosition(std::size_t pos) const;
    void moveVertically(long lines, bool select);
    void endTypingRun() { typingRun_ = false; }
    // The column of pos from the column mark behind it, or npos when a tab lies between.
    std::size_t columnBeforeMark(std::size_t pos) const;
    // An edit at pos makes the column mark useless when the mark lies after pos.
    void forgetColumnsFrom(std::size_t pos);
    // After the bytes at pos were replaced: the column mark moves with an edit
    // that ends at it and holds only plain characters; other edits before it forget it.
    void moveColumnMark(std::size_t pos, std::string_view removed, std::string_view inserted);
    // The place of a column left of the column mark on its line, reached by
    // stepping back from the mark; pos is npos when that cannot be done.
    ColumnPlace placeBeforeMark(std::size_t column) const;

    EditBuffer buffer_;
    std::size_t cursor_ = 0;
    std::size_t anchor_ = 0;
    std::size_t wantedColumn_ = 0;
    std::string lineEnd_ = "\r\n";
    std::vector<UndoStep> undoStack_;
    unsigned long version_ = 0;
    unsigned long savedVersion_ = 0;
    unsigned long nextVersion_ = 0;
    unsigned long currentGroup_ = 0;
    unsigned long nextGroup_ = 0;
    int groupDepth_ = 0;
    bool typingRun_ = false;
    // The last column worked out, so that a very long line is not walked again
    // from its start at each key (lines are walked once, then in small steps).
    struct ColumnMark {
        std::size_t lineStart = 0;
        std::size_t pos = EditBuffer::npos;
        std::size_t column = 0;
    };
    mutable ColumnMark columnMark_;
    std::set<std::size_t> lineMarks_;
};
