// The screen library reads its own options from the command line it is given
// and takes "-h" or "--help" in first place for its English usage, or an
// abbreviated option, or the word after --log-file, as its own: it is given
// the program's name and the exact options below only.
#include "command_line.h"

namespace command_line {

const std::vector<std::string>& screenOptionWords()
{
    static const std::vector<std::string> words{
        "--encoding=utf8",
        "--encoding=vt100",
        "--encoding=pc",
        "--encoding=ascii",
        "--no-mouse",
        "--no-optimized-cursor",
        "--no-terminal-detection",
        "--no-terminal-data-request",
        "--no-color-change",
        "--no-sgr-optimizer",
        "--vgafont",
        "--newfont",
        "--dark-theme",
    };
    return words;
}

namespace {

bool isScreenOption(const std::string& word)
{
    for (const auto& option : screenOptionWords())
        if (word == option)
            return true;
    return false;
}

}  // namespace

Arguments parse(const std::vector<std::string>& words)
{
    Arguments arguments;
    bool optionsEnded = false;
    for (const auto& word : words) {
        if (optionsEnded)
            arguments.files.push_back(word);
        else if (word == "--")
            optionsEnded = true;
        else if (word == "--help")
            arguments.usageWanted = true;
        else if (isScreenOption(word))
            arguments.screenOptions.push_back(word);
        else
            arguments.files.push_back(word);
    }
    return arguments;
}

}  // namespace command_line
