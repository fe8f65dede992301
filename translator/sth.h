// Token codes shared by every stage of the translator.
#pragma once

#include <cstdint>

using Word = std::uint16_t;        // a type code, an operator code, a type word
using TokenIndex = std::int64_t;   // index into the token array; a range is empty when last < first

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
constexpr Word KW_CAT_TIMP_END = 45;   // a `cat timp` without `executa`: it closes a `repeta`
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
constexpr Word OP_MATHFN = 0x4820;   // radical, sinus, cosinus: the token's text tells them apart

// Constant kinds.
constexpr Word CT_CHAR = 0x8001;
constexpr Word CT_INT = 0x8002;
constexpr Word CT_FLOAT = 0x8004;

// Deeper nesting of brackets or blocks is refused, so no input can exhaust the stack.
constexpr unsigned kMaxNesting = 256;

// One token: a stretch of the source text and its type code; tokens hold no text.
class Token {
public:
    std::uint32_t wFirst = 0;   // offset of the first character in the source text
    std::uint32_t wLen = 0;     // characters covered; the next token is searched after them
    Word wType = 0;
};
