// The exam notation's lexer: UTF-8 lines become units. The forms that a copy
// out of a published subject brings (typographic quotes, dashes, Unicode spaces,
// × · ÷) are read as their plain meanings here, so no later stage sees them.
#include <algorithm>
#include <cstdio>

#include "exam.h"
#include "exam_forms.h"
#include "exam_notation.h"
#include "messages.h"
#include "translat.h"

namespace exam {

namespace {

constexpr std::uint32_t kMaxNameLength = 14;
constexpr std::uint32_t kTabWidth = 8;
constexpr char32_t kInvalid = 0xFFFFFFFF;  // a byte that begins no UTF-8 character

using exam_forms::kBar;
using exam_forms::kBlanks;
using exam_forms::kBoxEnd;
using exam_forms::kCloseMark;
using exam_forms::kDiacritics;
using exam_forms::kOpenMark;

// The quotes of character constants and of strings.
constexpr char32_t kCharQuotes[] = {U'\'', U'‘', U'’'};
constexpr char32_t kStringOpenQuotes[] = {U'"', U'“', U'”', U'„'};
constexpr char32_t kStringCloseQuotes[] = {U'"', U'”', U'“'};

using language::SignText;

// The notation's signs of one character that are not ASCII, and their units with their
// classic texts; the pasted forms of ASCII signs (exam_forms.h) are read as those signs.
struct SignForm {
    char32_t sign;
    UnitKind kind;
    std::string_view text;
};
constexpr SignForm kSigns[] = {
    {U'←', UnitKind::kAssign, SignText(OP_ASSIGN)}, {U'↔', UnitKind::kSwap, ""},
    {U'≠', UnitKind::kOperator, SignText(OP_NE)},   {U'≤', UnitKind::kOperator, SignText(OP_LE)},
    {U'≥', UnitKind::kOperator, SignText(OP_GE)},
};

// ASCII signs, the longer ones first.
struct AsciiSign {
    std::string_view sign;
    UnitKind kind;
    std::string_view text;
};
constexpr AsciiSign kAsciiSigns[] = {
    {"<->", UnitKind::kSwap, ""},
    {"<-", UnitKind::kAssign, SignText(OP_ASSIGN)},
    {"<=", UnitKind::kOperator, SignText(OP_LE)},
    {">=", UnitKind::kOperator, SignText(OP_GE)},
    {"!=", UnitKind::kOperator, SignText(OP_NE)},
    {"==", UnitKind::kOperator, SignText(OP_EQ)},
    {"=", UnitKind::kOperator, SignText(OP_EQ)},
    {"<", UnitKind::kOperator, SignText(OP_LT)},
    {">", UnitKind::kOperator, SignText(OP_GT)},
    {"+", UnitKind::kOperator, SignText(OP_ADD)},
    {"-", UnitKind::kOperator, SignText(OP_SUB)},
    {"*", UnitKind::kOperator, SignText(OP_MUL)},
    {"%", UnitKind::kOperator, SignText(OP_MOD)},
    {"/", UnitKind::kDivide, SignText(OP_DIV)},
    {":", UnitKind::kDivide, SignText(OP_DIV)},
    {"(", UnitKind::kOpenParen, SignText(OP_LPAREN)},
    {")", UnitKind::kCloseParen, SignText(OP_RPAREN)},
    {"[", UnitKind::kOpenBracket, SignText(OP_LBRACKET)},
    {"]", UnitKind::kCloseBracket, SignText(OP_RBRACKET)},
    {",", UnitKind::kComma, SignText(OP_COMMA)},
};

template <typename Table>
bool Contains(const Table& table, char32_t c)
{
    return std::find(std::begin(table), std::end(table), c) != std::end(table);
}

char PlainLetter(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return static_cast<char>(c);
    for (const exam_forms::Diacritic& d : kDiacritics) {
        if (d.letter == c)
            return d.plain;
    }
    return 0;
}

bool IsTwin(char32_t printed, char32_t c)
{
    for (const auto& twins : exam_forms::kTwins) {
        if ((printed == twins[0] && c == twins[1]) || (printed == twins[1] && c == twins[0]))
            return true;
    }
    return false;
}

// One character of the text at i: its code point and the bytes it covers; a byte that
// begins no character is kInvalid, one byte long.
struct Character {
    char32_t code = 0;
    std::size_t size = 1;
};

Character DecodeAt(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    if (first < 0x80)
        return {first, 1};
    const std::size_t size = first >= 0xF8 ? 0 : first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (size == 0 || i + size > text.size())
        return {kInvalid, 1};
    char32_t code = first & (0x3F >> (size - 1));
    for (std::size_t k = 1; k < size; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {kInvalid, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, size};
}

// True when the letters of word are those of the printed form, each the printed one, its
// plain letter, or its cedilla twin.
bool IsPrintedAs(const std::u32string& word, std::string_view printed)
{
    std::size_t p = 0;
    for (const char32_t c : word) {
        if (p >= printed.size())
            return false;
        const Character letter = DecodeAt(printed, p);
        if (c != letter.code && !IsTwin(letter.code, c) &&
            !(letter.code > 0x7F && static_cast<char32_t>(PlainLetter(letter.code)) == c))
            return false;
        p += letter.size;
    }
    return p == printed.size();
}

// The classic word of a keyword or a word operator, or empty when the word is none.
template <std::size_t N>
std::string_view ClassicWordIn(const exam_forms::NotationWord (&words)[N], const std::u32string& word)
{
    for (const exam_forms::NotationWord& entry : words) {
        if (IsPrintedAs(word, entry.Printed()))
            return entry.classic;
    }
    return {};
}

std::string_view KeywordOf(const std::u32string& word)
{
    const std::string_view keyword = ClassicWordIn(exam_forms::kKeywords, word);
    return keyword.empty() ? ClassicWordIn(exam_forms::kWordOperators, word) : keyword;
}

// The character as a message shows it: itself, or the value of a byte that is no character.
std::string Shown(std::string_view text, std::size_t i, const Character& c)
{
    if (c.code != kInvalid)
        return std::string(text.substr(i, c.size));
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i]));
    return hex;
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool IsWordStart(char32_t c)
{
    return PlainLetter(c) != 0 || c == U'_';
}

bool IsWordPart(char32_t c)
{
    return IsWordStart(c) || IsDigit(c);
}

// True for a name the classic text cannot hold as it is: a word of the classic language,
// or the word of the integer part.
bool NeedsRenaming(const std::string& name)
{
    return IsClassicWord(name) || name == kFloorWord;
}

// Reads one line of the text into units.
class LineLexer {
public:
    LineLexer(std::string_view text, std::uint32_t number, Fault& fault) : text_(text), fault_(fault)
    {
        line_.number = number;
    }

    // The line; after a fault, what was read before it.
    Line Read()
    {
        ReadPrefix();
        statement_.clear();
        while (!fault_.Found() && SkipBlanks() < text_.size())
            ReadUnit();
        EndStatement();
        return std::move(line_);
    }

private:
    Character At(std::size_t i) const { return i < text_.size() ? DecodeAt(text_, i) : Character{0, 0}; }

    // Steps over blanks from pos_; the position of the next character.
    std::size_t SkipBlanks()
    {
        while (pos_ < text_.size() && Contains(kBlanks, At(pos_).code))
            pos_ += At(pos_).size;
        return pos_;
    }

    // Blanks and bars, then ┌ or └ [■] or ■: the line's mark and its indent.
    void ReadPrefix()
    {
        std::uint32_t column = 0;
        while (pos_ < text_.size()) {
            const Character c = At(pos_);
            if (c.code == U'\t')
                column = (column / kTabWidth + 1) * kTabWidth;
            else if (Contains(kBlanks, c.code) || c.code == kBar)
                ++column;
            else
                break;
            pos_ += c.size;
        }
        line_.indent = column;
        const char32_t c = At(pos_).code;
        if (c == kOpenMark) {
            line_.mark = Mark::kOpen;
            pos_ += At(pos_).size;
        } else if (c == kCloseMark || c == kBoxEnd) {
            line_.mark = Mark::kClose;
            if (c == kCloseMark) {
                pos_ += At(pos_).size;
                SkipBlanks();
            }
            if (At(pos_).code == kBoxEnd) {
                line_.boxEnd = true;
                pos_ += At(pos_).size;
            }
        }
        startOfContent_ = SkipBlanks();
    }

    void Fail(const std::string& text) { fault_.Set(line_.number, text); }

    void Add(UnitKind kind, std::string text)
    {
        Unit unit;
        unit.kind = kind;
        unit.text = std::move(text);
        statement_.push_back(std::move(unit));
    }

    void ReadUnit()
    {
        const Character c = At(pos_);
        if (c.code == U';') {
            pos_ += 1;
            EndStatement();
        } else if (IsWordStart(c.code)) {
            ReadWord();
        } else if (IsDigit(c.code)) {
            ReadNumber();
        } else if (Contains(kStringOpenQuotes, c.code)) {
            ReadString(c);
        } else if (Contains(kCharQuotes, c.code)) {
            ReadChar(c);
        } else if (c.code == U'(' && (pos_ == startOfContent_ || inRead_)) {
            ReadNote();
        } else {
            ReadSign(c);
        }
    }

    void ReadWord()
    {
        const std::size_t start = pos_;
        std::u32string letters;
        std::string plain;
        bool diacritics = false;
        while (pos_ < text_.size() && IsWordPart(At(pos_).code)) {
            const Character c = At(pos_);
            letters += c.code;
            plain += IsDigit(c.code) || c.code == U'_' ? static_cast<char>(c.code) : PlainLetter(c.code);
            diacritics = diacritics || c.code > 0x7F;
            pos_ += c.size;
        }
        const std::string written(text_.substr(start, pos_ - start));
        const std::string_view keyword = KeywordOf(letters);
        if (!keyword.empty()) {
            AddKeyword(keyword, written, diacritics);
            return;
        }
        if (!ResolveHalf())
            return;
        if (diacritics) {
            Fail(msg::kExamWordBefore + written + msg::kExamNotInNotation);
        } else if (plain.size() > kMaxNameLength) {
            Fail(msg::kExamNameBefore + written + msg::kExamNameTooLong);
        } else {
            AddName(plain);
        }
    }

    void AddName(const std::string& name) { Add(UnitKind::kName, NeedsRenaming(name) ? name + "_" : name); }

    // A keyword; the halves of the two-word keywords join here, and a half left alone is a
    // name when written in plain letters.
    void AddKeyword(std::string_view keyword, const std::string& written, bool diacritics)
    {
        if (!statement_.empty() && pendingHalf_) {
            const Unit& previous = statement_.back();
            for (const Word code : exam_forms::kTwoWordKeywords) {
                const language::TwoWordKeyword& two = language::TwoWords(code);
                if (previous.text == two.first && keyword == two.second) {
                    statement_.pop_back();
                    pendingHalf_ = false;
                    AddStatementKeyword(two.text);
                    return;
                }
            }
        }
        if (!ResolveHalf())
            return;
        for (const Word code : exam_forms::kTwoWordKeywords) {
            const language::TwoWordKeyword& two = language::TwoWords(code);
            if (keyword == two.first || keyword == two.second) {
                if (keyword == two.first) {
                    Add(UnitKind::kKeyword, std::string(keyword));
                    pendingHalf_ = true;
                    halfWritten_ = written;
                    halfDiacritics_ = diacritics;
                    return;
                }
                if (diacritics)
                    Fail(msg::kExamWordBefore + written + msg::kExamNotInNotation);
                else
                    AddName(written);
                return;
            }
        }
        AddStatementKeyword(keyword);
    }

    // A first half that no second half followed: a name in plain letters, else a fault.
    bool ResolveHalf()
    {
        if (!pendingHalf_)
            return true;
        pendingHalf_ = false;
        statement_.pop_back();
        if (halfDiacritics_) {
            Fail(msg::kExamWordBefore + halfWritten_ + msg::kExamNotInNotation);
            return false;
        }
        AddName(halfWritten_);
        return true;
    }

    // Keywords that begin a statement end the one before; those that end a header end theirs.
    void AddStatementKeyword(std::string_view keyword)
    {
        const bool begins = keyword == word::kAltfel || keyword == word::kPanaCand || keyword == word::kCatTimp;
        const bool ends = keyword == word::kAtunci || keyword == word::kAltfel || keyword == word::kRepeta ||
                          keyword == word::kExecuta;
        if (begins)
            EndStatement();
        Add(UnitKind::kKeyword, std::string(keyword));
        inRead_ = inRead_ || keyword == word::kCiteste;
        if (ends)
            EndStatement();
    }

    void EndStatement()
    {
        if (!ResolveHalf())
            return;
        if (!statement_.empty())
            line_.statements.push_back(std::move(statement_));
        statement_.clear();
        inRead_ = false;
    }

    void ReadNumber()
    {
        ResolveHalf();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsDigit(At(pos_).code))
            ++pos_;
        bool real = false;
        if (At(pos_).code == U'.') {
            real = true;
            ++pos_;
            while (pos_ < text_.size() && IsDigit(At(pos_).code))
                ++pos_;
        }
        Add(UnitKind::kNumber, std::string(text_.substr(start, pos_ - start)));
        statement_.back().real = real;
    }

    // "text", “text”, ”text”, „text”: Unicode spaces inside become blanks.
    void ReadString(const Character& open)
    {
        ResolveHalf();
        pos_ += open.size;
        std::string content;
        while (pos_ < text_.size() && !Contains(kStringCloseQuotes, At(pos_).code)) {
            const Character c = At(pos_);
            if (Contains(kBlanks, c.code) && c.code != U'\t')
                content += ' ';
            else
                content += text_.substr(pos_, c.size);
            pos_ += c.size;
        }
        if (pos_ >= text_.size()) {
            Fail(msg::kExamUnterminatedString);
            return;
        }
        pos_ += At(pos_).size;
        Add(UnitKind::kString, "\"" + content + "\"");
    }

    // 'x', ‘x‘, ‘x’, ’x’: one ASCII character, or a Unicode space read as a blank.
    void ReadChar(const Character& open)
    {
        ResolveHalf();
        const Character c = At(pos_ + open.size);
        const std::size_t close = pos_ + open.size + c.size;
        const bool blank = Contains(kBlanks, c.code);
        const bool printable = c.code >= 0x20 && c.code <= 0x7E;
        if (c.size == 0 || !(printable || blank) || !Contains(kCharQuotes, At(close).code)) {
            Fail(msg::kExamBadCharConstant);
            return;
        }
        Add(UnitKind::kChar, std::string("'") + (blank ? ' ' : static_cast<char>(c.code)) + "'");
        pos_ = close + At(close).size;
    }

    // (text) after citește, or standing alone on its line: read up to its closing parenthesis.
    void ReadNote()
    {
        ResolveHalf();
        int depth = 0;
        std::string folded;
        while (pos_ < text_.size()) {
            const Character c = At(pos_);
            depth += c.code == U'(' ? 1 : c.code == U')' ? -1 : 0;
            const char plain = PlainLetter(c.code);
            folded += plain != 0 ? static_cast<char>(plain | 0x20) : ' ';
            pos_ += c.size;
            if (depth == 0)
                break;
        }
        Add(UnitKind::kNote, folded);
    }

    void ReadSign(const Character& c)
    {
        ResolveHalf();
        for (const SignForm& sign : kSigns) {
            if (sign.sign == c.code) {
                pos_ += c.size;
                Add(sign.kind, std::string(sign.text));
                return;
            }
        }
        std::string_view text = text_.substr(pos_);
        std::size_t size = 0;  // the bytes the sign covers when it is a pasted form
        char plain = 0;
        for (const exam_forms::PastedForm& form : exam_forms::kPastedForms) {
            if (form.form == c.code)
                plain = form.plain;
        }
        if (plain != 0) {
            text = std::string_view(&plain, 1);
            size = c.size;
        }
        for (const AsciiSign& sign : kAsciiSigns) {
            if (text.compare(0, sign.sign.size(), sign.sign) == 0) {
                pos_ += size != 0 ? size : sign.sign.size();
                Add(sign.kind, std::string(sign.text));
                statement_.back().ascii = sign.sign == "<-";
                return;
            }
        }
        Fail(msg::kExamCharacterBefore + Shown(text_, pos_, c) + msg::kExamNotInNotation);
    }

    std::string_view text_;
    Fault& fault_;
    Line line_;
    Statement statement_;
    std::size_t pos_ = 0;
    std::size_t startOfContent_ = 0;
    bool inRead_ = false;       // the statement began with citește: a parenthesis opens a note
    bool pendingHalf_ = false;  // the last unit is cât or până, waiting for its second word
    std::string halfWritten_;
    bool halfDiacritics_ = false;
};

}  // namespace

std::vector<Line> ReadLines(std::string_view source, Fault& fault)
{
    std::vector<Line> lines;
    std::uint32_t number = 0;
    std::size_t start = 0;
    while (start < source.size() && !fault.Found()) {
        std::size_t end = source.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = source.size();
        ++number;
        Line line = LineLexer(source.substr(start, end - start), number, fault).Read();
        if (!fault.Found())
            lines.push_back(std::move(line));
        start = end + (source.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::size_t TargetEnd(const Statement& statement)
{
    std::size_t i = 1;
    int depth = 0;
    for (; i < statement.size(); ++i) {
        const UnitKind kind = statement[i].kind;
        if (kind == UnitKind::kOpenBracket)
            ++depth;
        else if (kind == UnitKind::kCloseBracket)
            --depth;
        else if (depth == 0)
            break;
    }
    return i;
}

StatementKind Classify(const Statement& statement)
{
    const Unit& first = statement.front();
    if (first.kind == UnitKind::kNote)
        return StatementKind::kNote;
    if (first.kind == UnitKind::kName) {
        const std::size_t end = TargetEnd(statement);
        if (end < statement.size() && statement[end].kind == UnitKind::kAssign)
            return StatementKind::kAssign;
        if (end < statement.size() && statement[end].kind == UnitKind::kSwap)
            return StatementKind::kSwap;
        return StatementKind::kOther;
    }
    if (first.kind != UnitKind::kKeyword)
        return StatementKind::kOther;
    const bool endsWithExecuta = IsKeyword(statement.back(), word::kExecuta);
    struct KindOf {
        std::string_view word;
        StatementKind kind;
    };
    static constexpr KindOf kKinds[] = {
        {word::kCiteste, StatementKind::kRead},  {word::kScrie, StatementKind::kWrite},
        {word::kDaca, StatementKind::kIf},       {word::kPentru, StatementKind::kFor},
        {word::kRepeta, StatementKind::kRepeat}, {word::kExecuta, StatementKind::kDo},
        {word::kAltfel, StatementKind::kElse},   {word::kPanaCand, StatementKind::kUntil},
    };
    if (first.text == word::kCatTimp)
        return endsWithExecuta ? StatementKind::kWhile : StatementKind::kDoWhileEnd;
    for (const KindOf& k : kKinds) {
        if (first.text == k.word)
            return k.kind;
    }
    return StatementKind::kOther;
}

// The index of the ] that closes the [ at i, or the size when it stays open.
std::size_t CloseOf(const Statement& units, std::size_t i)
{
    int depth = 0;
    for (; i < units.size(); ++i) {
        if (units[i].kind == UnitKind::kOpenBracket)
            ++depth;
        else if (units[i].kind == UnitKind::kCloseBracket && --depth == 0)
            return i;
    }
    return units.size();
}

std::vector<bool> BracketRoles(const Statement& units)
{
    std::vector<bool> roles(units.size(), false);
    std::vector<bool> open;
    bool afterOperand = false;  // the unit before is a name or an index's ]
    for (std::size_t i = 0; i < units.size(); ++i) {
        const UnitKind kind = units[i].kind;
        if (kind == UnitKind::kOpenBracket) {
            roles[i] = afterOperand;
            open.push_back(afterOperand);
            afterOperand = false;
        } else if (kind == UnitKind::kCloseBracket) {
            roles[i] = open.empty() || open.back();  // a ] that closes nothing stays a ]
            if (!open.empty())
                open.pop_back();
            afterOperand = roles[i];
        } else {
            afterOperand = kind == UnitKind::kName;
        }
    }
    return roles;
}

bool IsExamSource(std::string_view name)
{
    if (name.size() < 4)
        return false;
    std::string extension(name.substr(name.size() - 4));
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return extension == ".alg";
}

}  // namespace exam
