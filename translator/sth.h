// Token codes shared by every stage of the translator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Word = std::uint16_t;       // a type code, an operator code, a type word
using TokenIndex = std::int64_t;  // index into the token array; a range is empty when last < first

// Class bits of a token's type code.
constexpr Word TK_STRING = 0x1000;
constexpr Word TK_WORD = 0x2000;
constexpr Word TK_OPER = 0x4000;
constexpr Word TK_CONST = 0x8000;

// Keyword codes, added to TK_WORD.
constexpr Word KW_CHAR = 1;
constexpr Word KW_INT = 2;
constexpr Word KW_FLOAT = 4;
constexpr Word KW_PROCEDURA = 8;
constexpr Word KW_FUNCTIE = 16;
constexpr Word KW_SCRIE = 32;
constexpr Word KW_CITESTE = 33;
constexpr Word KW_DACA = 34;
constexpr Word KW_ATUNCI = 35;
constexpr Word KW_ALTFEL = 36;
constexpr Word KW_EXECUTA = 37;
constexpr Word KW_REPETA = 38;
constexpr Word KW_INTOARCE = 39;
constexpr Word KW_PENTRU = 40;
constexpr Word KW_START = 41;
constexpr Word KW_STOP = 42;
constexpr Word KW_SFARSIT = 43;
constexpr Word KW_CAT_TIMP = 44;
constexpr Word KW_CAT_TIMP_END = 45;  // a `cat timp` without `executa`: it closes a `repeta`
constexpr Word KW_PANA_CAND = 46;
constexpr Word KW_PANA_LA = 47;
constexpr Word KW_CU_PASUL = 48;

// Operator groups; a member is recognised by masking the code.
constexpr Word OPG_PUNCT = 0x4100;
constexpr Word OPG_LOGIC = 0x4200;
constexpr Word OPG_REL = 0x4400;
constexpr Word OPG_ARITH = 0x4800;

constexpr Word OP_ASSIGN = 0x4101;
constexpr Word OP_LPAREN = 0x4102;
constexpr Word OP_RPAREN = 0x4104;
constexpr Word OP_LBRACKET = 0x4108;
constexpr Word OP_RBRACKET = 0x4110;
constexpr Word OP_COMMA = 0x4120;
constexpr Word OP_BLOCK_END = 0x4140;
constexpr Word OP_EOL = 0x4180;
constexpr Word OP_NOT = 0x4201;
constexpr Word OP_AND = 0x4202;
constexpr Word OP_OR = 0x4204;
constexpr Word OP_EQ = 0x4401;
constexpr Word OP_NE = 0x4402;
constexpr Word OP_LE = 0x4404;
constexpr Word OP_GE = 0x4408;
constexpr Word OP_LT = 0x4410;
constexpr Word OP_GT = 0x4420;
constexpr Word OP_ADD = 0x4801;
constexpr Word OP_SUB = 0x4802;
constexpr Word OP_MUL = 0x4804;
constexpr Word OP_DIV = 0x4808;
constexpr Word OP_MOD = 0x4810;
constexpr Word OP_MATHFN = 0x4820;  // radical, sinus, cosinus: the token's text tells them apart

// Constant kinds.
constexpr Word CT_CHAR = 0x8001;
constexpr Word CT_INT = 0x8002;
constexpr Word CT_FLOAT = 0x8004;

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
