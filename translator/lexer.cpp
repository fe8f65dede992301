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

// What a byte at a token's start begins, one look-up per byte.
enum class Start : std::uint8_t { kOperator, kBlank, kWord, kNumber, kString, kChar, kEnd };
struct StartTable {
    Start starts[256];
    constexpr StartTable() : starts{}
    {
        for (unsigned c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            starts[c] = letter ? Start::kWord : c >= '0' && c <= '9' ? Start::kNumber : Start::kOperator;
        }
        starts[static_cast<unsigned char>(' ')] = Start::kBlank;
        starts[static_cast<unsigned char>('\t')] = Start::kBlank;
        starts[static_cast<unsigned char>('"')] = Start::kString;
        starts[static_cast<unsigned char>('\'')] = Start::kChar;
        starts[0] = Start::kEnd;
    }
};
constexpr StartTable kStarts{};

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
    bool firstOfTwo = false;  // the first word of a two-word keyword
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

// Word equality without a library call: the words are short.
constexpr bool SameWord(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Keywords, word operators, function names and the first words of the two-word keywords by
// first letter and length, so that a word is compared with three of them at most, and a
// longer word with none.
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
        for (const language::TwoWordKeyword& keyword : language::kTwoWordKeywords) {
            if (Place(keyword.first) < 0)
                Add({keyword.first, TK_WORD, true});
        }
    }
    constexpr void Add(const WordCode& word)
    {
        const unsigned letter = static_cast<unsigned>(word.text[0] - 'a');
        const std::size_t length = word.text.size();
        words[letter][length][counts[letter][length]++] = word;
    }
    // The entry of a word, or null for a name of the program's own.
    const WordCode* Find(std::string_view word) const
    {
        const int place = Place(word);
        return place < 0 ? nullptr : &words[static_cast<unsigned char>(word[0]) - 'a'][word.size()][place];
    }
    // The place of a word in its bucket, or -1.
    constexpr int Place(std::string_view word) const
    {
        const unsigned letter = static_cast<unsigned>(static_cast<unsigned char>(word[0]) - 'a');
        if (letter >= 26 || word.size() > kLongestWord)
            return -1;
        const std::size_t length = word.size();
        for (unsigned i = 0; i < counts[letter][length]; ++i) {
            if (SameWord(words[letter][length][i].text, word))
                return static_cast<int>(i);
        }
        return -1;
    }
};
constexpr WordBuckets kWords{};

// The words whose type the first pass needs, by first letter and length: start, stop, and the
// first words of the two-word keywords, which can make one token of two words. Any other word
// is one token, whatever its type.
struct FirstPassWords {
    bool marked[26][kLongestWord + 1];
    constexpr FirstPassWords() : marked{}
    {
        Mark(language::KeywordText(KW_START));
        Mark(language::KeywordText(KW_STOP));
        for (const language::TwoWordKeyword& keyword : language::kTwoWordKeywords)
            Mark(keyword.first);
    }
    constexpr void Mark(std::string_view word) { marked[word[0] - 'a'][word.size()] = true; }
    bool Marks(unsigned char first, std::uint32_t length) const
    {
        const unsigned letter = static_cast<unsigned>(first - 'a');
        return letter < 26 && length <= kLongestWord && marked[letter][length];
    }
};
constexpr FirstPassWords kFirstPassWords{};

// The type code of a whole word: a keyword, a word operator, else an identifier.
Word WordType(std::string_view word)
{
    const WordCode* code = kWords.Find(word);
    return code != nullptr ? code->type : TK_WORD;
}

// Scanner faults, reported by ScanTokens.
constexpr int kUnterminatedString = -1;
constexpr int kBadCharConstant = -2;
constexpr int kUnknownOperator = -3;
constexpr int kNameTooLong = -4;

}  // namespace

void Translator::ResetAll()
{
    pCod.Reset();
    wCodLength = 0;
    pTokens.Clear();
    wLoadOffset = 0;
    wNrOfTokens = 0;
    bImplicitStart = false;
    wSourceLines.clear();
    wBrackets.Clear();      // bracket matches belong to the tokens they were found in
    wProgramNames.clear();  // views into the text
    wLexFault = 0;
    bProgramNamesKnown = false;
}

std::uint32_t Translator::SkipBlanks(std::uint32_t k) const
{
    while (kStarts.starts[CharAt(k)] == Start::kBlank)
        ++k;
    if (CharAt(k) == '*' && CharAt(k + 1) == ')') {
        while (!IsLineEnd(CharAt(k)) && CharAt(k) != 0)
            ++k;
    }
    return k;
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
    const WordCode* code = kWords.Find(word);
    if (code == nullptr)
        return 1;
    token.wType = code->type;
    if (code->firstOfTwo)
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

int Translator::GetWordBounds(std::uint32_t k, Token& token) const
{
    std::uint32_t end = k;
    while (IsWordChar(CharAt(end)))
        ++end;
    const std::uint32_t length = end - k;
    if (length <= kMaxWordLength && kFirstPassWords.Marks(CharAt(k), length))
        return GetAlpha(k, token);
    token.wFirst = k;
    token.wLen = length;
    token.wType = TK_WORD;
    return length > kMaxWordLength ? kNameTooLong : 1;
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

int Translator::GetNextToken(std::uint32_t k, Token& token, WordDetail detail) const
{
    k = SkipBlanks(k);
    switch (kStarts.starts[CharAt(k)]) {
    case Start::kEnd:
        return 0;
    case Start::kWord:
        return detail == WordDetail::kType ? GetAlpha(k, token) : GetWordBounds(k, token);
    case Start::kNumber:
        return GetNum(k, token);
    case Start::kString:
        return GetString(k, token);
    case Start::kChar:
        return GetChar(k, token);
    case Start::kBlank:
    case Start::kOperator:
        break;
    }
    return GetOperator(k, token);
}

bool IsClassicWord(std::string_view word)
{
    return !word.empty() && WordType(word) != TK_WORD;
}

// The first pass over the whole text, then the window at the text's start.
int Translator::CreateTokens(const char* pFileName)
{
    ResetAll();
    if (ReadFile(pFileName) != 0)
        return 1;
    bExamNotation = exam::IsExamSource(pFileName);
    if (bExamNotation && !ReadExamNotation())
        return kNotationFault;
    bool hasStart = false;
    try {
        hasStart = ScanTokens();
    } catch (const std::bad_alloc&) {
        outMsg << msg::kNoMemoryForTokens << '\n';
        return -1;
    }
    if (!hasStart)
        AddImplicitStart();
    RestartWindow();
    ReportLongName();
    return 0;
}

void Translator::AddImplicitStart()
{
    bImplicitStart = true;
    wNrOfTokens += 2;
    if (noOfStop != 0)
        lastStop += 2;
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

bool Translator::ScanTokens()
{
    constexpr TokenIndex kLetGoEvery = 1 << 16;  // tokens
    bool hasStart = false;
    TokenIndex count = 0;
    Word last = 0;
    std::uint32_t k = 0;
    Token token;
    int found;
    while ((found = GetNextToken(k, token, WordDetail::kBounds)) > 0) {
        last = token.wType;
        if (last == TK_WORD + KW_START) {
            hasStart = true;
            errStart = 0;
        } else if (last == TK_WORD + KW_STOP) {
            lastStop = count;
            ++noOfStop;
        }
        ++count;
        k = token.wFirst + token.wLen;
        if (count % kLetGoEvery == 0)
            pCod.LetGoBefore(k);
    }
    ReportLexicalFault(found);
    if (found == kNameTooLong) {
        wLexFault = found;
        wLexFaultOffset = k;
    }
    // A last line without a line break, when nothing stopped the scan early, still ends its line.
    const std::uint32_t end = SkipBlanks(k);
    if (CharAt(end) == 0) {
        wCodLength = end;  // an embedded NUL ends the text like the end of the file
        if (count != 0 && last != OP_EOL)
            ++count;
    }
    wNrOfTokens = count;
    return hasStart;
}

void Translator::ReportLexicalFault(int fault)
{
    const char* text = fault == kUnterminatedString ? msg::kUnterminatedString
                       : fault == kBadCharConstant  ? msg::kBadCharConstant
                       : fault == kUnknownOperator  ? msg::kUnknownOperator
                                                    : nullptr;
    if (text == nullptr)
        return;
    outMsg << msg::kUnnumberedError << text << '\n';
    ++errGen;
}

Token Translator::TokenAt(TokenIndex i) const
{
    if (i < 0 || i >= wNrOfTokens)
        return Token{};
    if (!pTokens.Holds(i))
        LoadTokens(i);
    return pTokens.At(i);
}

void Translator::LoadTokens(TokenIndex i) const
{
    // No statement reads the lines before its own once they were let go; should one do so,
    // lexing from the start finds them again.
    if (i < pTokens.Begin())
        RestartWindow();
    while (!pTokens.Holds(i))
        LoadLine();
}

void Translator::RestartWindow() const
{
    pTokens.Restart(0);
    wLoadOffset = 0;
    if (bImplicitStart) {
        pTokens.PushBack(Token{0, 0, TK_WORD + KW_START});
        pTokens.PushBack(Token{0, 0, OP_EOL});
    }
}

void Translator::LoadLine() const
{
    const TokenIndex lineStart = pTokens.End();
    bool catTimp = false;
    Token token;
    while (pTokens.End() < wNrOfTokens) {
        if (GetNextToken(wLoadOffset, token) <= 0)
            token = Token{wCodLength, 0, OP_EOL};  // the end of a last line without a line break
        catTimp = catTimp || token.wType == TK_WORD + KW_CAT_TIMP;
        pTokens.PushBack(token);
        wLoadOffset = token.wFirst + token.wLen;
        if (token.wType == OP_EOL)
            break;
    }
    if (bExamNotation)
        MarkExamWords(lineStart);
    if (catTimp)
        MarkCatTimp(lineStart);
}

void Translator::MarkCatTimp(TokenIndex lineStart) const
{
    const TokenIndex end = pTokens.End();
    for (TokenIndex i = lineStart; i < end; ++i) {
        if (pTokens.At(i).wType != TK_WORD + KW_CAT_TIMP)
            continue;
        TokenIndex j = i + 1;
        while (j < end && pTokens.At(j).wType != TK_WORD + KW_EXECUTA && pTokens.At(j).wType != OP_EOL)
            ++j;
        if (j == end || pTokens.At(j).wType != TK_WORD + KW_EXECUTA)
            pTokens.At(i).wType = TK_WORD + KW_CAT_TIMP_END;
        i = j;
    }
}

void Translator::ReleaseTokensBefore(TokenIndex i)
{
    constexpr TokenIndex kBunch = 1 << 12;  // dropped in bunches, so the window seldom moves
    if (i - pTokens.Begin() < kBunch)
        return;
    pTokens.DropBefore(i);
    pCod.LetGoBefore(pTokens.End() > pTokens.Begin() ? pTokens.At(pTokens.Begin()).wFirst : wLoadOffset);
}

void Translator::CollectProgramNames()
{
    std::uint32_t k = 0;
    Token token;
    for (TokenIndex i = bImplicitStart ? 2 : 0; i < wNrOfTokens && GetNextToken(k, token) > 0; ++i) {
        k = token.wFirst + token.wLen;
        const std::string_view text(pCod.get() + token.wFirst, token.wLen);
        if (token.wType == TK_WORD && !(bExamNotation && text == exam::kFloorWord))
            wProgramNames.insert(text);
    }
}
