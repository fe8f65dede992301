// The debugger's files: the C text with its line map, and the variable list.
#include "debug_files.h"

#include <filesystem>
#include <fstream>

namespace {

// The name as the text of a C string literal.
std::string QuotedForC(const std::string& name)
{
    // A name such as a"b becomes "a\"b", and each backslash is doubled.
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// True when target names the source file itself, which must never be written over.
bool IsSource(const std::string& target, const std::string& sourceName)
{
    // The error_code form does not throw: a target that does not exist yet compares as different.
    // Another path to the same file is still recognised.
    std::error_code error;
    return target == sourceName || std::filesystem::equivalent(target, sourceName, error);
}

}  // namespace

void VariableList::AddVariable(const std::string& name, const std::string& type, const std::string& dims)
{
    // The kind follows from routine_, so a routine must be entered before its variables are added.
    variables_.push_back({routine_, routine_.empty() ? "global" : "local", name, type, dims});
}

void VariableList::AddParameter(const std::string& name, const std::string& type, const std::string& dims)
{
    variables_.push_back({routine_, "parametru", name, type, dims});
}

bool VariableList::Write(const std::string& fileName, const std::string& sourceName) const
{
    // Must come before the stream is made, because opening with trunc already empties the file.
    if (IsSource(fileName, sourceName))
        return false;
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    for (const Variable& v : variables_)
        out << v.routine << '\t' << v.kind << '\t' << v.name << '\t' << v.type << '\t' << v.dims << '\n';
    // Closing writes out what is still buffered, so a full disk may show only in the test after
    // it.
    out.close();
    return !out.fail();
}

bool WriteLineMappedCopy(const std::string& cName, const std::string& debugName, const std::string& sourceName,
                         const std::vector<std::uint32_t>& owners)
{
    if (IsSource(debugName, sourceName))
        return false;
    std::ifstream in(cName, std::ios::binary);
    std::ofstream out(debugName, std::ios::binary | std::ios::trunc);
    if (!in || !out)
        return false;
    const std::string fileName = std::filesystem::path(sourceName).filename().string();
    const std::string directive = " " + QuotedForC(fileName) + "\n";
    std::string line;
    for (std::size_t i = 0; std::getline(in, line); ++i) {
        if (i < owners.size() && owners[i] != 0)
            out << "#line " << owners[i] << directive;
        // getline meets the end of the file only on a last line without a newline, and the copy
        // then gets none either.
        out << line;
        if (!in.eof())
            out << '\n';
    }
    out.close();
    // The loop ends by a failed getline, so only bad() tells a read error from the normal end.
    return !in.bad() && !out.fail();
}
