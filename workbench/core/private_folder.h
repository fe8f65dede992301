// A folder of this program's own for files nobody else should see or keep: the
// trace tool's programs and inputs, the debugger's header.
#pragma once

#include <string>

namespace files {

// A new folder under the system's temporary folder ($TMPDIR, else /tmp), that
// only this user may enter, named from the prefix ("urmarire" gives
// urmarire-XXXXXX); removed with everything in it when the object goes.
class PrivateFolder {
public:
    explicit PrivateFolder(const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace files
