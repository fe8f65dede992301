// The Depanare menu's commands, handed to the one debugger of the application.
#include "debug_controller.h"
#include "teditor_app.h"

namespace {

// Hands the debugging commands of the menu to the single DebugController held by the application.
// The command methods go through controllerOf(), which creates the controller at the first command
// and returns the same object afterwards, so breakpoints and watches outlast a single command.
// Asking whether a session is open goes past it.
DebugController& controllerOf(TEditorApp& app, std::unique_ptr<DebugController>& debugger)
{
    if (!debugger)
        debugger = std::make_unique<DebugController>(app);
    return *debugger;
}

}  // namespace

void TEditorApp::debugStepInto()
{
    controllerOf(*this, debugger).stepInto();
}
void TEditorApp::debugStepOver()
{
    controllerOf(*this, debugger).stepOver();
}
void TEditorApp::debugToCursor()
{
    controllerOf(*this, debugger).runToCursor();
}
void TEditorApp::debugStepOut()
{
    controllerOf(*this, debugger).stepOut();
}
void TEditorApp::debugStop()
{
    controllerOf(*this, debugger).stopProgram();
}
void TEditorApp::debugBreakpoint()
{
    controllerOf(*this, debugger).toggleBreakpoint();
}
void TEditorApp::debugWatch()
{
    controllerOf(*this, debugger).addWatch();
}
void TEditorApp::debugEvaluate()
{
    controllerOf(*this, debugger).evaluate();
}
bool TEditorApp::debugSessionOpen() const
{
    // No controller yet means no session, and this const query does not create one.
    return debugger && debugger->sessionOpen();
}
void TEditorApp::debugContinue()
{
    controllerOf(*this, debugger).continueRun();
}
