// Laying the table out in aligned columns.
#include "trace_table.h"

#include <algorithm>

#include "trace_texts.h"

namespace trace {

namespace {

// Turns the recorded rows into one string, and prepares the text of single cells for whoever fills
// those rows. The layout takes two passes: each line, the header included, first becomes a list of
// cells from which the column widths are measured, and only then are the lines padded and joined.
// Widths count characters, so UTF-8 text still lines up.
constexpr const char* kColumnGap = " | ";

// Characters, not bytes: a UTF-8 sequence counts once.
std::size_t widthOf(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width, bool right)
{
    const std::size_t used = widthOf(text);
    // The test keeps the unsigned subtraction from wrapping round when the text is wider than the
    // column.
    const std::string fill(used < width ? width - used : 0, ' ');
    return right ? fill + text : text + fill;
}

// The cells of one line of the table, the header included, as text.
std::vector<std::string> cellsOf(std::size_t step, const TraceRow& row)
{
    std::vector<std::string> cells{std::to_string(step), std::to_string(row.line), row.statement};
    // A value without a flag counts as unchanged. The mark is part of the cell, so it widens the
    // column too.
    for (std::size_t i = 0; i < row.values.size(); ++i)
        cells.push_back(row.values[i] + (i < row.changed.size() && row.changed[i] ? trace_texts::changedMark : ""));
    cells.push_back(row.printed);
    return cells;
}

std::string joined(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += kColumnGap;
        const bool last = i + 1 == cells.size();
        // The two number columns are aligned right, and the last cell gets no padding, as nothing
        // follows it.
        line += last ? cells[i] : padded(cells[i], widths[i], i < 2);
    }
    // When the step printed nothing, the line ends in the gap " | ", which is cut to " |" here.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line + "\n";
}

}  // namespace

std::string TraceTable::text() const
{
    std::vector<std::string> header{trace_texts::stepColumn, trace_texts::lineColumn, trace_texts::statementColumn};
    header.insert(header.end(), variables_.begin(), variables_.end());
    header.push_back(trace_texts::outputColumn);

    std::vector<std::vector<std::string>> lines{header};
    for (std::size_t i = 0; i < rows_.size(); ++i)
        lines.push_back(cellsOf(i + 1, rows_[i]));
    std::vector<std::size_t> widths(header.size(), 0);
    for (const auto& cells : lines)
        for (std::size_t i = 0; i < cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], widthOf(cells[i]));

    std::string text = joined(lines.front(), widths);
    std::string rule;
    // "-+-" is as long as the column gap, which puts each plus under a bar.
    for (std::size_t i = 0; i < widths.size(); ++i)
        rule += (i > 0 ? "-+-" : "") + std::string(widths[i], '-');
    text += rule + "\n";
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += joined(lines[i], widths);
    return text;
}

std::string statementCell(const std::string& line, std::size_t width)
{
    std::string cell = line;
    while (!cell.empty() && (cell.back() == '\r' || cell.back() == '\n' || cell.back() == ' ' || cell.back() == '\t'))
        cell.pop_back();
    const std::size_t first = cell.find_first_not_of(" \t");
    cell = first == std::string::npos ? std::string() : cell.substr(first);
    for (char& c : cell)
        if (c == '\t')
            c = ' ';
    if (widthOf(cell) <= width || width < 4)
        return cell;
    std::string cut;
    for (const char c : cell) {
        const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        // Stopping only where a character starts keeps a UTF-8 sequence whole: at width 32, 29
        // characters stay and the dots fill the rest.
        if (starts && widthOf(cut) == width - 3)
            break;
        cut += c;
    }
    return cut + "...";
}

std::string printedCell(const std::string& output)
{
    std::string cell;
    for (const char c : output) {
        // Dropping it makes "\r\n" one blank: "1\r\n2\n" becomes "1 2".
        if (c == '\r')
            continue;
        cell += c == '\n' || c == '\t' ? ' ' : c;
    }
    while (!cell.empty() && cell.back() == ' ')
        cell.pop_back();
    return cell;
}

}  // namespace trace
