// The copies of unsaved work that a signal leaves, and the test for a copy
// newer than its file, on real files without a screen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "editor/editor_core.h"
#include "editor/file_io.h"
#include "rescue.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using test_files::readFile;
using test_files::writeFile;

// Returns the bare names of the folder's direct entries. A set makes the comparison independent of
// the order in which the directory lists them. A folder that does not exist throws.
std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Sets a file's modification time, in seconds from now.
void setAge(const fs::path& path, long secondsAgo)
{
    // utimensat takes the access time first and the modification time second; both get the same
    // moment. An age of 100 puts the file 100 seconds into the past.
    timespec times[2];
    clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= secondsAgo;
    times[1] = times[0];
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// An editor holding text, modified by typing prefix at its start.
void typeInto(EditorCore& editor, const std::string& text, const std::string& prefix)
{
    // setText alone leaves the buffer unmodified, as UnmodifiedBuffersLeaveNoCopy relies on; the
    // insertion after it is what makes the buffer worth a copy.
    editor.setText(text);
    editor.insertText(prefix);
}

// Gives each test an empty folder as its current one and a state folder inside it, so that named,
// untitled and fallback copies all land where the test can look at them. The buffers, the current
// folder and the environment belong to the whole process, so TearDown has to reset them.
class RescueTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(folder.empty());
        previous = fs::current_path();
        fs::current_path(folder);
        state = folder / "state";
        // Without this the fallback copies would go to the state folder of the user who runs the
        // tests. The folder is only named here, not made.
        setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    void TearDown() override
    {
        // The editors were locals of the test body and are gone by now, so the list of pointers to
        // them must be emptied.
        rescue::setBuffers({});
        // The temporary folder is removed after this, and a process left inside a removed folder
        // could not ask for its current path in the next SetUp.
        fs::current_path(previous);
        unsetenv("XDG_STATE_HOME");
    }
    // Where the copies of a file go when its own folder takes none.
    fs::path stateCopyOf(const std::string& fileName) const
    {
        // The flat name stands for the whole path as a single file name, so copies of files from
        // different folders can lie in one folder.
        return state / "mirtal" / (flatNameOf(fileName) + ".save");
    }

    fs::path state;

    // Must stay declared before folder, which refers to the path inside it: members are
    // initialised in the order of their declaration.
    test_files::TempFolder work{"rescue-test"};
    const fs::path& folder = work.path();
    fs::path previous;
};

}  // namespace

TEST_F(RescueTest, CopyIsNamedAfterTheFile)
{
    // The ending is added to the full name and does not replace .psc.
    EXPECT_EQ(rescue::copyNameOf("/home/elev/prog.psc"), "/home/elev/prog.psc.save");
}

TEST_F(RescueTest, ModifiedBufferGoesNextToItsFileWhichStaysAsItWas)
{
    const fs::path file = folder / "prog.psc";
    writeFile(file, "linia veche\r\n");
    EditorCore editor;
    typeInto(editor, "linia veche\r\n", "NOU ");
    rescue::setBuffers({{&editor, file.string()}});
    // The result is the number of copies written, here one for the one modified buffer.
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readFile(folder / "prog.psc.save"), "NOU linia veche\r\n");
    EXPECT_EQ(readFile(file), "linia veche\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"prog.psc", "prog.psc.save"}));
}

TEST_F(RescueTest, UnmodifiedBuffersLeaveNoCopy)
{
    EditorCore saved;
    saved.setText("salvat\r\n");
    EditorCore untitled;
    // One buffer has text and a file name, the other has neither; what they share is that nothing
    // was typed into them, and that alone decides.
    rescue::setBuffers({{&saved, (folder / "a.psc").string()}, {&untitled, ""}});
    EXPECT_EQ(rescue::writeCopies(), 0);
    EXPECT_TRUE(namesIn(folder).empty());
}

TEST_F(RescueTest, UntitledBuffersTakeTheFreeNumbersOfTheCurrentFolder)
{
    // Number 1 is taken by an earlier rescue, whose text must survive. The two buffers therefore
    // get 2 and 3, in the order in which they were listed.
    writeFile(folder / "untitled-1.save", "de ieri");
    EditorCore first;
    typeInto(first, "", "primul");
    EditorCore second;
    typeInto(second, "", "al doilea");
    rescue::setBuffers({{&first, ""}, {&second, ""}});
    EXPECT_EQ(rescue::writeCopies(), 2);
    EXPECT_EQ(readFile(folder / "untitled-1.save"), "de ieri");
    EXPECT_EQ(readFile(folder / "untitled-2.save"), "primul");
    EXPECT_EQ(readFile(folder / "untitled-3.save"), "al doilea");
}

TEST_F(RescueTest, NewerWorkReplacesAnOlderCopy)
{
    const fs::path file = folder / "prog.psc";
    writeFile(file, "x\r\n");
    // Unlike an untitled copy, the copy of a named file has one fixed name, so the old one is
    // overwritten instead of a free number being sought.
    writeFile(folder / "prog.psc.save", "copie veche");
    EditorCore editor;
    typeInto(editor, "x\r\n", "y");
    rescue::setBuffers({{&editor, file.string()}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readFile(folder / "prog.psc.save"), "yx\r\n");
}

TEST_F(RescueTest, LargeTextArrivesWhole)
{
    // The lines add up to 1,288,890 bytes, enough to show a copy that stops after a partial write.
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "linia " + std::to_string(i) + "\r\n";
    EditorCore editor;
    typeInto(editor, text, "*");
    // The gap stands in the middle of the text.
    editor.setCursor(text.size() / 2);
    // This insertion moves the gap to the middle, so the copy has to join the text before the gap
    // and the text after it. A gap at either end would not test that.
    editor.insertText("|");
    // mare.psc itself is not on disk; the copy needs only the name and the folder.
    const fs::path file = folder / "mare.psc";
    rescue::setBuffers({{&editor, file.string()}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readFile(folder / "mare.psc.save"), editor.text());
}

TEST_F(RescueTest, ACopyIsNewerWhenWrittenAfterTheFileOrWhenTheFileIsGone)
{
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
        // All cases use the same two names, so what the previous case left must go first, or the
        // rows with -1 would find a file.
        fs::remove(file);
        fs::remove(copy);
        if (c.fileAge >= 0) {
            writeFile(file, "f");
            // The ages are set outright because two files written one right after the other could
            // carry nearly the same time. With 100 and 10 the copy is 90 seconds newer.
            setAge(file, c.fileAge);
        }
        if (c.copyAge >= 0) {
            writeFile(copy, "c");
            setAge(copy, c.copyAge);
        }
        EXPECT_EQ(rescue::hasNewerCopy(file.string()), c.newer) << c.name;
    }
}

// /proc takes no new file, not even from the superuser.
TEST_F(RescueTest, AFolderThatTakesNoCopySendsItToTheStateFolder)
{
    const std::string file = "/proc/prog.psc";
    EditorCore editor;
    typeInto(editor, "linia\r\n", "NOU ");
    rescue::setBuffers({{&editor, file}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    EXPECT_EQ(readFile(stateCopyOf(file)), "NOU linia\r\n");
    // Nothing in the test made the state folder, so writeCopies had to create it together with the
    // mirtal folder inside. The exact set also shows that no temporary file stayed there.
    EXPECT_EQ(namesIn(state / "mirtal"), std::set<std::string>{flatNameOf(file) + ".save"});
    // The next open finds it there.
    EXPECT_EQ(rescue::copyToOffer(file), stateCopyOf(file).string());
}

TEST_F(RescueTest, UntitledCopiesGoToTheStateFolderWhenTheCurrentOneTakesNone)
{
    EditorCore editor;
    typeInto(editor, "", "fara nume");
    // An untitled buffer has no folder of its own, so the current folder is what decides; /proc
    // refuses the copy and numbering starts at 1 in the state folder.
    fs::current_path("/proc");
    rescue::setBuffers({{&editor, ""}});
    EXPECT_EQ(rescue::writeCopies(), 1);
    fs::current_path(folder);
    EXPECT_EQ(readFile(state / "mirtal" / "untitled-1.save"), "fara nume");
}

TEST_F(RescueTest, TheCopyBesideTheFileIsOfferedFirst)
{
    const fs::path file = folder / "prog.psc";
    writeFile(file, "x\r\n");
    // The file is put 100 seconds back so that both copies, written now, count as newer. What is
    // left to decide between them is the place alone.
    setAge(file, 100);
    fs::create_directories(state / "mirtal");
    writeFile(stateCopyOf(file.string()), "din starea");
    EXPECT_EQ(rescue::copyToOffer(file.string()), stateCopyOf(file.string()).string());
    writeFile(folder / "prog.psc.save", "alaturi");
    EXPECT_EQ(rescue::copyToOffer(file.string()), (folder / "prog.psc.save").string());
    // A copy older than its file is offered from nowhere.
    setAge(folder / "prog.psc.save", 200);
    // Both copies are now 200 seconds old against the file's 100, so neither is newer and the
    // answer is the empty string.
    setAge(stateCopyOf(file.string()), 200);
    EXPECT_EQ(rescue::copyToOffer(file.string()), "");
}

TEST_F(RescueTest, ACopyKeptForLaterIsNotOfferedUntilItChanges)
{
    const fs::path file = folder / "prog.psc";
    const fs::path copy = folder / "prog.psc.save";
    writeFile(file, "x\r\n");
    setAge(file, 100);
    writeFile(copy, "copia");
    setAge(copy, 50);
    ASSERT_EQ(rescue::copyToOffer(file.string()), copy.string());
    // Marks this copy as seen without touching it. From here on copyToOffer skips it although it
    // is still newer than its file.
    rescue::keepForLater(copy.string());
    EXPECT_EQ(rescue::copyToOffer(file.string()), "");
    EXPECT_TRUE(fs::exists(copy)) << "a kept copy stays where it is";
    // Another file's kept copy is its own matter.
    writeFile(folder / "alt.psc.save", "alta");
    // alt.psc does not exist, which makes its copy count as newer.
    EXPECT_EQ(rescue::copyToOffer((folder / "alt.psc").string()), (folder / "alt.psc.save").string());
    // Written again (a later rescue), the copy is offered again.
    writeFile(copy, "copia noua");
    // The rewritten copy differs from the kept one in text, length and time: it is now 10 seconds
    // old, not 50.
    setAge(copy, 10);
    EXPECT_EQ(rescue::copyToOffer(file.string()), copy.string());
}

TEST_F(RescueTest, UntitledCopiesAreOfferedFromBothFolders)
{
    writeFile(folder / "untitled-1.save", "aici");
    writeFile(folder / "untitled-12.save", "tot aici");
    // Has the right beginning and ending but no number between them, so it is not taken for an
    // untitled copy.
    writeFile(folder / "untitled-x.save", "alt nume");
    fs::create_directories(state / "mirtal");
    writeFile(state / "mirtal" / "untitled-1.save", "in stare");
    // The order matters, as vectors are compared: the current folder comes before the state
    // folder.
    const std::vector<std::string> expected{(folder / "untitled-1.save").string(),
                                            (folder / "untitled-12.save").string(),
                                            (state / "mirtal" / "untitled-1.save").string()};
    EXPECT_EQ(rescue::untitledCopiesToOffer(), expected);
    // Only number 12 drops out; the two copies named untitled-1.save stay apart because the whole
    // path is what counts.
    rescue::keepForLater((folder / "untitled-12.save").string());
    EXPECT_EQ(rescue::untitledCopiesToOffer(), (std::vector<std::string>{expected[0], expected[2]}));
}

// A write of the workbench's own to a pipe nobody reads (a gdb that just ended)
// fails with EPIPE; the SIGPIPE it raises does not end the workbench.
TEST(RescueSignals, AnOwnWriteToAClosedPipeFailsAndEndsNothing)
{
    // The default action of SIGPIPE would end the test program at the write below.
    rescue::installHandlers();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // With the reading end closed, a write to the other end raises SIGPIPE and, if the process
    // survives it, fails with EPIPE.
    close(ends[0]);
    errno = 0;
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
    // Zero means that no signal asking the workbench to end was noted; the SIGPIPE must not pass
    // for one.
    EXPECT_EQ(rescue::endSignal(), 0);
}
