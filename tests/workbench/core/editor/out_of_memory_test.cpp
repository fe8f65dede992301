// Memory running out in the middle of a paste or a copy: the texts, the undo
// steps and the clipboard stay as they were, and the editor says so instead of
// ending the program. Every large allocation on the way is made to fail in turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "editor_core.h"

namespace {

// Allocations of this size or more are counted; the one numbered failAt fails.
constexpr std::size_t largeAllocation = 4096;
long largeAllocations = 0;
long failAt = 0;  // 0: none fails

std::vector<int> asked;

unsigned recordDialog(int dialog, void*)
{
    asked.push_back(dialog);
    return cmOK;
}

// A text of about a megabyte in short lines, so that the line index grows too.
std::string bigText()
{
    std::string text;
    while (text.size() < (1u << 20))
        text += "linia " + std::to_string(text.size()) + "\r\n";
    return text;
}

class OutOfMemory : public testing::Test {
protected:
    void SetUp() override
    {
        asked.clear();
        EditorCore::editorDialog = recordDialog;
        clip.canUndo = false;
        EditorCore::clipboard = &clip;
    }
    void TearDown() override
    {
        failAt = 0;
        EditorCore::clipboard = nullptr;
        EditorCore::editorDialog = defEditorDialog;
    }

    // Runs edit with the n-th large allocation failing, for n = 1, 2, ... until
    // the edit no longer meets a failure; check() runs after each failed try.
    template <typename Edit, typename Check>
    void failEachAllocationOf(Edit edit, Check check)
    {
        for (long n = 1;; ++n) {
            SCOPED_TRACE("allocation " + std::to_string(n));
            asked.clear();
            largeAllocations = 0;
            failAt = n;
            const bool done = edit();
            const bool failed = largeAllocations >= n;
            failAt = 0;
            if (!failed) {
                EXPECT_TRUE(done);
                EXPECT_TRUE(asked.empty());
                EXPECT_GT(n, 3) << "the edit needs hardly any memory: the test shows nothing";
                return;
            }
            EXPECT_FALSE(done);
            EXPECT_EQ(asked, std::vector<int>{edOutOfMemory});
            check();
            if (HasFailure())
                return;
        }
    }

    EditorCore clip;
};

}  // namespace

void* operator new(std::size_t size)
{
    if (size >= largeAllocation && failAt != 0 && ++largeAllocations == failAt)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// The pair of the operator new above: its memory comes from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
#pragma GCC diagnostic pop

TEST_F(OutOfMemory, PasteKeepsTheTextAndItsUndoSteps)
{
    EditorCore source;
    source.setText(bigText());
    source.selectAll();
    ASSERT_TRUE(source.clipCopy());

    EditorCore editor;
    const std::string original = "start\r\nstop\r\n";
    editor.setText(original);
    editor.setCursor(7);
    editor.insertText("scrie 1\r\n");
    const std::string before = editor.text();
    editor.setCursor(3);
    editor.setCursor(9, true);  // "rt\r\nsc" is replaced by the paste

    failEachAllocationOf([&] { return editor.clipPaste(); },
                         [&] {
                             EXPECT_EQ(editor.text(), before);
                             EXPECT_EQ(editor.selectedText(), "rt\r\nsc");
                         });
    // (Texts of a megabyte are compared, not printed.)
    EXPECT_TRUE(editor.text() == "sta" + bigText() + "rie 1\r\nstop\r\n");
    // The paste is one undo step, the insertion before it another.
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.text(), before);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(editor.text(), original);
}

TEST_F(OutOfMemory, CopyKeepsTheClipboard)
{
    clip.setText("vechi");
    clip.selectAll();
    EditorCore editor;
    editor.setText(bigText());
    editor.selectAll();

    failEachAllocationOf([&] { return editor.clipCopy(); },
                         [&] {
                             EXPECT_EQ(clip.text(), "vechi");
                             EXPECT_EQ(clip.selectedText(), "vechi");
                         });
    EXPECT_TRUE(clip.selectedText() == bigText());
}

TEST_F(OutOfMemory, TerminalPasteKeepsTheText)
{
    EditorCore editor;
    editor.setText("start\r\nstop\r\n");
    editor.setCursor(7);
    const std::string pasted = bigText();
    failEachAllocationOf([&] { return editor.pasteText(pasted); },
                         [&] { EXPECT_EQ(editor.text(), "start\r\nstop\r\n"); });
    EXPECT_TRUE(editor.text() == "start\r\n" + pasted + "stop\r\n");
}
