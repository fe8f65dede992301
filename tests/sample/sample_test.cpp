// The sample program prints exactly "s=0", with no line end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(Sample, PrintsSumWithoutLineEnd)
{
    const std::string command = std::string(MIRTAL_BINARY_DIR) + "/sample/sample";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[64];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_EQ(output, "s=0");
    EXPECT_EQ(status, 0);
}
