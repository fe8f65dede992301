// The sample program prints exactly "s=0", with no line end.
#include <gtest/gtest.h>

#include <string>

#include "test_programs.h"

TEST(Sample, PrintsSumWithoutLineEnd)
{
    const auto run = test_programs::runCommand("'" + test_programs::builtProgram("sample/sample").string() + "'");
    EXPECT_EQ(run.output, "s=0");
    EXPECT_EQ(run.status, 0);
}
