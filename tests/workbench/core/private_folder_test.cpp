// A private temporary folder: made for this user alone under $TMPDIR, and gone
// with all it holds, whatever was written into it.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "private_folder.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// Runs the test with $TMPDIR set to a folder of its own, and puts it back.
class PrivateFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(root.path().empty());
        if (const char* old = std::getenv("TMPDIR"))
            oldTmpdir = old;
        setenv("TMPDIR", root.path().c_str(), 1);
    }
    void TearDown() override
    {
        if (oldTmpdir.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmpdir.c_str(), 1);
    }
    const test_files::TempFolder root{"private folder"};
    std::string oldTmpdir;
};

TEST_F(PrivateFolderTest, MadeUnderTmpdirForThisUserAlone)
{
    const files::PrivateFolder folder{"urmarire"};
    ASSERT_FALSE(folder.path().empty());
    EXPECT_EQ(fs::path(folder.path()).parent_path(), root.path());
    EXPECT_EQ(fs::path(folder.path()).filename().string().rfind("urmarire-", 0), 0u);
    struct stat info {};
    ASSERT_EQ(stat(folder.path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const files::PrivateFolder other{"urmarire"};
    EXPECT_NE(other.path(), folder.path());
}

TEST_F(PrivateFolderTest, GoesWithAllItHolds)
{
    std::string path;
    {
        const files::PrivateFolder folder{"mirtal-debug"};
        path = folder.path();
        ASSERT_FALSE(path.empty());
        fs::create_directories(fs::path(path) / "a" / "b");
        ASSERT_TRUE(test_files::writeFile(fs::path(path) / "a" / "b" / "prog.c", "int x;\n"));
        ASSERT_TRUE(test_files::writeFile(fs::path(path) / "intrare.txt", "3\n"));
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(PrivateFolderTest, EmptyWhenItCannotBeMade)
{
    setenv("TMPDIR", (root.path() / "missing").c_str(), 1);
    const files::PrivateFolder folder{"urmarire"};
    EXPECT_TRUE(folder.path().empty());
}

}  // namespace
