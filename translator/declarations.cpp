// Declarations, assignments and procedure calls.
#include "translat.h"

#include <cstdlib>

#include "c_names.h"
#include "c_text.h"

#include "messages.h"

namespace {

constexpr Word kMaxDimensions = 255;  // the count must fit the high byte of the type word

}  // namespace

// declaration -> (int | char | float) declarator {, declarator}
// declarator  -> name {[ integer-constant ]}
int Translator::CompileIntCharFloat(TokenIndex& wFirstToken, std::uint32_t& wDomain, IDList& listID)
{
    const Word wBase = TypeAt(wFirstToken) & ~TK_WORD;
    if (wDomain != 0)
        outLst << '\t';
    outLst << language::TypeName(wBase) << '\t';
    TokenIndex pos = wFirstToken + 1;
    bool declared = false;
    bool afterComma = false;
    while (TypeAt(pos) == TK_WORD) {
        if (!CompileDeclarator(pos, wBase, wDomain, listID))
            return -1;
        declared = true;
        afterComma = TypeAt(pos) == OP_COMMA;
        if (afterComma) {
            outLst << ", ";
            ++pos;
        } else if (!AtLineEnd(pos)) {
            ReportError(msg::kMissingComma);
            return -1;
        }
    }
    if (!declared || afterComma || !AtLineEnd(pos)) {
        ReportError(msg::kBadDeclaration);
        return -1;
    }
    outLst << ";\n";
    SkipLine(wFirstToken, pos);
    return 0;
}

bool Translator::CompileDeclarator(TokenIndex& pos, Word wBase, std::uint32_t wDomain, IDList& listID)
{
    const std::string name = TokenText(pos);
    if (listID.GetID(name, wDomain) != nullptr) {
        ReportError(msg::kAlreadyDeclared);
        return false;
    }
    ID* record = Declare(name, wDomain, listID);
    outLst << record->CName();
    record->wType |= wBase;
    Word dims = 0;
    std::string firstSize;
    std::string dimsText;
    ++pos;
    while (dims < kMaxDimensions && TypeAt(pos) == OP_LBRACKET && TypeAt(pos + 1) == CT_INT &&
           TypeAt(pos + 2) == OP_RBRACKET) {
        ++dims;
        const std::string size(DecimalDigits(TokenView(pos + 1)));
        if (size == "0") {
            ReportError(msg::kEmptyDimension);
            return false;
        }
        if (dims == 1)
            firstSize = size;
        dimsText += '[' + size + ']';
        pos += 3;
    }
    outLst << dimsText;
    varList.AddVariable(record->CName(), std::string(language::TypeName(wBase)), dimsText);
    record->wType |= static_cast<Word>(dims << 8);
    if (dims == 1)
        record->wSize = std::strtoull(firstSize.c_str(), nullptr, 10);  // saturates on overflow
    return true;
}

// assignment -> variable = expression
// call       -> procedure ( arguments )
int Translator::CompileAtrib(TokenIndex& wFirstToken, IDList& listID)
{
    ID* record = LookUp(TokenView(wFirstToken), listID);
    if (record == nullptr) {
        ReportError(msg::kUnknownIdentifier);
        return -1;
    }
    record->bUtil |= UTIL_INIT;
    // The commonest target, a variable of one value, is written as its C name, with no reading.
    if (TypeAt(wFirstToken + 1) == OP_ASSIGN && record->IsInitialisedScalar() && !NestingRefused()) {
        WriteTabs();
        outLst << record->CName();
        return CompileAssignedValue(wFirstToken, wFirstToken + 1, record->wType, listID);
    }
    const bool wasUsed = (record->bUtil & UTIL_USED) != 0;
    const TokenIndex assign = FindStop(wFirstToken + 1, OP_ASSIGN);
    const bool hasAssign = TypeAt(assign) == OP_ASSIGN;
    std::string& text = wStatementText;
    const int errorsBefore = errGen;
    // Any other variable is translated with the record found above; anything else is read as
    // the expression it is, which tells what it means.
    const bool variable = !record->bRoutine && IsIndexedName(wFirstToken, assign - 1);
    const Word wTarget = variable ? CompileTarget(*record, wFirstToken, assign - 1, text, listID)
                                  : CompileExprMat(wFirstToken, assign - 1, text, listID);
    const bool isCall = wTarget == 0 && !hasAssign && record->bRoutine && TypeAt(wFirstToken + 1) == OP_LPAREN &&
                        (errGen != errorsBefore || (wCallName == wFirstToken && wCallEnd == assign - 1));
    if (!isCall && (wTarget == 0 || (!variable && IsVariable(wFirstToken, assign - 1) == 0))) {
        ReportUnlessRefused(msg::kMeaninglessExpression);
        return -1;
    }
    WriteTabs();
    outLst << text;
    if (!hasAssign) {
        outLst << ";\n";
        SkipLine(wFirstToken, assign);
        return wTarget;
    }
    if (!wasUsed)
        record->bUtil &= static_cast<std::uint8_t>(~UTIL_USED);
    return CompileAssignedValue(wFirstToken, assign, wTarget, listID);
}

int Translator::CompileAssignedValue(TokenIndex& wFirstToken, TokenIndex assign, Word wTarget, IDList& listID)
{
    const TokenIndex eol = FindStop(assign + 1, OP_EOL);
    std::string& text = wStatementText;
    const Word wSource = CompileExprMat(assign + 1, eol - 1, text, listID);
    outLst << " = " << text;
    if (((wTarget | wSource) & TY_ARRAY) != 0) {
        ReportError(msg::kArrayAssignment);
        return -1;
    }
    if (wSource > wTarget)
        ReportWarning(msg::kLossyAssignment);
    if (wSource == 0) {
        ReportUnlessRefused(msg::kMeaninglessAssignment);
        return -1;
    }
    outLst << ";\n";
    SkipLine(wFirstToken, eol);
    return wTarget;
}

bool Translator::IsIndexedName(TokenIndex first, TokenIndex last) const
{
    if (TypeAt(first) != TK_WORD)
        return false;
    for (TokenIndex pos = first + 1; pos <= last; ++pos) {
        if (TypeAt(pos) != OP_LBRACKET)
            return false;
        const LineBrackets::Group group = BracketGroup(pos);
        if (group.end != LineBrackets::End::kClosed)
            return false;
        pos = group.last;
    }
    return true;
}

// The expression reader takes the name as its first operand. Past the name and the groups
// its indices take, a group is left over only when the variable has fewer dimensions, and
// that "[" ends the expression without a type.
Word Translator::CompileTarget(ID& record, TokenIndex first, TokenIndex last, std::string& text, IDList& listID)
{
    text.clear();
    // The commonest target, a variable of one value, needs no reading: its C name, its type.
    if (first == last && record.IsInitialisedScalar()) {
        record.bUtil |= UTIL_USED;
        text += record.CName();
        return NestingRefused() ? 0 : record.wType;
    }
    TokenIndex pos = first;
    bool bFinal = false;
    const Word wOperand = CompileNamed(record, pos, text, listID, bFinal);
    return NestingRefused() ? 0 : (bFinal || pos >= last ? wOperand : 0);
}

ID* Translator::Declare(const std::string& name, unsigned bDom, IDList& listID)
{
    ID* record = listID.AddID(name, bDom);
    if (IsCWord(name))
        record->cName = CSpelling(name);
    return record;
}

std::string Translator::CSpelling(const std::string& name)
{
    if (!bProgramNamesKnown) {
        CollectProgramNames();
        bProgramNamesKnown = true;
    }
    std::string spelling = name + '_';
    // A reserved form stays reserved whatever follows it; what matters is that no keyword,
    // header or builtin (__LINE__, __func__) takes the spelling.
    while (IsTakenCWord(spelling) || wProgramNames.count(spelling) != 0)
        spelling += '_';
    return spelling;
}
