// The workbench's command line: the files to open, the screen library's
// options to pass on to it, and the workbench's own --help.
#pragma once

#include <string>
#include <vector>

namespace command_line {

struct Arguments {
    bool usageWanted = false;                // --help
    std::vector<std::string> files;          // in the order given
    std::vector<std::string> screenOptions;  // as typed, for the screen library
};

// Reads the words after the program's name: "--help" asks for the usage; "--"
// makes every later word a file name; a word that is exactly one of the
// screen library's options ("--no-mouse", "--encoding=utf8") is passed on;
// every other word, also one that starts with "-", names a file to open.
Arguments parse(const std::vector<std::string>& words);

// The screen library's options that the workbench passes on, each as typed.
const std::vector<std::string>& screenOptionWords();

}  // namespace command_line
