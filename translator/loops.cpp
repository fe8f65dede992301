// The loops: pentru, cat timp and repeta.
#include "translat.h"

#include <algorithm>
#include <string_view>

#include "messages.h"

namespace {

// The tests of a loop that counts up and of one that counts down, read from the language's
// table when the translator is built rather than searched for in it at every loop.
constexpr std::string_view kUpTest = language::CText(OP_LE);
constexpr std::string_view kDownTest = language::CText(OP_GE);

}  // namespace

TokenIndex Translator::FindHeaderStop(TokenIndex from, Word wStop1, Word wStop2, Word wStop3) const
{
    const auto isStop = [=](Word type) { return type == OP_EOL || type == wStop1 || type == wStop2 || type == wStop3; };
    TokenIndex i = from;
    for (;;) {
        i = FindFirst(i, [=](Word type) { return isStop(type) || type == OP_LPAREN; });
        if (TypeAt(i) != OP_LPAREN)
            return i;  // a stop, or the end of the tokens
        const TokenIndex close = RoundClose(i);
        if (close < 0)  // the rest of the line stands between the parentheses
            return BracketsOfLine(i).LineEnd();
        i = close + 1;
    }
}

int Translator::CompileLoopBody(TokenIndex wHeaderEnd, TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID)
{
    const TokenIndex next = wHeaderEnd + 1;
    if (TypeAt(next) != OP_EOL) {
        wFirstToken = AtMostTokenCount(next);
        return CompileSameLine(wFirstToken, wDomain, listID);
    }
    wFirstToken = next + 1;
    const int error = CompileBracedBlock(wFirstToken, wDomain, listID, OP_BLOCK_END, OP_BLOCK_END);
    if (error == -1 || !SkipClosingLine(wFirstToken))
        return -1;
    return error;
}

bool Translator::StepIsNegativeConstant(TokenIndex stepFirst, TokenIndex stepEnd) const
{
    // The step's tokens, brackets left out, must be two: a minus and a constant.
    TokenIndex sign = -1;
    TokenIndex number = -1;
    for (TokenIndex i = stepFirst; i < stepEnd; ++i) {
        if (TypeAt(i) == OP_LPAREN || TypeAt(i) == OP_RPAREN)
            continue;
        if (number >= 0)
            return false;
        if (sign < 0)
            sign = i;
        else
            number = i;
    }
    if (number < 0 || TypeAt(sign) != OP_SUB)
        return false;
    const Word constant = TypeAt(number);
    if (constant != CT_INT && constant != CT_FLOAT)
        return false;
    const std::string_view digits = TokenView(number);
    return digits.find_first_of("123456789") != std::string_view::npos;  // -0 is no step downwards
}

// pentru VAR = START (pana la | ,) FINAL [(cu pasul | ,) STEP] executa (S | \n LINES @)
// The step is added. A negative constant step counts down (the test is >=), any
// other step up (<=). A comma between the parentheses of a call does not end a
// part of the header.
int Translator::CompilePentru(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID)
{
    WriteTabs();
    outLst << "for ( ";
    TokenIndex pTokF = wFirstToken + 1;
    TokenIndex stop = FindStop(pTokF, OP_ASSIGN);
    if (stop == pTokF || IsVariable(pTokF, stop - 1) == 0) {
        ReportError(msg::kCounterNotVariable);
        return -1;
    }
    ID* pID = LookUp(TokenView(pTokF), listID);
    if (pID == nullptr) {
        ReportError(msg::kUnknownIdentifier);
        return -1;
    }
    pID->bUtil |= UTIL_INIT;

    std::string& counter = wStatementText;
    Word wType = CompileTarget(*pID, pTokF, stop - 1, counter, listID);
    outLst << counter << "=";
    if (wType == 0) {
        ReportFailure(msg::kBadCounter);
        return -1;
    }

    std::string& value = wStatementArgs;
    pTokF = stop + 1;
    stop = FindHeaderStop(pTokF, TK_WORD + KW_PANA_LA, OP_COMMA);
    // The test depends on the step, so the final value's and the step's ends are found first.
    const TokenIndex finalStop = FindHeaderStop(stop + 1, TK_WORD + KW_EXECUTA, TK_WORD + KW_CU_PASUL, OP_COMMA);
    const bool hasStep = TypeAt(finalStop) == TK_WORD + KW_CU_PASUL || TypeAt(finalStop) == OP_COMMA;
    const TokenIndex stepStop = hasStep ? FindHeaderStop(finalStop + 1, TK_WORD + KW_EXECUTA) : finalStop;
    const bool countsDown = hasStep && StepIsNegativeConstant(finalStop + 1, stepStop);
    wType = CompileExprMat(pTokF, stop - 1, value, listID);
    outLst << value << "; " << counter << (countsDown ? kDownTest : kUpTest);
    if (wType == 0) {
        ReportFailure(msg::kBadStartValue);
        return -1;
    }

    pTokF = stop + 1;
    stop = finalStop;
    wType = CompileExprMat(pTokF, stop - 1, value, listID);
    outLst << value << "; " << counter;
    if (wType == 0) {
        ReportFailure(msg::kBadFinalValue);
        return -1;
    }

    if (hasStep) {
        pTokF = stop + 1;
        stop = stepStop;
        wType = CompileExprMat(pTokF, stop - 1, value, listID);
        outLst << "+=" << value << ") ";
    } else {
        outLst << "++) ";
    }
    if (wType == 0) {
        ReportFailure(msg::kBadStep);
        return -1;
    }
    if (TypeAt(stop) != TK_WORD + KW_EXECUTA) {
        ReportError(msg::kMissingExecuta);
        return -1;
    }
    return CompileLoopBody(stop, wFirstToken, wDomain, listID);
}

// cat timp COND executa (S | \n LINES @)
int Translator::CompileCatTimp(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID)
{
    WriteTabs();
    outLst << "while ( ";
    const TokenIndex stop = FindStop(wFirstToken + 1, TK_WORD + KW_EXECUTA);
    std::string& str = wStatementText;
    const Word wT = CompileExprLog(wFirstToken + 1, stop - 1, str, listID);
    outLst << str << " ) ";
    if (wT == 0) {
        ReportFailure(msg::kBadCondition);
        return -1;
    }
    return CompileLoopBody(stop, wFirstToken, wDomain, listID);
}

// repeta \n LINES (pana cand COND | cat timp COND)
// pana cand repeats while its condition is false, the closing cat timp while it is true.
int Translator::CompileRepeta(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID)
{
    WriteTabs();
    outLst << "do {\n";
    ++wTab;
    ++wFirstToken;
    if (!AtLineEnd(wFirstToken)) {
        ReportError(msg::kTooManyStatements);
        return -1;
    }
    ++wFirstToken;
    OpenBlock(msg::kRepetaNotClosed);
    const int error = CompileBlock(wFirstToken, wDomain, listID, TK_WORD + KW_PANA_CAND, TK_WORD + KW_CAT_TIMP_END);
    if (error == -1)
        return -1;
    CloseBlock();
    const bool pana_cand = TypeAt(wFirstToken) == TK_WORD + KW_PANA_CAND;
    const TokenIndex eol = FindStop(wFirstToken + 1, OP_EOL);
    EnterNextLine();  // the closing line, before its condition, so that every message names it
    std::string& str = wStatementText;
    if (CompileExprLog(wFirstToken + 1, eol - 1, str, listID) == 0) {
        ReportFailure(msg::kBadCondition);
        return -1;
    }
    --wTab;
    WriteTabs();
    outLst << "} while (" << (pana_cand ? "!(" : "(") << str << ") );\n";
    SkipLine(wFirstToken, eol);
    return error;
}
