// The brackets of one line, matched in one pass. The group that an opening bracket
// opens is known in two readings: as an expression reads it, where round and square
// brackets nest in each other and a closing bracket of the other kind is a fault, and
// as a condition or a loop header reads it, where only round brackets count.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sth.h"

class LineBrackets {
public:
    // How the group of an opening bracket ends, as an expression reads it.
    enum class End : std::uint8_t {
        kClosed,       // by a closing bracket of its own kind
        kWrongRound,   // a ")" came while a "[" was the innermost open bracket
        kWrongSquare,  // a "]" came while a "(" was the innermost open bracket
        kUnclosed,     // the line ended first
    };
    struct Group {
        End end;
        TokenIndex last;  // the token that ends the group: its closing bracket, the wrong one, or the line's end
    };

    // Matches the brackets from token first to the end of its line, of the count tokens of
    // the text; typeOf(offset) is the type code of token first + offset. As a group's end does not depend on
    // the tokens before it, first may be any token of the line before the brackets asked about.
    template <typename TypeOf>
    void Match(TokenIndex first, TokenIndex count, TypeOf typeOf);
    // True when token i is on the stretch of line matched last.
    bool Holds(TokenIndex i) const { return first_ <= i && i < end_; }
    // The first token matched.
    TokenIndex First() const { return first_; }
    // Forgets the line, as when the tokens it was matched in are gone.
    void Clear();

    // The group of the opening bracket at token open, which is on the matched line.
    Group GroupAt(TokenIndex open) const
    {
        const Bracket& bracket = At(open);
        return {bracket.end, first_ + bracket.last};
    }
    // The ")" that closes the "(" at token open when only round brackets count; -1 when the line ends first.
    TokenIndex RoundClose(TokenIndex open) const
    {
        const Bracket& bracket = At(open);
        return bracket.roundClose == kNone ? -1 : first_ + bracket.roundClose;
    }
    // The token that ends the matched line: its end of line, or the token count when it has none.
    TokenIndex LineEnd() const { return end_; }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // What is known of an opening bracket; offsets count tokens from the first token matched.
    struct Bracket {
        std::uint32_t last = 0;            // the token that ends its group
        std::uint32_t roundClose = kNone;  // "(" only: its ")" when only round brackets count
        End end = End::kUnclosed;
        bool round = false;  // a "(" rather than a "["
    };

    // Inline, as every pass begins with the one and meets the others often: a call would
    // cost as much as their work.
    void Restart(TokenIndex first);
    void Open(std::uint32_t offset, bool round);
    void Close(std::uint32_t offset, bool round);
    // A closing bracket of the other kind than the innermost open one.
    void CloseWrongKind(std::uint32_t offset, bool round);
    // The brackets still open when the line ends are unclosed: their groups end with it.
    void EndLine(std::uint32_t offset);
    // After a closing bracket of the wrong kind, the round brackets of the line's length
    // tokens are paired again on their own: a "(" that failed may still have its ")".
    template <typename TypeOf>
    void MatchRoundOnly(std::uint32_t length, TypeOf typeOf);
    // The opening bracket at token open, on the matched line.
    const Bracket& At(TokenIndex open) const { return byOffset_[static_cast<std::size_t>(open - first_)]; }

    TokenIndex first_ = 0;  // the first token matched
    TokenIndex end_ = 0;    // the token after its last: its end of line, or the token count
    bool faulted_ = false;  // a closing bracket of the wrong kind came
    // Per token of the line, by its offset: so a bracket is read at its token's place, with
    // no search. Only the places of opening brackets are written, and only they are read.
    std::vector<Bracket> byOffset_;
    std::vector<std::uint32_t> open_;  // the pass's stack: the offsets of the brackets still open
};

template <typename TypeOf>
void LineBrackets::Match(TokenIndex first, TokenIndex count, TypeOf typeOf)
{
    Restart(first);
    const auto length = static_cast<std::size_t>(count - first);
    if (byOffset_.size() < length)
        byOffset_.resize(length);
    std::size_t offset = 0;
    for (; offset != length; ++offset) {
        const Word type = typeOf(offset);
        // The brackets and the end of a line lie in one short stretch of codes: most tokens
        // are passed over with one comparison.
        if (static_cast<Word>(type - OP_LPAREN) > OP_EOL - OP_LPAREN)
            continue;
        if (type == OP_EOL)
            break;
        const auto at = static_cast<std::uint32_t>(offset);
        if (type == OP_LPAREN || type == OP_LBRACKET)
            Open(at, type == OP_LPAREN);
        else if (type == OP_RPAREN || type == OP_RBRACKET)
            Close(at, type == OP_RPAREN);
    }
    end_ = first + static_cast<TokenIndex>(offset);
    EndLine(static_cast<std::uint32_t>(offset));
    if (faulted_)
        MatchRoundOnly(static_cast<std::uint32_t>(offset), typeOf);
}

template <typename TypeOf>
void LineBrackets::MatchRoundOnly(std::uint32_t length, TypeOf typeOf)
{
    open_.clear();
    for (std::uint32_t offset = 0; offset != length; ++offset) {
        const Word type = typeOf(offset);
        if (type == OP_LPAREN) {
            open_.push_back(offset);
            byOffset_[offset].roundClose = kNone;
        } else if (type == OP_RPAREN && !open_.empty()) {
            byOffset_[open_.back()].roundClose = offset;
            open_.pop_back();
        }
    }
}

inline void LineBrackets::Restart(TokenIndex first)
{
    first_ = first;
    end_ = first;
    faulted_ = false;
    open_.clear();
}

inline void LineBrackets::Open(std::uint32_t offset, bool round)
{
    Bracket& bracket = byOffset_[offset];
    bracket.roundClose = kNone;
    bracket.end = End::kUnclosed;
    bracket.round = round;
    open_.push_back(offset);
}

inline void LineBrackets::Close(std::uint32_t offset, bool round)
{
    if (open_.empty())
        return;  // it closes no group that is still open
    Bracket& innermost = byOffset_[open_.back()];
    if (innermost.round != round) {
        CloseWrongKind(offset, round);
        return;
    }
    innermost.end = End::kClosed;
    innermost.last = offset;
    // Between a bracket and the closing bracket of its own kind every group is closed, so
    // when only round brackets count, a "(" closes at the same ")".
    innermost.roundClose = offset;
    open_.pop_back();
}
