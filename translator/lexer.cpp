// The lexer: the source text becomes one array of tokens (offset, length, type
// code) that every stage reads.
#include "translat.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <new>
#include <string_view>

#include "exam.h"
#include "language.h"
#include "messages.h"

namespace {

constexpr std::uint32_t kMaxWordLength = 14;

// The operators by first character, built from the signs of the language.
enum class OperatorKind : std::uint8_t { kNone, kSingle, kEquals, kDoubled };
struct OperatorStart {
    OperatorKind kind = OperatorKind::kNone;
    Word alone = 0;       // the single operator, or the doubled one, whose single character ends the token stream
    Word withEquals = 0;  // followed by '='
};
struct OperatorTable {
    OperatorStart starts[256];
    constexpr OperatorTable() : starts{}
    {
        for (const language::Operator& op : language::kSigns) {
            if (op.text.size() == 1)
                starts[static_cast<unsigned char>(op.text[0])] = {OperatorKind::kSingle, op.code, 0};
        }
        for (const language::Operator& op : language::kSigns) {
            if (op.text.size() != 2)
                continue;
            OperatorStart& start = starts[static_cast<unsigned char>(op.text[0])];
            if (op.text[1] == '=')
                start = {OperatorKind::kEquals, start.alone, op.code};
            else
                start = {OperatorKind::kDoubled, op.code, 0};
        }
    }
};
constexpr OperatorTable kOperators{};

// Character classes, one table lookup per byte.
constexpr std::uint8_t kLetter = 1;
constexpr std::uint8_t kDigit = 2;
constexpr std::uint8_t kUnderscore = 4;

struct CharClasses {
    std::uint8_t bits[256];
    constexpr CharClasses() : bits{}
    {
        for (unsigned c = 'A'; c <= 'Z'; ++c)
            bits[c] = kLetter;
        for (unsigned c = 'a'; c <= 'z'; ++c)
            bits[c] = kLetter;
        for (unsigned c = '0'; c <= '9'; ++c)
            bits[c] = kDigit;
        bits[static_cast<unsigned char>('_')] = kUnderscore;
    }
};
constexpr CharClasses kClasses{};

bool IsLetter(unsigned char c)
{
    return (kClasses.bits[c] & kLetter) != 0;
}

bool IsDigit(unsigned char c)
{
    return (kClasses.bits[c] & kDigit) != 0;
}

bool IsWordChar(unsigned char c)
{
    return kClasses.bits[c] != 0;
}

// The first character of a line end: CR (alone or before LF) or a lone LF.
bool IsLineEnd(unsigned char c)
{
    return c == '\r' || c == '\n';
}

// The whole type code of a word of the language.
struct WordCode {
    std::string_view text;
    Word type = 0;
};

// The longest keyword, word operator or function name.
constexpr std::size_t LongestWord()
{
    std::size_t longest = 0;
    for (const language::Keyword& word : language::kKeywords)
        longest = std::max(longest, word.text.size());
    for (const language::WordOperator& word : language::kWordOperators)
        longest = std::max(longest, word.text.size());
    for (const language::MathFunction& word : language::kMathFunctions)
        longest = std::max(longest, word.text.size());
    return longest;
}

// Keywords, word operators and function names by first letter and length, so that a word
// is compared with three of them at most, and a longer word with none.
constexpr std::size_t kLongestWord = LongestWord();
constexpr unsigned kBucketSize = 3;
struct WordBuckets {
    WordCode words[26][kLongestWord + 1][kBucketSize];
    unsigned counts[26][kLongestWord + 1];
    constexpr WordBuckets() : words{}, counts{}
    {
        for (const language::Keyword& word : language::kKeywords)
            Add({word.text, static_cast<Word>(TK_WORD + word.code)});
        for (const language::WordOperator& word : language::kWordOperators)
            Add({word.text, word.code});
        for (const language::MathFunction& word : language::kMathFunctions)
            Add({word.text, OP_MATHFN});
    }
    constexpr void Add(const WordCode& word)
    {
        const unsigned letter = static_cast<unsigned>(word.text[0] - 'a');
        const std::size_t length = word.text.size();
        words[letter][length][counts[letter][length]++] = word;
    }
};
constexpr WordBuckets kWords{};

// Word equality without a library call: the words are short.
bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// The type code of a whole word: a keyword, a word operator, else an identifier.
Word WordType(std::string_view word)
{
    const unsigned letter = static_cast<unsigned>(static_cast<unsigned char>(word[0]) - 'a');
    if (letter >= 26 || word.size() > kLongestWord)
        return TK_WORD;
    const std::size_t length = word.size();
    for (unsigned i = 0; i < kWords.counts[letter][length]; ++i) {
        if (SameWord(kWords.words[letter][length][i].text, word))
            return kWords.words[letter][length][i].type;
    }
    return TK_WORD;
}

// True for the first words of the two-word keywords.
bool MayStartTwoWords(std::string_view word)
{
    for (const language::TwoWordKeyword& keyword : language::kTwoWordKeywords) {
        if (SameWord(word, keyword.first))
            return true;
    }
    return false;
}

// Scanner faults, reported by ScanTokens.
constexpr int kUnterminatedString = -1;
constexpr int kBadCharConstant = -2;
constexpr int kUnknownOperator = -3;
constexpr int kNameTooLong = -4;

}  // namespace

void Translator::ResetAll()
{
    pCod.reset();
    wCodLength = 0;
    pTokens.Clear();
    wNrOfTokens = 0;
    bImplicitStart = false;
    wSourceLines.clear();
    wMatches.clear();  // bracket matches belong to the tokens they were found in
    wGroupEnds.clear();
    wProgramNames.clear();  // views into the text
    wLexFault = 0;
    bProgramNamesKnown = false;
}

std::uint32_t Translator::SkipBlanks(std::uint32_t k) const
{
    while (CharAt(k) == ' ' || CharAt(k) == '\t')
        ++k;
    if (CharAt(k) == '*' && CharAt(k + 1) == ')') {
        while (!IsLineEnd(CharAt(k)) && CharAt(k) != 0)
            ++k;
    }
    return k;
}

int Translator::GetNextToken(std::uint32_t k, Token& token) const
{
    k = SkipBlanks(k);
    const unsigned char c = CharAt(k);
    if (c == 0)
        return 0;
    if (IsLetter(c) || c == '_')
        return GetAlpha(k, token);
    if (IsDigit(c))
        return GetNum(k, token);
    if (c == '"')
        return GetString(k, token);
    if (c == '\'')
        return GetChar(k, token);
    return GetOperator(k, token);
}

int Translator::GetAlpha(std::uint32_t k, Token& token) const
{
    std::uint32_t end = k;
    while (IsWordChar(CharAt(end)))
        ++end;
    token.wFirst = k;
    token.wLen = end - k;
    token.wType = TK_WORD;
    if (token.wLen > kMaxWordLength)
        return kNameTooLong;
    const std::string_view word(pCod.get() + k, token.wLen);
    token.wType = WordType(word);
    if (token.wType == TK_WORD && MayStartTwoWords(word))
        MatchSecondWord(word, token);
    return 1;
}

bool Translator::MatchSecondWord(std::string_view first, Token& token) const
{
    const std::uint32_t afterFirst = token.wFirst + token.wLen;
    std::uint32_t second = afterFirst;
    while (CharAt(second) == ' ')
        ++second;
    for (const language::TwoWordKeyword& keyword : language::kTwoWordKeywords) {
        if (!SameWord(first, keyword.first))
            continue;
        const std::uint32_t available = wCodLength - second;
        const auto length = static_cast<std::uint32_t>(keyword.second.size());
        if (available < length || !SameWord(std::string_view(pCod.get() + second, length), keyword.second))
            continue;
        const unsigned char next = CharAt(second + length);
        if (IsLetter(next) || IsDigit(next))
            continue;
        token.wType = static_cast<Word>(TK_WORD + keyword.code);
        token.wLen = second + length - token.wFirst;  // it ends with its second word
        return true;
    }
    return false;
}

int Translator::GetNum(std::uint32_t k, Token& token) const
{
    std::uint32_t end = k;
    while (IsDigit(CharAt(end)))
        ++end;
    token.wFirst = k;
    if (CharAt(end) != '.') {
        token.wLen = end - k;
        token.wType = CT_INT;
        return 1;
    }
    ++end;
    if (CharAt(end) == 'e' || CharAt(end) == 'E') {
        ++end;
        if (CharAt(end) == '+' || CharAt(end) == '-')
            ++end;
    }
    while (IsDigit(CharAt(end)))
        ++end;
    token.wLen = end - k;
    token.wType = CT_FLOAT;
    return 2;
}

int Translator::GetString(std::uint32_t k, Token& token) const
{
    std::uint32_t end = k + 1;
    while (CharAt(end) != '"' && !IsLineEnd(CharAt(end)) && CharAt(end) != 0)
        ++end;
    token.wFirst = k;
    token.wLen = end - k + 1;
    token.wType = TK_STRING;
    return CharAt(end) == '"' ? 1 : kUnterminatedString;
}

int Translator::GetChar(std::uint32_t k, Token& token) const
{
    token.wType = CT_CHAR;
    token.wFirst = k;
    token.wLen = 3;
    return CharAt(k + 1) != 0 && CharAt(k + 2) == '\'' ? 1 : kBadCharConstant;
}

int Translator::GetOperator(std::uint32_t k, Token& token) const
{
    const unsigned char c = CharAt(k);
    const unsigned char next = CharAt(k + 1);
    const OperatorStart& op = kOperators.starts[c];
    token.wFirst = k;
    token.wLen = 1;
    switch (op.kind) {
    case OperatorKind::kSingle:
        token.wType = op.alone;
        return 1;
    case OperatorKind::kEquals:
        token.wLen = next == '=' ? 2 : 1;
        token.wType = next == '=' ? op.withEquals : op.alone;
        return 1;
    case OperatorKind::kDoubled:
        if (next != c)
            return kUnknownOperator;  // a single & or |
        token.wLen = 2;
        token.wType = op.alone;
        return 1;
    case OperatorKind::kNone:
        break;
    }
    // CR LF, a lone CR and a lone LF each end a line.
    if (c == '\r' || c == '\n') {
        token.wLen = c == '\r' && next == '\n' ? 2 : 1;
        token.wType = OP_EOL;
        return 1;
    }
    return kUnknownOperator;
}

bool IsClassicWord(std::string_view word)
{
    return !word.empty() && WordType(word) != TK_WORD;
}

void TokenArray::AdviseLargePages()
{
    ::AdviseLargePages(first_.data(), first_.capacity() * sizeof(first_[0]));
    ::AdviseLargePages(code_.data(), code_.capacity());
}

// One scan into the array, then the post-pass over it.
int Translator::CreateTokens(const char* pFileName)
{
    ResetAll();
    if (ReadFile(pFileName) != 0)
        return 1;
    bExamNotation = exam::IsExamSource(pFileName);
    if (bExamNotation && !ReadExamNotation())
        return kNotationFault;
    try {
        ScanTokens();
    } catch (const std::bad_alloc&) {
        return 2;
    }
    if (bExamNotation)
        MarkExamWords();
    if (!MarkKeywords()) {
        try {
            pTokens.InsertFront(0, TK_WORD + KW_START, OP_EOL);
        } catch (const std::bad_alloc&) {
            outMsg << msg::kNoMemoryForTokens;
            return -1;
        }
        bImplicitStart = true;
        wNrOfTokens = static_cast<TokenIndex>(pTokens.size());
        if (noOfStop != 0)
            lastStop += 2;
    }
    ReportLongName();
    return 0;
}

void Translator::ReportLongName()
{
    if (wLexFault != kNameTooLong)
        return;
    std::uint32_t line = bImplicitStart ? 2 : 1;  // the implicit start line counts as line 1
    for (std::uint32_t k = 0; k < wLexFaultOffset; ++k) {
        const unsigned char c = CharAt(k);
        if (c == '\n' || (c == '\r' && CharAt(k + 1) != '\n'))
            ++line;
    }
    ReportErrorOnLine(line, msg::kNameTooLong);
}

void Translator::ScanTokens()
{
    // Every token but a closing end of line covers a character, so this room is never outgrown,
    // and the room that stays untouched costs no memory.
    const std::size_t most = std::size_t{wCodLength} + 3;
    try {
        pTokens.Reserve(most);
    } catch (const std::bad_alloc&) {
        pTokens.Reserve(most / 4);
    }
    pTokens.AdviseLargePages();
    std::uint32_t k = 0;
    Token token;
    int found;
    while ((found = GetNextToken(k, token)) > 0) {
        pTokens.PushBack(token.wFirst, token.wType);
        if (token.wType == TK_WORD + KW_START)
            errStart = 0;
        k = token.wFirst + token.wLen;
    }
    ReportLexicalFault(found);
    if (found == kNameTooLong) {
        wLexFault = found;
        wLexFaultOffset = k;
    }
    // A last line without a line break, when nothing stopped the scan early, still ends its line.
    const bool reachedEnd = CharAt(SkipBlanks(k)) == 0;
    if (reachedEnd && pTokens.size() != 0 && pTokens.Type(pTokens.size() - 1) != OP_EOL)
        pTokens.PushBack(wCodLength, OP_EOL);
    wNrOfTokens = static_cast<TokenIndex>(pTokens.size());
}

void Translator::ReportLexicalFault(int fault)
{
    const char* text = fault == kUnterminatedString ? msg::kUnterminatedString
                       : fault == kBadCharConstant  ? msg::kBadCharConstant
                       : fault == kUnknownOperator  ? msg::kUnknownOperator
                                                    : nullptr;
    if (text == nullptr)
        return;
    outMsg << text;
    ++errGen;
}

std::uint32_t Translator::TokenLength(TokenIndex i) const
{
    if (bImplicitStart && i < 2)
        return 0;
    const std::uint32_t first = pTokens.First(static_cast<std::size_t>(i));
    const Word type = pTokens.Type(static_cast<std::size_t>(i));
    const unsigned char c = CharAt(first);
    // The common tokens need no full scan: a one-word name, keyword or word operator, an integer.
    const bool twoWords = type >= TK_WORD + KW_CAT_TIMP && type <= TK_WORD + KW_CU_PASUL;
    if ((IsLetter(c) || c == '_') && !twoWords) {
        std::uint32_t end = first;
        while (IsWordChar(CharAt(end)))
            ++end;
        return end - first;
    }
    if (type == CT_INT) {
        std::uint32_t end = first;
        while (IsDigit(CharAt(end)))
            ++end;
        return end - first;
    }
    Token token;
    return GetNextToken(first, token) > 0 ? token.wLen : 0;
}

bool Translator::MarkKeywords()
{
    bool hasStart = false;
    const std::size_t count = pTokens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Word type = pTokens.Type(i);
        if (type == TK_WORD + KW_START) {
            hasStart = true;
        } else if (type == TK_WORD + KW_STOP) {
            lastStop = static_cast<TokenIndex>(i);
            ++noOfStop;
        } else if (type == TK_WORD + KW_CAT_TIMP) {
            std::size_t j = i + 1;
            while (j < count && pTokens.Type(j) != TK_WORD + KW_EXECUTA && pTokens.Type(j) != OP_EOL)
                ++j;
            if (j == count || pTokens.Type(j) != TK_WORD + KW_EXECUTA)
                pTokens.SetType(i, TK_WORD + KW_CAT_TIMP_END);
            i = j;
        }
    }
    return hasStart;
}
