/*
 * Works out file kinds, names, command lines and shown texts as plain strings, and goes to the
 * disk just to look for sources, proiect.ini and programs. One table of endings gives both the
 * kind of a file and its stem, so the two agree on what counts as an ending. File names are
 * shell-quoted before they join a command line, while the compiler command goes in as written. A
 * compiler setting comes back with a status that has to be checked, through
 * compilerSettingProblem, before its command is used: the command stays empty when the status is
 * empty, unreadable or tooLong.
 */
#include "build_kinds.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "default_compiler.h"
#include "shell_quote.h"

namespace build {

const char* const builtInCompilerCommand = MIRTAL_BUILT_IN_COMPILER;

namespace {

constexpr char translatorName[] = "mirtal";
constexpr char compilerIni[] = "proiect.ini";

struct Ending {
    const char* text;  // lower case
    FileKind kind;
};

constexpr std::array<Ending, 4> endings{{
    {".psc", FileKind::pseudocode},
    {".alg", FileKind::pseudocode},  // the exam notation, which the translator reads too
    {".c", FileKind::cSource},
    {".msg", FileKind::messages},
}};

bool endsWithIgnoringCase(const std::string& name, const std::string& ending)
{
    // Without this test the subtraction below would point before the start of a short name, as
    // with "a.c" (3 characters) against ".psc" (4).
    if (name.size() < ending.size())
        return false;
    // The name's character alone is lowered, so a capital letter in the table would never match.
    // The cast keeps tolower defined for bytes above 127, as in UTF-8 names.
    return std::equal(ending.begin(), ending.end(), name.end() - ending.size(),
                      [](char e, char n) { return e == std::tolower(static_cast<unsigned char>(n)); });
}

// The result points into the constant table, so it stays valid for the whole run; null means no
// known ending. The order of the table does not matter, because no ending in it is the tail of
// another: the dot keeps ".c" from matching "x.psc".
const Ending* endingOf(const std::string& name)
{
    for (const auto& ending : endings)
        if (endsWithIgnoringCase(name, ending.text))
            return &ending;
    return nullptr;
}

std::string cannotText(const std::string& name, const char* operation, const std::string& suggested)
{
    return texts::cannotStart + name + texts::cannotMiddle + operation + "\n" + texts::useFileStart + suggested +
           texts::useFileEnd;
}

bool isRegularFile(const std::filesystem::path& path)
{
    // With an error code the test does not throw for a path that is missing or may not be looked
    // at; it answers false.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The pseudocode source of the name's stem: the one on disk when only its
// upper-case form is there, else the ending the translator is used with.
std::string suggestedSource(const std::string& name)
{
    const std::string lower = withExtension(name, ".psc");
    const std::string upper = withExtension(name, ".PSC");
    // When neither form is on disk the lower-case name is still suggested, so the box has a name
    // to show.
    return !isRegularFile(lower) && isRegularFile(upper) ? upper : lower;
}

}  // namespace

FileKind kindOf(const std::string& name)
{
    const Ending* ending = endingOf(name);
    return ending ? ending->kind : FileKind::other;
}

std::string stemOf(const std::string& name)
{
    const Ending* ending = endingOf(name);
    return ending ? name.substr(0, name.size() - std::char_traits<char>::length(ending->text)) : name;
}

std::string messageFileOf(const std::string& stem)
{
    return stem + ".msg";
}

std::string cFileOf(const std::string& stem)
{
    return stem + ".c";
}

std::string withExtension(const std::string& name, const std::string& extension)
{
    const auto slash = name.find_last_of('/');
    // A dot in a folder's name is not an extension: in "dir.d/prog" the dot is at 3 and the last
    // component starts at 6, so the extension is appended instead of cutting the path at "dir".
    const auto componentStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot < componentStart)
        return name + extension;
    return name.substr(0, dot) + extension;
}

std::string cannotTranslateText(const std::string& name)
{
    return cannotText(name, texts::translatedWord, suggestedSource(name));
}

std::string cannotCompileText(const std::string& name)
{
    return cannotText(name, texts::compiledWord, withExtension(name, ".c"));
}

std::string openQuestion(const std::string& fileName)
{
    return texts::openQuestionStart + fileName + texts::questionEnd;
}

std::string compileQuestion(const std::string& fileName)
{
    return texts::compileQuestionStart + fileName + texts::questionEnd;
}

std::string translateQuestion(const std::string& fileName)
{
    return texts::translateQuestionStart + fileName + texts::questionEnd;
}

std::string clearCommand()
{
    return "clear";
}

std::string translateCommand(const std::string& translator, const std::string& source)
{
    return platform::shellQuote(translator) + " " + platform::shellQuote(source);
}

std::string listCommand(const std::string& fileName)
{
    return "cat " + platform::shellQuote(fileName);
}

std::string compileCommand(const std::string& compiler, const std::string& cFile)
{
    // The compiler command stays unquoted so that the shell splits it into a program and its
    // options; quoted, it would be one long program name.
    return compiler + " " + platform::shellQuote(cFile);
}

std::optional<CompilerSetting> readCompilerSetting(const std::string& iniPath)
{
    std::error_code error;
    // A path whose status cannot be read for another reason, such as a folder without permission,
    // is not not_found; it goes on and is reported as unreadable.
    const auto type = std::filesystem::status(iniPath, error).type();
    if (type == std::filesystem::file_type::not_found)
        return std::nullopt;
    CompilerSetting setting{CompilerSetting::Status::unreadable, {}, iniPath};
    std::ifstream in(iniPath, std::ios::binary);
    // A folder opens as a stream on Linux; only a regular file is read.
    if (type != std::filesystem::file_type::regular || !in)
        return setting;
    std::string line;
    std::getline(in, line);
    // An empty file sets the end and fail bits but not the bad bit, so it passes here with an
    // empty line and gets the status empty.
    if (in.bad())
        return setting;
    // The carriage return goes before the length is measured, so a command of exactly 2048
    // characters with a CR LF end is still accepted.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > maxCompilerCommand) {
        setting.status = CompilerSetting::Status::tooLong;
    } else if (line.find_first_not_of(" \t\r") == std::string::npos) {
        setting.status = CompilerSetting::Status::empty;
    } else {
        setting.status = CompilerSetting::Status::found;
        setting.command = line;
    }
    return setting;
}

CompilerSetting findCompilerSetting(const std::vector<std::string>& folders)
{
    // The first proiect.ini that exists settles the search even when it is empty, unreadable or
    // too long; its problem is reported rather than hidden by a later folder's file.
    for (const auto& folder : folders)
        if (auto setting = readCompilerSetting((std::filesystem::path(folder) / compilerIni).string()))
            return *setting;
    return {CompilerSetting::Status::builtIn, builtInCompilerCommand, {}};
}

std::vector<std::string> compilerIniFolders(const std::string& cFile, const std::string& startFolder)
{
    // A bare "prog.c" has an empty parent path, and joining that with the ini name gives a
    // relative "proiect.ini", looked up in the current folder.
    std::vector<std::string> folders{std::filesystem::path(cFile).parent_path().string(), startFolder};
#ifdef MIRTAL_EXAMPLES_DIR
    folders.push_back(MIRTAL_EXAMPLES_DIR);
#endif
    return folders;
}

std::string compilerSettingProblem(const CompilerSetting& setting)
{
    using Status = CompilerSetting::Status;
    switch (setting.status) {
    case Status::empty:
        return texts::cannotStart + setting.iniPath + texts::iniEmptyEnd;
    case Status::unreadable:
        return texts::cannotStart + setting.iniPath + texts::iniUnreadableEnd;
    case Status::tooLong:
        return texts::cannotStart + setting.iniPath + texts::iniTooLongMiddle + std::to_string(maxCompilerCommand) +
               texts::iniTooLongEnd;
    case Status::found:
    case Status::builtIn:
        break;
    }
    return {};
}

bool isProgramFile(const std::string& path)
{
    // The regular-file test is needed beside access, since a folder that may be entered also
    // passes X_OK.
    return isRegularFile(path) && access(path.c_str(), X_OK) == 0;
}

// A program installed beside the workbench, or built in its own folder of the build tree.
std::string findCompanion(const std::string& workbenchExecutable, const char* name, const char* buildFolder)
{
    if (!workbenchExecutable.empty()) {
        const auto folder = std::filesystem::path(workbenchExecutable).parent_path();
        // For "/b/workbench/app" and the translator this tries "/b/workbench/mirtal", then
        // "/b/translator/mirtal". The installed neighbour wins when both exist.
        for (const auto& candidate : {folder / name, folder.parent_path() / buildFolder / name})
            if (isProgramFile(candidate.string()))
                return candidate.string();
    }
    return name;
}

std::string findTranslator(const std::string& workbenchExecutable)
{
    return findCompanion(workbenchExecutable, translatorName, "translator");
}

std::string findTraceProgram(const std::string& workbenchExecutable)
{
    return findCompanion(workbenchExecutable, "urmarire", "trace");
}

}  // namespace build
