/*
 * Ties a temporary folder to an object's life: the constructor creates it, the destructor deletes
 * it.
 */
#include "private_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace files {

PrivateFolder::PrivateFolder(const std::string& prefix)
{
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    if (error)
        return;
    std::string pattern = (temporary / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the chosen name into pattern itself, so the buffer must be writable; path_ is
    // set on success alone, and the destructor relies on that.
    if (mkdtemp(pattern.data()) != nullptr)
        path_ = pattern;
}

PrivateFolder::~PrivateFolder()
{
    std::error_code error;
    if (!path_.empty())
        std::filesystem::remove_all(path_, error);
}

}  // namespace files
