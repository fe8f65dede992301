// The pseudocode's vocabulary in one place: the token codes, the words (keywords,
// two-word keywords, word operators, built-in functions with their C names), the
// signs with their C texts, and the type names. Constant data only, so the
// translator and the workbench both read it and stay separately linked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

using Word = std::uint16_t;  // a type code, an operator code, a type word

// Class bits of a token's type code.
constexpr Word TK_STRING = 0x1000;
constexpr Word TK_WORD = 0x2000;
constexpr Word TK_OPER = 0x4000;
constexpr Word TK_CONST = 0x8000;

// Keyword codes, added to TK_WORD. The first three are also the base types of a type word.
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

namespace language {

// A keyword and its KW_ code; its token's type is TK_WORD + code.
struct Keyword {
    std::string_view text;
    Word code;
};

// The one-word keywords, in the order of their codes.
inline constexpr Keyword kKeywords[] = {
    {"char", KW_CHAR},         {"int", KW_INT},       {"float", KW_FLOAT},     {"procedura", KW_PROCEDURA},
    {"functie", KW_FUNCTIE},   {"scrie", KW_SCRIE},   {"citeste", KW_CITESTE}, {"daca", KW_DACA},
    {"atunci", KW_ATUNCI},     {"altfel", KW_ALTFEL}, {"executa", KW_EXECUTA}, {"repeta", KW_REPETA},
    {"intoarce", KW_INTOARCE}, {"pentru", KW_PENTRU}, {"start", KW_START},     {"stop", KW_STOP},
    {"sfarsit", KW_SFARSIT},
};

// A keyword of two words, written with one blank between them; a source may put any
// number of blanks there.
struct TwoWordKeyword {
    constexpr TwoWordKeyword(std::string_view words, Word keywordCode)
        : text(words),
          first(words.substr(0, words.find(' '))),
          second(words.substr(words.find(' ') + 1)),
          code(keywordCode)
    {
    }
    std::string_view text;
    std::string_view first;
    std::string_view second;
    Word code;
};

// The two-word keywords, in the order of their codes; for one first word the second
// words are tried in this order.
inline constexpr TwoWordKeyword kTwoWordKeywords[] = {
    {"cat timp", KW_CAT_TIMP},
    {"pana cand", KW_PANA_CAND},
    {"pana la", KW_PANA_LA},
    {"cu pasul", KW_CU_PASUL},
};

// An operator: its text in the pseudocode, its OP_ code and its text in C.
struct Operator {
    std::string_view text;
    Word code;
    std::string_view cText;
};

// A word that is an operator, and its OP_ code; it translates as the sign of that code.
struct WordOperator {
    std::string_view text;
    Word code;
};

// The words that are operators; their tokens are operator tokens, not word tokens.
inline constexpr WordOperator kWordOperators[] = {
    {"si", OP_AND}, {"sau", OP_OR}, {"nu", OP_NOT}, {"egal", OP_EQ}, {"diferit", OP_NE},
};

// A comment runs from these two characters to the end of the line.
inline constexpr std::string_view kCommentStart = "*)";

// The signs. One of two characters is either a sign of one character followed by '=',
// or a doubled character that is no sign alone.
inline constexpr Operator kSigns[] = {
    {"+", OP_ADD, "+"},      {"-", OP_SUB, "-"},    {"*", OP_MUL, "*"},       {"/", OP_DIV, "/"},
    {"%", OP_MOD, "%"},      {"(", OP_LPAREN, "("}, {")", OP_RPAREN, ")"},    {"[", OP_LBRACKET, "["},
    {"]", OP_RBRACKET, "]"}, {",", OP_COMMA, ","},  {"@", OP_BLOCK_END, "}"}, {"=", OP_ASSIGN, "="},
    {"==", OP_EQ, "=="},     {"!", OP_NOT, "!"},    {"!=", OP_NE, "!="},      {"<", OP_LT, "<"},
    {"<=", OP_LE, "<="},     {">", OP_GT, ">"},     {">=", OP_GE, ">="},      {"&&", OP_AND, "&&"},
    {"||", OP_OR, "||"},
};

// A built-in function: its word (a token of code OP_MATHFN) and the C function it becomes.
struct MathFunction {
    std::string_view text;
    std::string_view cName;
};
inline constexpr MathFunction kMathFunctions[] = {
    {"radical", "sqrt"},
    {"sinus", "sin"},
    {"cosinus", "cos"},
};

// The codes of the type names; a type name is written the same in the pseudocode and in C.
inline constexpr Word kTypeNames[] = {KW_CHAR, KW_INT, KW_FLOAT};

// The text of a keyword of one or two words, empty for any other code.
constexpr std::string_view KeywordText(Word code)
{
    for (const Keyword& keyword : kKeywords) {
        if (keyword.code == code)
            return keyword.text;
    }
    for (const TwoWordKeyword& keyword : kTwoWordKeywords) {
        if (keyword.code == code)
            return keyword.text;
    }
    return {};
}

// What TwoWords gives for a code that is no two-word keyword: empty words.
inline constexpr TwoWordKeyword kNoTwoWords{{}, 0};

// The two-word keyword of a code; kNoTwoWords for any other code.
constexpr const TwoWordKeyword& TwoWords(Word code)
{
    for (const TwoWordKeyword& keyword : kTwoWordKeywords) {
        if (keyword.code == code)
            return keyword;
    }
    return kNoTwoWords;
}

// The word of a word operator, empty for any other code.
constexpr std::string_view OperatorWord(Word code)
{
    for (const WordOperator& op : kWordOperators) {
        if (op.code == code)
            return op.text;
    }
    return {};
}

// The sign of an operator code (the first one for a code of two), empty for a code that has none.
constexpr std::string_view SignText(Word code)
{
    for (const Operator& op : kSigns) {
        if (op.code == code)
            return op.text;
    }
    return {};
}

// The C text of an operator code, empty for a code that is no sign.
constexpr std::string_view CText(Word code)
{
    for (const Operator& op : kSigns) {
        if (op.code == code)
            return op.cText;
    }
    return {};
}

// The built-in function of a word, or nullptr.
constexpr const MathFunction* FindMathFunction(std::string_view text)
{
    for (const MathFunction& function : kMathFunctions) {
        if (function.text == text)
            return &function;
    }
    return nullptr;
}

// The C name of a base type (KW_CHAR, KW_INT, KW_FLOAT).
constexpr std::string_view TypeName(Word base)
{
    return KeywordText(base);
}

namespace order {

// The keyword code after code in the tables: the five flags, then one run of consecutive
// codes with KW_CAT_TIMP_END, which no word has, left out.
constexpr Word NextKeywordCode(Word code)
{
    if (code < KW_FUNCTIE)
        return static_cast<Word>(code * 2);
    if (code == KW_FUNCTIE)
        return KW_SCRIE;
    return static_cast<Word>(code + 1 == KW_CAT_TIMP_END ? code + 2 : code + 1);
}

// The one-word then the two-word keywords hold every keyword code, each once, in order.
constexpr bool KeywordsInCodeOrder()
{
    Word expected = KW_CHAR;
    for (const Keyword& keyword : kKeywords) {
        if (keyword.code != expected)
            return false;
        expected = NextKeywordCode(expected);
    }
    for (const TwoWordKeyword& keyword : kTwoWordKeywords) {
        if (keyword.code != expected)
            return false;
        expected = NextKeywordCode(expected);
    }
    return expected == NextKeywordCode(KW_CU_PASUL);
}

// A sign of two characters is a sign of one followed by '=', or a doubled character
// that is no sign alone.
constexpr bool SignsComposeFromOneCharacter()
{
    for (const Operator& op : kSigns) {
        if (op.text.size() == 1)
            continue;
        bool alone = false;
        for (const Operator& other : kSigns)
            alone = alone || other.text == op.text.substr(0, 1);
        const bool withEquals = op.text.size() == 2 && op.text[1] == '=' && alone;
        const bool doubled = op.text.size() == 2 && op.text[0] == op.text[1] && !alone;
        if (!withEquals && !doubled)
            return false;
    }
    return true;
}

// Each word operator means what one of the signs means.
constexpr bool WordOperatorsAreSigns()
{
    for (const WordOperator& op : kWordOperators) {
        if (CText(op.code).empty())
            return false;
    }
    return true;
}

}  // namespace order

static_assert(order::KeywordsInCodeOrder(), "the keyword tables follow the order of the KW_ codes");
static_assert(order::SignsComposeFromOneCharacter(), "the lexer reads a sign one or two characters long");
static_assert(order::WordOperatorsAreSigns(), "a word operator translates as its sign");

}  // namespace language
