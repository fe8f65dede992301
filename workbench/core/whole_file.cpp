/*
 * Copies a file into a string through a 64 KiB buffer with POSIX calls; a failed open or read
 * gives nothing, so a partly read text is not returned.
 */
#include "whole_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace files {

std::optional<std::string> readWholeFile(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    std::string buffer(64 * 1024, '\0');
    ssize_t got = 0;
    // A read broken off by a signal is tried again; 0 marks the end.
    do {
        got = read(fd, buffer.data(), buffer.size());
        if (got > 0)
            text.append(buffer.data(), static_cast<std::size_t>(got));
    } while (got > 0 || (got < 0 && errno == EINTR));
    close(fd);
    // A folder opens, and its first read fails.
    if (got < 0)
        return std::nullopt;
    return text;
}

}  // namespace files
