// One pass over a line pairs its brackets. A group's end depends only on the tokens from
// its opening bracket on, so the pass gives every bracket the end that a scan starting
// at it would find.
#include "brackets.h"

#include <algorithm>
#include <initializer_list>

void LineBrackets::Clear()
{
    Restart(0);
}

// A scan from any bracket still open meets the innermost one at offset, and fails on it.
void LineBrackets::CloseWrongKind(std::uint32_t offset, bool round)
{
    const End fault = round ? End::kWrongRound : End::kWrongSquare;
    for (const std::uint32_t index : open_) {
        brackets_[index].end = fault;
        brackets_[index].last = offset;
    }
    open_.clear();
}

// The scanners ask about a line's brackets mostly from left to right, so the search
// looks at the bracket asked about last and the one after it before it bisects.
const LineBrackets::Bracket& LineBrackets::BracketAt(TokenIndex open) const
{
    const auto offset = static_cast<std::uint32_t>(open - first_);
    for (const std::size_t candidate : {lastAsked_, lastAsked_ + 1}) {
        if (candidate < brackets_.size() && brackets_[candidate].offset == offset) {
            lastAsked_ = candidate;
            return brackets_[candidate];
        }
    }
    const auto found =
        std::lower_bound(brackets_.begin(), brackets_.end(), offset,
                         [](const Bracket& bracket, std::uint32_t wanted) { return bracket.offset < wanted; });
    lastAsked_ = static_cast<std::size_t>(found - brackets_.begin());
    return *found;
}

LineBrackets::Group LineBrackets::GroupAt(TokenIndex open) const
{
    const Bracket& bracket = BracketAt(open);
    if (bracket.end == End::kUnclosed)
        return {End::kUnclosed, end_};
    return {bracket.end, first_ + bracket.last};
}

TokenIndex LineBrackets::RoundClose(TokenIndex open) const
{
    const Bracket& bracket = BracketAt(open);
    return bracket.roundClose == kNone ? -1 : first_ + bracket.roundClose;
}
