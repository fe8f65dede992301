// Arithmetic expressions. The translation is textual: operands and operators
// are written in source order without blanks, and the C compiler applies its
// own precedence; only the type and the checks are computed here.
#include "translat.h"

#include <algorithm>
#include <array>

#include "exam.h"
#include "c_text.h"
#include "messages.h"
#include "short_text.h"

namespace {

constexpr Word kBaseMask = 0x3F;     // base type of a type word
constexpr Word kCountMask = 0xFFC0;  // anything above the base type: dimensions or parameters

constexpr Word kGroupMask = 0xFF00;

// The C text (one character) of each code of the arithmetic group by its low byte, 0 for a
// code that is no operator: read from the language's table when the translator is built, as
// every operator of an expression asks for it.
constexpr std::array<char, 256> kArithmeticText = [] {
    std::array<char, 256> text{};
    for (std::size_t low = 0; low < text.size(); ++low) {
        const std::string_view c = language::CText(static_cast<Word>(OPG_ARITH | low));
        text[low] = c.empty() ? 0 : c.front();
    }
    return text;
}();

// The C text of an arithmetic operator (one character), or 0 for any other token.
char ArithmeticText(Word type)
{
    return (type & kGroupMask) == OPG_ARITH ? kArithmeticText[type & 0xFF] : 0;
}

// The C function of a built-in function and the type of its result; no cName for a word that is none.
struct MathFunction {
    std::string_view cName;
    Word wResult = 0;
};

// The integer part of the exam notation comes only from a .alg file (exam.h).
MathFunction FindMathFunction(std::string_view name)
{
    if (const language::MathFunction* function = language::FindMathFunction(name))
        return {function->cName, TY_FLOAT};
    if (name == exam::kFloorWord)
        return {"(int)floor", TY_INT};
    return {};
}

// The type of an operator chain, combined as its operands come. Each operator takes the whole
// rest of the chain as its right side, so the types combine from the end backwards: an array
// before an operator needs a rest of type int, else that step fails with an error, and any
// failed step or operand fails the chain. Read forwards, a rest is of type int only when its
// operands are chars and ints, an int among them; so every array before an operator but the
// last one meets an array in its rest and fails, and the last one fails unless its rest is int.
class ChainType {
public:
    // An operand that an operator follows.
    void AddLeft(Word type)
    {
        ++lefts_;
        Add(type);
        if ((type & TY_ARRAY) != 0) {
            ++arrays_;
            restMax_ = 0;
            restFailed_ = false;
        }
    }
    // The chain's last operand: the type of the chain, and in failures the number of arrays
    // that met a rest of another type than int, each an error.
    Word Close(Word last, std::size_t& arrayFaults)
    {
        if (lefts_ == 0) {
            arrayFaults = 0;
            return last;
        }
        Add(last);
        const bool lastArrayFits = arrays_ != 0 && !restFailed_ && restMax_ == TY_INT;
        arrayFaults = arrays_ - (lastArrayFits ? 1 : 0);
        return failed_ || arrayFaults != 0 ? 0 : max_;
    }

private:
    void Add(Word type)
    {
        failed_ = failed_ || type == 0;
        restFailed_ = restFailed_ || type == 0;
        max_ = std::max(max_, type);
        restMax_ = std::max(restMax_, type);
    }

    std::size_t lefts_ = 0;   // operands an operator follows
    std::size_t arrays_ = 0;  // arrays among them
    Word max_ = 0;            // the widest type of all the operands
    bool failed_ = false;     // an operand failed
    // Over the operands after the last array that an operator follows:
    Word restMax_ = 0;         // the widest type
    bool restFailed_ = false;  // one failed
};

}  // namespace

// expression -> [+|-] operand {(+|-|*|/|%) [+|-] operand}
// operand    -> string | constant | ( expression ) | math-function expression
//             | name [( arguments )] {[ expression ]}
// Each operator takes the whole rest of the range as its right side; the chain
// is walked in a loop and its type combined on the way (ChainType), which gives
// the same text, type and messages as that right-nested reading.
Word Translator::CompileExprMat(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID)
{
    strRet.clear();
    return AppendExprMat(pTokF, pTokL, strRet, listID);
}

// Names and numbers are most operands: a variable of one value that has one, or a numeric
// constant, is appended here and its type given; 0, with nothing appended, for any other
// operand. For a name, record is what the look-up found, null for an undeclared one. Always
// inline, as AppendOperand is: the chain's loop and the lone operand each keep a copy whose
// state stays in registers, which the compiler stops doing by itself at the loop's size.
[[gnu::always_inline]] inline Word Translator::AppendPlainOperand(const Token& token, std::string& strRet,
                                                                  IDList& listID, ID*& record)
{
    if (token.wType == TK_WORD) {
        record = listID.GetVisibleID(TextOf(token));
        if (record == nullptr || !record->IsInitialisedScalar())
            return 0;
        record->bUtil |= UTIL_USED;
        AppendShortText(strRet, record->CName());
        return record->wType;
    }
    if (token.wType == CT_INT) {
        const std::string_view digits = TextOf(token);
        AppendShortText(strRet, digits.front() != '0' ? digits : DecimalDigits(digits));
        return TY_INT;
    }
    if (token.wType == CT_FLOAT) {
        strRet += TextOf(token);
        return TY_FLOAT;
    }
    return 0;
}

[[gnu::always_inline]] inline Word Translator::AppendOperand(const Token& token, TokenIndex& pos, TokenIndex pTokL,
                                                             std::size_t levelStart, std::string& strRet,
                                                             IDList& listID, bool& bFinal)
{
    ID* record = nullptr;
    if (const Word wPlain = AppendPlainOperand(token, strRet, listID, record))
        return wPlain;
    if (token.wType == TK_WORD)
        return CompileIdentified(record, pos, strRet, listID, bFinal);
    if (token.wType == OP_LPAREN)
        return CompileParenthesised(pos, strRet, listID, bFinal);
    return CompileOperand(token.wType, pos, pTokL, levelStart, strRet, listID, bFinal);
}

Word Translator::AppendLoneOperand(TokenIndex pTok, std::string& strRet, IDList& listID)
{
    ID* record = nullptr;
    if (const Word wPlain = AppendPlainOperand(TokenOf(pTok), strRet, listID, record))
        return NestingRefused() ? 0 : wPlain;
    return AppendChain(pTok, pTok, strRet, listID);
}

Word Translator::AppendChain(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID)
{
    ChainType chain;
    Word wResult = 0;
    TokenIndex pos = pTokF;
    char op = 0;               // the operator before the operand being translated; 0 before the first
    bool termReal = false;     // an operand of the current run of * / % is real
    bool realModulo = false;   // C takes no real operand of %
    bool signedArray = false;  // nor a sign before an array
    while (pos <= pTokL) {
        const std::size_t levelStart = strRet.size();
        Token token = TokenOf(pos);
        const bool hasSign = token.wType == OP_ADD || token.wType == OP_SUB;
        if (hasSign) {
            const char sign = ArithmeticText(token.wType);
            // "a - -b" must not become a--b, which C reads as a decrement.
            if (op == sign)
                strRet += ' ';
            strRet += sign;
            if (pos == pTokL)
                break;
            ++pos;
            token = TokenOf(pos);
        }
        bool bFinal = false;
        const bool isString = token.wType == TK_STRING;  // its sign is dropped
        const Word wOperand = AppendOperand(token, pos, pTokL, levelStart, strRet, listID, bFinal);
        const bool inTerm = op == '*' || op == '/' || op == '%';
        // Only an array or a real has more to note than its place in the term: most operands
        // are ints and chars, which take one test.
        if (wOperand > TY_INT) {
            const bool array = (wOperand & TY_ARRAY) != 0;
            const bool real = !array && (wOperand & kBaseMask) == TY_FLOAT;
            signedArray = signedArray || (hasSign && !isString && array);
            realModulo = realModulo || (op == '%' && real);
            termReal = real || (inTerm && termReal);
        } else {
            termReal = inTerm && termReal;
        }
        const TokenIndex next = pos + 1;
        if (bFinal || next > pTokL) {
            wResult = wOperand;
            break;
        }
        op = ArithmeticText(TypeAt(next));
        if (next == pTokL || op == 0)
            break;
        realModulo = realModulo || (op == '%' && termReal);
        strRet += op;
        chain.AddLeft(wOperand);
        pos = next + 1;
    }
    if (NestingRefused())
        return 0;
    std::size_t arrayFaults = 0;
    const Word wType = chain.Close(wResult, arrayFaults);
    for (; arrayFaults != 0; --arrayFaults)
        ReportError(msg::kPointerArithmetic);
    if ((realModulo || signedArray) && wType != 0) {
        ReportError(realModulo ? msg::kRealModulo : msg::kPointerArithmetic);
        return 0;
    }
    return wType;
}

Word Translator::CompileOperand(Word type, TokenIndex& pos, TokenIndex pTokL, std::size_t levelStart,
                                std::string& strRet, IDList& listID, bool& bFinal)
{
    switch (type) {
    case TK_STRING:
        strRet.resize(levelStart);  // a sign before a string is dropped
        strRet += TokenView(pos);
        if (!CReadsString(TokenView(pos))) {
            ReportError(msg::kStringNotForC);
            bFinal = true;
            return 0;
        }
        return TY_CHAR | TY_ARRAY;
    case CT_CHAR:
        strRet += TokenView(pos);
        if (!CReadsChar(TokenView(pos))) {
            ReportError(msg::kCharNotForC);
            bFinal = true;
            return 0;
        }
        return type & kBaseMask;
    case OP_MATHFN:
        bFinal = true;
        return CompileFctMath(pos, pTokL, strRet, listID);
    default:
        bFinal = true;
        return 0;
    }
}

Word Translator::CompileParenthesised(TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal)
{
    TokenIndex close = pos;
    if (GetCorespondent(close) != 0) {
        bFinal = true;
        return 0;
    }
    strRet += '(';
    const Word wType = CompileNested(pos + 1, close - 1, strRet, listID);
    strRet += ')';
    pos = close;
    bFinal = NestingRefused();
    return wType;
}

Word Translator::CompileIdentified(ID* record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal)
{
    if (record == nullptr) {
        ReportError(msg::kUnknownIdentifier);
        bFinal = true;
        return 0;
    }
    return CompileNamed(*record, pos, strRet, listID, bFinal);
}

Word Translator::CompileNamed(ID& record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal)
{
    if ((record.bUtil & UTIL_INIT) == 0 && !record.bRoutine && (record.wType & kCountMask) == 0)
        WarnUninitialised(pos);
    else
        record.bUtil |= UTIL_USED;
    if (record.bRoutine)
        return CompileCall(record, pos, strRet, listID, bFinal);
    if ((record.wType >> 8) != 0)
        return CompileIndices(record, pos, strRet, listID, bFinal);
    AppendShortText(strRet, record.CName());
    return record.wType;
}

void Translator::WarnUninitialised(TokenIndex name)
{
    ReportWarning(msg::kUninitialisedBefore + std::string(TokenView(name)) + msg::kUninitialisedAfter);
}

// call -> name ( [argument {, argument}] )
Word Translator::CompileCall(const ID& record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal)
{
    AppendShortText(strRet, record.CName());
    strRet += '(';
    bFinal = true;
    if (TypeAt(pos + 1) != OP_LPAREN)
        return 0;
    const TokenIndex name = pos;
    TokenIndex arg = pos + 2;
    const std::size_t count = record.pInfo.size();
    if (count == 0) {
        if (TypeAt(arg) != OP_RPAREN) {
            ReportError(msg::kWrongArgumentCount);
            return 0;
        }
        strRet += ')';
        pos = arg;
        return CallComplete(record, name, pos, bFinal);
    }
    for (std::size_t i = 0; i < count; ++i) {
        TokenIndex end = arg;
        if (GetNextVirg(end) != 0) {
            ReportError(msg::kTooFewArguments);
            return 0;
        }
        const std::size_t argStart = strRet.size();
        const Word wArg = CompileNested(arg, end - 1, strRet, listID);
        if (wArg == 0 || !AcceptArgument(record.pInfo[i], wArg, i + 1)) {
            strRet.resize(argStart);  // a refused argument leaves no text
            return 0;
        }
        const bool last = i + 1 == count;
        AppendShortText(strRet, last ? ")" : ", ");
        if (TypeAt(end) != (last ? OP_RPAREN : OP_COMMA)) {
            ReportError(msg::kWrongArgumentCount);
            return 0;
        }
        arg = end + 1;
        pos = end;
    }
    return CallComplete(record, name, pos, bFinal);
}

Word Translator::CallComplete(const ID& record, TokenIndex name, TokenIndex close, bool& bFinal)
{
    wCallName = name;
    wCallEnd = close;
    bFinal = false;
    return record.wType & kBaseMask;
}

bool Translator::AcceptArgument(Word wParameter, Word wArg, std::size_t number)
{
    if (wArg == wParameter)
        return true;
    if (((wArg | wParameter) & TY_ARRAY) != 0) {
        ReportError(msg::kParameterBefore + std::to_string(number) + msg::kParameterWrongType);
        return false;
    }
    if (wParameter < wArg)
        ReportWarning(msg::kParameterBefore + std::to_string(number) + msg::kParameterLossy);
    return true;
}

// indices -> {[ expression ]}, all of them, or all but the last (an address)
Word Translator::CompileIndices(const ID& record, TokenIndex& pos, std::string& strRet, IDList& listID, bool& bFinal)
{
    AppendShortText(strRet, record.CName());
    const Word dims = record.wType >> 8;
    for (Word count = dims; count != 0; --count) {
        const TokenIndex open = pos + 1;
        if (TypeAt(open) != OP_LBRACKET) {
            if (count == 1)
                return static_cast<Word>((record.wType & 0xFF) | ((dims - 1) << 8) | TY_ARRAY);
            ReportError(msg::kWrongDimensions);
            bFinal = true;
            return 0;
        }
        TokenIndex close = open;
        if (GetCorespondent(close) != 0) {
            bFinal = true;
            return 0;
        }
        const std::size_t indexStart = strRet.size() + 1;
        strRet += '[';
        const Word wIndex = CompileNested(open + 1, close - 1, strRet, listID);
        // C takes no real index: a real one is converted to int, as the warning says.
        const bool real = wIndex != 0 && (wIndex & TY_FLOAT) != 0;
        if (real)
            strRet.insert(indexStart, "(int)(");
        if (real)
            strRet += ')';
        strRet += ']';
        pos = close;
        if (wIndex == 0) {
            bFinal = true;
            return 0;
        }
        if (real)
            ReportWarning(msg::kRealIndex);
    }
    return record.wType & kBaseMask;
}

// Inline in its callers: every bracket group, argument and math function's argument enters it.
inline Word Translator::CompileNested(TokenIndex pTokF, TokenIndex pTokL, std::string& str, IDList& listID)
{
    if (!EnterNesting())
        return 0;
    const Word wType = AppendExprMat(pTokF, pTokL, str, listID);
    --wExprDepth;
    return wType;
}

bool Translator::EnterNesting()
{
    if (NestingRefused())
        return false;
    if (wExprDepth >= kMaxNesting) {
        ReportError(msg::kTooComplicated);
        wTooDeepLine = wLine;
        return false;
    }
    ++wExprDepth;
    return true;
}

// math-function -> (radical | sinus | cosinus | the integer part of .alg) expression, up to the end of the range
Word Translator::CompileFctMath(TokenIndex pTokF, TokenIndex pTokL, std::string& str, IDList& listID)
{
    const MathFunction function = FindMathFunction(TokenView(pTokF));
    str += function.cName;
    str += '(';
    const Word wArg = CompileNested(pTokF + 1, pTokL, str, listID);
    str += ')';
    return wArg == 0 || function.cName.empty() ? 0 : function.wResult;
}

Word Translator::GetCorespondent(TokenIndex& wPos)
{
    const Word first = TypeAt(wPos);
    if (first != OP_LPAREN && first != OP_LBRACKET)
        return 1;
    const LineBrackets::Group group = BracketGroup(wPos);
    wPos = group.last;
    switch (group.end) {
    case LineBrackets::End::kClosed:
        return 0;
    case LineBrackets::End::kWrongRound:
        ReportError(msg::kCannotCloseParen);
        return 2;
    case LineBrackets::End::kWrongSquare:
        ReportError(msg::kCannotCloseBracket);
        return 3;
    case LineBrackets::End::kUnclosed:
        break;
    }
    return 4;
}

Word Translator::GetNextVirg(TokenIndex& wPos)
{
    for (; !BeyondTokens(wPos); ++wPos) {
        const Word type = TypeAt(wPos);
        if (type == OP_EOL)
            break;
        if (type == OP_LPAREN && GetCorespondent(wPos) != 0)
            return 1;
        if (type == OP_RPAREN || type == OP_COMMA)
            return 0;
    }
    return BeyondTokens(wPos) ? 2 : 3;
}

// variable -> name {[ ... ]}
Word Translator::IsVariable(TokenIndex pTokF, TokenIndex pTokL)
{
    if (pTokL < pTokF || TypeAt(pTokF) != TK_WORD)
        return 0;
    for (TokenIndex pos = pTokF + 1; pos <= pTokL; ++pos) {
        if (TypeAt(pos) != OP_LBRACKET || GetCorespondent(pos) != 0)
            return 0;
    }
    return 1;
}
