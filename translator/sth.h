// The tokens that every stage of the translator reads; their type codes are in language.h.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "language.h"

using TokenIndex = std::int64_t;  // index of a token in the whole text; a range is empty when last < first

// Deeper nesting of brackets or blocks is refused, so no input can exhaust the stack.
constexpr unsigned kMaxNesting = 256;

// One token: a stretch of the source text and its type code; tokens hold no text.
class Token {
public:
    std::uint32_t wFirst = 0;  // offset of the first character in the source text
    std::uint32_t wLen = 0;    // characters covered; the next token is searched after them
    Word wType = 0;
};

// The tokens of the lines being translated, by their indices in the whole text: the lexer
// fills it a line at a time and lets go of the lines behind, so its size follows the
// statement being translated, not the text. A line end that is no token of the text follows
// the last token held, so that a search for a stop that a line end is among needs no bound.
class TokenWindow {
public:
    // True when token i is in the window.
    bool Holds(TokenIndex i) const { return static_cast<std::uint64_t>(i - first_) < count_; }
    // Token i, which the window holds.
    const Token& At(TokenIndex i) const { return tokens_[static_cast<std::size_t>(i - first_)]; }
    Token& At(TokenIndex i) { return tokens_[static_cast<std::size_t>(i - first_)]; }
    // The index of the first token held, and of the one after the last.
    TokenIndex Begin() const { return first_; }
    TokenIndex End() const { return first_ + static_cast<TokenIndex>(count_); }
    void PushBack(const Token& token)
    {
        *Room(1) = token;
        Commit(tokens_.data() + count_ + 1);
    }
    // Room for `count` more tokens after the last one held, for a lexer to write in order and
    // then take in with Commit, with no check per token; valid until the window next changes.
    Token* Room(std::size_t count)
    {
        if (tokens_.size() - count_ < count + 1)  // and the line end after them
            tokens_.resize(std::max(2 * tokens_.size(), count_ + count + 1));
        return tokens_.data() + count_;
    }
    // The tokens written into the room before `end` join the window.
    void Commit(const Token* end)
    {
        count_ = static_cast<std::size_t>(end - tokens_.data());
        EndWithLineEnd();
    }
    // Empties the window; the next token pushed is token i.
    void Restart(TokenIndex i)
    {
        count_ = 0;
        first_ = i;
        Room(0);
        EndWithLineEnd();
    }
    // Lets go of the tokens before token i.
    void DropBefore(TokenIndex i)
    {
        const TokenIndex count = std::min(i, End()) - first_;
        if (count <= 0)
            return;
        const auto dropped = static_cast<std::size_t>(count);
        std::copy(tokens_.begin() + count, tokens_.begin() + static_cast<TokenIndex>(count_), tokens_.begin());
        count_ -= dropped;
        first_ += count;
        EndWithLineEnd();
    }
    void Clear()
    {
        tokens_ = {};
        count_ = 0;
        first_ = 0;
    }

private:
    void EndWithLineEnd() { tokens_[count_] = Token{0, 0, OP_EOL}; }

    // The tokens held, then room for more: the window grows, and its tokens move, only when
    // a statement's lines outgrow every line before them.
    std::vector<Token> tokens_;
    std::size_t count_ = 0;  // tokens held
    TokenIndex first_ = 0;   // the index of tokens_[0] in the whole text
};
