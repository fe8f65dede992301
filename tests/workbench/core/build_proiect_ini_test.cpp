// The shipped examples/proiect.ini, used as Compile uses it: example programs
// translated by the real translator, compiled with the command lines the
// workbench builds, run as Execute runs them, in a folder with a blank.

// gtest first: the framework's headers define macros that clash with <sys/wait.h>.
#include <gtest/gtest.h>

#include "build_kinds.h"
#include "shell_quote.h"
#include "test_files.h"
#include "test_programs.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path sourceDir{MIRTAL_SOURCE_DIR};
const fs::path binaryDir{MIRTAL_BINARY_DIR};

using test_files::readFile;

// What the command line writes on its standard output and error, run by /bin/sh.
std::string outputWithErrorsOf(const std::string& line)
{
    return test_programs::outputOf(line + " 2>&1");
}

struct Case {
    const char* example;  // examples/<example>.psc with tests/examples/<example>.in and .out
    const char* name;     // the source's name in the work folder
    const char* cEnding;  // the C file compiled: as the translator wrote it, or renamed
};

const std::vector<Case> cases{
    {"factorial", "factorial.psc", ".c"},
    {"ecuatie", "Ecuatie doi;x.PSC", ".c"},
    {"triunghi", "tri $a'b.psc", ".C"},
};

}  // namespace

TEST(BuildProiectIni, ShippedCommandCompilesWhatExecuteRuns)
{
    const test_files::TempFolder work{"proiect ini"};
    ASSERT_FALSE(work.path().empty());
    const fs::path& folder = work.path();
    const std::string translator = (binaryDir / "translator" / "mirtal").string();
    const auto setting = build::readCompilerSetting((sourceDir / "examples" / "proiect.ini").string());
    ASSERT_TRUE(setting.has_value());
    const std::string compiler = setting->command;
    ASSERT_FALSE(compiler.empty());

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = folder / c.name;
        fs::copy_file(sourceDir / "examples" / (std::string(c.example) + ".psc"), source);
        const std::string stem = build::stemOf(source.string());

        outputWithErrorsOf(build::translateCommand(translator, source.string()));
        EXPECT_EQ(readFile(build::messageFileOf(stem)), "");
        std::string cFile = build::cFileOf(stem);
        if (std::string(c.cEnding) != ".c") {
            const std::string renamed = stem + c.cEnding;
            fs::rename(cFile, renamed);
            cFile = renamed;
        }
        ASSERT_EQ(build::kindOf(cFile), build::FileKind::cSource);

        // The compiler is quiet: no warning about the generated main.
        EXPECT_EQ(outputWithErrorsOf(build::compileCommand(compiler, cFile)), "");
        ASSERT_TRUE(fs::exists(stem)) << "no program " << stem;

        const fs::path input = sourceDir / "tests" / "examples" / (std::string(c.example) + ".in");
        const std::string expected = readFile(sourceDir / "tests" / "examples" / (std::string(c.example) + ".out"));
        EXPECT_EQ(outputWithErrorsOf(platform::shellQuote(stem) + " <" + platform::shellQuote(input.string())),
                  expected);
    }
}
