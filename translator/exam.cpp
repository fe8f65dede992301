// The Translator's side of the exam notation: a .alg text is read into the classic
// language before the tokens are made, and messages name the notation's lines.
#include "exam.h"

#include <cstring>

#include "translat.h"

bool Translator::ReadExamNotation()
{
    exam::Conversion conversion = exam::Convert(std::string_view(pCod.get(), wCodLength));
    if (!conversion.error.empty()) {
        wLine = conversion.errorLine;
        ReportError(conversion.error);
        return false;
    }
    pCod.reset(new char[conversion.text.size() + 1]);
    std::memcpy(pCod.get(), conversion.text.data(), conversion.text.size());
    wCodLength = static_cast<std::uint32_t>(conversion.text.size());
    pCod[wCodLength] = 0;
    wSourceLines = std::move(conversion.lines);
    return true;
}

void Translator::MarkExamWords()
{
    for (std::size_t i = 0; i < pTokens.size(); ++i) {
        if (pTokens.Type(i) == TK_WORD && TokenView(static_cast<TokenIndex>(i)) == exam::kFloorWord)
            pTokens.SetType(i, OP_MATHFN);
    }
}

std::uint32_t Translator::SourceLine(std::uint32_t line) const
{
    if (wSourceLines.empty() || line == 0)
        return line;
    return wSourceLines[std::min<std::size_t>(line, wSourceLines.size()) - 1];
}
