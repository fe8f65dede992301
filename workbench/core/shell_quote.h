// Quoting a name for the shell: a rule of text alone, shared by the build
// commands and the terminal's handover to other programs.
#pragma once

#include <string>

namespace platform {

// The name as one word for /bin/sh: in single quotes, each ' written as '\''.
std::string shellQuote(const std::string& name);

}  // namespace platform
