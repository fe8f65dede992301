#include "build_kinds.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "shell_quote.h"

namespace build {

namespace {

constexpr char translatorName[] = "mirtal";

struct Ending {
    const char* text;  // lower case
    FileKind kind;
};

constexpr std::array<Ending, 3> endings{{
    {".psc", FileKind::pseudocode},
    {".c", FileKind::cSource},
    {".msg", FileKind::messages},
}};

bool endsWithIgnoringCase(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), name.end() - ending.size(), [](char e, char n) {
        return e == std::tolower(static_cast<unsigned char>(n));
    });
}

const Ending* endingOf(const std::string& name) {
    for (const auto& ending : endings)
        if (endsWithIgnoringCase(name, ending.text)) return &ending;
    return nullptr;
}

std::string cannotText(const std::string& name, const char* operation, const std::string& suggested) {
    return texts::cannotStart + name + texts::cannotMiddle + operation + "\n" + texts::useFileStart + suggested +
           texts::useFileEnd;
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The pseudocode source of the name's stem: the one on disk when only its
// upper-case form is there, else the ending the translator is used with.
std::string suggestedSource(const std::string& name) {
    const std::string lower = withExtension(name, ".psc");
    const std::string upper = withExtension(name, ".PSC");
    return !isRegularFile(lower) && isRegularFile(upper) ? upper : lower;
}

bool isExecutableFile(const std::filesystem::path& path) {
    return isRegularFile(path) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

FileKind kindOf(const std::string& name) {
    const Ending* ending = endingOf(name);
    return ending ? ending->kind : FileKind::other;
}

std::string stemOf(const std::string& name) {
    const Ending* ending = endingOf(name);
    return ending ? name.substr(0, name.size() - std::char_traits<char>::length(ending->text)) : name;
}

std::string messageFileOf(const std::string& stem) { return stem + ".msg"; }

std::string cFileOf(const std::string& stem) { return stem + ".c"; }

std::string withExtension(const std::string& name, const std::string& extension) {
    const auto slash = name.find_last_of('/');
    const auto componentStart = slash == std::string::npos ? 0 : slash + 1;
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || dot < componentStart) return name + extension;
    return name.substr(0, dot) + extension;
}

std::string cannotTranslateText(const std::string& name) {
    return cannotText(name, texts::translatedWord, suggestedSource(name));
}

std::string cannotCompileText(const std::string& name) {
    return cannotText(name, texts::compiledWord, withExtension(name, ".c"));
}

std::string openQuestion(const std::string& fileName) { return texts::openQuestionStart + fileName + texts::questionEnd; }

std::string compileQuestion(const std::string& fileName) { return texts::compileQuestionStart + fileName + texts::questionEnd; }

std::string translateQuestion(const std::string& fileName) { return texts::translateQuestionStart + fileName + texts::questionEnd; }

std::string clearCommand() { return "clear"; }

std::string translateCommand(const std::string& translator, const std::string& source) {
    return platform::shellQuote(translator) + " " + platform::shellQuote(source);
}

std::string listCommand(const std::string& fileName) { return "cat " + platform::shellQuote(fileName); }

std::string compileCommand(const std::string& compiler, const std::string& cFile) {
    return compiler + " " + platform::shellQuote(cFile);
}

std::string runCommand(const std::string& program) {
    // A name without a slash would be looked up on PATH instead of run from here.
    const bool hasFolder = program.find('/') != std::string::npos;
    return platform::shellQuote(hasFolder ? program : "./" + program);
}

std::string readCompilerCommand(const std::string& iniPath) {
    std::ifstream in(iniPath, std::ios::binary);
    if (!in) return {};
    // istream::read turns a failing read (a folder of that name) into a state, not an exception.
    std::string command;
    std::array<char, 4096> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        command.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (!command.empty() && command.back() == '\n') {
        command.pop_back();
        if (!command.empty() && command.back() == '\r') command.pop_back();
    }
    return command;
}

std::string findTranslator(const std::string& workbenchExecutable) {
    if (!workbenchExecutable.empty()) {
        const auto folder = std::filesystem::path(workbenchExecutable).parent_path();
        for (const auto& candidate : {folder / translatorName, folder.parent_path() / "translator" / translatorName})
            if (isExecutableFile(candidate)) return candidate.string();
    }
    return translatorName;
}

std::string ownExecutable() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : path.string();
}

}  // namespace build
