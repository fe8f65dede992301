// The example programs from end to end: for every tests/examples/NAME.out, examples/NAME.psc (or
// NAME.alg, in the exam notation) is
// translated by the real mirtal, the C file is compiled by gcc and the program is run with
// tests/examples/NAME.in as its standard input (an empty input when there is none); its standard
// output must equal NAME.out byte for byte, and the message file must hold no error.
#include <gtest/gtest.h>

#include <algorithm>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

const fs::path kSourceDir = fs::path(MIRTAL_SOURCE_DIR);
const fs::path kExamplesDir = kSourceDir / "examples";
const fs::path kExpectedDir = kSourceDir / "tests" / "examples";

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(kExpectedDir, error)) {
        if (entry.path().extension() == ".out")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Example : public ::testing::TestWithParam<std::string> {};

TEST_P(Example, RunsWithTheExpectedOutput)
{
    const std::string name = GetParam();
    TempDir work;
    ASSERT_FALSE(work.path().empty());
    const std::string extension = fs::exists(kExamplesDir / (name + ".alg")) ? ".alg" : ".psc";
    const fs::path source = work.path() / (name + extension);
    fs::copy_file(kExamplesDir / (name + extension), source);

    const RunResult translation = RunMirtal(work.path(), {source.filename().string()});
    EXPECT_EQ(0, translation.status);
    const std::string messages = ReadBytes(work.path() / (name + ".msg"));
    EXPECT_EQ(std::string::npos, messages.find("Eroare")) << messages;

    const fs::path log = work.path() / "gcc.log";
    const int compiled =
        RunProgram(work.path(), {"gcc", "-x", "c", "-w", name + ".c", "-lm", "-o", "prog"}, "/dev/null", log);
    ASSERT_EQ(0, compiled) << ReadBytes(log) << ReadBytes(work.path() / (name + ".c"));

    const fs::path inputFile = kExpectedDir / (name + ".in");
    const fs::path input = fs::exists(inputFile) ? inputFile : fs::path("/dev/null");
    const fs::path output = work.path() / "output.txt";
    // main is void, so its exit status means nothing; it must only end normally.
    EXPECT_GE(RunProgram(work.path(), {"./prog"}, input, output), 0);
    EXPECT_EQ(ReadBytes(kExpectedDir / (name + ".out")), ReadBytes(output));
}

std::string ExampleTestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(ExampleNames()), ExampleTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Example);

}  // namespace
