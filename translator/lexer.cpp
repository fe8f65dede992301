// Source reading and the lexer: the source file becomes one text and one
// array of tokens (offset, length, type code) that every stage reads.
#include "translat.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "exam.h"
#include "language.h"
#include "messages.h"

namespace {

constexpr std::size_t kOutputBufferSize = 1 << 14;  // messages are few
constexpr std::uint32_t kMaxWordLength = 14;
constexpr std::uintmax_t kMaxTextLength = UINT32_MAX;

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

// The output names' stem: the name without an extension found among the last
// four characters of its file part (a dot in a directory part is no extension).
std::string OutputStem(const std::string& name)
{
    const std::size_t fileStart = name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1;
    const std::size_t tail = name.size() >= 4 ? name.size() - 4 : 0;
    const std::size_t from = std::max(fileStart, tail);
    const std::size_t dot = name.find('.', from);
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// True when both names lead to the same existing file, so writing one would destroy the other.
bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    return a == b || std::filesystem::equivalent(a, b, error);
}

// True when the file can be opened for writing, creating it if need be; an existing
// file keeps its contents.
bool CanWrite(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// The text with every "*/" broken up, so that a file name cannot end the header's comment.
std::string CommentSafe(const std::string& text)
{
    std::string safe;
    safe.reserve(text.size());
    for (const char c : text) {
        if (c == '/' && !safe.empty() && safe.back() == '*')
            safe += ' ';
        safe += c;
    }
    return safe;
}

// The length of an open file, leaving it at its start; -1 when it is not open or cannot seek.
std::streamoff FileLength(std::ifstream& file)
{
    if (!file.is_open())
        return -1;
    const std::streamoff length = file.seekg(0, std::ios::end).tellg();
    return file.seekg(0, std::ios::beg) ? length : -1;
}

// Asks for large pages under a big block: filling it then costs far fewer page faults.
void AdviseLargePages(void* data, std::size_t bytes)
{
    constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
    const auto start = (reinterpret_cast<std::uintptr_t>(data) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kLargePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// Room for the text and its terminating NUL, left uninitialised: the read fills it.
bool AllocateText(std::unique_ptr<char[]>& text, std::streamoff length)
{
    try {
        text.reset(new char[static_cast<std::size_t>(length) + 1]);
        AdviseLargePages(text.get(), static_cast<std::size_t>(length) + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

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

int Translator::ReadFile(const char* pFileName)
{
    std::error_code error;
    std::ifstream source;
    if (!std::filesystem::is_directory(pFileName, error))
        source.open(pFileName, std::ios::binary);
    const std::streamoff length = FileLength(source);
    if (length < 0) {
        std::cout << msg::kCannotOpenSourceBefore << pFileName << msg::kCannotOpenSourceAfter;
        return 1;
    }
    // Offsets into the text are 32-bit: a longer text is more than the reader can address.
    if (static_cast<std::uintmax_t>(length) >= kMaxTextLength || !AllocateText(pCod, length)) {
        std::cout << msg::kNoMemoryForSource;
        return 2;
    }
    source.read(pCod.get(), length);
    // An embedded NUL ends the text like the end of the file.
    const auto read = static_cast<std::size_t>(source.gcount());
    const void* nul = std::memchr(pCod.get(), 0, read);
    wCodLength = static_cast<std::uint32_t>(nul != nullptr ? static_cast<const char*>(nul) - pCod.get() : read);
    pCod[wCodLength] = 0;
    return OpenOutputFiles(pFileName);
}

int Translator::OpenOutputFiles(const std::string& sourceName)
{
    strBaseName = OutputStem(sourceName);
    const std::string lstName = strBaseName + ".c";
    const std::string msgName = strBaseName + ".msg";
    msgBuffer.resize(kOutputBufferSize);
    outLst.close();
    outMsg.close();
    outMsg.rdbuf()->pubsetbuf(msgBuffer.data(), static_cast<std::streamsize>(msgBuffer.size()));
    // Both files must be writable before either is emptied: a message file that cannot be
    // written must not cost the C file of the last translation.
    for (const std::string& name : {lstName, msgName}) {
        if (SameFile(name, sourceName) || !CanWrite(name)) {
            std::cout << msg::kCannotCreateOutput << name << '\n';
            return 3;
        }
    }
    if (!outLst.open(lstName)) {
        std::cout << msg::kCannotCreateOutput << lstName << '\n';
        return 3;
    }
    outMsg.open(msgName, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!outMsg.is_open()) {
        std::cout << msg::kCannotCreateOutput << msgName << '\n';
        return 3;
    }
    WriteHeader();
    return 0;
}

void Translator::WriteHeader()
{
    const std::time_t now = std::time(nullptr);
    const char* date = std::ctime(&now);
    outLst << " /*\n  * Program : '" << CommentSafe(strBaseName) << "'\n  * " << (date ? date : "\n") << "  */\n\n"
           << "#include <stdio.h>\t /* ptr. functiile 'printf' si 'scanf' */\n"
           << "#include <math.h>\t /* ptr. functiile matematice */\n\n";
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
