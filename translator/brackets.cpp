// One pass over a line pairs its brackets. A group's end depends only on the tokens from
// its opening bracket on, so the pass gives every bracket the end that a scan starting
// at it would find.
#include "brackets.h"

void LineBrackets::Clear()
{
    Restart(0);
}

// A scan from any bracket still open meets the innermost one at offset, and fails on it.
void LineBrackets::CloseWrongKind(std::uint32_t offset, bool round)
{
    const End fault = round ? End::kWrongRound : End::kWrongSquare;
    faulted_ = true;
    for (const std::uint32_t open : open_) {
        byOffset_[open].end = fault;
        byOffset_[open].last = offset;
    }
    open_.clear();
}

void LineBrackets::EndLine(std::uint32_t offset)
{
    for (const std::uint32_t open : open_)
        byOffset_[open].last = offset;
}
