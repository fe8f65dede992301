// The editor's side of the terminal's clipboard, without a screen: the
// sequences that switch bracketed paste on and off and mark a paste, the
// OSC 52 sequence that hands a copy to the terminal, and the text a paste
// inserts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace termclip {

// Asks the terminal to bracket what it pastes, and to stop doing so.
constexpr const char* bracketedPasteOn = "\033[?2004h";
constexpr const char* bracketedPasteOff = "\033[?2004l";
// What the terminal sends around a paste.
constexpr const char* pasteBegin = "\033[200~";
constexpr const char* pasteEnd = "\033[201~";

// Copies longer than this are not handed to the terminal: terminals drop (or
// choke on) sequences of many megabytes.
constexpr std::size_t clipboardLimit = 1024 * 1024;

// RFC 4648 base64 with padding.
std::string base64(std::string_view bytes);

// ESC ] 52 ; c ; base64 ST: the terminal's clipboard gets text. Empty for a
// text longer than clipboardLimit.
std::string clipboardSequence(std::string_view text);

// The text a paste inserts: every line break the terminal sent (CR, LF or
// CR LF) becomes lineEnd; every other byte stays as it came.
std::string pastedText(std::string_view received, std::string_view lineEnd);

}  // namespace termclip
