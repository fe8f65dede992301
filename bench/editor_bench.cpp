// The editor core on a 10 MB text: open, type in the middle, go to the end,
// search a word at the end, type at the end of one 10 MB line; each beside a
// plain std::string baseline where there is one.
//
// Run: cmake --build build --target editor_bench && ./build/bench/editor_bench
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "editor_core.h"
#include "file_io.h"

namespace {

// 10,485,760 bytes. The generated file stops at the first whole line that reaches this size, so it
// ends slightly larger; the single-line test uses exactly this length.
constexpr std::size_t fileSize = 10 * 1024 * 1024;
constexpr int typedCharacters = 1000;
// Must not occur in the generated lines or in the typed letters: the checks compare the editor's
// match with the first one std::string::find returns.
const std::string lastWord = "capatulcautat";

// Runs the work once, on the calling thread; results leave it through the variables the lambda
// captures by reference.
double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

void report(const char* what, double editor, double baseline)
{
    std::printf("%-44s %10.3f ms   (std::string: %10.3f ms)\n", what, editor, baseline);
}

void report(const char* what, double editor)
{
    std::printf("%-44s %10.3f ms\n", what, editor);
}

// The replace dialog answered at once: every "suma" becomes "total", no questions.
unsigned replaceEverywhere(int dialog, void* info)
{
    // The info pointer is treated as a TReplaceDialogRec for edReplace alone; another kind of
    // dialog is cancelled before the cast.
    if (dialog != edReplace)
        return cmCancel;
    *static_cast<TReplaceDialogRec*>(info) = {"suma", "total", efReplaceAll | efCaseSensitive};
    return cmOK;
}

// Pseudocode-like lines with CR LF ends, the rare word on the last line.
std::string generatedText()
{
    const char* lines[] = {"\tpentru i = 1 pana la n executa\r\n", "\t\ts = s + i * 2\r\n",
                           "\tscrie \"suma este \", s\r\n", "\t@\r\n", "\tdaca s > 100 atunci scrie s\r\n"};
    std::string text;
    // The last repeated line overshoots by at most 32 bytes and the closing line adds 20, so 64
    // spare bytes avoid a reallocation.
    text.reserve(fileSize + 64);
    for (std::size_t i = 0; text.size() < fileSize; ++i)
        text += lines[i % 5];
    text += "stop " + lastWord + "\r\n";
    return text;
}

}  // namespace

int main()
{
    char folder[] = "/tmp/editor-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 1;
    const std::string path = std::string(folder) + "/MARE.PSC";
    {
        // The inner block closes the stream, which flushes the text to disk before the editor
        // loads it.
        std::ofstream out(path, std::ios::binary);
        out << generatedText();
    }

    EditorCore editor;
    FileEditorCore file(editor, path);
    // The reference copy: each edit meant to last in the editor is repeated here, so the two texts
    // can be compared later.
    std::string plain;

    const double openEditor = millisecondsOf([&] { file.loadFile(); });
    const double openPlain = millisecondsOf([&] { plain = readFileBytes(path).bytes; });
    std::printf("text: %zu bytes, %zu lines\n", editor.size(), editor.lineCount());
    report("open the file", openEditor, openPlain);

    // Taken before any typing, so the same offset serves the editor's cursor and the inserts into
    // the plain string.
    const std::size_t middle = editor.lineStart(editor.lineCount() / 2);
    editor.setCursor(middle);
    // Collects the results of the position queries and is printed at the end, so the compiler
    // cannot drop those calls as unused.
    std::size_t lookups = 0;
    const double typeEditor = millisecondsOf([&] {
        for (int i = 0; i < typedCharacters; ++i) {
            editor.typeChar(std::string(1, static_cast<char>('a' + i % 26)));
            // What the widget asks after each key to draw the cursor.
            lookups += editor.cursorLine() + editor.cursorColumn();
        }
    });
    const double typePlain = millisecondsOf([&] {
        for (int i = 0; i < typedCharacters; ++i)
            plain.insert(middle + static_cast<std::size_t>(i), 1, static_cast<char>('a' + i % 26));
    });
    report("type 1000 characters in the middle", typeEditor, typePlain);

    const double endEditor = millisecondsOf([&] {
        editor.moveTextEnd();
        lookups += editor.cursorLine() + editor.cursorColumn();
    });
    report("move to the end of the text", endEditor);

    const double linesEditor = millisecondsOf([&] {
        editor.moveTextStart();
        for (int i = 0; i < 1000; ++i) {
            editor.moveLineDown();
            lookups += editor.cursorLine() + editor.cursorColumn();
        }
    });
    report("1000 lines down, with line and column", linesEditor);

    // The line index's worst case: edits far apart move every line break between them.
    const double farEditsEditor = millisecondsOf([&] {
        // Each typed x is erased at once, so the text still equals the plain copy after the loop.
        for (int i = 0; i < 50; ++i) {
            editor.moveTextStart();
            editor.typeChar("x");
            editor.backspace();
            editor.moveTextEnd();
            editor.typeChar("x");
            editor.backspace();
        }
    });
    report("100 edits alternating start and end", farEditsEditor);

    editor.moveTextStart();
    bool found = false;
    const double searchEditor = millisecondsOf([&] { found = editor.search(lastWord, 0); });
    std::size_t plainAt = 0;
    const double searchPlain = millisecondsOf([&] { plainAt = plain.find(lastWord); });
    report("search a word at the end (from the start)", searchEditor, searchPlain);

    const double searchCaseEditor = millisecondsOf([&] {
        editor.moveTextStart();
        // The search stands left of && so that it runs even if the earlier one failed; found then
        // stands for both.
        found = editor.search(lastWord, efCaseSensitive) && found;
    });
    report("the same, case sensitive", searchCaseEditor, searchPlain);

    const double saveEditor = millisecondsOf([&] { file.saveFile(); });
    report("save (temporary file, fsync, rename, backup)", saveEditor);

    // Checked before the replacement changes the text; selStart is where the latest search left
    // its selection.
    const bool same = editor.text() == plain && found && editor.selStart() == plainAt;

    // Installed before replace() is called, because the question goes through this static hook and
    // nobody is there to answer it.
    EditorCore::editorDialog = replaceEverywhere;
    editor.moveTextStart();
    const double replaceEditor = millisecondsOf([&] { editor.replace(); });
    std::size_t replaced = 0;
    // Counts in the untouched copy. A cycle of five lines has 108 bytes and one "suma", so the
    // text holds 97,090 of them. Stepping by one is enough, as the word cannot overlap itself.
    for (std::size_t at = plain.find("suma"); at != std::string::npos; at = plain.find("suma", at + 1))
        ++replaced;
    const std::string label = "replace all (" + std::to_string(replaced) + " replacements)";
    report(label.c_str(), replaceEditor);
    const double undoEditor = millisecondsOf([&] { editor.undo(); });
    report("undo the replace all", undoEditor);

    // The plain copy never saw the replacement, so equality shows that a single undo took back all
    // of it.
    const bool restored = editor.text() == plain;

    // One line of 10 MB, the cursor at its end: each key must not walk the line again.
    EditorCore longLine;
    std::string plainLine(fileSize, 'x');
    longLine.setText(plainLine);
    longLine.moveTextEnd();
    const double longLineEditor = millisecondsOf([&] {
        for (int i = 0; i < typedCharacters; ++i) {
            longLine.typeChar("a");
            // The column is above ten million here, so subtracting 80 cannot wrap below zero.
            lookups += longLine.cursorColumn() + longLine.positionAt(0, longLine.cursorColumn() - 80);
            longLine.backspace();
            lookups += longLine.cursorColumn() + longLine.positionAt(0, longLine.cursorColumn() - 80);
        }
    });
    const double longLinePlain = millisecondsOf([&] {
        for (int i = 0; i < typedCharacters; ++i) {
            plainLine.push_back('a');
            plainLine.pop_back();
        }
    });
    report("1000 keys at the end of one 10 MB line", longLineEditor, longLinePlain);
    const bool lineKept = longLine.text() == plainLine;
    const bool agree = same && restored && lineKept;
    std::printf("results agree: %s (%zu)\n", agree ? "yes" : "NO", lookups % 10);
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
    // A mismatch gives a failing exit status, so figures from wrong results do not pass unnoticed.
    return agree ? 0 : 1;
}
