// Files for the test programs: a fresh temporary folder that goes away with
// its contents, and a file's bytes read whole or written whole.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace test_files {

namespace fs = std::filesystem;

// A new folder under the system's temporary folder, named from the prefix
// (blanks allowed); removed with everything in it when the object goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "mirtal-test")
    {
        std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code error;
        if (path_.empty())
            return;
        // A test may have taken the folder's permissions away.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Empty when the folder could not be made.
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The file's bytes; empty when it cannot be read.
inline std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with each line end "\n" written "\r\n", as pseudocode files are saved.
inline std::string withCrLf(const std::string& text)
{
    std::string crlf;
    for (const char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// Writes the bytes as the whole file; false when it cannot be written.
inline bool writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

}  // namespace test_files
