// Running the student's program on the terminal, and keeping what follows it
// on a line of its own.
#pragma once

#include <string>

#include "build_results.h"

namespace platform {

// Runs the program file (no shell in between) with the terminal as its
// standard input and output, and waits for it. It runs in a session of its
// own, so the keyboard's signals come to the workbench, which hands them on:
// the first Ctrl+C reaches the program as SIGINT; a second one, or Ctrl+\,
// kills the program with every process it started. Ctrl+Z is ignored.
// Call with the terminal handed over.
build::ProgramEnd runProgram(const std::string& program);

// Moves the terminal's cursor to the start of a line, writing a line end
// only when the output before it did not end with one.
void startFreshLine();

}  // namespace platform
