// The brackets of one line, matched in one pass. The group that an opening bracket
// opens is known in two readings: as an expression reads it, where round and square
// brackets nest in each other and a closing bracket of the other kind is a fault, and
// as a condition or a loop header reads it, where only round brackets count.
#pragma once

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
    // the text; typeOf(k) is the type code of token k. As a group's end does not depend on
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
    Group GroupAt(TokenIndex open) const;
    // The ")" that closes the "(" at token open when only round brackets count; -1 when the line ends first.
    TokenIndex RoundClose(TokenIndex open) const;
    // The token that ends the matched line: its end of line, or the token count when it has none.
    TokenIndex LineEnd() const { return end_; }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // An opening bracket; offsets count tokens from the first token matched.
    struct Bracket {
        std::uint32_t offset = 0;
        std::uint32_t last = kNone;        // the token that ends its group, unless it is unclosed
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
    const Bracket& BracketAt(TokenIndex open) const;

    TokenIndex first_ = 0;           // the first token matched
    TokenIndex end_ = 0;             // the token after its last: its end of line, or the token count
    std::vector<Bracket> brackets_;  // the opening brackets matched, in order
    mutable std::size_t lastAsked_ = 0;  // the index of the bracket asked about last
    // The pass's two stacks, as indices into brackets_: every bracket still open, and every "(" still open.
    std::vector<std::uint32_t> open_;
    std::vector<std::uint32_t> openRound_;
};

template <typename TypeOf>
void LineBrackets::Match(TokenIndex first, TokenIndex count, TypeOf typeOf)
{
    Restart(first);
    TokenIndex k = first;
    for (; k < count; ++k) {
        const Word type = typeOf(k);
        // The brackets and the end of a line lie in one short stretch of codes: most tokens
        // are passed over with one comparison.
        if (static_cast<Word>(type - OP_LPAREN) > OP_EOL - OP_LPAREN)
            continue;
        if (type == OP_EOL)
            break;
        const auto offset = static_cast<std::uint32_t>(k - first);
        if (type == OP_LPAREN || type == OP_LBRACKET)
            Open(offset, type == OP_LPAREN);
        else if (type == OP_RPAREN || type == OP_RBRACKET)
            Close(offset, type == OP_RPAREN);
    }
    end_ = k;
}

inline void LineBrackets::Restart(TokenIndex first)
{
    first_ = first;
    end_ = first;
    brackets_.clear();
    lastAsked_ = 0;
    open_.clear();
    openRound_.clear();
}

inline void LineBrackets::Open(std::uint32_t offset, bool round)
{
    const auto index = static_cast<std::uint32_t>(brackets_.size());
    // Filled in place: a bracket built aside would be copied in by one wide read of its
    // parts just written, which waits until they are all stored.
    Bracket& bracket = brackets_.emplace_back();
    bracket.offset = offset;
    bracket.round = round;
    open_.push_back(index);
    if (round)
        openRound_.push_back(index);
}

inline void LineBrackets::Close(std::uint32_t offset, bool round)
{
    if (round && !openRound_.empty()) {
        brackets_[openRound_.back()].roundClose = offset;
        openRound_.pop_back();
    }
    if (open_.empty())
        return;  // it closes no group that is still open
    Bracket& innermost = brackets_[open_.back()];
    if (innermost.round != round) {
        CloseWrongKind(offset, round);
        return;
    }
    innermost.end = End::kClosed;
    innermost.last = offset;
    open_.pop_back();
}
