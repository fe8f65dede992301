// The run as a whole, and the helpers that every stage uses.
#include "translat.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "messages.h"

int errStart = 1;
int errStop = 1;
int errGen = 0;

namespace {

void ResetErrorState()
{
    errStart = 1;
    errStop = 1;
    errGen = 0;
}

// True when a token from begin to the one before end ends a line.
bool HasLineEnd(const Token* begin, const Token* end)
{
    return std::any_of(begin, end, [](const Token& token) { return token.wType == OP_EOL; });
}

}  // namespace

Translator::Translator() = default;

Translator::~Translator()
{
    ResetAll();
}

int Translator::CompileFile(const char* pFileName)
{
    ResetErrorState();
    const bool mapLines = std::getenv(kLineMapVariable) != nullptr;
    if (mapLines)
        outLst.TrackLines(&wLine);
    const int tokens = CreateTokens(pFileName);
    const bool started = tokens == 0 || tokens == kNotationFault;
    if (tokens == 0) {
        CompileLines();
        FinishFirstPass();
    } else if (!started)
        std::cout << msg::kInitFailed;
    bool missingKeyword = false;
    if (errStart != 0 && errGen == 0) {
        outMsg << msg::kUnnumberedError << msg::kMissingStart << '\n';
        missingKeyword = true;
    }
    if (errStop != 0 && errGen == 0) {
        outMsg << msg::kUnnumberedError << msg::kMissingStop << '\n';
        missingKeyword = true;
    }
    outLst.close();
    outMsg.close();
    if (tokens == 0 && mapLines)
        WriteDebugFiles(pFileName);
    if (!started)
        return kExitInitFailed;
    if (!OutputWritten())
        return kExitWriteFailed;
    return errGen != 0 || missingKeyword ? kExitErrors : kExitOk;
}

bool Translator::OutputWritten() const
{
    if (outLst.failed())
        std::cout << msg::kCannotWriteOutput << strBaseName << ".c\n";
    if (outMsg.failed())
        std::cout << msg::kCannotWriteOutput << strBaseName << ".msg\n";
    return !outLst.failed() && !outMsg.failed();
}

void Translator::CompileLines()
{
    IDList listID;
    TokenIndex wFirstToken = 0;
    std::uint32_t wDomain = 0;
    wLine = 0;
    wDec = 0;
    wTab = 0;
    wBlockDepth = 0;
    wOpenBlocks.clear();
    wExprDepth = 0;
    const NestedStatement nested(wBlockDepth);
    while (CompileLine(wFirstToken, wDomain, listID) != -1) {
    }
}

void Translator::WriteDebugFiles(const std::string& sourceName)
{
    // The implicit start line has no text: the lines after it are one lower in the source.
    std::vector<std::uint32_t> owners = outLst.LineOwners();
    if (bImplicitStart) {
        for (std::uint32_t& owner : owners)
            owner = owner > 1 ? owner - 1 : owner;
    }
    // A .alg file's classic lines stand for the notation's lines.
    if (!wSourceLines.empty()) {
        for (std::uint32_t& owner : owners)
            owner = owner == 0 ? 0 : wSourceLines[std::min<std::size_t>(owner, wSourceLines.size()) - 1];
    }
    const std::string debugName = strBaseName + ".dbg.c";
    const std::string variablesName = strBaseName + ".var";
    if (!WriteLineMappedCopy(strBaseName + ".c", debugName, sourceName, owners))
        std::cout << msg::kCannotCreateOutput << debugName << '\n';
    if (!varList.Write(variablesName, sourceName))
        std::cout << msg::kCannotCreateOutput << variablesName << '\n';
}

void Translator::ReportError(std::string_view text)
{
    ReportErrorOnLine(wLine, text);
}

void Translator::ReportErrorOnLine(std::uint32_t line, std::string_view text)
{
    outMsg << msg::kLine << SourceLine(line) << msg::kError << text << '\n';
    ++errGen;
}

void Translator::OpenBlock(const char* unclosedText)
{
    // Filled in place: a record built aside and copied in whole would wait for its parts to be stored.
    OpenBody& body = wOpenBlocks.emplace_back();
    body.line = wLine;
    body.unclosedText = unclosedText;
}

void Translator::CloseBlock()
{
    wOpenBlocks.pop_back();
}

void Translator::ReportOpenBlock()
{
    FinishFirstPass();  // a fault of the reader ahead counts among the errors
    if (!wOpenBlocks.empty() && errGen == 0)
        ReportErrorOnLine(wOpenBlocks.back().line, wOpenBlocks.back().unclosedText);
}

void Translator::ReportUnlessRefused(std::string_view text)
{
    if (!NestingRefused())
        ReportError(text);
}

void Translator::ReportWarning(std::string_view text)
{
    outMsg << msg::kLine << SourceLine() << msg::kWarning << text << '\n';
}

std::string Translator::TokenText(TokenIndex i) const
{
    return std::string(TokenView(i));
}

LineBrackets::Group Translator::MatchedGroup(TokenIndex open) const
{
    return BracketsOfLine(open).GroupAt(open);
}

TokenIndex Translator::MatchedRoundClose(TokenIndex open) const
{
    return BracketsOfLine(open).RoundClose(open);
}

// Scanners ask about a line's brackets mostly from left to right, so the pass starts at the
// bracket asked about. Should one ask about an earlier bracket of the line matched last, the
// line is matched again from its start: no line is matched more than twice.
const LineBrackets& Translator::MatchBracketsOfLine(TokenIndex i) const
{
    TypeAt(i);  // loads the line of token i, which the window holds to its end: it is filled a line at a time
    const TokenIndex begin = pTokens.Begin();
    const Token* const held = &pTokens.At(begin);
    const TokenIndex matched = wBrackets.First();
    TokenIndex first = i;
    if (i < matched && matched < pTokens.End() && !HasLineEnd(held + (i - begin), held + (matched - begin))) {
        while (first > begin && held[first - 1 - begin].wType != OP_EOL)
            --first;
    }
    const Token* const line = held + (first - begin);
    wBrackets.Match(first, pTokens.End(), [line](std::size_t offset) { return line[offset].wType; });
    return wBrackets;
}
