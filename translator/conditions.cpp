// Conditions: comparisons of arithmetic expressions joined by the logical
// operators. The translation is textual: the pieces are written in source
// order with the C operators in place of the pseudocode ones, and the C
// compiler applies its own precedence.
#include "translat.h"

#include <algorithm>
#include <array>

#include "messages.h"
#include "short_text.h"

namespace {

constexpr Word kRelMask = 0xFFC0;
constexpr Word kLogicMask = 0xFFF0;

bool IsRelational(Word type)
{
    return (type & kRelMask) == OPG_REL;
}
bool IsLogical(Word type)
{
    return (type & kLogicMask) == OPG_LOGIC;
}
// si and sau join two parts; nu only stands before one.
bool JoinsParts(Word type)
{
    return IsLogical(type) && type != OP_NOT;
}

// The C text of each code of an operator group by the bits under the group's mask, empty for
// a code that is no operator: read from the language's table when the translator is built,
// as every condition asks for the texts of its operators.
template <Word kGroup, Word kMask>
constexpr std::array<std::string_view, static_cast<Word>(~kMask) + 1u> GroupTexts()
{
    std::array<std::string_view, static_cast<Word>(~kMask) + 1u> text{};
    for (std::size_t low = 0; low < text.size(); ++low)
        text[low] = language::CText(static_cast<Word>(kGroup | low));
    return text;
}
constexpr auto kRelationalText = GroupTexts<OPG_REL, kRelMask>();
constexpr auto kLogicalText = GroupTexts<OPG_LOGIC, kLogicMask>();

// C text of a comparison operator, empty for any other token.
std::string_view RelationalText(Word type)
{
    return IsRelational(type) ? kRelationalText[type & static_cast<Word>(~kRelMask)] : std::string_view{};
}

// Appends the C text of a logical operator with its blanks: one before it, and one after
// an operator that joins two parts; nothing for any other token.
void AppendLogical(std::string& text, Word type)
{
    if (!IsLogical(type))
        return;
    text += ' ';
    AppendShortText(text, kLogicalText[type & static_cast<Word>(~kLogicMask)]);
    if (JoinsParts(type))
        text += ' ';
}

}  // namespace

TokenIndex Translator::FindGroupEnd(TokenIndex pTokF, TokenIndex pTokL) const
{
    const TokenIndex close = RoundClose(pTokF);
    return close >= 0 && close <= pTokL ? close : -1;
}

TokenIndex Translator::FindComparison(TokenIndex pTokF, TokenIndex pTokL) const
{
    for (TokenIndex i = pTokF; i < pTokL; ++i) {
        if (IsRelational(TypeAt(i)))
            return i;
    }
    return -1;
}

// Inline in AppendExprLog, which asks it for every part of a condition.
inline TokenIndex Translator::FindJoiner(TokenIndex pTokF, TokenIndex pTokL, TokenIndex& comparison) const
{
    comparison = -1;
    for (TokenIndex i = pTokF; i < pTokL; ++i) {
        const Word type = TypeAt(i);
        if (JoinsParts(type))
            return i;
        if (comparison < 0 && IsRelational(type))
            comparison = i;
    }
    return -1;
}

Word Translator::CompileGroup(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID, bool logical)
{
    if (!EnterNesting())
        return 0;
    strRet += '(';
    const Word result = logical ? AppendExprLog(pTokF + 1, pTokL - 1, strRet, listID)
                                : CompileExprRel(pTokF + 1, pTokL - 1, strRet, listID);
    --wExprDepth;
    strRet += ')';
    return result;
}

// condition -> [nu] part {(si | sau) [nu] part}
// part      -> ( condition ) | comparison
// A chain of operators is walked in a loop; only a parenthesised group nests.
// A leading group that is followed by anything but a logical operator begins
// a comparison, which then runs up to the next logical operator.
Word Translator::CompileExprLog(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID)
{
    strRet.clear();
    return AppendExprLog(pTokF, pTokL, strRet, listID);
}

Word Translator::AppendExprLog(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID)
{
    Word result = 0xFFFF;
    TokenIndex pos = pTokF;
    while (true) {
        if (pos > pTokL)
            return 0;  // an empty range, or nothing after the last operator
        if (TypeAt(pos) == OP_NOT && pos < pTokL) {
            AppendLogical(strRet, OP_NOT);
            ++pos;
            continue;
        }
        TokenIndex from = pos;
        TokenIndex partEnd = -1;
        if (TypeAt(pos) == OP_LPAREN) {
            const TokenIndex close = FindGroupEnd(pos, pTokL);
            if (close < 0)
                return 0;
            if (close == pTokL || JoinsParts(TypeAt(close + 1))) {
                result = std::min(result, CompileGroup(pos, close, strRet, listID, true));
                partEnd = close;
            }
            from = close + 1;
        }
        if (partEnd < 0) {
            TokenIndex comparison = -1;
            const TokenIndex op = FindJoiner(from, pTokL, comparison);
            partEnd = op < 0 ? pTokL : op - 1;
            // The comparison reads its operator from the tokens before its last one.
            const TokenIndex before = comparison < partEnd ? comparison : -1;
            result = std::min(result, AppendComparison(pos, partEnd, before, strRet, listID));
        }
        if (NestingRefused())
            return 0;
        if (partEnd >= pTokL)
            return result;
        AppendLogical(strRet, TypeAt(partEnd + 1));
        pos = partEnd + 2;
    }
}

// comparison -> expression [relational-operator expression]
// A leading group that is followed by anything but a comparison operator
// begins the arithmetic expression on the left.
Word Translator::CompileExprRel(TokenIndex pTokF, TokenIndex pTokL, std::string& strRet, IDList& listID)
{
    return AppendComparison(pTokF, pTokL, kNotSearched, strRet, listID);
}

Word Translator::AppendComparison(TokenIndex pTokF, TokenIndex pTokL, TokenIndex comparison, std::string& strRet,
                                  IDList& listID)
{
    if (pTokL < pTokF)
        return 0;
    Word left = 0;
    TokenIndex leftEnd = -1;
    TokenIndex from = pTokF;
    if (TypeAt(pTokF) == OP_LPAREN) {
        const TokenIndex close = FindGroupEnd(pTokF, pTokL);
        if (close < 0)
            return 0;
        if (close == pTokL || IsRelational(TypeAt(close + 1))) {
            left = CompileGroup(pTokF, close, strRet, listID, false);
            leftEnd = close;
        }
        from = close + 1;
    }
    if (leftEnd < 0) {
        const TokenIndex op = comparison == kNotSearched ? FindComparison(from, pTokL) : comparison;
        leftEnd = op < 0 ? pTokL : op - 1;
        left = AppendExprMat(pTokF, leftEnd, strRet, listID);
    }
    if (NestingRefused())
        return 0;
    if (leftEnd >= pTokL)
        return left;
    AppendShortText(strRet, RelationalText(TypeAt(leftEnd + 1)));
    const Word rightResult = AppendExprMat(leftEnd + 2, pTokL, strRet, listID);
    return std::min(left, rightResult);
}
