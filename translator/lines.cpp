// The line dispatcher, and the start and stop lines of the main program.
#include "translat.h"

#include "messages.h"

namespace {

// Outside the main program and the definitions stand declarations, definitions and start.
bool StandsAtGlobalLevel(Word keyword)
{
    switch (keyword) {
    case KW_CHAR:
    case KW_INT:
    case KW_FLOAT:
    case KW_PROCEDURA:
    case KW_FUNCTIE:
    case KW_START:
        return true;
    default:
        return false;
    }
}

}  // namespace

// line -> declaration | definition header | statement | start | stop | empty line | @
int Translator::CompileStatement(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID)
{
    if (wBlockDepth > kMaxNesting) {
        ReportError(msg::kTooComplicated);
        return -1;
    }
    const Word type = TypeAt(wFirstToken);
    if ((type & TK_WORD) == 0)
        return CompileOtherLine(wFirstToken, type);
    if (wDomain == 0 && !StandsAtGlobalLevel(type - TK_WORD)) {
        ReportError(msg::kStatementOutsideBody);
        return -1;
    }
    switch (type - TK_WORD) {
    case KW_CHAR:
    case KW_INT:
    case KW_FLOAT:
        if (wDec != 0) {
            ReportError(msg::kDeclarationTooLate);
            return -1;
        }
        return CompileIntCharFloat(wFirstToken, wDomain, listID);
    case KW_PROCEDURA:
    case KW_FUNCTIE:
        wDec = 0;
        outLst << '\n';
        return CompileFunctie(wFirstToken, wDomain, listID);
    case KW_SCRIE:
        wDec = 1;
        return CompileScrie(wFirstToken, listID);
    case KW_CITESTE:
        wDec = 1;
        return CompileCiteste(wFirstToken, listID);
    case KW_DACA:
        wDec = 1;
        return CompileDaca(wFirstToken, wDomain, listID);
    case KW_REPETA:
        wDec = 1;
        return CompileRepeta(wFirstToken, wDomain, listID);
    case KW_INTOARCE:
        return CompileIntoarce(wFirstToken, listID);
    case KW_PENTRU:
        wDec = 1;
        return CompilePentru(wFirstToken, wDomain, listID);
    case KW_START:
        wDec = 0;
        outLst << '\n';
        errStart = 0;
        return CompileStart(wFirstToken, wDomain);
    case KW_STOP:
        errStop = 0;
        return CompileStop(wFirstToken, listID);
    case KW_CAT_TIMP:
        wDec = 1;
        return CompileCatTimp(wFirstToken, wDomain, listID);
    case KW_CAT_TIMP_END:
        wDec = 1;
        ReportError(msg::kCatTimpClosesNothing);
        return -1;
    default:  // an identifier, or a keyword that has no statement of its own
        wDec = 1;
        return CompileAtrib(wFirstToken, listID);
    }
}

// An empty or comment-only line is skipped; a stray @, and any other token
// that cannot begin a statement, is an error.
int Translator::CompileOtherLine(TokenIndex& wFirstToken, Word type)
{
    if (type == OP_EOL) {
        ++wFirstToken;
        return 0;
    }
    ReportError(type == OP_BLOCK_END ? msg::kBlockEndClosesNothing : msg::kUnknownStatement);
    return -1;
}

// start
int Translator::CompileStart(TokenIndex& wFirstToken, std::uint32_t& wDomain)
{
    if (wDomain != 0) {
        ReportError(msg::kStartInsideFunction);
        return -1;
    }
    if (!AtLineEnd(wFirstToken + 1)) {
        ReportError(msg::kTooManyStatements);
        return -1;
    }
    outLst << "void main(void)\t\t /* Start program */\n{\n";
    varList.EnterRoutine("main");
    ++wTab;
    ++wDomain;
    wFirstToken += 2;
    return 1;
}

// stop
// An early stop returns from main; the last one closes main, reports the
// variables never read and ends the translation.
int Translator::CompileStop(TokenIndex& wFirstToken, IDList& listID)
{
    if (!IsLastStop(wFirstToken)) {
        WriteTabs();
        outLst << "return;\n";
        SkipLine(wFirstToken, FindStop(wFirstToken + 1, OP_EOL));  // like the last stop, it ignores what follows
        return 0;
    }
    if (!wOpenBlocks.empty()) {  // the program cannot end inside a body
        ReportOpenBlock();
        return -1;
    }
    outLst << "\n}\t/* End program */\n";
    ReportUnused(listID, 1);
    ReportUnused(listID, 0);
    return -1;
}

void Translator::ReportUnused(const IDList& listID, unsigned bDom)
{
    for (const ID* record : listID.Records(bDom)) {
        if ((record->bUtil & UTIL_USED) == 0)
            outMsg << msg::kUnnumberedWarning << msg::kUnusedBefore << record->bName << msg::kUnusedAfter << '\n';
    }
}
