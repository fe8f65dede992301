// History lists: the texts typed in input lines, kept for the session by list
// number, and the drop-down beside an input line that offers them again.
#pragma once

#include <final/final.h>

#include <map>
#include <string>
#include <vector>

#include "message_box.h"

class TDialog;
class TInputLine;

// Numbered lists of recent distinct texts, newest first.
class HistoryLists {
public:
    static constexpr std::size_t maxEntries = 20;

    // Puts text at the front of list id, dropping an older copy; empty texts are not kept.
    void add(int id, const std::string& text);
    // The entries of list id, newest first (empty for a list never used).
    const std::vector<std::string>& entries(int id) const;
    void clear() { lists_.clear(); }

private:
    std::map<int, std::vector<std::string>> lists_{};
};

// The lists of the running session.
HistoryLists& historyLists();

// The small drop-down button beside an input line: a click, or Down in the input,
// opens the list; the entry picked replaces the input's text.
class THistory : public finalcut::FWidget {
public:
    THistory(const TRect& bounds, TInputLine* link, int historyId, TDialog* owner);

    int historyId() const { return historyId_; }
    // Shows the list under the input line and copies the entry picked into it.
    void open();
    // Keeps the input's current text in the list.
    void record() const;

    // Event handlers
    void onMouseDown(finalcut::FMouseEvent* event) override;

private:
    void draw() override;

    TInputLine* link_;
    int historyId_;
};
