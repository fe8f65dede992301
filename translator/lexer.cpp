// The lexer: the source text becomes tokens (offset, length, type code) in two passes, a
// first that reads ahead of the translation for the facts that span lines, only as far as
// each is asked for, then line after line into the window that every stage reads.
#include "translat.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <iterator>
#include <new>
#include <string_view>
#include <type_traits>

#include "exam.h"
#include "language.h"
#include "messages.h"
#include "short_text.h"

namespace {

constexpr std::uint32_t kMaxWordLength = 14;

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

// What a byte begins at a token's start: one look-up per token.
enum class Start : std::uint8_t {
    kBad,      // no token begins with it
    kBlank,    // a blank between tokens
    kWord,     // a letter or '_'
    kSign,     // a sign alone, or with the byte after it a sign of two or the start of a comment
    kNumber,   // a digit
    kString,   // '"'
    kChar,     // '\''
    kLineEnd,  // CR (alone or before LF) or a lone LF
    kEnd,      // the NUL that ends the text
};
// No byte: the second byte of a sign that begins no pair.
constexpr std::uint16_t kNoSecond = 0x100;
// By a token's first byte, what it begins and, for a sign, the codes it can have: the signs
// come from the language's table. A sign's byte begins at most one pair: a sign of two
// characters, or the comment.
struct StartTable {
    Start starts[256];
    Word alone[256];            // the code of the sign alone; 0 when it is none alone
    std::uint16_t second[256];  // the second byte of the pair it begins, else kNoSecond
    Word pair[256];             // the code of that pair; 0 for the comment
    bool pairsApart = true;     // no byte begins two pairs
    constexpr StartTable() : starts{}, alone{}, second{}, pair{}
    {
        for (unsigned c = 'a'; c <= 'z'; ++c)
            starts[c] = Start::kWord;
        for (unsigned c = 'A'; c <= 'Z'; ++c)
            starts[c] = Start::kWord;
        starts[static_cast<unsigned char>('_')] = Start::kWord;
        for (unsigned c = '0'; c <= '9'; ++c)
            starts[c] = Start::kNumber;
        starts[static_cast<unsigned char>(' ')] = Start::kBlank;
        starts[static_cast<unsigned char>('\t')] = Start::kBlank;
        starts[static_cast<unsigned char>('"')] = Start::kString;
        starts[static_cast<unsigned char>('\'')] = Start::kChar;
        starts[static_cast<unsigned char>('\r')] = Start::kLineEnd;
        starts[static_cast<unsigned char>('\n')] = Start::kLineEnd;
        starts[0] = Start::kEnd;
        for (std::uint16_t& byte : second)
            byte = kNoSecond;
        for (const language::Operator& op : language::kSigns) {
            const auto c = static_cast<unsigned char>(op.text[0]);
            starts[c] = Start::kSign;
            if (op.text.size() == 1)
                alone[c] = op.code;
            else
                AddPair(op.text, op.code);
        }
        AddPair(language::kCommentStart, 0);
    }
    constexpr void AddPair(std::string_view text, Word code)
    {
        const auto c = static_cast<unsigned char>(text[0]);
        pairsApart = pairsApart && second[c] == kNoSecond;
        second[c] = static_cast<unsigned char>(text[1]);
        pair[c] = code;
    }
};
constexpr StartTable kStarts{};
static_assert(kStarts.pairsApart, "a sign's byte begins one sign of two characters at most");

// The first character of a comment is a sign of one character that begins no sign of two.
constexpr bool CommentBeginsWithSign()
{
    bool sign = false;
    for (const language::Operator& op : language::kSigns) {
        if (op.text[0] != language::kCommentStart[0])
            continue;
        if (op.text.size() != 1)
            return false;
        sign = true;
    }
    return sign;
}
static_assert(CommentBeginsWithSign(), "the lexer reads a comment's first character as a sign when no comment follows");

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

// The whole type code of a word of the language, with a copy of its letters in the slot, so
// that a word is compared with it without following a pointer.
constexpr std::size_t kSlotLetters = 12;
struct WordCode {
    constexpr WordCode() = default;
    constexpr WordCode(std::string_view word, Word code)
        : text(word), type(code), length(static_cast<std::uint8_t>(word.size()))
    {
        for (std::size_t i = 0; i < word.size() && i < kSlotLetters; ++i)
            letters[i] = word[i];
    }
    std::string_view text;
    Word type = 0;
    std::uint8_t twoWords = 0;  // bit i: the first word of kTwoWordKeywords[i]
    std::uint8_t length = 0;    // of text
    char letters[kSlotLetters] = {};
};

// How much of a word the scanner finds: its type, or only its bounds and whether it is start,
// stop or a two-word keyword (what the first pass needs; another word may stay TK_WORD).
enum class WordDetail { kType, kBounds };

// Equality of two stretches of `length` bytes, 1 to 16: two loads of each, overlapping when
// the length is not a power of two, compare all of them without a loop and without reading
// outside either stretch.
template <class Bytes>
Bytes Load(const void* p)
{
    Bytes bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    return bytes;
}
template <class Bytes>
bool SameEnds(const unsigned char* a, const char* b, std::size_t length)
{
    const std::size_t last = length - sizeof(Bytes);
    return Load<Bytes>(a) == Load<Bytes>(b) && Load<Bytes>(a + last) == Load<Bytes>(b + last);
}
inline bool SameBytes(const unsigned char* a, const char* b, std::size_t length)
{
    if (length >= 8)
        return SameEnds<std::uint64_t>(a, b, length);
    if (length >= 4)
        return SameEnds<std::uint32_t>(a, b, length);
    if (length >= 2)
        return SameEnds<std::uint16_t>(a, b, length);
    return a[0] == static_cast<unsigned char>(b[0]);
}

// The keywords, word operators, function names and the first words of the two-word keywords,
// each in a slot of its own that its first and last letters and its length give, so that a word
// is compared with one of them at most. The weights of that sum are found at compile time: the
// first pair under which no two words share a slot. Most words of a program that are longer
// than a letter are words of the language, so the window's lexer goes to the slot at once; the
// first pass, which needs only start, stop and the first words of two, turns most words away
// before that by the lengths of those that begin with the word's first letter.
constexpr std::size_t kWordSlots = 64;
using Lengths = std::uint32_t;  // bit n: a word of n letters
struct WordTable {
    unsigned firstWeight = 0;
    unsigned lastWeight = 0;
    WordCode slots[kWordSlots];
    bool perfect = false;           // weights were found
    std::size_t longest = 0;        // the length of the longest word
    std::size_t shortest = 0;       // the length of the shortest word
    bool endsWithUnderscore = false;  // some word ends with '_'
    Lengths firstPassLengths[256];    // by first letter, the lengths of start, stop and the first words of two

    constexpr WordTable() : slots{}, firstPassLengths{}
    {
        for (unsigned first = 1; first < 16; ++first) {
            for (unsigned last = 1; last < 64; ++last) {
                firstWeight = first;
                lastWeight = last;
                if (Fill()) {
                    perfect = true;
                    NoteLengths();
                    return;
                }
            }
        }
    }
    constexpr std::size_t Slot(unsigned char first, unsigned char last, std::size_t length) const
    {
        return (first * firstWeight + last * lastWeight + length) % kWordSlots;
    }
    // Every word in its slot; false when two words meet.
    constexpr bool Fill()
    {
        for (WordCode& slot : slots)
            slot = {};
        bool apart = true;
        for (const language::Keyword& word : language::kKeywords)
            apart = apart && Place({word.text, static_cast<Word>(TK_WORD + word.code)});
        for (const language::WordOperator& word : language::kWordOperators)
            apart = apart && Place({word.text, word.code});
        for (const language::MathFunction& word : language::kMathFunctions)
            apart = apart && Place({word.text, OP_MATHFN});
        for (std::size_t i = 0; i < std::size(language::kTwoWordKeywords); ++i) {
            const std::string_view first = language::kTwoWordKeywords[i].first;
            WordCode& slot = SlotOf(first);
            if (!SameShortText(slot.text, first))  // a first word already placed for another keyword
                apart = apart && Place({first, TK_WORD});
            slot.twoWords |= static_cast<std::uint8_t>(1u << i);
        }
        return apart;
    }
    constexpr WordCode& SlotOf(std::string_view word)
    {
        return slots[Slot(static_cast<unsigned char>(word.front()), static_cast<unsigned char>(word.back()),
                          word.size())];
    }
    constexpr bool Place(const WordCode& word)
    {
        WordCode& slot = SlotOf(word.text);
        if (!slot.text.empty())
            return false;
        slot = word;
        return true;
    }
    constexpr void NoteLengths()
    {
        for (const WordCode& slot : slots) {
            if (slot.text.empty())
                continue;
            longest = std::max(longest, slot.text.size());
            shortest = shortest == 0 ? slot.text.size() : std::min(shortest, slot.text.size());
            endsWithUnderscore = endsWithUnderscore || slot.text.back() == '_';
            const bool firstPass =
                slot.twoWords != 0 || slot.type == TK_WORD + KW_START || slot.type == TK_WORD + KW_STOP;
            const auto first = static_cast<unsigned char>(slot.text.front());
            if (firstPass)
                firstPassLengths[first] |= Lengths{1} << slot.text.size();
        }
    }
    // The entry of a word of at least one character, or null for a name of the program's own
    // (and, for kBounds, for a word whose type the first pass does not need).
    template <WordDetail detail>
    const WordCode* Find(const unsigned char* word, std::size_t length) const
    {
        if (detail == WordDetail::kBounds &&
            (length >= 8 * sizeof(Lengths) || (firstPassLengths[word[0]] >> length & 1) == 0))
            return nullptr;
        const WordCode& slot = slots[Slot(word[0], word[length - 1], length)];
        return slot.length == length && SameBytes(word, slot.letters, length) ? &slot : nullptr;
    }
};
constexpr WordTable kWords{};
static_assert(kWords.perfect, "the words of the language hash to distinct slots");
static_assert(kWords.longest <= kSlotLetters,
              "a slot holds the letters of its word, which SameBytes compares with a name");
static_assert(kWords.longest < 8 * sizeof(Lengths), "a word's length is a bit of Lengths");
static_assert(kWords.shortest > 1, "a word of one letter is a name of the program's own");
static_assert(kWords.endsWithUnderscore == false, "a word that ends with '_' is a name of the program's own");
static_assert(std::size(language::kTwoWordKeywords) <= 8, "a slot names its two-word keywords by the bits of a byte");

// The type code of a whole word: a keyword, a word operator, else an identifier.
Word WordType(std::string_view word)
{
    const WordCode* code =
        word.empty() ? nullptr
                     : kWords.Find<WordDetail::kType>(reinterpret_cast<const unsigned char*>(word.data()), word.size());
    return code != nullptr ? code->type : TK_WORD;
}

// What a token that the scanner hands on can be, known in the branch that reads it, so that
// a pass tests a token only for the types it can have.
enum class Kind : std::uint8_t {
    kName,      // a name of the program's own, TK_WORD
    kWord,      // a word of the language of one word
    kTwoWords,  // a keyword of two words, or the first word of one alone
    kSign,      // a sign of one or two characters
    kConstant,  // a number, a string or a character constant
    kLineEnd,   // OP_EOL
};
template <Kind kind>
using KindOf = std::integral_constant<Kind, kind>;

// Scanner faults, reported by the first pass.
constexpr int kUnterminatedString = -1;
constexpr int kBadCharConstant = -2;
constexpr int kUnknownOperator = -3;
constexpr int kNameTooLong = -4;

// Reads the tokens of a text that ends with a NUL, one look-up per byte at a token's start.
// The scanner only looks; it never reads past the NUL: each step stops there, and looks one
// byte further only from a byte that is not the NUL.
class Scanner {
public:
    explicit Scanner(const char* text) : text_(reinterpret_cast<const unsigned char*>(text)) {}

    // Lexes the tokens from offset k on and hands each to take(token, KindOf<kind>), which
    // returns false to stop, until take stops, the text ends or a fault is met. Returns 1 when take stopped, with k
    // after its last token; 0 at the end of the text, with k at the NUL that ends it; or the
    // fault (negative), with k at the token that is the fault. Each pass inlines its own copy,
    // so that its tokens stay in registers.
    template <WordDetail detail, class Take>
    [[gnu::always_inline]] int Scan(std::uint32_t& k, Take&& take) const
    {
        const unsigned char* p = text_ + k;
        for (;;) {
            Start start = kStarts.starts[*p];
            while (start == Start::kBlank)
                start = kStarts.starts[*++p];
            // Each kind of token is handed on from its own branch, so that take can see
            // the type of the commonest ones (names, line ends) at compile time; the
            // commonest kinds are tested first.
            bool more = true;
            if (start == Start::kWord) {
                if (!IsWordChar(p[1])) {
                    // No word of the language has one letter: this common word is a name.
                    more = Hand<Kind::kName>(p, p + 1, TK_WORD, take);
                } else {
                    const unsigned char* const end = WordEnd(p);
                    const auto length = static_cast<std::size_t>(end - p);
                    if (length > kMaxWordLength)
                        return Fault(k, p, kNameTooLong);
                    const WordCode* const code = kWords.Find<detail>(p, length);
                    if (code == nullptr) {
                        more = Hand<Kind::kName>(p, end, TK_WORD, take);
                    } else if (code->twoWords == 0) {
                        more = Hand<Kind::kWord>(p, end, code->type, take);
                    } else {
                        const Lexeme keyword = SecondWordAt(code->twoWords, end);
                        more = Hand<Kind::kTwoWords>(p, keyword.end, keyword.type, take);
                    }
                }
            } else if (start == Start::kSign) {
                const unsigned char c = *p;
                if (p[1] != kStarts.second[c]) {
                    if (kStarts.alone[c] == 0)
                        return Fault(k, p, kUnknownOperator);  // a single & or |
                    more = Hand<Kind::kSign>(p, p + 1, kStarts.alone[c], take);
                } else if (kStarts.pair[c] != 0) {
                    more = Hand<Kind::kSign>(p, p + 2, kStarts.pair[c], take);
                } else {
                    p = CommentEnd(p);
                }
            } else if (start == Start::kNumber) {
                const Lexeme number = NumberAt(p);
                more = Hand<Kind::kConstant>(p, number.end, number.type, take);
            } else if (start == Start::kLineEnd) {
                // CR LF, a lone CR and a lone LF each end a line.
                const unsigned char* const end = p[0] == '\r' && p[1] == '\n' ? p + 2 : p + 1;
                more = Hand<Kind::kLineEnd>(p, end, OP_EOL, take);
            } else if (start == Start::kEnd) {
                k = Offset(p);
                return 0;
            } else {
                const Lexeme token = OtherTokenAt(p, start);
                if (token.type == 0)
                    return Fault(k, p, FaultOf(start));
                more = Hand<Kind::kConstant>(p, token.end, token.type, take);
            }
            if (!more) {
                k = Offset(p);
                return 1;
            }
        }
    }

private:
    // A token read at p: where it ends and its type, 0 when it is the fault that its first byte begins.
    struct Lexeme {
        const unsigned char* end;
        Word type;
    };

    std::uint32_t Offset(const unsigned char* p) const { return static_cast<std::uint32_t>(p - text_); }

    // Hands the token from p to end on to take, with p after it; false when take stops.
    template <Kind kind, class Take>
    [[gnu::always_inline]] bool Hand(const unsigned char*& p, const unsigned char* end, Word type, Take& take) const
    {
        const Token token{Offset(p), static_cast<std::uint32_t>(end - p), type};
        p = end;
        return take(token, KindOf<kind>{});
    }

    // Ends a scan at the fault that the token at p is.
    int Fault(std::uint32_t& k, const unsigned char* p, int fault) const
    {
        k = Offset(p);
        return fault;
    }

    // The fault of a token that OtherTokenAt could not read.
    static int FaultOf(Start start)
    {
        switch (start) {
        case Start::kString:
            return kUnterminatedString;
        case Start::kChar:
            return kBadCharConstant;
        default:
            return kUnknownOperator;  // a byte that begins no token
        }
    }

    // A comment runs to the end of its line: where the line end or the NUL is. The library's
    // search reads many bytes a step: over comments and strings it is faster than a byte loop.
    static const unsigned char* CommentEnd(const unsigned char* p)
    {
        return p + std::strcspn(reinterpret_cast<const char*>(p), "\r\n");
    }

    // Each of the following reads the token that begins at p.

    // A string, a character constant or a byte that begins no token: kept out of the loop of
    // the common tokens.
    [[gnu::noinline]] static Lexeme OtherTokenAt(const unsigned char* p, Start start)
    {
        switch (start) {
        case Start::kString:
            return StringAt(p);
        case Start::kChar:
            return CharConstantAt(p);
        default:
            return {p, 0};  // a byte that begins no token
        }
    }

    // Where the word that begins at p ends.
    static const unsigned char* WordEnd(const unsigned char* p)
    {
        ++p;
        while (IsWordChar(*p))
            ++p;
        return p;
    }

    // A first word of the two-word keywords `twoWords` (bits of kTwoWordKeywords) ending at p:
    // the keyword, when its second word follows after blanks, else the word alone.
    [[gnu::noinline]] static Lexeme SecondWordAt(std::uint8_t twoWords, const unsigned char* p)
    {
        const unsigned char* second = p;
        while (*second == ' ')
            ++second;
        for (std::size_t i = 0; i < std::size(language::kTwoWordKeywords); ++i) {
            const language::TwoWordKeyword& keyword = language::kTwoWordKeywords[i];
            if ((twoWords >> i & 1) != 0 && Follows(second, keyword.second))
                return {second + keyword.second.size(), static_cast<Word>(TK_WORD + keyword.code)};
        }
        return {p, TK_WORD};
    }

    // True when the word stands at p, not followed by a letter or a digit.
    static bool Follows(const unsigned char* p, std::string_view word)
    {
        for (const char c : word) {
            if (*p++ != static_cast<unsigned char>(c))
                return false;  // the NUL too, which no word holds
        }
        return !IsLetter(*p) && !IsDigit(*p);
    }

    static Lexeme NumberAt(const unsigned char* p)
    {
        ++p;
        while (IsDigit(*p))
            ++p;
        if (*p != '.')
            return {p, CT_INT};
        ++p;
        if (*p == 'e' || *p == 'E') {
            ++p;
            if (*p == '+' || *p == '-')
                ++p;
        }
        while (IsDigit(*p))
            ++p;
        return {p, CT_FLOAT};
    }

    static Lexeme StringAt(const unsigned char* p)
    {
        p += 1 + std::strcspn(reinterpret_cast<const char*>(p + 1), "\"\r\n");
        return *p == '"' ? Lexeme{p + 1, TK_STRING} : Lexeme{p, 0};
    }

    static Lexeme CharConstantAt(const unsigned char* p)
    {
        return p[1] != 0 && p[2] == '\'' ? Lexeme{p + 3, CT_CHAR} : Lexeme{p, 0};
    }

    const unsigned char* text_;
};

// The `cat timp` of a line that ended with no `executa` after it, if any, closes a `repeta`.
void CloseRepeta(Token*& catTimp)
{
    if (catTimp != nullptr)
        catTimp->wType = TK_WORD + KW_CAT_TIMP_END;
    catTimp = nullptr;
}

// A scan over much of the text gives the pages behind it back to the system as it goes, every
// so many tokens, so that reading the whole text costs no more memory than the window does.
class LettingGo {
public:
    explicit LettingGo(SourceText& text) : text_(text) {}
    void Passed(const Token& token)
    {
        constexpr std::uint32_t kEvery = 1 << 16;  // tokens
        if (++count_ % kEvery == 0)
            text_.LetGoBefore(token.wFirst);
    }

private:
    SourceText& text_;
    std::uint32_t count_ = 0;
};

}  // namespace

void Translator::ResetAll()
{
    pCod.Reset();
    wCodLength = 0;
    pTokens.Clear();
    wLoadOffset = 0;
    wNrOfTokens = 0;
    bTokensCounted = false;
    bImplicitStart = false;
    wAheadOffset = 0;
    bAheadAtEnd = false;
    wStopAheadEnd = 0;
    wSourceLines.clear();
    wBrackets.Clear();      // bracket matches belong to the tokens they were found in
    wProgramNames.clear();  // views into the text
    bProgramNamesKnown = false;
}

bool IsClassicWord(std::string_view word)
{
    return !word.empty() && WordType(word) != TK_WORD;
}

// The first pass as far as the first start, then the window at the text's start.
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
        hasStart = ReadAhead(0, TK_WORD + KW_START);
    } catch (const std::bad_alloc&) {
        outMsg << msg::kNoMemoryForTokens << '\n';
        return -1;
    }
    if (hasStart)
        errStart = 0;
    else
        bImplicitStart = true;
    RestartWindow();
    return 0;
}

bool Translator::ReadAhead(std::uint32_t from, Word wanted)
{
    if (bAheadAtEnd)
        return false;
    LettingGo lettingGo(pCod);
    bool found = false;
    std::uint32_t k = std::max(from, wAheadOffset);
    // Only start and stop are asked for, words of one word.
    static_assert(language::TwoWords(KW_START).code == 0 && language::TwoWords(KW_STOP).code == 0);
    const int end = Scanner(pCod.get()).Scan<WordDetail::kBounds>(k, [&](const Token& token, auto kind) {
        if constexpr (decltype(kind)::value == Kind::kWord) {
            if (token.wType == TK_WORD + KW_STOP)
                wStopAheadEnd = token.wFirst + token.wLen;
            if (token.wType == wanted) {
                found = true;
                wAheadOffset = token.wFirst;  // the next question may be asked from before this token
                return false;
            }
        }
        lettingGo.Passed(token);
        return true;
    });
    if (found)
        return true;
    wAheadOffset = k;
    bAheadAtEnd = true;
    if (end < 0)
        ReportLexicalFault(end, k);
    return false;
}

bool Translator::IsLastStop(TokenIndex i)
{
    const Token stop = TokenAt(i);
    const std::uint32_t end = stop.wFirst + stop.wLen;
    return wStopAheadEnd <= end && !ReadAhead(end, TK_WORD + KW_STOP);
}

void Translator::FinishFirstPass()
{
    ReadAhead(wLoadOffset, 0);  // no token has the type 0: to the end of the text
}

void Translator::ReportLexicalFault(int fault, std::uint32_t offset)
{
    // The reader's fault is the first message of the run, wherever the first pass met it.
    const std::streampos messagesBefore = outMsg.tellp();
    if (fault == kNameTooLong) {
        ReportErrorOnLine(LineOfOffset(offset), msg::kNameTooLong);
    } else {
        const char* text = fault == kUnterminatedString ? msg::kUnterminatedString
                           : fault == kBadCharConstant  ? msg::kBadCharConstant
                                                        : msg::kUnknownOperator;
        outMsg << msg::kUnnumberedError << text << '\n';
        ++errGen;
    }
    outMsg.MoveToFront(messagesBefore);
}

std::uint32_t Translator::LineOfOffset(std::uint32_t offset) const
{
    // The first pass meets a fault before any start only when the text has none: the implicit
    // start line then counts as line 1.
    std::uint32_t line = errStart != 0 ? 2 : 1;
    for (std::uint32_t k = 0; k < offset; ++k) {
        const unsigned char c = CharAt(k);
        if (c == '\n' || (c == '\r' && CharAt(k + 1) != '\n'))
            ++line;
    }
    return line;
}

Token Translator::TokenAt(TokenIndex i) const
{
    if (i < 0 || BeyondTokens(i))
        return Token{};
    if (!pTokens.Holds(i))
        LoadTokens(i);
    return pTokens.At(i);
}

bool Translator::LexesToken(TokenIndex i) const
{
    if (!bTokensCounted)
        LoadTokens(i);
    return !bTokensCounted || i < wNrOfTokens;
}

void Translator::LoadTokens(TokenIndex i) const
{
    // No statement reads the lines before its own once they were let go; should one do so,
    // lexing from the start finds them again.
    if (i < pTokens.Begin())
        RestartWindow();
    while (!pTokens.Holds(i) && !(bTokensCounted && pTokens.End() >= wNrOfTokens))
        LoadLines();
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

void Translator::LoadLines() const
{
    // Lines are lexed a bunch at a time, so that the translation seldom has to ask for more.
    constexpr std::size_t kBunch = 256;  // tokens at least, then the rest of the line
    const TokenIndex bunchStart = pTokens.End();
    // The tokens are written into room for twice the bunch; should a line outgrow it, the
    // room grows, and the bunch is full by then.
    Token* room = pTokens.Room(2 * kBunch);
    Token* next = room;
    const Token* roomEnd = room + 2 * kBunch;
    const Token* full = room + kBunch;
    // A `cat timp` that no `executa` follows on its line closes a `repeta`: the first `cat timp`
    // of the line waits here for an `executa`, and is marked when its line ends without one.
    Token* catTimp = nullptr;
    // Inlined into each of the scanner's branches, where the kind of the token is known: only
    // a keyword of two words can be `cat timp`, only a line end can end the bunch.
    const auto take = [&](const Token& token, auto kind) __attribute__((always_inline))
    {
        if (next == roomEnd) {
            const std::ptrdiff_t catTimpBack = catTimp != nullptr ? next - catTimp : 0;
            pTokens.Commit(next);
            room = next = pTokens.Room(kBunch);
            roomEnd = room + kBunch;
            full = room;
            if (catTimp != nullptr)
                catTimp = next - catTimpBack;
        }
        *next++ = token;
        constexpr Kind tokenKind = decltype(kind)::value;
        if constexpr (tokenKind == Kind::kTwoWords) {
            if (token.wType == TK_WORD + KW_CAT_TIMP && catTimp == nullptr)
                catTimp = next - 1;
        }
        if constexpr (tokenKind == Kind::kWord) {
            if (token.wType == TK_WORD + KW_EXECUTA)
                catTimp = nullptr;
        }
        if constexpr (tokenKind == Kind::kLineEnd) {
            CloseRepeta(catTimp);
            return next < full;
        }
        return true;
    };
    // A line ends at its line break, at the end of the text or before the reader's fault.
    const int found = Scanner(pCod.get()).Scan<WordDetail::kType>(wLoadOffset, take);
    CloseRepeta(catTimp);
    pTokens.Commit(next);
    if (found <= 0)
        CountTokens(found == 0 && pTokens.End() > bunchStart && pTokens.At(pTokens.End() - 1).wType != OP_EOL);
    if (bExamNotation)
        MarkExamWords(bunchStart);
}

void Translator::CountTokens(bool lastLineOpen) const
{
    if (lastLineOpen)
        pTokens.PushBack(Token{wLoadOffset, 0, OP_EOL});
    wNrOfTokens = pTokens.End();
    bTokensCounted = true;
}

void Translator::DropTokensBefore(TokenIndex i)
{
    pTokens.DropBefore(i);
    pCod.LetGoBefore(pTokens.End() > pTokens.Begin() ? pTokens.At(pTokens.Begin()).wFirst : wLoadOffset);
}

void Translator::CollectProgramNames()
{
    std::uint32_t k = 0;
    const char* const text = pCod.get();
    LettingGo lettingGo(pCod);
    // Only the words matter, and no word of the language ends with '_'. The scan ends where the
    // tokens end: at the end of the text or before the reader's fault.
    Scanner(text).Scan<WordDetail::kBounds>(k, [&](const Token& token, auto kind) {
        if constexpr (decltype(kind)::value == Kind::kName) {
            if (text[token.wFirst + token.wLen - 1] == '_')
                wProgramNames.insert(std::string_view(text + token.wFirst, token.wLen));
        }
        lettingGo.Passed(token);
        return true;
    });
}
