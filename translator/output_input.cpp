// Output and input statements: one printf or scanf call each, with the format
// built from the types of the items.
#include "translat.h"

#include <string>
#include <string_view>

#include "c_text.h"
#include "messages.h"
#include "short_text.h"

namespace {

// The conversion of an item's type code, or null for a type that cannot be printed or read.
const char* Conversion(Word wType)
{
    switch (wType) {
    case TY_CHAR:
        return "%c";
    case TY_INT:
        return "%i";
    case TY_FLOAT:
        return "%f";
    case TY_CHAR | TY_ARRAY:
        return "%s";
    default:
        return nullptr;
    }
}

// "%s" bounded by the array's size, so a long word typed at the program cannot
// run past the array; "%s" alone where the size is not known (a parameter).
std::string StringConversion(const ID& record)
{
    constexpr std::uint64_t kMaxWidth = 0x7FFFFFFF;  // scanf's widths are ints
    if (record.wSize < 2 || record.wSize - 1 > kMaxWidth)
        return "%s";
    return "%" + std::to_string(record.wSize - 1) + "s";
}

}  // namespace

// output -> scrie item {, item}
// item   -> string | expression
int Translator::CompileScrie(TokenIndex& wFirstToken, IDList& listID)
{
    WriteTabs();
    outLst << "printf(";
    TokenIndex pos = wFirstToken + 1;
    if (AtLineEnd(pos)) {
        ReportError(msg::kNotPrintable);
        return -1;
    }
    std::string& strF = wStatementText;
    std::string& strA = wStatementArgs;
    strF.clear();
    strA.clear();
    while (!AtLineEnd(pos)) {
        // Each item goes straight into the arguments; after an error they are not written.
        if (TypeAt(pos) == TK_STRING) {
            if (!CReadsString(TokenView(pos))) {
                ReportError(msg::kStringNotForC);
                return -1;
            }
            AppendShortText(strF, "%s");
            strA += TokenView(pos);
            ++pos;
            if (!AtLineEnd(pos) && TypeAt(pos) != OP_COMMA) {
                ReportError(msg::kMisplacedComma);
                return -1;
            }
        } else {
            TokenIndex end = pos;
            if (GetNextVirg(end) == 1) {
                ReportError(msg::kMisplacedComma);
                return -1;
            }
            const Word wType = AppendExprMat(pos, end - 1, strA, listID);
            // The exam notation prints a real as it writes it: 2.5 and 7, not 2.500000.
            const char* conversion = wType == TY_FLOAT && bExamNotation ? "%g" : Conversion(wType);
            if (conversion == nullptr) {
                ReportUnlessRefused(msg::kNotPrintable);
                return -1;
            }
            AppendShortText(strF, conversion);
            pos = end;
        }
        SeparateItems(pos, strA);
    }
    WriteCall(strF, strA);
    SkipLine(wFirstToken, pos);
    return 0;
}

// input -> citeste variable {, variable}
int Translator::CompileCiteste(TokenIndex& wFirstToken, IDList& listID)
{
    WriteTabs();
    outLst << "scanf(";
    TokenIndex pos = wFirstToken + 1;
    if (AtLineEnd(pos)) {
        ReportError(msg::kCannotRead);
        return -1;
    }
    std::string& strF = wStatementText;
    std::string& strA = wStatementArgs;
    strF.clear();
    strA.clear();
    while (!AtLineEnd(pos)) {
        TokenIndex end = pos;
        if (GetNextVirg(end) == 1 || IsVariable(pos, end - 1) == 0) {
            ReportError(msg::kCannotRead);
            return -1;
        }
        ID* record = LookUp(TokenView(pos), listID);
        if (record == nullptr) {
            ReportError(msg::kUnknownIdentifier);
            return -1;
        }
        record->bUtil |= UTIL_INIT;
        std::string item;
        const Word wType = CompileTarget(*record, pos, end - 1, item, listID);
        const char* conversion = Conversion(wType);
        if (conversion == nullptr) {
            ReportUnlessRefused(msg::kNotReadable);
            return -1;
        }
        if (wType == (TY_CHAR | TY_ARRAY)) {
            const std::string bounded = StringConversion(*record);
            if (bounded == conversion)  // no room known for the word: char s[1], a parameter, a row
                ReportWarning(msg::kInputMayOverflow);
            strF += bounded;
        } else {
            strF += conversion;
        }
        pos = end;
        if (wType != (TY_CHAR | TY_ARRAY))
            strA += '&';
        strA += item;
        SeparateItems(pos, strA);
    }
    WriteCall(strF, strA);
    SkipLine(wFirstToken, pos);
    return 0;
}

void Translator::SeparateItems(TokenIndex& pos, std::string& strA)
{
    if (TypeAt(pos) != OP_COMMA)
        return;
    ++pos;
    if (AtLineEnd(pos))
        outMsg << msg::kLine << SourceLine() << msg::kUnnumberedWarning << msg::kLastCommaIgnored << '\n';
    else
        AppendShortText(strA, ", ");
}

void Translator::WriteCall(const std::string& strF, const std::string& strA)
{
    if (!strF.empty()) {
        outLst << '"' << strF << '"';
        if (!strA.empty())
            outLst << ", ";
    }
    outLst << strA << ");\n";
}
