// Where the running program's own file is: the translator and the help file
// are looked for beside it.
#pragma once

#include <string>

namespace platform {

// The running program's own file, or empty when the system does not say.
std::string ownExecutable();

}  // namespace platform
