// The workbench: opens the files named on the command line, then runs until Exit.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "rescue.h"
#include "teditor_app.h"

namespace {

// The framework draws no line characters under the C locale unless told the terminal's.
void useUtf8UnderCLocale() {
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        setenv("XTERM_LOCALE", "C.UTF-8", 0);
}

}  // namespace

int main(int argc, char* argv[]) {
    helpInUse = false;
    useUtf8UnderCLocale();
    // The settings to give back when a signal ends the workbench.
    rescue::rememberTerminal();
    // No waiting for answers to the font and title queries at start.
    finalcut::FStartOptions::getInstance().terminal_data_request = false;
    TEditorApp app{argc, argv};
    for (int i = 1; i < argc; ++i) {
        // Options of the framework itself begin with "--".
        if (std::strncmp(argv[i], "--", 2) == 0) continue;
        app.openEditor(argv[i], true);
    }
    return app.exec();
}
