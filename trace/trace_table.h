// The trace table as the exam draws it: a row per executed line, a column per
// variable holding its value after the step, and what the step printed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace trace {

struct TraceRow {
    std::size_t line = 0;
    std::string statement;            // the pseudocode line, without its indentation
    std::vector<std::string> values;  // one per variable; "?" before its first value
    std::vector<bool> changed;        // the step gave the variable a new value
    std::string printed;              // what the step wrote, line ends shown as blanks
};

class TraceTable {
public:
    explicit TraceTable(std::vector<std::string> variables) : variables_(std::move(variables)) {}

    void addRow(TraceRow row) { rows_.push_back(std::move(row)); }
    std::size_t rowCount() const { return rows_.size(); }
    const std::vector<std::string>& variables() const { return variables_; }

    // The table as text: the header row, a rule, then the rows, with the columns aligned.
    std::string text() const;

private:
    std::vector<std::string> variables_;
    std::vector<TraceRow> rows_;
};

// A pseudocode line as a table cell: without its indentation and line end, cut to at most
// width characters with "...".
std::string statementCell(const std::string& line, std::size_t width);

// Program output as a table cell: line ends and tabs become blanks, trailing blanks go.
std::string printedCell(const std::string& output);

}  // namespace trace
