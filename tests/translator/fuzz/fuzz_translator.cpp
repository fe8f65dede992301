// libFuzzer target: arbitrary bytes as a pseudocode source file.
//
// The translator reads its source from a file and writes two files next to
// it, so every input goes through a real file in a private temporary folder.
// Build and run: see tests/translator/fuzz.sh (FUZZ_SECONDS sets the time).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_files.h"
#include "translat.h"

namespace {

// The folder of the whole run, removed when the fuzzer exits.
const std::string& SourcePath()
{
    static const test_files::TempFolder folder{"mirtal-fuzz"};
    static const std::string path = [] {
        if (folder.path().empty()) {
            std::perror("mkdtemp");
            std::abort();
        }
        return (folder.path() / "source.psc").string();
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!test_files::writeFile(SourcePath(), std::string(reinterpret_cast<const char*>(data), size))) {
        std::perror(SourcePath().c_str());
        std::abort();
    }
    Translator translator;
    translator.CompileFile(SourcePath().c_str());
    return 0;
}
