// Copies of unsaved work for when the workbench cannot ask: told to end
// (SIGHUP when the terminal goes away, SIGTERM, SIGINT and SIGQUIT from
// outside, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE sent by another process,
// SIGXCPU, SIGPWR) or crashing
// (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL). Each modified buffer goes next to
// its file as NAME.save, never over the file itself; an untitled one goes to
// the first free untitled-N.save of the current folder; where a folder takes
// no copy, the copy goes to the state folder. A stop from outside
// (SIGTSTP) gives the terminal back until the workbench is continued; SIGXFSZ
// does nothing, so a file over the size limit is a write error.
//
// What a handler does is limited to async-signal-safe calls (open, write,
// fsync, close, rename, unlink, mkdir, tcgetattr, tcsetattr, sigaction, sigprocmask,
// alarm, raise, _exit) on state prepared beforehand: the list of buffers, the
// copies' names, the bytes that leave full-screen mode and the terminal's
// first settings. Reading a buffer is safe when the handler did not interrupt
// an edit of it: an ending signal is left to the event loop, which takes it
// between events, or taken by the handler itself while another program holds
// the terminal and nothing edits. An event loop that does not come to it
// within a moment is stuck: the next ending signal (the handler's own alarm at
// the latest) writes the copies directly, a best effort like the copies of a
// crash, which may strike in the middle of an edit.
#pragma once

#include <string>
#include <vector>

class EditorCore;

namespace rescue {

// NAME + ".save".
std::string copyNameOf(const std::string& fileName);
// Where fileName's copy goes when its own folder takes none: the state folder
// (see stateFolder in file_io.h), the full name flattened, + ".save"; empty
// without a state folder.
std::string stateCopyNameOf(const std::string& fileName);
// True when the copy exists and was written after the file, or the file is gone.
bool isNewerCopy(const std::string& copyName, const std::string& fileName);
// isNewerCopy for the copy beside the file.
bool hasNewerCopy(const std::string& fileName);

// The copy of fileName to offer when it is opened: the one beside it, else the
// one in the state folder, written after the file and not kept for later as it
// is; empty when there is none.
std::string copyToOffer(const std::string& fileName);
// The copies of untitled buffers (untitled-N.save) of the current folder, then
// of the state folder, by their numbers, less those kept for later as they are.
std::vector<std::string> untitledCopiesToOffer();
// The student keeps the copy for later: it is not offered again until it is
// written anew (the record lives in the state folder).
void keepForLater(const std::string& copyName);

// A buffer that a signal may have to save; an empty name marks an untitled one.
struct Buffer {
    const EditorCore* editor = nullptr;
    std::string fileName;
};

// The buffers the copies are made of; rebuilds the prepared state only when the list changed.
void setBuffers(const std::vector<Buffer>& buffers);
// Writes each modified buffer of the list to its copy; returns how many were written.
// Safe to call from a signal handler.
int writeCopies();

// Keeps the terminal's settings of now, to restore at the end (call before full-screen mode).
void rememberTerminal();
// The bytes that take the terminal out of full-screen mode (mouse, keypad, screen, cursor).
void setTerminalResetBytes(const std::string& bytes);

// Installs the handlers (after the framework installed its own, which they replace).
void installHandlers();
// The ending signal received and left for the event loop; 0 when none.
int endSignal();
// True once after the workbench, stopped from outside, was continued: the
// terminal's settings are back, the screen is to be taken and drawn again.
bool takeContinued();
// While another program holds the terminal nothing edits the buffers: an ending
// signal then writes the copies and ends the workbench at once, and the
// keyboard's SIGINT and SIGQUIT are that program's, not the workbench's.
void setHandedOver(bool handedOver);
// Writes the copies, gives the terminal back and ends the process as the
// signal's default action does. Safe to call from a signal handler.
[[noreturn]] void endNow(int signal);

}  // namespace rescue
