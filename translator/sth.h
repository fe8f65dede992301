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
// statement being translated, not the text.
class TokenWindow {
public:
    // True when token i is in the window.
    bool Holds(TokenIndex i) const { return static_cast<std::uint64_t>(i - first_) < tokens_.size(); }
    // Token i, which the window holds.
    const Token& At(TokenIndex i) const { return tokens_[static_cast<std::size_t>(i - first_)]; }
    Token& At(TokenIndex i) { return tokens_[static_cast<std::size_t>(i - first_)]; }
    // The index of the first token held, and of the one after the last.
    TokenIndex Begin() const { return first_; }
    TokenIndex End() const { return first_ + static_cast<TokenIndex>(tokens_.size()); }
    void PushBack(const Token& token) { tokens_.push_back(token); }
    // Empties the window; the next token pushed is token i.
    void Restart(TokenIndex i)
    {
        tokens_.clear();
        first_ = i;
    }
    // Lets go of the tokens before token i.
    void DropBefore(TokenIndex i)
    {
        const TokenIndex count = std::min(i, End()) - first_;
        if (count <= 0)
            return;
        tokens_.erase(tokens_.begin(), tokens_.begin() + count);
        first_ += count;
    }
    void Clear()
    {
        tokens_ = {};
        first_ = 0;
    }

private:
    std::vector<Token> tokens_;
    TokenIndex first_ = 0;  // the index of tokens_[0] in the whole text
};
