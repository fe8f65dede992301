// Help on the window's kind, help on the word under the cursor, the information box.
#include <new>
#include <string>

#include "dialogs.h"
#include "help_context.h"
#include "help_file.h"
#include "help_window.h"
#include "message_box.h"
#include "tedit_window.h"
#include "teditor_app.h"
#include "texts.h"

namespace {

// helpInUse is true for exactly the life of one help window.
class HelpInUse {
public:
    HelpInUse() { helpInUse = true; }
    ~HelpInUse() { helpInUse = false; }
    HelpInUse(const HelpInUse&) = delete;
    HelpInUse& operator=(const HelpInUse&) = delete;
};

// The desktop under the closed help window is painted again; the window that
// was current gets the keys back like after any modal window.
void repaintAfterHelp(TEditorApp& app)
{
    app.deskTop()->redraw();
    activateFrontWindow();
}

// Opens the help window at a context; the file is read anew for each request.
void openHelp(unsigned context)
{
    if (helpInUse)
        return;
    HelpInUse inUse;
    auto file = help::loadHelpFile(help::helpFileCandidates());
    if (!file) {
        messageBox(texts::missingHelpFile, mfError | mfOKButton);
        return;
    }
    auto* app = TEditorApp::instance();
    try {
        THelpWindow window{std::move(*file), context};
        window.execute();
    } catch (const std::bad_alloc&) {
        if (app)
            app->outOfMemory();
    }
    if (app)
        repaintAfterHelp(*app);
}

}  // namespace

void TEditorApp::Info1()
{
    TEditWindow* window = currentWindow();
    if (!window) {
        Info3();
        return;
    }
    if (!window->editor())
        return;
    openHelp(help::contextForWindowName(window->getTitle()));
}

void TEditorApp::Info2()
{
    TEditWindow* window = currentWindow();
    if (!window || !window->editor())
        return;
    TFileEditor* editor = window->editor();
    const std::size_t cursor = editor->cursor();
    const help::ContextChoice choice = help::contextAtCursor(editor->text(), cursor);
    // Taking the word drops the selection; the cursor stays.
    editor->setCursor(cursor);
    editor->updateView();
    if (!choice.known)
        messageBox(texts::noHelpForWord, mfInformation | mfOKButton);
    openHelp(choice.known ? choice.context : help::hcIndex);
}

void TEditorApp::helpContents()
{
    openHelp(help::hcIndex);
}

void TEditorApp::toggleExamSigns()
{
    TEditor::examSigns = !TEditor::examSigns;
    messageBox(TEditor::examSigns ? texts::examSignsOnText : texts::examSignsOffText, mfInformation | mfOKButton);
}

void TEditorApp::Info3()
{
    messageBox(texts::aboutText, mfInformation | mfOKButton);
}
