// The workbench: opens the files named on the command line, then runs until Exit.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command_line.h"
#include "rescue.h"
#include "teditor_app.h"
#include "texts.h"

namespace {

// The framework draws no line characters under the C locale unless told the terminal's.
void useUtf8UnderCLocale()
{
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        setenv("XTERM_LOCALE", "C.UTF-8", 0);
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto arguments = command_line::parse({argv + 1, argv + argc});
    if (arguments.usageWanted) {
        std::fputs(texts::usageText, stdout);
        return 0;
    }
    helpInUse = false;
    useUtf8UnderCLocale();
    // The settings to give back when a signal ends the workbench.
    rescue::rememberTerminal();
    // No waiting for answers to the font and title queries at start.
    finalcut::FStartOptions::getInstance().terminal_data_request = false;
    // The screen library sees the program's name and its own options, nothing it could take a file name for.
    std::vector<char*> libraryWords{argv[0]};
    for (const auto& option : arguments.screenOptions)
        libraryWords.push_back(const_cast<char*>(option.c_str()));
    const int libraryCount = int(libraryWords.size());
    libraryWords.push_back(nullptr);
    TEditorApp app{libraryCount, libraryWords.data()};
    for (const auto& file : arguments.files)
        app.openEditor(file, true);
    return app.exec();
}
