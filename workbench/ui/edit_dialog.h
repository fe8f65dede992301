// The editor's questions answered in Romanian: the hook installed as the
// editors' dialog callback, and the two rules it follows.
#pragma once

#include <string>

#include "editor/editor_core.h"
#include "message_box.h"

// History list of the names typed in the save dialog.
constexpr int hlSaveAsName = 101;

// Answers one editor question (a dialog code and its argument, as editor_core.h
// gives them) with a command; a code outside edOutOfMemory..edReplaceFile answers cmCancel.
unsigned doEditDialog(int dialog, void* info);

// A message with a file name in it, cut to 79 characters.
std::string fileNameMessage(const std::string& before, const std::string& name, const std::string& after);

// Where the replace prompt goes on the screen (cells counted from 0, the menu bar
// on row 0, the desktop below it) so that it does not cover the cursor's line:
// near the top of the desktop, or near its bottom when the cursor is high up.
TRect replacePromptRect(const TPoint& cursor, int deskWidth, int deskHeight);
