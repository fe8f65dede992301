// Builds the debug version of a pseudocode program: the translator with the
// line map, then gcc with debug information and the run-time checks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "private_folder.h"

namespace rundebug {

class DebugBuilder {
public:
    struct Result {
        bool ok = false;
        std::string program;                // the debug version, when ok
        std::vector<std::string> messages;  // the translator's or the compiler's messages, on pseudocode lines
    };

    DebugBuilder() = default;
    DebugBuilder(const DebugBuilder&) = delete;
    DebugBuilder& operator=(const DebugBuilder&) = delete;

    // Translates source (a .psc file) with translator and compiles STEM.dbg from STEM.dbg.c,
    // waiting for both.
    Result build(const std::string& translator, const std::string& source);

private:
    // The header that makes the program's output unbuffered, written once into a folder of its own.
    std::string headerFile();

    std::optional<files::PrivateFolder> folder_;  // made at the first build
};

}  // namespace rundebug
