/*
 * Asks Linux for the running program's path by reading the /proc/self/exe link.
 */
#include "own_path.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string ownExecutable()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : path.string();
}

}  // namespace platform
