// The conditional statement, and the block bodies that it shares with the loops.
#include "translat.h"

#include <algorithm>

#include "messages.h"

// CompileExprLog also returns 0 when the nesting was refused, so a 0 alone does not prove that the
// expression is malformed; in that case text is not reported.
void Translator::ReportFailure(std::string_view text)
{
    if (!NestingRefused())
        ReportError(text);
}

// Expects wFirstToken on the closing word, with the line's end right after it. When more text
// follows, wFirstToken stays where it was.
bool Translator::SkipClosingLine(TokenIndex& wFirstToken)
{
    if (!AtLineEnd(wFirstToken + 1)) {
        ReportError(msg::kTooManyStatements);
        return false;
    }
    SkipLine(wFirstToken, wFirstToken + 1);
    return true;
}

int Translator::CompileSameLine(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID)
{
    if (BeyondTokens(wFirstToken))  // the reader cut the text short after the owner's last word
        return -1;
    // The owner has already begun the output line, as with "if ( ... ) ", so the statement must
    // add no indentation in the middle of it. The depth is put back on failure too.
    const std::uint32_t tab = wTab;
    wTab = 0;
    const NestedStatement nested(wBlockDepth);
    const int result = CompileStatement(wFirstToken, wDomain, listID);
    wTab = tab;
    return result;
}

// Leaves wFirstToken on the end word, for the caller to tell which of the two it was. An empty
// block gives 0, otherwise the result is that of the last line.
int Translator::CompileBlock(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID, Word wEnd1, Word wEnd2)
{
    int error = 0;
    const NestedStatement nested(wBlockDepth);
    while (TypeAt(wFirstToken) != wEnd1 && TypeAt(wFirstToken) != wEnd2) {
        if (BeyondTokens(wFirstToken)) {
            ReportOpenBlock();
            return -1;
        }
        error = CompileLine(wFirstToken, wDomain, listID);
        if (error == -1)
            return -1;
    }
    return error;
}

int Translator::CompileBracedBlock(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID, Word wEnd1,
                                   Word wEnd2)
{
    outLst << "{\n";
    ++wTab;
    OpenBlock(msg::kBlockNotClosed);
    const int error = CompileBlock(wFirstToken, wDomain, listID, wEnd1, wEnd2);
    if (error == -1)
        return -1;
    CloseBlock();
    // Lowered before the brace is written, so that the brace lines up with the statement that owns
    // the block.
    --wTab;
    EnterNextLine();  // the closing line, which the caller steps over
    WriteTabs();
    outLst << "}\n";
    return error;
}

// daca COND atunci (S | \n LINES) [altfel (T | \n LINES @)] | daca COND atunci \n LINES @
int Translator::CompileDaca(TokenIndex& wFirstToken, std::uint32_t wDomain, IDList& listID)
{
    WriteTabs();
    outLst << "if ( ";
    // With daca at token 10 and atunci at 14, the condition is tokens 11 to 13 and `next` is 15.
    // Whether `stop` really is an atunci is tested only after the condition was compiled, so a bad
    // condition is reported ahead of a missing atunci.
    const TokenIndex stop = FindStop(wFirstToken + 1, TK_WORD + KW_ATUNCI);
    std::string& str = wStatementText;
    const Word wT = CompileExprLog(wFirstToken + 1, stop - 1, str, listID);
    outLst << str << " ) ";
    if (wT == 0) {
        ReportFailure(msg::kBadLogicalExpression);
        return -1;
    }
    if (TypeAt(stop) != TK_WORD + KW_ATUNCI) {
        ReportError(msg::kMissingAtunci);
        return -1;
    }
    const TokenIndex next = stop + 1;
    int error = 0;
    if (TypeAt(next) != OP_EOL) {
        wFirstToken = AtMostTokenCount(next);
        error = CompileSameLine(wFirstToken, wDomain, listID);
        if (error == -1)
            return -1;
        const Word closing = TypeAt(wFirstToken);
        if (closing == TK_WORD + KW_ALTFEL || closing == OP_BLOCK_END)
            EnterNextLine();  // the altfel or @ line after the same-line statement
    } else {
        wFirstToken = next + 1;
        error = CompileBracedBlock(wFirstToken, wDomain, listID, TK_WORD + KW_ALTFEL, OP_BLOCK_END);
        if (error == -1)
            return -1;
    }
    // After a braced block the token here is altfel or the block end, since CompileBlock succeeds
    // only at one of them; the default is reached only after a same-line statement.
    switch (TypeAt(wFirstToken)) {
    case TK_WORD + KW_ALTFEL:
        ++wFirstToken;
        WriteTabs();
        if (TypeAt(wFirstToken) != OP_EOL) {
            outLst << "else ";
            return CompileSameLine(wFirstToken, wDomain, listID);
        }
        ++wFirstToken;
        outLst << "else ";
        // An else part cannot end at another altfel, so the block end is given for both end words.
        error = CompileBracedBlock(wFirstToken, wDomain, listID, OP_BLOCK_END, OP_BLOCK_END);
        if (error == -1 || !SkipClosingLine(wFirstToken))
            return -1;
        return error;
    case OP_BLOCK_END:
        return SkipClosingLine(wFirstToken) ? error : -1;
    default:  // no else part: the token begins the next statement
        return error;
    }
}
