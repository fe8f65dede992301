/*
 * Reads the source line number out of a listing's text and finds the pseudocode file that the
 * listing belongs to. The two number readers work on one line at a time and use 0 for "no line
 * named", so line numbers are expected to count from 1. The file side reduces a name to its stem,
 * then tries fixed endings on disk and, failing those, reads the stem's folder. An empty string is
 * the answer when nothing fits, so callers test for it before opening anything.
 */
#include "message_link.h"

#include <cctype>
#include <filesystem>
#include <limits>
#include <system_error>

#include "build_kinds.h"
#include "texts.h"

namespace msglink {

namespace {

constexpr std::string_view linePrefix = texts::lineStart;
// The pseudocode endings a message file's source may have, the classic one first.
constexpr std::string_view sourceEndings[] = {".psc", ".alg"};
constexpr std::string_view traceTableEnding = ".urm";

bool isRegularFile(const std::filesystem::path& path)
{
    // The overload with an error code keeps a failed lookup from throwing; a path that cannot be
    // examined counts as no regular file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    // Equal sizes let the loop index both views with one counter.
    if (a.size() != b.size())
        return false;
    // std::tolower is undefined for negative values other than EOF, hence the casts to unsigned
    // char.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A file of the stem's folder named like the stem's last part with the ending in any case.
std::string sourceInFolder(const std::string& stem, std::string_view sourceEnding)
{
    const std::filesystem::path stemPath{stem};
    const std::string base = stemPath.filename().string();
    // A bare stem such as PROG has no parent path, and an empty path cannot be opened as a folder,
    // so "." stands in for it.
    const auto folder = stemPath.has_parent_path() ? stemPath.parent_path() : std::filesystem::path{"."};
    std::error_code error;
    // If the folder cannot be opened, error is set and the loop below is not entered.
    std::filesystem::directory_iterator entries{folder, error};
    // increment(error) reports a failure through error, where ++ would throw.
    for (; !error && entries != std::filesystem::directory_iterator{}; entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // The size test keeps the compare and the substr within the name. The stem's part must
        // match in case and the ending need not: for PROG and ".psc", PROG.Psc fits and prog.psc
        // does not. The disk is asked about the file type last, for fitting names.
        if (name.size() == base.size() + sourceEnding.size() && name.compare(0, base.size(), base) == 0 &&
            equalIgnoringCase(std::string_view{name}.substr(base.size()), sourceEnding) &&
            isRegularFile(entries->path()))
            return entries->path().string();
    }
    return {};
}

// The stem of a message file or a trace table.
std::string listingStem(const std::string& name)
{
    // isTraceTable has checked that the name is longer than its ending, so the subtraction cannot
    // wrap: PROG.urm has 8 characters, minus 4 leaves PROG.
    return isTraceTable(name) ? name.substr(0, name.size() - traceTableEnding.size()) : build::stemOf(name);
}

bool namesSourceLines(const std::string& name)
{
    return build::kindOf(name) == build::FileKind::messages || isTraceTable(name);
}

// Skips spaces, reads at most nine digits and leaves pos after them. Nine digits fit even a 32-bit
// counter; a tenth stays unread, so the column separator the caller looks for there is not found.
// The result is 0 both for no digits and for the number 0.
std::size_t digitsAt(std::string_view line, std::size_t& pos)
{
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    const std::size_t start = pos;
    std::size_t number = 0;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos])) && pos - start < 9)
        number = number * 10 + static_cast<std::size_t>(line[pos++] - '0');
    return pos > start ? number : 0;
}

}  // namespace

std::size_t traceRowLineNumber(std::string_view line)
{
    // For "  12 |    10 | x" the first number ends at 4, the separator moves pos to 7, the second
    // number ends at 12 and the result is 10. pos stays within the line's size, so compare does
    // not throw on a short row.
    std::size_t pos = 0;
    if (digitsAt(line, pos) == 0 || line.compare(pos, 3, " | ") != 0)
        return 0;
    pos += 3;
    const std::size_t number = digitsAt(line, pos);
    return line.compare(pos, 3, " | ") == 0 ? number : 0;
}

bool isTraceTable(const std::string& name)
{
    // A name that is just the ending has no stem and is refused.
    return name.size() > traceTableEnding.size() &&
           equalIgnoringCase(std::string_view{name}.substr(name.size() - traceTableEnding.size()), traceTableEnding);
}

std::size_t messageLineNumber(std::string_view line)
{
    if (line.compare(0, linePrefix.size(), linePrefix) != 0)
        return 0;
    constexpr std::size_t largest = std::numeric_limits<std::size_t>::max();
    std::size_t number = 0;
    for (std::size_t pos = linePrefix.size(); pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos]));
         ++pos) {
        const auto digit = static_cast<std::size_t>(line[pos] - '0');
        // The test is made before multiplying, because unsigned overflow would wrap silently to a
        // wrong line. Once number is at the largest value the test holds for the following digits
        // too, so it stays there.
        number = number > (largest - digit) / 10 ? largest : number * 10 + digit;
    }
    return number;
}

bool isSourceOf(const std::string& sourceName, const std::string& messageName)
{
    return build::kindOf(sourceName) == build::FileKind::pseudocode && namesSourceLines(messageName) &&
           build::stemOf(sourceName) == listingStem(messageName);
}

std::string sourceFileOf(const std::string& messageName)
{
    if (!namesSourceLines(messageName))
        return {};
    const std::string stem = listingStem(messageName);
    // These spellings are tried by name first; the folder is read when none of them is a regular
    // file.
    for (const char* ending : {".psc", ".PSC", ".alg", ".ALG"})
        if (isRegularFile(stem + ending))
            return stem + ending;
    for (const std::string_view ending : sourceEndings) {
        const std::string found = sourceInFolder(stem, ending);
        if (!found.empty())
            return found;
    }
    return {};
}

}  // namespace msglink
