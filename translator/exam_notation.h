// The stages of the exam notation's reader: the lexer cuts each line into the
// notation's units (exam_lexer.cpp), the variables get their types from how they
// are used (exam_types.cpp), and the blocks are rebuilt as classic lines
// (exam_blocks.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"
#include "sth.h"

namespace exam {

enum class UnitKind : std::uint8_t {
    kName,
    kKeyword,
    kNumber,
    kString,
    kChar,
    kOperator,     // a sign whose classic text is its text
    kAssign,       // ← or <-
    kSwap,         // ↔ or <->
    kDivide,       // the real division: / ÷ :
    kOpenBracket,  // [ : an index after a name or an index, else the integer part
    kCloseBracket,
    kOpenParen,
    kCloseParen,
    kComma,
    kNote,  // the text in parentheses after citește, which may give the type
};

// One unit of the notation. Keywords hold their classic words ("cat timp"), names their
// classic spelling, operators their classic text ("==" for "="), constants their C text.
struct Unit {
    UnitKind kind = UnitKind::kOperator;
    std::string text;
    bool ascii = false;  // kAssign written "<-": outside an assignment it is "<" then "-"
    bool real = false;   // kNumber with a decimal point
};

// The classic words of the notation's keywords, as Unit::text holds them.
namespace word {
constexpr std::string_view kCiteste = language::KeywordText(KW_CITESTE);
constexpr std::string_view kScrie = language::KeywordText(KW_SCRIE);
constexpr std::string_view kDaca = language::KeywordText(KW_DACA);
constexpr std::string_view kAtunci = language::KeywordText(KW_ATUNCI);
constexpr std::string_view kAltfel = language::KeywordText(KW_ALTFEL);
constexpr std::string_view kCatTimp = language::KeywordText(KW_CAT_TIMP);
constexpr std::string_view kExecuta = language::KeywordText(KW_EXECUTA);
constexpr std::string_view kPentru = language::KeywordText(KW_PENTRU);
constexpr std::string_view kRepeta = language::KeywordText(KW_REPETA);
constexpr std::string_view kPanaCand = language::KeywordText(KW_PANA_CAND);
constexpr std::string_view kStart = language::KeywordText(KW_START);
constexpr std::string_view kStop = language::KeywordText(KW_STOP);
}  // namespace word

using Statement = std::vector<Unit>;

// How a line begins: ┌ opens a block, └ (with ■, până când or cât timp) closes one.
enum class Mark : std::uint8_t { kNone, kOpen, kClose };

struct Line {
    std::uint32_t number = 0;  // from 1
    std::uint32_t indent = 0;  // the column of the mark or of the first statement; bars count as blanks
    Mark mark = Mark::kNone;
    bool boxEnd = false;  // kClose followed by ■
    std::vector<Statement> statements;
};

// The first fault met; line 0 while there is none.
struct Fault {
    std::uint32_t line = 0;
    std::string text;
    bool Found() const { return line != 0; }
    void Set(std::uint32_t at, std::string message)
    {
        if (!Found()) {
            line = at;
            text = std::move(message);
        }
    }
};

// exam_lexer.cpp: the lines of the text, each cut into statements; the lines before the
// first lexical fault, which is left in fault.
std::vector<Line> ReadLines(std::string_view source, Fault& fault);

enum class StatementKind : std::uint8_t {
    kRead,
    kWrite,
    kIf,
    kWhile,
    kFor,
    kRepeat,
    kDo,
    kElse,
    kUntil,
    kDoWhileEnd,
    kAssign,
    kSwap,
    kNote,
    kOther,
};
StatementKind Classify(const Statement& statement);

// True when the unit is the keyword with these classic words.
inline bool IsKeyword(const Unit& unit, std::string_view text)
{
    return unit.kind == UnitKind::kKeyword && unit.text == text;
}

// The position of the operator (kAssign or kSwap) after the target name and its indices at
// the start of a statement; the size of the statement when there is none.
std::size_t TargetEnd(const Statement& statement);

// exam_types.cpp: the variables of the program, in order of first use, with the types
// their uses give them.
struct Variable {
    std::string name;
    Word base = 0;      // TY_INT, TY_FLOAT or TY_CHAR
    unsigned dims = 0;  // indices it is used with
};
class Variables {
public:
    explicit Variables(const std::vector<Line>& lines);
    const std::vector<Variable>& All() const { return variables_; }
    // The type of a variable's element; TY_INT for a name never seen.
    Word BaseOf(const std::string& name) const;
    // True when the units from..to (exclusive) give a real value.
    bool IsReal(const Statement& units, std::size_t from, std::size_t to) const;

private:
    Variable& Note(const std::string& name);
    void Collect(const Statement& statement, std::vector<std::string>& pendingRead);
    bool Settle();  // one round of the rules that spread a real type; true when one changed

    std::vector<Variable> variables_;
    std::map<std::string, std::size_t> index_;
    // Each assignment's target and value, and each swap's pair, to settle the real types.
    struct Flow {
        std::string target;
        const Statement* units;
        std::size_t from, to;
    };
    std::vector<Flow> flows_;
    std::vector<std::pair<std::string, std::string>> swaps_;
};

// The index of the ] that closes the [ at i, or the size when it stays open.
std::size_t CloseOf(const Statement& units, std::size_t i);

// The bracket roles of a statement: per kOpenBracket and kCloseBracket, true for an index
// (after a name or after an index), false for the integer part.
std::vector<bool> BracketRoles(const Statement& units);

}  // namespace exam
