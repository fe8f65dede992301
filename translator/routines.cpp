// Definitions of functions and procedures, and the return statement.
#include "translat.h"

#include "c_text.h"
#include "messages.h"

namespace {

constexpr Word kBaseTypeMask = 0x3F;
constexpr Word kCountUnit = 256;  // one unit of the count in a type word's high byte

// The C type word of a parameter's declaration keyword, empty for any other token.
std::string_view ParameterTypeText(Word type)
{
    for (const Word typeName : language::kTypeNames) {
        if (type == TK_WORD + typeName)
            return language::TypeName(typeName);
    }
    return {};
}

}  // namespace

std::string Translator::TokenTextAt(TokenIndex i) const
{
    return i >= 0 && !BeyondTokens(i) ? TokenText(i) : std::string();
}

// TYPE NAME {[INT]} [[]] ; the parameter at wPos, which is left on the token after it.
// Returns the parameter's descriptor word, or 0 when the translation must stop.
Word Translator::CompileParameter(TokenIndex& wPos, IDList& listID)
{
    const std::string_view typeText = ParameterTypeText(TypeAt(wPos));
    if (typeText.empty()) {
        ReportError(msg::kBadParameterType);
        return 0;
    }
    Word descriptor = TypeAt(wPos) - TK_WORD;
    outLst << typeText << ' ';
    const TokenIndex nameIndex = ++wPos;
    if ((TypeAt(nameIndex) & TK_WORD) == 0) {
        ReportError(msg::kMissingParameterName);
        return 0;
    }
    const std::string name = TokenTextAt(nameIndex);
    if (listID.GetID(name, 1) != nullptr) {
        ReportError(msg::kDuplicateParameter);
        return 0;
    }
    ID* pIDPar = Declare(name, 1, listID);
    pIDPar->wType = descriptor;
    pIDPar->bUtil |= UTIL_INIT;
    Word wPDim = 0;
    outLst << pIDPar->CName();
    std::string dimsText;
    while (TypeAt(wPos + 1) == OP_LBRACKET && TypeAt(wPos + 2) == CT_INT && TypeAt(wPos + 3) == OP_RBRACKET) {
        ++wPDim;
        const std::string size(DecimalDigits(TokenView(wPos + 2)));
        if (size == "0") {
            ReportError(msg::kEmptyDimension);
            return 0;
        }
        dimsText += '[' + size + ']';
        wPos += 3;
    }
    ++wPos;
    if (TypeAt(wPos) == OP_LBRACKET && TypeAt(wPos + 1) == OP_RBRACKET) {
        dimsText += "[]";
        wPos += 2;
    }
    outLst << dimsText;
    varList.AddParameter(pIDPar->CName(), std::string(typeText), dimsText);
    if (TypeAt(wPos) == OP_LBRACKET) {
        ReportError(msg::kParameterDimensions);
        return 0;
    }
    const bool hasDimensions = wPos - 1 > nameIndex;
    if (hasDimensions && TypeAt(wPos - 2) != OP_LBRACKET) {
        --wPDim;  // C takes the size of the last dimension from the caller
        ReportWarning(msg::kLastDimensionIgnored);
    }
    if (hasDimensions) {
        descriptor += TY_ARRAY + wPDim * kCountUnit;
        ++wPDim;
    }
    pIDPar->wType += wPDim * kCountUnit;
    return descriptor;
}

// (functie | procedura) NAME ( [PARAMETER {, PARAMETER}] ) \n LINES sfarsit
// A functie is int until a top-level intoarce returns a real value; then the
// "int   " already written in the C file is overwritten by "float ".
int Translator::CompileFunctie(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID)
{
    if (wDomain++ != 0) {
        ReportError(msg::kNestedDefinition);
        return -1;
    }
    const bool isFunction = TypeAt(wFirstToken) == TK_WORD + KW_FUNCTIE;
    TokenIndex pos = wFirstToken + 1;
    if ((TypeAt(pos) & TK_WORD) == 0) {
        ReportError(msg::kMissingRoutineName);
        return -1;
    }
    const std::string name = TokenTextAt(pos);
    if (listID.GetID(name, 0) != nullptr) {
        ReportError(std::string(msg::kNameTaken) + name);
        return -1;
    }
    ID* pID = Declare(name, 0, listID);
    varList.EnterRoutine(pID->CName());
    pID->bUtil = UTIL_INIT | UTIL_USED;
    pID->bRoutine = true;
    std::streampos lPosOfType = -1;
    if (isFunction) {
        pID->wType = TY_INT;
        lPosOfType = outLst.tellp();
        const std::string_view intName = language::TypeName(KW_INT);
        outLst << intName << std::string(language::TypeName(KW_FLOAT).size() + 1 - intName.size(), ' ');
    } else {
        outLst << "void ";
    }
    outLst << pID->CName() << " ( ";
    ++pos;
    if (TypeAt(pos) != OP_LPAREN) {
        ReportError(msg::kMissingParameterList);
        return -1;
    }

    std::vector<Word> wPar;
    ++pos;
    while (TypeAt(pos) != OP_RPAREN) {
        const Word descriptor = CompileParameter(pos, listID);
        if (descriptor == 0)
            return -1;
        if (TypeAt(pos) == OP_COMMA) {
            ++pos;
            outLst << ", ";
            if (TypeAt(pos) == OP_RPAREN) {
                ReportError(msg::kMisplacedComma);
                return -1;
            }
        } else if (AtLineEnd(pos)) {
            ReportError(msg::kCannotCloseParen);
            return -1;
        } else if (TypeAt(pos) != OP_RPAREN) {
            ReportError(msg::kMissingComma);
            return -1;
        }
        wPar.push_back(descriptor);
    }
    outLst << ")\n{\n";
    if (!AtLineEnd(pos + 1)) {
        ReportError(msg::kTooManyStatements);
        return -1;
    }
    OpenBlock(msg::kDefinitionNotClosed);
    ++wTab;
    pID->wType += static_cast<Word>(wPar.size() * kCountUnit);
    pID->pInfo = std::move(wPar);
    wFirstToken = pos + 2;

    const NestedStatement nested(wBlockDepth);  // the lines of the body
    while (TypeAt(wFirstToken) != TK_WORD + KW_SFARSIT) {
        if (BeyondTokens(wFirstToken)) {
            ReportOpenBlock();
            return -1;
        }
        if (TypeAt(wFirstToken) != TK_WORD + KW_INTOARCE) {
            if (CompileLine(wFirstToken, wDomain, listID) == -1)
                return -1;
            continue;
        }
        EnterNextLine();  // a top-level intoarce line is translated here, not by CompileLine
        const Word wType = static_cast<Word>(CompileIntoarce(wFirstToken, listID));
        const Word resultType = pID->wType & kBaseTypeMask;
        if (wType == resultType)
            continue;
        if (wType != TY_FLOAT || resultType != TY_INT) {
            ReportFailure(msg::kFunctionResultType);
            return -1;
        }
        const std::streampos lt = outLst.tellp();
        outLst.seekp(lPosOfType);
        outLst << language::TypeName(KW_FLOAT);
        outLst.seekp(lt);
        pID->wType += TY_FLOAT - TY_INT;
    }
    CloseBlock();
    EnterNextLine();  // the sfarsit line
    if (!AtLineEnd(wFirstToken + 1)) {
        ReportError(msg::kTooManyStatements);
        return -1;
    }
    SkipLine(wFirstToken, wFirstToken + 1);
    outLst << "}\n";
    --wDomain;
    --wTab;
    ReportUnused(listID, 1);
    listID.DeleteLocal();
    varList.LeaveRoutine();
    return pID->wType;
}

// intoarce [EXPRESSION]
// Returns the expression's type code; a wrong expression is reported by the
// expression compiler and does not stop the translation here.
int Translator::CompileIntoarce(TokenIndex& wFirstToken, IDList& listID)
{
    WriteTabs();
    const TokenIndex eol = FindStop(wFirstToken + 1, OP_EOL);
    std::string& str = wStatementText;
    const Word wType = CompileExprMat(wFirstToken + 1, eol - 1, str, listID);
    outLst << "return " << str << ";\n";
    SkipLine(wFirstToken, eol);
    return wType;
}
