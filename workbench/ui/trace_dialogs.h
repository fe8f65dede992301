// The two boxes of the trace table: the dialog that asks what to trace, and the
// box that counts the rows while urmarire runs (Esc stops it).
#pragma once

#include <string>

#include "background_command.h"

// What the student asked for the last time: the input, the variables, the row cap.
struct TraceSettings {
    std::string input;
    std::string variables;
    std::string maxSteps;
};

// Asks for the trace's settings, starting from the given ones; false when cancelled.
bool askTraceSettings(TraceSettings& settings);

// Shows the count of rows that command reports on its standard error (one number a line)
// until it ends; true when it ended by itself, false when Esc stopped it.
bool waitWithProgress(platform::BackgroundCommand& command);
