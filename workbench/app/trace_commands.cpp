// Depanare > Tabel de urmarire: urmarire runs beside the workbench on the
// current pseudocode window's file, and its table opens in a window.
#include <filesystem>

#include "build_kinds.h"
#include "message_box.h"
#include "tedit_window.h"
#include "teditor_app.h"
#include "texts.h"
#include "trace_dialogs.h"

namespace {

// urmarire's statuses that leave a table: the program ended, the row cap, a run-time error.
bool leftATable(int status)
{
    return status == 0 || status == 1 || status == 4;
}

std::vector<std::string> traceArguments(const std::string& source, const TraceSettings& settings)
{
    std::vector<std::string> argv{build::findTraceProgram(build::ownExecutable()), source, "--progres", "--intrare",
                                  settings.input};
    if (!settings.variables.empty())
        argv.insert(argv.end(), {"--variabile", settings.variables});
    if (!settings.maxSteps.empty())
        argv.insert(argv.end(), {"--pasi", settings.maxSteps});
    return argv;
}

}  // namespace

void TEditorApp::traceTable()
{
    TEditWindow* window = currentWindow();
    if (!window || !window->editor() || build::kindOf(window->editor()->fileName()) != build::FileKind::pseudocode) {
        messageBox(texts::traceNeedsSourceText, mfError | mfOKButton);
        return;
    }
    // The table is of the text on the screen: what the editor could not save is not traced.
    if (!window->editor()->save() || !askTraceSettings(traceSettings))
        return;
    const std::filesystem::path source = window->editor()->fileName();
    platform::BackgroundCommand command;
    if (!command.start(traceArguments(source.filename().string(), traceSettings), source.parent_path().string())) {
        messageBox(texts::traceCannotStartText + build::findTraceProgram(build::ownExecutable()), mfError | mfOKButton);
        return;
    }
    if (!waitWithProgress(command))
        return;
    if (!leftATable(command.exitStatus())) {
        messageBox(texts::traceFailedText + command.output(), mfError | mfOKButton);
        return;
    }
    showFile(build::stemOf(source.string()) + ".urm");
}
