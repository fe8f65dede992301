// The variables of an exam program: the notation declares none, so each gets its
// type from its uses. A variable is an integer unless it is read as real (the note
// after citește says so), receives a real value (a real constant, a quotient of /,
// a real variable) or is swapped with a real one; a note may also make it a
// character. A variable used as v[i] is an array with as many dimensions as indices.
#include <algorithm>
#include <string>

#include "exam_notation.h"
#include "id.h"

namespace exam {

namespace {

// The type a note after citește gives, or 0 when it names none.
Word NoteType(const std::string& folded)
{
    if (folded.find("real") != std::string::npos)
        return TY_FLOAT;
    if (folded.find("caracter") != std::string::npos || folded.find("litera") != std::string::npos)
        return TY_CHAR;
    return 0;
}

}  // namespace

Variables::Variables(const std::vector<Line>& lines)
{
    std::vector<std::string> pendingRead;  // the last citește's variables that no note has named yet
    for (const Line& line : lines) {
        for (const Statement& statement : line.statements)
            Collect(statement, pendingRead);
    }
    while (Settle()) {
    }
}

Variable& Variables::Note(const std::string& name)
{
    const auto [it, added] = index_.emplace(name, variables_.size());
    if (added)
        variables_.push_back({name, TY_INT, 0});
    return variables_[it->second];
}

Word Variables::BaseOf(const std::string& name) const
{
    const auto it = index_.find(name);
    return it == index_.end() ? TY_INT : variables_[it->second].base;
}

void Variables::Collect(const Statement& statement, std::vector<std::string>& pendingRead)
{
    // Every name, with the number of indices that follow it.
    const std::vector<bool> roles = BracketRoles(statement);
    for (std::size_t i = 0; i < statement.size(); ++i) {
        if (statement[i].kind != UnitKind::kName)
            continue;
        Variable& variable = Note(statement[i].text);
        unsigned dims = 0;
        for (std::size_t j = i + 1; j < statement.size() && statement[j].kind == UnitKind::kOpenBracket && roles[j];
             j = CloseOf(statement, j) + 1)
            ++dims;
        variable.dims = std::max(variable.dims, dims);
    }
    const StatementKind kind = Classify(statement);
    if (kind != StatementKind::kNote)
        pendingRead.clear();
    if (kind == StatementKind::kRead || kind == StatementKind::kNote) {
        for (std::size_t i = 0; i < statement.size(); ++i) {
            const Unit& unit = statement[i];
            const bool item = i == 1 || (i > 1 && statement[i - 1].kind == UnitKind::kComma);
            if (kind == StatementKind::kRead && unit.kind == UnitKind::kName && item)
                pendingRead.push_back(unit.text);
            if (unit.kind != UnitKind::kNote)
                continue;
            const Word type = NoteType(unit.text);
            for (const std::string& name : pendingRead) {
                if (type != 0)
                    Note(name).base = type;
            }
            pendingRead.clear();
        }
        return;
    }
    if (kind == StatementKind::kSwap) {
        const std::size_t end = TargetEnd(statement);
        if (end + 1 < statement.size() && statement[end + 1].kind == UnitKind::kName)
            swaps_.emplace_back(statement.front().text, statement[end + 1].text);
        return;
    }
    if (kind == StatementKind::kAssign) {
        const std::size_t end = TargetEnd(statement);
        flows_.push_back({statement.front().text, &statement, end + 1, statement.size()});
        if (end + 2 == statement.size() && statement[end + 1].kind == UnitKind::kChar)
            Note(statement.front().text).base = TY_CHAR;
        return;
    }
    if (kind == StatementKind::kFor && statement.size() > 2 && statement[1].kind == UnitKind::kName) {
        // pentru v ← start, ...: the counter receives the start value
        const std::size_t end = TargetEnd(Statement(statement.begin() + 1, statement.end())) + 1;
        std::size_t stop = end + 1;
        while (stop < statement.size() && statement[stop].kind != UnitKind::kComma &&
               !IsKeyword(statement[stop], word::kExecuta))
            ++stop;
        if (end < statement.size() && statement[end].kind == UnitKind::kAssign)
            flows_.push_back({statement[1].text, &statement, end + 1, stop});
    }
}

bool Variables::IsReal(const Statement& units, std::size_t from, std::size_t to) const
{
    int skipped = 0;  // brackets open around the unit: their contents do not make the value real
    for (std::size_t i = from; i < to; ++i) {
        const Unit& unit = units[i];
        if (unit.kind == UnitKind::kOpenBracket) {
            ++skipped;
            continue;
        }
        if (unit.kind == UnitKind::kCloseBracket) {
            --skipped;
            continue;
        }
        if (skipped > 0)
            continue;
        if ((unit.kind == UnitKind::kNumber && unit.real) || unit.kind == UnitKind::kDivide ||
            (unit.kind == UnitKind::kName && BaseOf(unit.text) == TY_FLOAT))
            return true;
    }
    return false;
}

bool Variables::Settle()
{
    bool changed = false;
    for (const Flow& flow : flows_) {
        Variable& target = Note(flow.target);
        if (target.base != TY_FLOAT && IsReal(*flow.units, flow.from, flow.to)) {
            target.base = TY_FLOAT;
            changed = true;
        }
    }
    for (const auto& [a, b] : swaps_) {
        Variable& first = Note(a);
        Variable& second = Note(b);
        if ((first.base == TY_FLOAT) != (second.base == TY_FLOAT)) {
            first.base = second.base = TY_FLOAT;
            changed = true;
        }
    }
    return changed;
}

}  // namespace exam
