// How each step of the build road went, in the words the student reads: the
// translation counted from its message file, the compile by its exit code,
// the program by how it ended.
#pragma once

#include <string>

namespace build {

struct MessageCounts {
    int errors = 0;
    int warnings = 0;
};

// The errors and warnings of a message file's text: the lines that begin in one of
// the translator's frames (translator/message_frames.h), numbered or not.
MessageCounts countMessages(const std::string& text);
// The same for the file; nothing counted when it cannot be read.
MessageCounts countMessageFile(const std::string& path);

// "Translatare reusita: N avertismente." or, when it stopped,
// "Translatarea s-a oprit: N erori, M avertismente."
std::string translationSummary(const MessageCounts& counts, bool stopped);
// "Compilare reusita." for exit code 0, else "Compilarea a esuat (cod X).".
std::string compileSummary(int exitCode);

// How a program ended.
struct ProgramEnd {
    enum class Kind { exited, signalled, notStarted };
    Kind kind = Kind::exited;
    int code = 0;            // the exit code, or the signal that stopped it
    int keyboardSignal = 0;  // SIGINT or SIGQUIT when a key had it killed, else 0
};

// "Programul s-a terminat.", "Programul s-a oprit: " and the cause, or
// "Programul nu a putut fi pornit.".
std::string programSummary(const ProgramEnd& end);
// The cause of a stop by the signal, in Romanian ("impartire la zero", ...).
std::string signalCause(int signal);

// The exit code of a command's wait status: its own, or 128 and the signal.
int exitCodeOf(int waitStatus);

// "Programul 'PROGRAM' nu a fost compilat."
std::string notCompiledText(const std::string& program);

}  // namespace build
