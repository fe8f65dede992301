// A file's bytes read whole, for the files the workbench and the trace tool
// only ever read at once: message files, the help file, the translator's
// outputs, lists of inputs.
#pragma once

#include <optional>
#include <string>

namespace files {

// The file's bytes, unchanged; nothing when it cannot be opened or read to its
// end (a missing file, a folder, no permission). An empty file gives "".
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace files
