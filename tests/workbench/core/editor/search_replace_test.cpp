// Find and replace with each option, answered by a scripted editorDialog.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "editor_core.h"

namespace {

// What the editor asked, and the answers (and dialog input) it gets back.
struct FakeDialogs {
    // Codes in the order of the calls. Most tests compare the whole vector, so an extra or missing
    // question fails them too.
    std::vector<int> asked;
    // Used up from the front, one per dialog of whatever kind, so a script must list its answers
    // in the order the questions come.
    std::deque<unsigned> answers;
    std::vector<TPoint> promptPoints;
    TFindDialogRec findInput;
    TReplaceDialogRec replaceInput;
    // The record as the editor filled it in, saved before findInput or replaceInput overwrites it.
    TFindDialogRec findShown;
    TReplaceDialogRec replaceShown;
};

// Global because the dialog hook gets only a code and a pointer. It outlives each test, so SetUp
// resets it.
FakeDialogs fake;

// Stands in for the user. The dialog code decides what info points to: a find record, a replace
// record or the prompt's TPoint. For other codes info is not touched.
unsigned fakeDialog(int dialog, void* info)
{
    fake.asked.push_back(dialog);
    // An unscripted question is answered with cancel, so a test that expects no further question
    // still ends and sees the extra code in asked.
    unsigned answer = cmCancel;
    if (!fake.answers.empty()) {
        answer = fake.answers.front();
        fake.answers.pop_front();
    }
    if (dialog == edFind) {
        auto* record = static_cast<TFindDialogRec*>(info);
        fake.findShown = *record;
        if (answer != cmCancel)
            *record = fake.findInput;
    } else if (dialog == edReplace) {
        auto* record = static_cast<TReplaceDialogRec*>(info);
        fake.replaceShown = *record;
        if (answer != cmCancel)
            *record = fake.replaceInput;
    } else if (dialog == edReplacePrompt) {
        fake.promptPoints.push_back(*static_cast<TPoint*>(info));
    }
    return answer;
}

// An editor whose cursor sits at a known place on a pretend screen.
class ScreenEditor : public EditorCore {
public:
    int shown = 0;

protected:
    TPoint cursorScreenPosition() const override
    {
        // The two offsets differ, so a point with x and y swapped, or one taken straight from the
        // text position, does not pass for the right one.
        return {static_cast<int>(cursorColumn()) + 1, static_cast<int>(cursorLine()) + 2};
    }
    void showCursor() override { ++shown; }
};

// Each test gets a new editor, but the hook, the search texts and the flags are static members of
// EditorCore and would carry over from one test to the next without SetUp.
class SearchReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake = FakeDialogs{};
        EditorCore::editorDialog = fakeDialog;
        EditorCore::findStr.clear();
        EditorCore::replaceStr.clear();
        EditorCore::editorFlags = efBackupFiles | efPromptOnReplace;
    }
    void TearDown() override
    {
        // EditorDialogHook below runs without this fixture and expects the default hook and flags,
        // so both are put back here.
        EditorCore::editorDialog = defEditorDialog;
        EditorCore::editorFlags = efBackupFiles | efPromptOnReplace;
    }

    // Runs the replace dialog with the given input and answers.
    void replaceWith(const std::string& find, const std::string& by, unsigned short options,
                     std::deque<unsigned> prompts)
    {
        fake.replaceInput = {find, by, options};
        fake.answers = std::move(prompts);
        // The replace dialog itself is the first to ask, so its OK goes ahead of the caller's
        // answers. Those then serve the replace prompts and the wrap question, in the order these
        // come up.
        fake.answers.push_front(cmOK);
        editor.replace();
    }

    ScreenEditor editor;
};

struct SearchCase {
    const char* name;
    std::string text;
    std::size_t cursor;
    std::string find;
    unsigned short options;
    bool found;
    // Compared only when found is true; the 0 in the other rows is a filler.
    std::size_t start;
};

TEST_F(SearchReplace, SearchHonoursCaseAndWholeWords)
{
    // In "a_foo foo_ foo" the matches at 2 and 6 touch an underscore, which leaves the one at 11.
    // In "foo1 (foo)" a digit rules out 0, while the parentheses count as word limits, which gives
    // 6.
    const std::vector<SearchCase> cases = {
        {"case folded by default", "Foo foo", 0, "foo", 0, true, 0},
        {"case sensitive", "Foo foo", 0, "foo", efCaseSensitive, true, 4},
        {"upper case needle folded", "x foo", 0, "FOO", 0, true, 2},
        {"whole words skip parts", "foobar foo", 0, "foo", efWholeWordsOnly, true, 7},
        {"underscore is part of a word", "a_foo foo_ foo", 0, "foo", efWholeWordsOnly, true, 11},
        {"digits are part of a word", "foo1 (foo)", 0, "foo", efWholeWordsOnly, true, 6},
        {"from the cursor on", "foo foo", 1, "foo", 0, true, 4},
        {"no wrap to the start", "foo bar", 1, "foo", 0, false, 0},
        {"not found", "abc", 0, "x", 0, false, 0},
        {"empty text to find", "abc", 0, "", 0, false, 0},
        {"whole and case together", "Foo foo fooo", 0, "foo", efWholeWordsOnly | efCaseSensitive, true, 4},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        editor.setText(c.text);
        editor.setCursor(c.cursor);
        ASSERT_EQ(editor.search(c.find, c.options), c.found);
        if (c.found) {
            EXPECT_EQ(editor.selStart(), c.start);
            EXPECT_EQ(editor.cursor(), c.start + c.find.size()) << "the cursor ends the match";
        } else {
            EXPECT_EQ(editor.cursor(), c.cursor);
        }
    }
}

TEST_F(SearchReplace, FindAsksAndKeepsTextAndOptions)
{
    editor.setText("alfa Beta beta");
    EditorCore::findStr = "old";
    fake.findInput = {"beta", efCaseSensitive};
    fake.answers = {cmOK};
    editor.find();
    EXPECT_EQ(fake.findShown.find, "old");
    EXPECT_EQ(fake.findShown.options, efBackupFiles | efPromptOnReplace);
    EXPECT_EQ(EditorCore::findStr, "beta");
    // The input held efCaseSensitive alone, yet the backup and prompt flags are still set: find
    // leaves the flags that are not its own options as they were.
    EXPECT_EQ(EditorCore::editorFlags, efBackupFiles | efPromptOnReplace | efCaseSensitive);
    EXPECT_EQ(editor.selectedText(), "beta");
    // "Beta" at 5 is passed over because of its capital.
    EXPECT_EQ(editor.selStart(), 10u);

    // Drops the edFind of the first search, so that asked shows the repeated search alone.
    fake.asked.clear();
    editor.searchAgain();
    EXPECT_EQ(fake.asked, std::vector<int>{edWrapSearch}) << "at the end of the text, with a match before it";
    EXPECT_EQ(editor.selStart(), 10u) << "no (the fake's cancel) leaves the cursor";
}

struct WrapCase {
    const char* name;
    std::string text;
    std::size_t cursor;
    std::string find;
    std::deque<unsigned> answers;
    std::vector<int> asked;
    std::size_t selStart;  // the selection afterwards (npos: none)
};

TEST_F(SearchReplace, SearchAtTheEndAsksToGoOnFromTheStart)
{
    constexpr std::size_t none = std::string::npos;
    // The question comes only when a match exists that the first pass could not reach. With "abc"
    // in "abcd" and the cursor at 2, the match covers 0 to 3, so the second pass must read beyond
    // the cursor to find it.
    const std::vector<WrapCase> cases = {
        {"yes finds the first match", "ab x ab", 6, "ab", {cmYes}, {edWrapSearch}, 0},
        {"no leaves the cursor", "ab x ab", 6, "ab", {cmNo}, {edWrapSearch}, none},
        {"escape is no", "ab x ab", 6, "ab", {cmCancel}, {edWrapSearch}, none},
        {"the only match again", "ab", 2, "ab", {cmYes}, {edWrapSearch}, 0},
        {"a match around the cursor", "abcd", 2, "abc", {cmYes}, {edWrapSearch}, 0},
        {"nothing anywhere: no question", "ab x ab", 3, "zz", {}, {edSearchFailed}, none},
        {"from the start: no question", "ab x", 0, "zz", {}, {edSearchFailed}, none},
        {"nothing to find: no question", "ab x", 2, "", {}, {edSearchFailed}, none},
        {"found before the end: no question", "x ab", 0, "ab", {}, {}, 2},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.asked.clear();
        fake.answers = c.answers;
        editor.setText(c.text);
        editor.setCursor(c.cursor);
        EditorCore::findStr = c.find;
        editor.searchAgain();
        EXPECT_EQ(fake.asked, c.asked);
        if (c.selStart == none) {
            EXPECT_FALSE(editor.hasSelection());
            EXPECT_EQ(editor.cursor(), c.cursor);
        } else {
            EXPECT_EQ(editor.selStart(), c.selStart);
            EXPECT_EQ(editor.selectedText(), c.find);
        }
    }
}

TEST_F(SearchReplace, CancelledFindChangesNothing)
{
    editor.setText("abc");
    EditorCore::findStr = "b";
    // Differs from the current text and flags, so any use of the input after a cancel would show
    // below.
    fake.findInput = {"c", efWholeWordsOnly};
    fake.answers = {cmCancel};
    editor.find();
    EXPECT_EQ(EditorCore::findStr, "b");
    EXPECT_EQ(EditorCore::editorFlags, efBackupFiles | efPromptOnReplace);
    // No edSearchFailed follows, so the cancel also kept the search from running.
    EXPECT_EQ(fake.asked, std::vector<int>{edFind});
    EXPECT_FALSE(editor.hasSelection());
}

TEST_F(SearchReplace, FailedFindSaysSo)
{
    editor.setText("abc");
    fake.findInput = {"zz", 0};
    fake.answers = {cmOK};
    editor.find();
    EXPECT_EQ(fake.asked, (std::vector<int>{edFind, edSearchFailed}));
}

struct PromptCase {
    const char* name;
    std::deque<unsigned> answers;
    std::string text;
    std::size_t prompts;
};

TEST_F(SearchReplace, PromptAnswersYesNoCancel)
{
    // A no skips one match and goes on. A cancel ends the run but keeps what was already replaced:
    // the second case has two prompts, one replacement and an untouched rest.
    const std::vector<PromptCase> cases = {
        {"yes, no, yes", {cmYes, cmNo, cmYes}, "b x a x b", 3},
        {"cancel stops at once", {cmYes, cmCancel}, "b x a x a", 2},
        {"no to all", {cmNo, cmNo, cmNo}, "a x a x a", 3},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake.asked.clear();
        fake.promptPoints.clear();
        // The cursor is not set here: the expected texts rely on setText putting it back at the
        // start after the previous case.
        editor.setText("a x a x a");
        replaceWith("a", "b", efPromptOnReplace | efReplaceAll, c.answers);
        EXPECT_EQ(editor.text(), c.text);
        EXPECT_EQ(fake.promptPoints.size(), c.prompts);
    }
}

TEST_F(SearchReplace, PromptGetsTheCursorOnTheScreen)
{
    editor.setText("xx\r\n  a");
    // Counts only the calls made from here on, not those of setText.
    editor.shown = 0;
    replaceWith("a", "b", efPromptOnReplace, {cmYes});
    ASSERT_EQ(fake.promptPoints.size(), 1u);
    // The cursor ends the match: line 1, column 3, on the pretend screen (+1, +2).
    EXPECT_EQ(fake.promptPoints[0].x, 4);
    EXPECT_EQ(fake.promptPoints[0].y, 3);
    EXPECT_EQ(editor.shown, 1) << "the widget shows the cursor before the question";
    EXPECT_EQ(editor.text(), "xx\r\n  b");
}

TEST_F(SearchReplace, ReplaceOnceChangesTheFirstMatchOnly)
{
    editor.setText("one two one");
    replaceWith("one", "1", 0, {});
    EXPECT_EQ(editor.text(), "1 two one");
    EXPECT_EQ(editor.cursor(), 1u);
    EXPECT_EQ(EditorCore::findStr, "one");
    EXPECT_EQ(EditorCore::replaceStr, "1");
    // Unlike find, replace with options 0 clears the prompt flag. The efDoReplace it adds is what
    // makes the searchAgain below replace instead of only select.
    EXPECT_EQ(EditorCore::editorFlags, efBackupFiles | efDoReplace);
    EXPECT_EQ(fake.asked, std::vector<int>{edReplace});

    editor.searchAgain();
    EXPECT_EQ(editor.text(), "1 two 1") << "search again repeats the replacement";
}

TEST_F(SearchReplace, ReplaceAllRunsFromTheCursorToTheEnd)
{
    editor.setText("a a a a");
    editor.setCursor(2);
    // The matches at 2, 4 and 6 are replaced and the one at 0 lies before the cursor. The cmNo
    // answers the wrap question, so it stays.
    replaceWith("a", "bb", efReplaceAll, {cmNo});
    EXPECT_EQ(editor.text(), "a bb bb bb");
    EXPECT_EQ(editor.cursor(), editor.size()) << "after the last replacement";
    EXPECT_EQ(fake.asked, (std::vector<int>{edReplace, edWrapSearch})) << "no failure message after replacing all";
}

TEST_F(SearchReplace, ReplaceAllGoesOnFromTheStartUpToWhereItBegan)
{
    editor.setText("a a a a");
    editor.setCursor(4);
    // First the matches at 4 and 6 are replaced, then, after the yes, those at 0 and 2. These two
    // add one character each, so the place where the run began has moved from 4 to 6, and the
    // second pass must not go into the "aa" there.
    replaceWith("a", "aa", efReplaceAll, {cmYes});
    EXPECT_EQ(editor.text(), "aa aa aa aa") << "each once, the replacements not replaced again";
    EXPECT_EQ(fake.asked, (std::vector<int>{edReplace, edWrapSearch}));

    fake.asked.clear();
    editor.setText("x a");
    editor.setCursor(1);
    replaceWith("x", "y", efReplaceAll, {cmYes});
    EXPECT_EQ(editor.text(), "y a");
    EXPECT_EQ(fake.asked, (std::vector<int>{edReplace, edWrapSearch})) << "asked even before any replacement";

    fake.asked.clear();
    editor.setText("a x a");
    editor.setCursor(5);
    // The cursor is at the end, so the first cmYes answers the wrap question. The cmNo then keeps
    // the match at 0 and the last cmYes replaces the one at 4.
    replaceWith("a", "b", efReplaceAll | efPromptOnReplace, {cmYes, cmNo, cmYes});
    EXPECT_EQ(editor.text(), "a x b") << "the prompt asks for each match after the question";
    EXPECT_EQ(fake.asked, (std::vector<int>{edReplace, edWrapSearch, edReplacePrompt, edReplacePrompt}));
}

TEST_F(SearchReplace, ReplaceAllWithTheTextInItsReplacementEnds)
{
    editor.setText("aXa");
    // The search has to go on after the inserted text. Were it to look inside the new "aa", it
    // would find "a" again each time and never end.
    replaceWith("a", "aa", efReplaceAll, {});
    EXPECT_EQ(editor.text(), "aaXaa");
    // An empty text to find matches nowhere, so the run ends without inserting anything.
    replaceWith("", "z", efReplaceAll, {});
    EXPECT_EQ(editor.text(), "aaXaa");
}

TEST_F(SearchReplace, ReplaceAllUndoesAsOneStep)
{
    editor.setText("a-a-a");
    // "A" finds "a" because case is folded without efCaseSensitive, and the hyphens count as word
    // limits.
    replaceWith("A", "b", efReplaceAll | efWholeWordsOnly, {});
    EXPECT_EQ(editor.text(), "b-b-b");
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.text(), "a-a-a");
    // The three replacements were one step, and setText left none of its own to undo.
    EXPECT_FALSE(editor.undoAvailable());
}

TEST_F(SearchReplace, ReplaceWithCaseSensitiveAndWholeWords)
{
    editor.setText("Ana ana anas ana");
    // "Ana" fails on case and "anas" on the whole word, so only the matches at 4 and 13 change.
    replaceWith("ana", "X", efReplaceAll | efWholeWordsOnly | efCaseSensitive, {});
    EXPECT_EQ(editor.text(), "Ana X anas X");
}

TEST_F(SearchReplace, ReplaceNotFoundSaysSo)
{
    editor.setText("abc");
    replaceWith("zz", "y", 0, {});
    EXPECT_EQ(fake.asked, (std::vector<int>{edReplace, edSearchFailed}));
}

TEST_F(SearchReplace, ReplaceDialogShowsTheLastTexts)
{
    EditorCore::findStr = "f";
    EditorCore::replaceStr = "r";
    fake.answers = {cmCancel};
    // The text equals findStr, so a replacement made in spite of the cancel would turn it into
    // "r".
    editor.setText("f");
    editor.replace();
    EXPECT_EQ(fake.replaceShown.find, "f");
    EXPECT_EQ(fake.replaceShown.replace, "r");
    EXPECT_EQ(fake.replaceShown.options, efBackupFiles | efPromptOnReplace);
    EXPECT_EQ(editor.text(), "f");
    EXPECT_EQ(EditorCore::editorFlags, efBackupFiles | efPromptOnReplace);
}

TEST(EditorDialogHook, DefaultAnswersCancel)
{
    EXPECT_EQ(EditorCore::editorDialog, defEditorDialog);
    // Runs through the codes as consecutive numbers from edOutOfMemory to edWrapSearch. The info
    // is null throughout, so the default hook has to answer without reading it.
    for (int dialog = edOutOfMemory; dialog <= edWrapSearch; ++dialog)
        EXPECT_EQ(EditorCore::editorDialog(dialog, nullptr), static_cast<unsigned>(cmCancel));
    EXPECT_EQ(EditorCore::editorFlags, efBackupFiles | efPromptOnReplace);
}

}  // namespace
