// The copies of unsaved work that a signal leaves, and the test for a copy
// newer than its file, on real files without a screen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "editor/editor_core.h"
#include "rescue.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Sets a file's modification time, in seconds from now.
void setAge(const fs::path& path, long secondsAgo) {
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= secondsAgo;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// An editor holding text, modified by typing prefix at its start.
void typeInto(EditorCore& editor, const std::string& text, const std::string& prefix) {
    editor.setText(text);
    editor.insertText(prefix);
}

class RescueTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/rescue-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        previous = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        rescue::setBuffers({});
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    fs::path folder;
    fs::path previous;
};

}  // namespace

TEST_F(RescueTest, CopyIsNamedAfterTheFile) {
    EXPECT_EQ(rescue::copyNameOf("/home/elev/prog.psc"), "/home/elev/prog.psc.save");
}

TEST_F(RescueTest, ModifiedBufferGoesNextToItsFileWhichStaysAsItWas) {
    const fs::path file = folder / "prog.psc";
    writeAll(file, "linia veche\r\n");
    EditorCore editor;
    typeInto(editor, "linia veche\r\n", "NOU ");
    rescue::setBuffers({{&editor, file.string()}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readAll(folder / "prog.psc.save"), "NOU linia veche\r\n");
    EXPECT_EQ(readAll(file), "linia veche\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"prog.psc", "prog.psc.save"}));
}

TEST_F(RescueTest, UnmodifiedBuffersLeaveNoCopy) {
    EditorCore saved;
    saved.setText("salvat\r\n");
    EditorCore untitled;
    rescue::setBuffers({{&saved, (folder / "a.psc").string()}, {&untitled, ""}});
    EXPECT_EQ(rescue::writeCopies(), 0);
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST_F(RescueTest, UntitledBuffersTakeTheFreeNumbersOfTheCurrentFolder) {
    writeAll(folder / "untitled-1.save", "de ieri");
    EditorCore first;
    typeInto(first, "", "primul");
    EditorCore second;
    typeInto(second, "", "al doilea");
    rescue::setBuffers({{&first, ""}, {&second, ""}});
    EXPECT_EQ(rescue::writeCopies(), 2);
    EXPECT_EQ(readAll(folder / "untitled-1.save"), "de ieri");
    EXPECT_EQ(readAll(folder / "untitled-2.save"), "primul");
    EXPECT_EQ(readAll(folder / "untitled-3.save"), "al doilea");
}

TEST_F(RescueTest, NewerWorkReplacesAnOlderCopy) {
    const fs::path file = folder / "prog.psc";
    writeAll(file, "x\r\n");
    writeAll(folder / "prog.psc.save", "copie veche");
    EditorCore editor;
    typeInto(editor, "x\r\n", "y");
    rescue::setBuffers({{&editor, file.string()}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readAll(folder / "prog.psc.save"), "yx\r\n");
}

TEST_F(RescueTest, LargeTextArrivesWhole) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "linia " + std::to_string(i) + "\r\n";
    EditorCore editor;
    typeInto(editor, text, "*");
    // The gap stands in the middle of the text.
    editor.setCursor(text.size() / 2);
    editor.insertText("|");
    const fs::path file = folder / "mare.psc";
    rescue::setBuffers({{&editor, file.string()}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readAll(folder / "mare.psc.save"), editor.text());
}

TEST_F(RescueTest, ACopyIsNewerWhenWrittenAfterTheFileOrWhenTheFileIsGone) {
    struct Case {
        const char* name;
        long fileAge;  // seconds; -1: no file
        long copyAge;  // seconds; -1: no copy
        bool newer;
    };
    const std::vector<Case> cases{
        {"copy written after the file", 100, 10, true},
        {"file saved after the copy", 10, 100, false},
        {"no copy", 10, -1, false},
        {"copy of a file that is gone", -1, 10, true},
    };
    for (const auto& c : cases) {
        const fs::path file = folder / "f.psc";
        const fs::path copy = folder / "f.psc.save";
        fs::remove(file);
        fs::remove(copy);
        if (c.fileAge >= 0) {
            writeAll(file, "f");
            setAge(file, c.fileAge);
        }
        if (c.copyAge >= 0) {
            writeAll(copy, "c");
            setAge(copy, c.copyAge);
        }
        EXPECT_EQ(rescue::hasNewerCopy(file.string()), c.newer) << c.name;
    }
}
