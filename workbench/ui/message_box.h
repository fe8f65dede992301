// The framework's standard message boxes: a title by kind (Error, Information,
// Confirm, Warning), the text, and the buttons the flags name.
#pragma once

#include <string>
#include <vector>

#include "commands.h"

// A screen rectangle in the classic convention: right and bottom edges excluded.
struct TRect {
    int ax = 0, ay = 0, bx = 0, by = 0;
};

// Shows a centred box and returns the button pressed (cmOK, cmYes, cmNo), or cmCancel on Esc.
unsigned messageBox(const std::string& text, unsigned flags);
// The same box placed at a rectangle of the screen.
unsigned messageBoxRect(const TRect& rect, const std::string& text, unsigned flags);
// A box whose buttons (named by the flags, in their usual order) carry the given
// labels instead, for answers that are no plain Yes or No.
unsigned messageBoxLabelled(const std::string& text, unsigned flags, const std::vector<std::string>& labels);
// The error box of an operation that found too little memory.
void reportOutOfMemory();

// The text broken into lines of at most width characters (at a blank where one
// is near, else inside the word), so that a box never grows past the screen.
std::string wrapMessage(const std::string& text, std::size_t width);
