// libFuzzer target: arbitrary bytes as a pseudocode source file.
//
// The translator reads its source from a file and writes two files next to
// it, so every input goes through a real file in a private temporary folder.
// Build and run: see tests/translator/fuzz.sh (FUZZ_SECONDS sets the time).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include <unistd.h>

#include "translat.h"

namespace {

const std::string& SourcePath()
{
    static const std::string path = [] {
        char folder[] = "/tmp/mirtal-fuzz-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return std::string(folder) + "/source.psc";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream source(SourcePath(), std::ios::binary | std::ios::trunc);
        source.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Translator translator;
    translator.CompileFile(SourcePath().c_str());
    return 0;
}
