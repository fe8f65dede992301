// The tokens that every stage of the translator reads; their type codes are in language.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "language.h"

using TokenIndex = std::int64_t;  // index into the token array; a range is empty when last < first

// Deeper nesting of brackets or blocks is refused, so no input can exhaust the stack.
constexpr unsigned kMaxNesting = 256;

// One token: a stretch of the source text and its type code; tokens hold no text.
class Token {
public:
    std::uint32_t wFirst = 0;  // offset of the first character in the source text
    std::uint32_t wLen = 0;    // characters covered; the next token is searched after them
    Word wType = 0;
};

// The one-byte code of a token type: 1 a string, 2 + keyword for a word, 51 + bit
// for a constant kind, 64 + 8 * group bit + member bit for an operator.
namespace token_code {

// The position of the one set bit of v.
constexpr unsigned BitIndex(unsigned v)
{
    return static_cast<unsigned>(__builtin_ctz(v));
}

constexpr std::uint8_t Encode(Word type)
{
    if ((type & TK_OPER) != 0)
        return static_cast<std::uint8_t>(64 + 8 * BitIndex((type >> 8) & 0xF) + BitIndex(type & 0xFF));
    if ((type & TK_CONST) != 0)
        return static_cast<std::uint8_t>(51 + BitIndex(type & 0xF));
    if ((type & TK_WORD) != 0)
        return static_cast<std::uint8_t>(2 + (type & 0xFF));
    return (type & TK_STRING) != 0 ? 1 : 0;
}

constexpr Word Decode(unsigned code)
{
    if (code >= 64)
        return static_cast<Word>(TK_OPER | (0x100 << ((code - 64) / 8)) | (1 << ((code - 64) % 8)));
    if (code >= 51)
        return static_cast<Word>(TK_CONST | (1 << (code - 51)));
    if (code >= 2)
        return static_cast<Word>(TK_WORD + code - 2);
    return code == 1 ? TK_STRING : 0;
}

constexpr unsigned kCodes = 96;

struct DecodeTable {
    Word types[kCodes];
    constexpr DecodeTable() : types{}
    {
        for (unsigned code = 0; code < kCodes; ++code)
            types[code] = Decode(code);
    }
};
inline constexpr DecodeTable kTypes{};

static_assert(Decode(Encode(OP_EOL)) == OP_EOL && Decode(Encode(OP_MATHFN)) == OP_MATHFN &&
                  Decode(Encode(OP_GT)) == OP_GT && Decode(Encode(OP_OR)) == OP_OR,
              "operator codes survive the one-byte code");
static_assert(Decode(Encode(TK_WORD + KW_CU_PASUL)) == TK_WORD + KW_CU_PASUL && Decode(Encode(TK_WORD)) == TK_WORD &&
                  Decode(Encode(CT_FLOAT)) == CT_FLOAT && Decode(Encode(TK_STRING)) == TK_STRING,
              "word, constant and string codes survive the one-byte code");

}  // namespace token_code

// The token array, kept small for big sources: per token the offset of its first
// character and its type as a one-byte code, five bytes in all. A token's length is
// not kept; the lexer finds it again by scanning from the offset.
class TokenArray {
public:
    std::size_t size() const { return first_.size(); }
    std::uint32_t First(std::size_t i) const { return first_[i]; }
    Word Type(std::size_t i) const { return token_code::kTypes.types[code_[i]]; }
    void SetType(std::size_t i, Word type) { code_[i] = token_code::Encode(type); }
    void Reserve(std::size_t count)
    {
        first_.reserve(count);
        code_.reserve(count);
    }
    // Asks the system for large pages under the reserved room (fewer page faults when it fills).
    void AdviseLargePages();
    void PushBack(std::uint32_t first, Word type)
    {
        first_.push_back(first);
        code_.push_back(token_code::Encode(type));
    }
    // Two tokens in front of all others, both at offset first.
    void InsertFront(std::uint32_t first, Word type0, Word type1)
    {
        first_.insert(first_.begin(), 2, first);
        code_.insert(code_.begin(), {token_code::Encode(type0), token_code::Encode(type1)});
    }
    void Clear()
    {
        first_ = {};
        code_ = {};
    }

private:
    std::vector<std::uint32_t> first_;
    std::vector<std::uint8_t> code_;
};
