// Edit scripts: a text with its cursor, a run of operations, the text and cursor
// they must leave. In a state, '|' marks the cursor and '[' the anchor of a
// selection (only when it differs from the cursor).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "editor_core.h"

namespace {

// Sets text, cursor and anchor from a marked state.
void loadState(EditorCore& editor, const std::string& marked)
{
    std::string text;
    std::size_t cursor = 0;
    // Stands for "no '[' seen", since 0 is a real position.
    std::size_t anchor = std::string::npos;
    // The marks are not copied, so the length of the text so far is the position they stand at. In
    // "a[bc|d" the '[' is met at length 1 and the '|' at length 3, and the text is "abcd". A text
    // that itself holds '|' or '[' therefore cannot be written as a state.
    for (char c : marked) {
        if (c == '|')
            cursor = text.size();
        else if (c == '[')
            anchor = text.size();
        else
            text += c;
    }
    editor.setText(text);
    // Without an anchor mark both ends are the cursor, which is an empty selection. The text must
    // be set first, because the positions refer to it.
    editor.setSelection(anchor == std::string::npos ? cursor : anchor, cursor);
}

// The reverse of loadState, so a row's result can be compared with a state written by hand.
std::string markedState(const EditorCore& editor)
{
    const std::string text = editor.text();
    std::string out;
    // Runs one step past the last byte so that a mark at the very end of the text is written too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == editor.anchor() && editor.hasSelection())
            out += '[';
        if (i == editor.cursor())
            out += '|';
        if (i < text.size())
            out += text[i];
    }
    return out;
}

// Shows CR, LF and tabs so a failing row reads clearly.
std::string visible(const std::string& s)
{
    std::string out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

using Operation = std::function<void(EditorCore&)>;

// The operations a script may name; a "S-" prefix selects while moving, "type:"
// types its text one character at a time.
const std::map<std::string, Operation>& operations()
{
    // Built on the first call and shared afterwards. A page is two lines, small enough for short
    // texts. INS switches overwriting on or off, while NO-INDENT and LF change a setting that
    // holds for the rest of the script.
    static const std::map<std::string, Operation> table = {
        {"L", [](EditorCore& e) { e.moveCharLeft(); }},
        {"R", [](EditorCore& e) { e.moveCharRight(); }},
        {"S-L", [](EditorCore& e) { e.moveCharLeft(true); }},
        {"S-R", [](EditorCore& e) { e.moveCharRight(true); }},
        {"WL", [](EditorCore& e) { e.moveWordLeft(); }},
        {"WR", [](EditorCore& e) { e.moveWordRight(); }},
        {"S-WR", [](EditorCore& e) { e.moveWordRight(true); }},
        {"HOME", [](EditorCore& e) { e.moveLineStart(); }},
        {"END", [](EditorCore& e) { e.moveLineEnd(); }},
        {"S-HOME", [](EditorCore& e) { e.moveLineStart(true); }},
        {"S-END", [](EditorCore& e) { e.moveLineEnd(true); }},
        {"UP", [](EditorCore& e) { e.moveLineUp(); }},
        {"DN", [](EditorCore& e) { e.moveLineDown(); }},
        {"S-DN", [](EditorCore& e) { e.moveLineDown(true); }},
        {"PGUP", [](EditorCore& e) { e.movePageUp(2); }},
        {"PGDN", [](EditorCore& e) { e.movePageDown(2); }},
        {"TOP", [](EditorCore& e) { e.moveTextStart(); }},
        {"BOT", [](EditorCore& e) { e.moveTextEnd(); }},
        {"S-TOP", [](EditorCore& e) { e.moveTextStart(true); }},
        {"ENTER", [](EditorCore& e) { e.newLine(); }},
        {"DEL", [](EditorCore& e) { e.deleteChar(); }},
        {"BS", [](EditorCore& e) { e.backspace(); }},
        {"CY", [](EditorCore& e) { e.deleteLine(); }},
        {"INS", [](EditorCore& e) { e.overwrite = !e.overwrite; }},
        {"NO-INDENT", [](EditorCore& e) { e.autoIndent = false; }},
        {"LF", [](EditorCore& e) { e.setLineEnd("\n"); }},
        {"UNDO", [](EditorCore& e) { e.undo(); }},
        {"CUT", [](EditorCore& e) { e.clipCut(); }},
        {"COPY", [](EditorCore& e) { e.clipCopy(); }},
        {"PASTE", [](EditorCore& e) { e.clipPaste(); }},
        {"CLEAR", [](EditorCore& e) { e.clipClear(); }},
    };
    return table;
}

// Runs the steps in order on one editor, so settings, selection and undo history carry from step
// to step.
void runScript(EditorCore& editor, const std::vector<std::string>& script)
{
    for (const std::string& step : script) {
        // Searching backwards from position 0 can match nowhere but at 0, so this asks whether the
        // step starts with "type:".
        if (step.rfind("type:", 0) == 0) {
            // Each byte is a call of its own, as with keys pressed one after another; the undo
            // rows depend on this, since they test whether such calls join into one step. A letter
            // of several bytes would arrive in pieces, so scripts type ASCII.
            for (char c : step.substr(5))
                editor.typeChar(std::string(1, c));
            continue;
        }
        const auto found = operations().find(step);
        // A misspelt step fails here and ends the script, but not the caller, which still compares
        // the state reached so far.
        ASSERT_NE(found, operations().end()) << "unknown operation " << step;
        found->second(editor);
    }
}

// The states before and after are written with the marks that loadState reads and markedState
// writes.
struct ScriptCase {
    const char* name;
    std::string before;
    std::vector<std::string> script;
    std::string after;
};

// An editor of pseudocode (it aligns closing lines on Enter) or of plain text.
class ScriptEditor : public EditorCore {
public:
    explicit ScriptEditor(bool pseudocode) : pseudocode_{pseudocode} {}

protected:
    // The one thing in which the two kinds of editor differ here; the answer is fixed when the
    // editor is made.
    bool alignsClosingLines() const override { return pseudocode_; }

private:
    bool pseudocode_;
};

// Gives the scripts a clipboard, which is itself an editor that the others reach through the
// static pointer.
class EditorScripts : public ::testing::Test {
protected:
    void SetUp() override
    {
        clip_.canUndo = false;
        // The pointer is shared by the whole class and does not own the editor it points to.
        EditorCore::clipboard = &clip_;
    }
    // Runs before clip_ is destroyed, so no later test finds a pointer to a dead editor.
    void TearDown() override { EditorCore::clipboard = nullptr; }

    void runCases(const std::vector<ScriptCase>& cases, bool pseudocode = false)
    {
        for (const ScriptCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Text copied by one row must not reach the next: "paste with an empty clipboard"
            // would otherwise paste it.
            clip_.setText("");
            // A new editor for each row, so that overwriting, line ends and undo steps start
            // afresh.
            ScriptEditor editor{pseudocode};
            loadState(editor, c.before);
            runScript(editor, c.script);
            EXPECT_EQ(visible(markedState(editor)), visible(c.after));
        }
    }

    EditorCore clip_;
};

TEST_F(EditorScripts, Movement)
{
    // Up and down aim at a display column. From column 9 of "abcdefghij", the line "\tab" has its
    // tab over columns 0 to 7 and 'a' at 8, so the cursor lands after the 'a'. Column 3 falls
    // inside that tab and gives the place before it. The wanted column outlives a short line: from
    // column 3, down over "x" and down again returns to column 3. C3 followed by '(' is no UTF-8
    // letter, so the cursor steps over one byte.
    runCases({
        {"right over a CR LF", "a|\r\nb", {"R"}, "a\r\n|b"},
        {"left over a CR LF", "a\r\n|b", {"L"}, "a|\r\nb"},
        {"right over a UTF-8 letter", "|\xC3\xA2x", {"R"}, "\xC3\xA2|x"},
        {"left over a UTF-8 letter", "x\xC3\xA2|", {"L"}, "x|\xC3\xA2"},
        {"invalid UTF-8 byte by byte", "|\xC3(", {"R"}, "\xC3|("},
        {"lone CR is a character", "a|\rb", {"R"}, "a\r|b"},
        {"left at the start stays", "|ab", {"L"}, "|ab"},
        {"right at the end stays", "ab|", {"R"}, "ab|"},
        {"word right", "|foo bar", {"WR"}, "foo |bar"},
        {"word right over punctuation", "|a_1 + b", {"WR"}, "a_1 + |b"},
        {"word left", "foo ba|r", {"WL"}, "foo |bar"},
        {"word left over blanks", "foo   |bar", {"WL"}, "|foo   bar"},
        {"word right across lines", "ab|\r\ncd", {"WR"}, "ab\r\n|cd"},
        {"home", "ab\ncd|e", {"HOME"}, "ab\n|cde"},
        {"end stops before CR LF", "a|b\r\ncd", {"END"}, "ab|\r\ncd"},
        {"down keeps the column", "abc|def\nx\nabcdef", {"DN", "DN"}, "abcdef\nx\nabc|def"},
        {"up on the first line stays", "ab|c\nd", {"UP"}, "ab|c\nd"},
        {"down on the last line stays", "ab\nc|d", {"DN"}, "ab\nc|d"},
        {"a tab reaches column 8", "abcdefghi|j\n\tab", {"DN"}, "abcdefghij\n\ta|b"},
        {"a column inside a tab gives the tab", "abc|d\n\tab", {"DN"}, "abcd\n|\tab"},
        {"page down by two lines", "a|\nb\nc\nd", {"PGDN"}, "a\nb\nc|\nd"},
        {"page up past the top", "a\nb|", {"PGUP"}, "a|\nb"},
        {"text start and end", "a\nb|\nc", {"TOP", "BOT"}, "a\nb\nc|"},
    });
}

TEST_F(EditorScripts, Selection)
{
    // The anchor stays where selecting began, so selecting leftwards leaves '[' to the right of
    // '|'. A plain move starts from the cursor and drops the selection: "[ab|c" and one step right
    // gives "abc|".
    runCases({
        {"shift right selects", "|abc", {"S-R", "S-R"}, "[ab|c"},
        {"shift left selects backwards", "abc|", {"S-L", "S-L"}, "a|bc["},
        {"shift end", "a|bc\nd", {"S-END"}, "a[bc|\nd"},
        {"shift down", "a|bc\nde", {"S-DN"}, "a[bc\nd|e"},
        {"plain move drops it", "[ab|c", {"R"}, "abc|"},
        {"typing replaces it", "[ab|c", {"type:x"}, "x|c"},
        {"delete removes it", "a[bc|d", {"DEL"}, "a|d"},
        {"backspace removes it", "a|bc[d", {"BS"}, "a|d"},
        {"shift text start", "ab|", {"S-TOP"}, "|ab["},
    });
}

TEST_F(EditorScripts, Editing)
{
    // A new line is CR LF unless told otherwise. Enter copies just the blanks before the cursor:
    // in "  | x" two of the three are copied and the third moves down with the x. Overwriting at a
    // line's end inserts, so it does not eat the break. When deleting x from "\r|x\n" brings CR
    // and LF together, the cursor would stand between them, and it moves to before the CR.
    runCases({
        {"typing", "|", {"type:ab"}, "ab|"},
        {"typing in the middle", "a|c", {"type:b"}, "ab|c"},
        {"overwrite replaces", "|abc", {"INS", "type:xy"}, "xy|c"},
        {"overwrite at line end inserts", "ab|\r\ncd", {"INS", "type:x"}, "abx|\r\ncd"},
        {"enter inserts CR LF", "ab|c", {"ENTER"}, "ab\r\n|c"},
        {"enter with LF", "ab|c", {"LF", "ENTER"}, "ab\n|c"},
        {"enter copies the indent", "  \tab|c", {"ENTER"}, "  \tab\r\n  \t|c"},
        {"indent up to the cursor only", "  | x", {"ENTER"}, "  \r\n  | x"},
        {"enter replaces a selection", "a[bc|d", {"ENTER"}, "a\r\n|d"},
        {"delete a CR LF as one", "a|\r\nb", {"DEL"}, "a|b"},
        {"backspace a CR LF as one", "a\r\n|b", {"BS"}, "a|b"},
        {"backspace a UTF-8 letter", "x\xC3\xA2|", {"BS"}, "x|"},
        {"delete at the end", "ab|", {"DEL"}, "ab|"},
        {"backspace at the start", "|ab", {"BS"}, "|ab"},
        {"delete joining CR and LF keeps off the middle", "\r|x\n", {"DEL"}, "|\r\n"},
        {"ctrl y deletes the line", "ab\r\ncd|e\r\nfg", {"CY"}, "ab\r\n|fg"},
        {"ctrl y on the last line", "ab\ncd|", {"CY"}, "ab\n|"},
        {"ctrl y on an empty text", "|", {"CY"}, "|"},
    });
}

TEST_F(EditorScripts, EnterAlignsALineThatClosesABlockWithItsOpeningLine)
{
    // An if at the left margin with one indented line. Most rows add a closing line that still has
    // the indent of the block, as auto-indent leaves it.
    const std::string ifThen = "daca a atunci\r\n\tx\r\n";
    // Enter first moves the closing line to the indent of its opening line, then gives the new
    // line that same indent. In the nested row, the first Enter takes "\t\t@" to one tab, under
    // the daca; the new line starts with one tab, so the typed @ makes "\t@", and the second Enter
    // brings it to the margin, under the pentru. What counts is the text before the cursor once a
    // selection is gone. A line already left of its opener is not moved right, and one undo takes
    // back both the move and the break.
    runCases(
        {
            {"@", ifThen + "\t@|", {"ENTER"}, ifThen + "@\r\n|"},
            {"altfel", ifThen + "\taltfel|", {"ENTER"}, ifThen + "altfel\r\n|"},
            {"@ after altfel", ifThen + "altfel\r\n\ty\r\n\t@|", {"ENTER"}, ifThen + "altfel\r\n\ty\r\n@\r\n|"},
            {"sfarsit",
             "functie f(int a)\r\n\tintoarce a\r\n\tsfarsit|",
             {"ENTER"},
             "functie f(int a)\r\n\tintoarce a\r\nsfarsit\r\n|"},
            {"stop", "start\r\n\tscrie 1\r\n\tstop|", {"ENTER"}, "start\r\n\tscrie 1\r\nstop\r\n|"},
            {"pana cand",
             "\trepeta\r\n\t\tk = k + 1\r\n\t\tpana cand k > 5|",
             {"ENTER"},
             "\trepeta\r\n\t\tk = k + 1\r\n\tpana cand k > 5\r\n\t|"},
            {"closing cat timp",
             "\trepeta\r\n\t\tk = k - 1\r\n\t\tcat timp k > 0|",
             {"ENTER"},
             "\trepeta\r\n\t\tk = k - 1\r\n\tcat timp k > 0\r\n\t|"},
            {"cat timp with executa opens a loop",
             "\trepeta\r\n\t\tcat timp k > 0 executa|",
             {"ENTER"},
             "\trepeta\r\n\t\tcat timp k > 0 executa\r\n\t\t|"},
            {"spaces",
             "    pentru i = 1, n executa\r\n        x\r\n        @|",
             {"ENTER"},
             "    pentru i = 1, n executa\r\n        x\r\n    @\r\n    |"},
            {"nested blocks, one level each",
             "pentru i = 1, n executa\r\n\tdaca a atunci\r\n\t\tx\r\n\t\t@|",
             {"ENTER", "type:@", "ENTER"},
             "pentru i = 1, n executa\r\n\tdaca a atunci\r\n\t\tx\r\n\t@\r\n@\r\n|"},
            {"Enter again does not dedent twice",
             ifThen + "\t@|",
             {"ENTER", "UP", "END", "ENTER"},
             ifThen + "@\r\n|\r\n"},
            {"never deeper", "\tdaca a atunci\r\n\tx\r\n@|", {"ENTER"}, "\tdaca a atunci\r\n\tx\r\n@\r\n|"},
            {"the part before the cursor", ifThen + "\t@|x", {"ENTER"}, ifThen + "@\r\n|x"},
            {"the cursor in the blanks", ifThen + "\t|@", {"ENTER"}, ifThen + "\t\r\n\t|@"},
            {"a selection after the word", ifThen + "\t@[ y|", {"ENTER"}, ifThen + "@\r\n|"},
            {"a comment after the word", ifThen + "\t@ *) gata|", {"ENTER"}, ifThen + "@ *) gata\r\n|"},
            {"more than the word", ifThen + "\taltfelx = 1|", {"ENTER"}, ifThen + "\taltfelx = 1\r\n\t|"},
            {"an early stop in a block stays",
             "start\r\n\tdaca a atunci\r\n\t\tstop|",
             {"ENTER"},
             "start\r\n\tdaca a atunci\r\n\t\tstop\r\n\t\t|"},
            {"no opening line", "\tx = 1\r\n\t@|", {"ENTER"}, "\tx = 1\r\n\t@\r\n\t|"},
            {"one undo step", ifThen + "\t@|", {"ENTER", "UNDO"}, ifThen + "\t@|"},
            {"not without auto-indent", ifThen + "\t@|", {"NO-INDENT", "ENTER"}, ifThen + "\t@\r\n|"},
        },
        true);
    // The same input without the pseudocode rule: the @ keeps its tab and the new line copies it.
    runCases({{"plain text keeps its lines", ifThen + "\t@|", {"ENTER"}, ifThen + "\t@\r\n\t|"}});
}

TEST_F(EditorScripts, Clipboard)
{
    // Copying with nothing selected leaves the clipboard as it was: in "[a|b" the second COPY
    // comes after the move has dropped the selection, so PASTE still gives "a". CLEAR removes the
    // selection as CUT does, without filling the clipboard.
    runCases({
        {"copy and paste", "[ab|c", {"COPY", "END", "PASTE"}, "abcab|"},
        {"cut and paste", "[ab|c", {"CUT", "END", "PASTE"}, "cab|"},
        {"cut leaves the cursor", "x[ab|c", {"CUT"}, "x|c"},
        {"copy without selection keeps the clipboard", "[a|b", {"COPY", "R", "COPY", "PASTE"}, "aba|"},
        {"paste replaces a selection", "[ab|c", {"COPY", "END", "S-L", "PASTE"}, "abab|"},
        {"clear deletes without copying", "[ab|c", {"CLEAR"}, "|c"},
        {"paste with an empty clipboard", "a|", {"PASTE"}, "a|"},
    });
}

TEST_F(EditorScripts, Undo)
{
    // Typed characters join into one step until the cursor moves: after "ab", a step left and "x",
    // one undo gives "a|b" and a second gives the empty text. Backspaces do not join, so two of
    // them need two undos. Undo brings back the cursor and the selection as well as the text.
    runCases({
        {"a run of typing is one step", "x|", {"type:abc", "UNDO"}, "x|"},
        {"a move ends the run", "|", {"type:ab", "L", "type:x", "UNDO"}, "a|b"},
        {"several steps", "|", {"type:ab", "L", "type:x", "UNDO", "UNDO"}, "|"},
        {"overwrite run restores", "|abc", {"INS", "type:xy", "UNDO"}, "|abc"},
        {"typing over a selection", "[ab|c", {"type:xy", "UNDO"}, "[ab|c"},
        {"delete line", "ab\ncd|e\nfg", {"CY", "UNDO"}, "ab\ncd|e\nfg"},
        {"backspace", "ab|", {"BS", "BS", "UNDO"}, "a|"},
        {"enter with indent", "  a|", {"ENTER", "UNDO"}, "  a|"},
        {"cut", "x[ab|c", {"CUT", "UNDO"}, "x[ab|c"},
        {"paste", "[ab|c", {"COPY", "END", "PASTE", "UNDO"}, "abc|"},
        {"nothing to undo", "a|b", {"UNDO"}, "a|b"},
    });
}

// A breakpoint's mark stays with its line: lines inserted or deleted above move
// it, and deleting the line's start (the whole line, or the break before it)
// takes it away.
TEST_F(EditorScripts, LineMarksFollowTheirLines)
{
    // Like a script row, but what is compared is the set of marked lines, numbered from 0, and not
    // the text.
    struct MarkCase {
        const char* name;
        std::string before;
        std::set<std::size_t> marks;
        std::vector<std::string> script;
        std::set<std::size_t> after;
    };
    // Four lines, so the marks 0 to 3 are the possible ones before a script runs.
    const std::string text = "a\r\nb\r\nc\r\nd";
    const std::vector<MarkCase> cases = {
        {"lines typed above push it down", "|" + text, {2}, {"ENTER", "ENTER"}, {4}},
        {"enter at the start of its line pushes it down", "a\r\nb\r\n|c\r\nd", {2}, {"ENTER"}, {3}},
        {"enter at the end of its line keeps it", "a\r\nb\r\nc|\r\nd", {2}, {"ENTER"}, {2}},
        {"enter in its middle keeps it on the first part", "a\r\nb\r\nx|y\r\nd", {2}, {"ENTER"}, {2}},
        {"typing on its line keeps it", "a\r\nb\r\n|c\r\nd", {2}, {"type:xy"}, {2}},
        {"edits below leave it", "a\r\nb\r\nc\r\nd|", {1}, {"ENTER", "CY"}, {1}},
        {"a line deleted above pulls it up", "|" + text, {2, 3}, {"CY"}, {1, 2}},
        {"deleting its line takes it away", "a\r\nb\r\n|c\r\nd", {1, 2, 3}, {"CY"}, {1, 2}},
        {"joining it to the line above keeps it there", "a\r\nb\r\n|c\r\nd", {2}, {"BS"}, {1}},
        {"joining the next line to it keeps it", "a\r\nb|\r\nc\r\nd", {1}, {"DEL"}, {1}},
        {"a selection over its start takes it away", "a\r\n[b\r\nc\r\nd|", {0, 2, 3}, {"DEL"}, {0}},
        {"a line typed above pushes it down", "|" + text, {1}, {"type:x", "ENTER", "type:y"}, {2}},
        {"undo moves it back", "|" + text, {2}, {"ENTER", "ENTER", "UNDO", "UNDO"}, {2}},
        {"undo brings no deleted mark back", "a\r\nb\r\n|c\r\nd", {2, 3}, {"CY", "UNDO"}, {3}},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptEditor editor{false};
        loadState(editor, c.before);
        // Set after the text is loaded, because the marks are numbers of its lines.
        editor.setLineMarks(c.marks);
        runScript(editor, c.script);
        EXPECT_EQ(editor.lineMarks(), c.after);
    }
}

TEST(EditorState, ModifiedFollowsEditsUndoAndSaving)
{
    EditorCore editor;
    editor.setText("abc");
    EXPECT_FALSE(editor.isModified());
    editor.typeChar("x");
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    EXPECT_FALSE(editor.isModified());

    editor.typeChar("y");
    // Makes the present text, with the y in it, the saved one, as after writing a file.
    editor.setModified(false);
    // The move ends the typing run. Without it y and z would be one undo step, and the undo below
    // would jump past the saved text.
    editor.moveCharRight();
    editor.typeChar("z");
    EXPECT_TRUE(editor.isModified());
    editor.undo();
    EXPECT_FALSE(editor.isModified()) << "back at the saved text";
    // Takes back the y, which was already in the saved text, so the editor differs from it again,
    // now in the other direction.
    editor.undo();
    EXPECT_TRUE(editor.isModified()) << "before the saved text";

    editor.setModified(true);
    // Setting the flag twice must leave it set; it is not a switch.
    editor.setModified(true);
    EXPECT_TRUE(editor.isModified());
}

TEST(EditorState, WithoutCanUndoNothingIsKept)
{
    EditorCore editor;
    editor.canUndo = false;
    editor.setText("abc");
    editor.typeChar("x");
    EXPECT_FALSE(editor.undoAvailable());
    // undo() reports that it did nothing, and the text keeps the typed x. The edit still counts as
    // a modification.
    EXPECT_FALSE(editor.undo());
    EXPECT_EQ(editor.text(), "xabc");
    EXPECT_TRUE(editor.isModified());
}

TEST(EditorState, ClipboardSelectsEachCopy)
{
    EditorCore clip;
    // The clipboard keeps no undo steps, the same setup as in the script tests.
    clip.canUndo = false;
    EditorCore::clipboard = &clip;
    EditorCore editor;
    editor.setText("one two");
    editor.setSelection(0, 3);
    editor.clipCopy();
    editor.setSelection(4, 7);
    // The first copy left "one" selected in the clipboard, so "two" takes its place instead of
    // being added.
    editor.clipCopy();
    EXPECT_EQ(clip.text(), "two") << "a copy replaces the clipboard's selection";
    // Moving the clipboard's cursor drops its selection, so the next copy is added at the end:
    // "two" becomes "twoone", with the new "one" selected.
    clip.moveTextEnd();
    editor.setSelection(0, 3);
    editor.clipCopy();
    EXPECT_EQ(clip.text(), "twoone");
    EXPECT_EQ(clip.selectedText(), "one");
    EXPECT_FALSE(clip.clipCopy()) << "the clipboard does not copy into itself";
    // clip is local to this test, so the shared pointer must be cleared before it goes. The two
    // checks below use the same step to show that copy and paste then report failure; the editor
    // still has a selection, so that is not the cause.
    EditorCore::clipboard = nullptr;
    EXPECT_FALSE(editor.clipCopy());
    EXPECT_FALSE(editor.clipPaste());
}

struct ColumnCase {
    std::string line;
    // A byte offset into the line, whereas column counts places on the screen, both from 0.
    std::size_t pos;
    std::size_t column;
};

TEST(EditorColumns, TabsReachTheNextMultipleOfEight)
{
    // In "ab\tx" the tab starts at column 2 and reaches 8. In "abcdefgh\tx" it starts exactly at 8
    // and goes on to 16, so a tab is never empty. A two-byte letter takes one column, and so does
    // a stray byte: C3 and '(' together take two.
    const std::vector<ColumnCase> cases = {
        {"abc", 2, 2},    {"\tx", 1, 8},         {"ab\tx", 3, 8},     {"abcdefgh\tx", 9, 16},
        {"\t\tx", 2, 16}, {"\xC3\xA2\tx", 3, 8}, {"\xC3\xA2x", 2, 1}, {"\xC3(x", 2, 2},
    };
    for (const ColumnCase& c : cases) {
        EditorCore editor;
        editor.setText(c.line);
        SCOPED_TRACE(visible(c.line));
        EXPECT_EQ(editor.columnOf(c.pos), c.column);
        // The way back is exact because no row names a column inside a tab, where several columns
        // share one position.
        EXPECT_EQ(editor.positionAt(0, c.column), c.pos);
        EXPECT_EQ(EditorCore::displayWidth(c.line.substr(0, c.pos)), c.column);
    }
}

TEST(EditorColumns, ClickPastTheEndGoesToTheLineEnd)
{
    EditorCore editor;
    editor.setText("ab\r\nc");
    editor.setCursorAt(0, 40);
    EXPECT_EQ(editor.cursor(), 2u);
    editor.setCursorAt(9, 0);
    EXPECT_EQ(editor.cursor(), 4u);
    EXPECT_EQ(editor.lineText(0), "ab");
    EXPECT_EQ(editor.cursorLine(), 1u);
}

TEST(EditorColumns, CursorNeverStandsInsideACrLfOrACharacter)
{
    EditorCore editor;
    editor.setText("ab\r\ncd");
    // Position 3 lies between CR and LF and is moved back to 2. The anchor gets the same treatment
    // below.
    editor.setCursor(3);
    EXPECT_EQ(editor.cursor(), 2u);
    editor.setSelection(3, 5);
    EXPECT_EQ(editor.anchor(), 2u);

    // The three-byte letter fills positions 1 to 3, so 2 and 3 are inside it and go back to 1. C3
    // is at 5 and '(' at 6.
    editor.setText("x\xE2\x82\xACy\xC3(");
    for (std::size_t inside : {2u, 3u})
        EXPECT_EQ((editor.setCursor(inside), editor.cursor()), 1u);
    // C3 needs a continuation byte after it and '(' is none, so 6 is the start of a character and
    // the cursor may stay there.
    editor.setCursor(6);
    EXPECT_EQ(editor.cursor(), 6u) << "an invalid sequence is bytes";
}

// Random typing, deleting and moving on lines with tabs and UTF-8 letters: the
// cursor's column must always be the width of the line up to the cursor.
TEST(EditorColumns, CursorColumnMatchesARecountAfterRandomEdits)
{
    std::mt19937 random(777);
    const std::vector<std::string> pieces = {"a", "\t", "\xC3\xA2", "\xE2\x82\xAC", " ", "\xC3", "\r\n", "\n"};
    std::string start;
    // The last two pieces are the line breaks, and just one draw in 50 may pick them. That leaves
    // about 15 breaks in 3000 pieces, and so long lines with many tabs and letters before the
    // cursor.
    for (int i = 0; i < 3000; ++i)
        start += pieces[random() % (pieces.size() - (i % 50 == 0 ? 0 : 2))];
    EditorCore editor;
    editor.setText(start);
    const std::vector<Operation> steps = {
        [](EditorCore& e) { e.moveCharLeft(); },       [](EditorCore& e) { e.moveCharRight(); },
        [](EditorCore& e) { e.moveWordLeft(); },       [](EditorCore& e) { e.moveLineEnd(); },
        [](EditorCore& e) { e.moveLineUp(); },         [](EditorCore& e) { e.moveLineDown(); },
        [](EditorCore& e) { e.backspace(); },          [](EditorCore& e) { e.deleteChar(); },
        [](EditorCore& e) { e.typeChar("\t"); },       [](EditorCore& e) { e.typeChar("x"); },
        [](EditorCore& e) { e.typeChar("\xC8\x99"); }, [](EditorCore& e) { e.undo(); },
    };
    for (int i = 0; i < 5000; ++i) {
        steps[random() % steps.size()](editor);
        // An occasional jump anywhere, the end included. The position may fall inside a letter or
        // a break and be moved, so the checks ask the editor for its cursor instead of using the
        // random number.
        if (random() % 200 == 0)
            editor.setCursor(random() % (editor.size() + 1));
        // The width is worked out anew from the start of the line, because the size of a tab
        // depends on the column where it begins.
        const std::size_t lineStart = editor.lineStart(editor.cursorLine());
        const std::string prefix = editor.text().substr(lineStart, editor.cursor() - lineStart);
        ASSERT_EQ(editor.cursorColumn(), EditorCore::displayWidth(prefix)) << "step " << i;
        // The way back from column to position must land on the cursor itself.
        ASSERT_EQ(editor.positionAt(editor.cursorLine(), editor.cursorColumn()), editor.cursor()) << "step " << i;
    }
}

// The view asks for the places of columns left of the cursor (where a long
// line's drawing starts): after random edits at the cursor, each must be the
// one a fresh editor works out from the line start, and its column the width
// of the text before it.
TEST(EditorColumns, PlacesLeftOfTheCursorMatchARecountAfterRandomEdits)
{
    std::mt19937 random(4242);
    // C3 and 80 are pieces of their own: apart they are stray bytes of one column each, side by
    // side they are one letter.
    const std::vector<std::string> pieces = {"a", "\t", "\xC3\xA2", "\xE2\x82\xAC", " ", "\xC3", "\x80", "\r\n"};
    std::string start;
    // The break is the last piece and just one draw in 40 may pick it, so the text has very few
    // lines, and long ones.
    for (int i = 0; i < 400; ++i)
        start += pieces[random() % (pieces.size() - (i % 40 == 0 ? 0 : 1))];
    EditorCore editor;
    editor.setText(start);
    // Starts behind a long stretch of text, so there are places to ask for on the left.
    editor.moveTextEnd();
    // Inserting 80 right after C3 turns a stray byte that was already counted into part of a
    // letter, so the width of the text left of the cursor changes in a way that the new byte's own
    // width does not show. A backspace or undo can change it again.
    const std::vector<Operation> steps = {
        [](EditorCore& e) { e.typeChar("x"); },      [](EditorCore& e) { e.typeChar("\xC8\x99"); },
        [](EditorCore& e) { e.backspace(); },        [](EditorCore& e) { e.typeChar("\t"); },
        [](EditorCore& e) { e.insertText("\xC3"); }, [](EditorCore& e) { e.insertText("\x80"); },
        [](EditorCore& e) { e.moveCharLeft(); },     [](EditorCore& e) { e.moveCharRight(); },
        [](EditorCore& e) { e.deleteChar(); },       [](EditorCore& e) { e.undo(); },
    };
    for (int i = 0; i < 3000; ++i) {
        steps[random() % steps.size()](editor);
        const std::size_t line = editor.cursorLine();
        const std::size_t column = editor.cursorColumn();
        // This editor has seen none of the edits, so it cannot share a wrong place that the edited
        // one might have kept.
        EditorCore fresh;
        fresh.setText(editor.text());
        // From the cursor's own column to 40 columns left of it, which may lie before several
        // tabs.
        for (std::size_t back : {0u, 1u, 2u, 7u, 40u}) {
            // The columns are unsigned, so the step back is cut to the column itself: column 5
            // with 7 back gives 0 instead of wrapping to a huge number.
            const std::size_t wanted = column - std::min(column, back);
            const EditorCore::ColumnPlace place = editor.placeAt(line, wanted);
            const std::size_t lineStart = editor.lineStart(line);
            ASSERT_EQ(place.pos, fresh.positionAt(line, wanted)) << "step " << i << ", column " << wanted;
            // The column returned must be the true column of the position returned, which can
            // differ from the one asked for.
            ASSERT_EQ(place.column, EditorCore::displayWidth(editor.text().substr(lineStart, place.pos - lineStart)))
                << "step " << i << ", column " << wanted;
            // When the wanted column is inside a tab, the place is where the tab starts: in
            // "a\tb", asking for column 5 gives position 1 and column 1. The place may thus lie
            // left of the wanted column but not right of it.
            ASSERT_LE(place.column, wanted);
        }
    }
}

}  // namespace
