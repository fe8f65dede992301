// How the lines of the translator's message file begin. The translator frames its
// messages so, and the workbench reads them by the same frames: it counts the errors
// and the warnings, and follows the line that a message names.
#pragma once

namespace msg {

// A numbered message: kLine + line + kError (or kWarning) + text.
constexpr const char* kLine = "Linia ";
constexpr const char* kError = ": Eroare - ";
constexpr const char* kWarning = ": Avertisment - ";

// A message without a line number: kUnnumberedError (or kUnnumberedWarning) + text.
constexpr const char* kUnnumberedError = "Eroare : ";
constexpr const char* kUnnumberedWarning = "Avertisment: ";

}  // namespace msg
