// What the build commands decide without a screen: the kind of a file by its
// ending, its stem, the names and texts they show, the command lines they run,
// the compiler command of proiect.ini and where the translator lives.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "own_path.h"
#include "texts.h"

namespace build {

enum class FileKind { other, pseudocode, cSource, messages };

// The endings compared without regard to case: ".psc" and ".alg" (the exam
// notation) for pseudocode, ".c", ".msg".
FileKind kindOf(const std::string& name);

// The name without its ending ".psc", ".alg", ".c" or ".msg" (any case); other names unchanged.
std::string stemOf(const std::string& name);

// The files the translator writes beside its source.
std::string messageFileOf(const std::string& stem);
std::string cFileOf(const std::string& stem);

// The name with the extension of its last path component (from its last ".")
// replaced by extension, or with extension appended when it has none.
std::string withExtension(const std::string& name, const std::string& extension);

// The two-line box shown when Translate or Compile meets a file of another kind.
// It suggests the source as it is on disk (".psc", or ".PSC" when only that is
// there) or the C file the translator writes (".c").
std::string cannotTranslateText(const std::string& name);
std::string cannotCompileText(const std::string& name);

// The questions, each about one file.
std::string openQuestion(const std::string& fileName);
std::string compileQuestion(const std::string& fileName);
std::string translateQuestion(const std::string& fileName);

// The second box of Execute on a file it cannot run.
using texts::useSourcesText;
// Written after the command lines; a key press ends the wait.
using texts::pauseText;

// Command lines: every file name quoted for the shell, so that no name can
// change what runs. The compiler command is used as the user wrote it.
std::string clearCommand();
std::string translateCommand(const std::string& translator, const std::string& source);
std::string listCommand(const std::string& fileName);
std::string compileCommand(const std::string& compiler, const std::string& cFile);

// The compiler command of the first proiect.ini found, or the one built in.
struct CompilerSetting {
    enum class Status { found, builtIn, empty, unreadable, tooLong };
    Status status = Status::builtIn;
    std::string command;  // what Compile runs, when found or built in
    std::string iniPath;  // the proiect.ini it comes from; empty when built in
};

// The longest compiler command a proiect.ini may hold.
constexpr std::size_t maxCompilerCommand = 2048;
// The command used when no proiect.ini is found: the shipped examples/proiect.ini's.
extern const char* const builtInCompilerCommand;

// The compiler command kept in iniPath: its first line without its LF or CR LF.
// Nothing when there is no such file; a file that cannot be read (a folder of
// that name, no permission), whose first line holds only blanks, or whose first
// line is longer than maxCompilerCommand says so in its status.
std::optional<CompilerSetting> readCompilerSetting(const std::string& iniPath);

// The proiect.ini of the first folder that has one, else the built-in command.
CompilerSetting findCompilerSetting(const std::vector<std::string>& folders);

// Where Compile looks for proiect.ini, in order: the C file's folder, the
// folder the workbench was started from, the installed examples' folder.
std::vector<std::string> compilerIniFolders(const std::string& cFile, const std::string& startFolder);

// The box shown when the setting cannot be used; empty when it can.
std::string compilerSettingProblem(const CompilerSetting& setting);

// True for a regular file that may be executed: a program Execute can run.
bool isProgramFile(const std::string& path);

// The translator beside the workbench executable (in its folder, or in the
// build tree's translator folder next to it), else "mirtal" for PATH to find.
std::string findTranslator(const std::string& workbenchExecutable);
// The trace-table program urmarire, found the same way.
std::string findTraceProgram(const std::string& workbenchExecutable);
// The running program's own file, or empty when the system does not say.
using platform::ownExecutable;

}  // namespace build
