// Builds the debug version of a pseudocode program: the translator with the
// line map, then gcc with debug information and the run-time checks.
#pragma once

#include <string>
#include <vector>

namespace rundebug {

class DebugBuilder {
public:
    struct Result {
        bool ok = false;
        std::string program;                // the debug version, when ok
        std::vector<std::string> messages;  // the translator's or the compiler's messages, on pseudocode lines
    };

    DebugBuilder() = default;
    ~DebugBuilder();
    DebugBuilder(const DebugBuilder&) = delete;
    DebugBuilder& operator=(const DebugBuilder&) = delete;

    // Translates source (a .psc file) with translator and compiles STEM.dbg from STEM.dbg.c,
    // waiting for both.
    Result build(const std::string& translator, const std::string& source);

private:
    // The header that makes the program's output unbuffered, written once into a folder of its own.
    std::string headerFile();

    std::string folder_;  // a private temporary folder, removed with the builder
};

}  // namespace rundebug
