// The Translator's side of the exam notation: a .alg text is read into the classic
// language before the tokens are made, and messages name the notation's lines.
#include "exam.h"

#include <cstring>

#include "translat.h"

bool Translator::ReadExamNotation()
{
    // An embedded NUL ends the text like the end of the file.
    const void* nul = std::memchr(pCod.get(), 0, wCodLength);
    if (nul != nullptr)
        wCodLength = static_cast<std::uint32_t>(static_cast<const char*>(nul) - pCod.get());
    exam::Conversion conversion = exam::Convert(std::string_view(pCod.get(), wCodLength));
    if (!conversion.error.empty()) {
        ReportErrorOnLine(conversion.errorLine, conversion.error);
        return false;
    }
    wCodLength = static_cast<std::uint32_t>(conversion.text.size());
    pCod.Adopt(std::move(conversion.text));
    wSourceLines = std::move(conversion.lines);
    return true;
}

void Translator::MarkExamWords(TokenIndex lineStart) const
{
    for (TokenIndex i = lineStart; i < pTokens.End(); ++i) {
        Token& token = pTokens.At(i);
        if (token.wType == TK_WORD && std::string_view(pCod.get() + token.wFirst, token.wLen) == exam::kFloorWord)
            token.wType = OP_MATHFN;
    }
}

std::uint32_t Translator::SourceLine(std::uint32_t line) const
{
    if (wSourceLines.empty() || line == 0)
        return line;
    return wSourceLines[std::min<std::size_t>(line, wSourceLines.size()) - 1];
}
