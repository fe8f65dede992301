// The window list: every window with its number and full name; the one picked
// comes to the front.
#pragma once

#include <string>
#include <vector>

#include "dialogs.h"

// One line of the list: the window's number (0 for none) and its full name.
struct WindowListEntry {
    int number = 0;
    std::string name;
};

// The text of a line: the number right-aligned in two columns, two blanks, the name.
std::string windowListLine(const WindowListEntry& entry);

// A list of the windows, as many lines as fit on the screen (the rest scrolls),
// and the buttons "G~a~ta" (the default, also Enter or a double click on a line)
// and "Renunta". Its record's option word is the index of the line under the
// cursor: on entry the line to start on, on leaving the line picked.
class TWindowListDialog : public TDialog {
public:
    explicit TWindowListDialog(const std::vector<WindowListEntry>& entries);

    void setData(const DialogRecord& record) override;
    void getData(DialogRecord& record) const override;

private:
    void cb_lineClicked();

    finalcut::FListBox* list_{nullptr};
};
