// The blocks of the exam notation, rebuilt as classic lines. A block is drawn
// (┌ on its first line, └ on its last), indented (its body lines stand to the
// right of its first line, as when the boxes were lost in a copy) or on one line
// (its body follows the header on the header's line). Each classic line remembers
// the notation line it comes from.
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "exam.h"
#include "exam_notation.h"
#include "id.h"
#include "messages.h"

namespace exam {

namespace {

// The sizes of the arrays the notation uses without declaring them, by their dimensions.
constexpr const char* kArraySizes[] = {"", "[10000]", "[200][200]", "[30][30][30]"};
constexpr unsigned kMostDimensions = 3;

enum class Layout : std::uint8_t { kDrawn, kIndented, kSameLine };

struct Block {
    StatementKind kind = StatementKind::kIf;  // kIf, kWhile, kFor, kRepeat or kDo
    Layout layout = Layout::kDrawn;
    std::uint32_t indent = 0;  // of its first line
    std::uint32_t line = 0;    // its first line
    bool inElse = false;
    bool lineDone = false;    // kSameLine: its line has ended
    unsigned statements = 0;  // in its body, both parts of a dacă
};

bool IsHeader(StatementKind kind)
{
    return kind == StatementKind::kIf || kind == StatementKind::kWhile || kind == StatementKind::kFor ||
           kind == StatementKind::kRepeat || kind == StatementKind::kDo;
}

bool IsRepeat(StatementKind kind)
{
    return kind == StatementKind::kRepeat || kind == StatementKind::kDo;
}

// A classic line of words and texts, one blank between them.
std::string Joined(std::initializer_list<std::string_view> pieces)
{
    std::string line;
    bool first = true;
    for (const std::string_view piece : pieces) {
        if (!first)
            line += ' ';
        line += piece;
        first = false;
    }
    return line;
}

constexpr std::string_view kBlockEnd = language::SignText(OP_BLOCK_END);

class BlockWriter {
public:
    BlockWriter(const Variables& variables, Fault& fault) : variables_(variables), fault_(fault)
    {
        for (const Variable& variable : variables.All())
            taken_.insert(variable.name);
    }

    // The program of the lines; complete: they are the whole text, so every block must end.
    Conversion Write(const std::vector<Line>& lines, std::uint32_t lastLine, bool complete)
    {
        for (const Line& line : lines) {
            if (fault_.Found())
                break;
            WriteLine(line);
        }
        while (complete && !fault_.Found() && !open_.empty())
            Close();
        Conversion result;
        if (fault_.Found()) {
            result.error = fault_.text;
            result.errorLine = fault_.line;
            return result;
        }
        Append(result, word::kStart, 1);
        WriteDeclarations(result);
        result.text += body_;
        result.lines.insert(result.lines.end(), bodyLines_.begin(), bodyLines_.end());
        Append(result, word::kStop, std::max<std::uint32_t>(lastLine, 1));
        return result;
    }

private:
    static void Append(Conversion& result, std::string_view text, std::uint32_t line)
    {
        result.text += text;
        result.text += "\r\n";
        result.lines.push_back(line);
    }

    void Emit(std::string_view text, std::uint32_t line)
    {
        body_ += text;
        body_ += "\r\n";
        bodyLines_.push_back(line);
        lastLine_ = line;
    }

    void Fail(std::uint32_t line, const char* text) { fault_.Set(line, text); }

    // One declaration line per type, the temporaries of the swaps among them.
    void WriteDeclarations(Conversion& result) const
    {
        for (const Word base : {TY_INT, TY_FLOAT, TY_CHAR}) {
            std::string names;
            for (const Variable& variable : variables_.All()) {
                if (variable.base == base)
                    names += (names.empty() ? "" : ", ") + variable.name +
                             kArraySizes[std::min(variable.dims, kMostDimensions)];
            }
            for (const auto& [tempBase, name] : temps_) {
                if (tempBase == base)
                    names += (names.empty() ? "" : ", ") + name;
            }
            if (!names.empty())
                Append(result, Joined({language::TypeName(base), names}), 1);
        }
    }

    void WriteLine(const Line& line)
    {
        if (line.statements.empty() && line.mark == Mark::kNone)
            return;
        const StatementKind first = line.statements.empty() ? StatementKind::kOther : Classify(line.statements.front());
        CloseFinished(line, first);
        std::size_t next = 0;
        if (line.mark == Mark::kClose && !fault_.Found())
            next = CloseDrawn(line, first);
        if (line.mark == Mark::kOpen && (line.statements.empty() || !IsHeader(first)))
            Fail(line.number, msg::kExamOpenWithoutHeader);
        for (std::size_t i = next; i < line.statements.size() && !fault_.Found(); ++i) {
            const bool drawn = line.mark == Mark::kOpen && i == 0;
            WriteStatement(line.statements[i], line, drawn, i + 1 == line.statements.size());
        }
        EndLine();
    }

    // Closes the one-line blocks whose line has ended and the indented blocks that this line
    // stands outside of, unless it continues them (altfel, până când, cât timp).
    void CloseFinished(const Line& line, StatementKind first)
    {
        while (!fault_.Found() && !open_.empty()) {
            const Block& top = open_.back();
            if (top.layout == Layout::kDrawn)
                return;
            const bool sameIndent = line.indent == top.indent && line.mark == Mark::kNone;
            const bool elseOfIt = top.kind == StatementKind::kIf && !top.inElse && first == StatementKind::kElse;
            if (top.layout == Layout::kSameLine) {
                if (elseOfIt && sameIndent)
                    return;
            } else {
                if (line.mark == Mark::kClose && IsRepeat(top.kind))
                    return;  // the close may be its end; CloseDrawn decides
                if (line.indent > top.indent && line.mark != Mark::kClose)
                    return;
                const bool endOfIt = (top.kind == StatementKind::kRepeat && first == StatementKind::kUntil) ||
                                     (top.kind == StatementKind::kDo && first == StatementKind::kDoWhileEnd);
                if (sameIndent && (elseOfIt || endOfIt))
                    return;
            }
            Close();
        }
    }

    // Ends the top block where nothing closes it in the text.
    void Close()
    {
        const Block top = open_.back();
        if (top.kind == StatementKind::kRepeat)
            return Fail(top.line, msg::kExamUnclosedRepeta);
        if (top.kind == StatementKind::kDo)
            return Fail(top.line, msg::kExamUnclosedExecuta);
        if (top.layout == Layout::kDrawn)
            return Fail(top.line, msg::kExamUnclosedBlock);
        if (top.statements == 0)
            return Fail(top.line, msg::kExamEmptyBlock);
        Emit(kBlockEnd, lastLine_);
        open_.pop_back();
    }

    // A line with └: ■ (or nothing) closes the innermost drawn block, până când and cât timp
    // their repeat loops. Returns the number of the line's statements it consumed.
    std::size_t CloseDrawn(const Line& line, StatementKind first)
    {
        const bool ending = first == StatementKind::kUntil || first == StatementKind::kDoWhileEnd;
        if (!line.boxEnd && !line.statements.empty()) {
            if (!ending)
                Fail(line.number, msg::kExamBadClose);
            else
                WriteEnding(line.statements.front(), line, first);
            return 1;
        }
        while (!fault_.Found() && !open_.empty() && open_.back().layout != Layout::kDrawn)
            Close();
        if (fault_.Found())
            return 0;
        if (open_.empty()) {
            Fail(line.number, msg::kExamBoxClosesNothing);
            return 0;
        }
        if (open_.back().kind == StatementKind::kRepeat)
            Fail(line.number, msg::kExamRepetaNeedsUntil);
        else if (open_.back().kind == StatementKind::kDo)
            Fail(line.number, msg::kExamExecutaNeedsWhile);
        else
            Emit(kBlockEnd, line.number);
        open_.pop_back();
        return 0;
    }

    // până când C closes a repetă, cât timp C an execută; the one-line and indented blocks
    // inside them end first.
    void WriteEnding(const Statement& statement, const Line& line, StatementKind kind)
    {
        const StatementKind loop = kind == StatementKind::kUntil ? StatementKind::kRepeat : StatementKind::kDo;
        while (!fault_.Found() && !open_.empty() && open_.back().layout != Layout::kDrawn &&
               !IsRepeat(open_.back().kind))
            Close();
        if (fault_.Found())
            return;
        if (open_.empty() || open_.back().kind != loop)
            return Fail(line.number,
                        kind == StatementKind::kUntil ? msg::kExamUntilClosesNothing : msg::kExamWhileClosesNothing);
        Emit(statement.front().text + " " + Expression(statement, 1, statement.size(), line.number), line.number);
        open_.pop_back();
    }

    void WriteStatement(const Statement& statement, const Line& line, bool drawn, bool lastOnLine)
    {
        const StatementKind kind = Classify(statement);
        const bool afterRead = lastKind_ == StatementKind::kRead;
        lastKind_ = kind == StatementKind::kNote ? StatementKind::kOther : kind;
        if (kind == StatementKind::kElse)
            return WriteElse(line, lastOnLine);
        if (kind == StatementKind::kUntil || kind == StatementKind::kDoWhileEnd)
            return WriteEnding(statement, line, kind);
        if (kind == StatementKind::kNote) {
            if (!afterRead)
                Fail(line.number, msg::kExamNoteWithoutRead);
            lastKind_ = StatementKind::kRead;  // a second note may follow
            return;
        }
        if (!open_.empty())
            ++open_.back().statements;
        const std::uint32_t at = line.number;
        const std::size_t size = statement.size();
        switch (kind) {
        case StatementKind::kRead:
            return Emit(Joined({word::kCiteste, Expression(statement, 1, size, at)}), at);
        case StatementKind::kWrite:
            return Emit(Joined({word::kScrie, Expression(statement, 1, size, at)}), at);
        case StatementKind::kIf:
            if (!IsKeyword(statement.back(), word::kAtunci))
                return Fail(at, msg::kExamMissingAtunci);
            Emit(Joined({word::kDaca, Expression(statement, 1, size - 1, at), word::kAtunci}), at);
            return Open(kind, line, drawn, lastOnLine);
        case StatementKind::kWhile:
            Emit(Joined({word::kCatTimp, Expression(statement, 1, size - 1, at), word::kExecuta}), at);
            return Open(kind, line, drawn, lastOnLine);
        case StatementKind::kFor:
            if (!IsKeyword(statement.back(), word::kExecuta))
                return Fail(at, msg::kExamMissingExecuta);
            Emit(Joined({word::kPentru, CounterHeader(statement, at), word::kExecuta}), at);
            return Open(kind, line, drawn, lastOnLine);
        case StatementKind::kRepeat:
        case StatementKind::kDo:
            Emit(word::kRepeta, at);
            return Open(kind, line, drawn, lastOnLine);
        case StatementKind::kAssign: {
            const std::size_t arrow = TargetEnd(statement);
            return Emit(Expression(statement, 0, arrow, at) + " = " + Expression(statement, arrow + 1, size, at, true),
                        at);
        }
        case StatementKind::kSwap:
            return WriteSwap(statement, at);
        default:
            if (statement.front().kind == UnitKind::kName && TargetEnd(statement) < size &&
                statement[TargetEnd(statement)].text == language::SignText(OP_EQ))
                return Fail(at, msg::kExamAssignWithEquals);
            return Fail(at, msg::kExamUnknownStatement);
        }
    }

    void Open(StatementKind kind, const Line& line, bool drawn, bool lastOnLine)
    {
        Block block;
        block.kind = kind;
        block.layout = drawn ? Layout::kDrawn : IsRepeat(kind) || lastOnLine ? Layout::kIndented : Layout::kSameLine;
        block.indent = line.indent;
        block.line = line.number;
        open_.push_back(block);
    }

    // altfel: the else part of the innermost dacă that has none yet.
    void WriteElse(const Line& line, bool lastOnLine)
    {
        while (!open_.empty() && open_.back().layout == Layout::kSameLine &&
               !(open_.back().kind == StatementKind::kIf && !open_.back().inElse) && !fault_.Found())
            Close();
        if (fault_.Found())
            return;
        if (open_.empty() || open_.back().kind != StatementKind::kIf || open_.back().inElse)
            return Fail(line.number, msg::kExamElseWithoutIf);
        Block& block = open_.back();
        block.inElse = true;
        if (block.layout != Layout::kDrawn) {
            block.layout = lastOnLine ? Layout::kIndented : Layout::kSameLine;
            block.indent = line.indent;
            block.lineDone = false;
        }
        Emit(word::kAltfel, line.number);
    }

    // At the end of a line its one-line blocks end, but a dacă may still get its altfel.
    void EndLine()
    {
        for (Block& block : open_) {
            if (block.layout == Layout::kSameLine)
                block.lineDone = true;
        }
        while (!fault_.Found() && !open_.empty() && open_.back().layout == Layout::kSameLine &&
               !(open_.back().kind == StatementKind::kIf && !open_.back().inElse))
            Close();
    }

    // pentru v ← a, b[, p] execută: the counter's arrow becomes the classic "=".
    std::string CounterHeader(const Statement& statement, std::uint32_t at)
    {
        std::size_t arrow = 2;
        while (arrow < statement.size() && statement[arrow].kind == UnitKind::kOpenBracket)
            arrow = CloseOf(statement, arrow) + 1;
        const std::size_t end = statement.size() - 1;
        if (arrow >= end || statement[arrow].kind != UnitKind::kAssign)
            return Expression(statement, 1, end, at);
        return Expression(statement, 1, arrow, at) + " = " + Expression(statement, arrow + 1, end, at);
    }

    // a ↔ b: three assignments through a temporary of their type.
    void WriteSwap(const Statement& statement, std::uint32_t at)
    {
        const std::size_t arrow = TargetEnd(statement);
        const Statement other(statement.begin() + static_cast<std::ptrdiff_t>(arrow) + 1, statement.end());
        if (other.empty() || other.front().kind != UnitKind::kName || TargetEnd(other) != other.size())
            return Fail(at, msg::kExamBadSwap);
        const std::string first = Expression(statement, 0, arrow, at);
        const std::string second = Expression(statement, arrow + 1, statement.size(), at);
        const std::string temp = Temporary(variables_.BaseOf(statement.front().text));
        Emit(temp + " = " + first, at);
        Emit(first + " = " + second, at);
        Emit(second + " = " + temp, at);
    }

    // The temporary of the swaps of one type: aux, or the first of aux1, aux2, ... that is free.
    std::string Temporary(Word base)
    {
        for (const auto& [tempBase, name] : temps_) {
            if (tempBase == base)
                return name;
        }
        std::string name = "aux";
        for (unsigned n = 1; taken_.count(name) != 0; ++n)
            name = "aux" + std::to_string(n);
        taken_.insert(name);
        temps_.emplace_back(base, name);
        return name;
    }

    // The classic text of the units from..to (exclusive). bareFloor: an integer part that is
    // the whole range needs no parentheses.
    std::string Expression(const Statement& units, std::size_t from, std::size_t to, std::uint32_t at,
                           bool bareFloor = false)
    {
        const std::vector<bool> roles = BracketRoles(units);
        const bool bare = bareFloor && to > from + 1 && units[from].kind == UnitKind::kOpenBracket && !roles[from] &&
                          CloseOf(units, from) == to - 1;
        if (bare)
            return std::string(kFloorWord) + " " + Expression(units, from + 1, to - 1, at);
        std::string text;
        for (std::size_t i = from; i < to; ++i) {
            const Unit& unit = units[i];
            std::string piece;
            switch (unit.kind) {
            case UnitKind::kDivide:
                piece = "* 1.0 /";
                break;
            case UnitKind::kOpenBracket:
                piece = roles[i] ? "[" : std::string("( ") + kFloorWord;
                break;
            case UnitKind::kCloseBracket:
                piece = roles[i] ? "]" : ")";
                break;
            case UnitKind::kAssign:
                if (!unit.ascii)
                    Fail(at, msg::kExamMisplacedArrow);
                piece = "< -";
                break;
            case UnitKind::kSwap:
                Fail(at, msg::kExamBadSwap);
                break;
            case UnitKind::kNote:
                continue;
            default:
                piece = unit.text;
                break;
            }
            if (!text.empty())
                text += ' ';
            text += piece;
        }
        return text;
    }

    const Variables& variables_;
    Fault& fault_;
    std::vector<Block> open_;
    std::string body_;
    std::vector<std::uint32_t> bodyLines_;
    std::uint32_t lastLine_ = 1;
    StatementKind lastKind_ = StatementKind::kOther;
    std::set<std::string> taken_;                      // names of variables and temporaries
    std::vector<std::pair<Word, std::string>> temps_;  // the swaps' temporaries, by type
};

}  // namespace

Conversion Convert(std::string_view source)
{
    Fault lexical;
    const std::vector<Line> lines = ReadLines(source, lexical);
    const Variables variables(lines);
    Fault fault;
    BlockWriter writer(variables, fault);
    const std::uint32_t lastLine = lines.empty() ? 1 : lines.back().number;
    Conversion result = writer.Write(lines, lastLine, !lexical.Found());
    if (result.error.empty() && lexical.Found()) {
        result.error = lexical.text;
        result.errorLine = lexical.line;
    }
    return result;
}

}  // namespace exam
