// Reading a file whole: every byte as it is on disk, and nothing at all when
// the file cannot be read to its end.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "test_files.h"
#include "whole_file.h"

namespace {

using files::readWholeFile;

TEST(WholeFile, EveryByteAsItIsOnDisk)
{
    const test_files::TempFolder work{"whole file"};
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"crlf and nul", std::string("start\r\n\0\xFF\r\nstop", 15)},
        {"no line end", "scrie 1"},
        {"larger than one read", std::string(200000, 'x') + "end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = (work.path() / c.name).string();
        ASSERT_TRUE(test_files::writeFile(path, c.bytes));
        const auto text = readWholeFile(path);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.bytes);
    }
}

TEST(WholeFile, NothingWhenItCannotBeRead)
{
    const test_files::TempFolder work{"whole file"};
    EXPECT_FALSE(readWholeFile((work.path() / "missing").string()).has_value());
    EXPECT_FALSE(readWholeFile(work.path().string()).has_value()) << "a folder";
    EXPECT_FALSE(readWholeFile("").has_value());
    const auto locked = (work.path() / "locked").string();
    ASSERT_TRUE(test_files::writeFile(locked, "secret"));
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    if (geteuid() != 0) {  // the superuser reads it all the same
        EXPECT_FALSE(readWholeFile(locked).has_value()) << "no permission";
    }
}

}  // namespace
