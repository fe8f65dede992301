// Loading and saving files: line ends, byte-exact round trips, the atomic save
// with its backup, and every failure leaving the file on disk as it was.
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "editor_core.h"
#include "file_io.h"
#include "test_files.h"

namespace {

// Stands in for the user. Tests queue the answers beforehand and afterwards compare the whole
// record, so a dialog that was not expected fails a test just as a missing one does.
struct FakeDialogs {
    std::vector<int> asked;
    // Filled only by the dialogs that pass a file name to read, so it can be shorter than asked: a
    // Save As followed by a replace question leaves two entries in asked and one here.
    std::vector<std::string> names;
    // Taken from the front, one for each dialog shown. Once it is empty, further dialogs are
    // answered with cmCancel.
    std::deque<unsigned> answers;
    // What the user would type in the Save As dialog; it is used only when that dialog's answer is
    // not cmCancel.
    std::string saveAsName;
};

// A global because fakeDialog is a free function with no object to keep its record in. SetUp
// clears it, and loops over several cases clear it again for each round.
FakeDialogs fake;

// Installed as EditorCore::editorDialog by the fixture. It records the question, then hands out
// the next scripted answer.
unsigned fakeDialog(int dialog, void* info)
{
    fake.asked.push_back(dialog);
    // The type behind info depends on the dialog, so the cast to a string is made just for the
    // dialogs listed here. edSaveAs is left out because its string is filled in by the answer, not
    // read.
    if (dialog == edReadError || dialog == edNotAFile || dialog == edWriteError || dialog == edCreateError ||
        dialog == edSaveModify || dialog == edReplaceFile || dialog == edChangedOnDisk)
        fake.names.push_back(*static_cast<const std::string*>(info));
    // A question the test did not foresee is refused, so no file gets overwritten or dropped by an
    // answer nobody gave.
    unsigned answer = cmCancel;
    if (!fake.answers.empty()) {
        answer = fake.answers.front();
        fake.answers.pop_front();
    }
    // Here info is an output: the caller's string receives the chosen name. On cancel it is left
    // as it was.
    if (dialog == edSaveAs && answer != cmCancel)
        *static_cast<std::string*>(info) = fake.saveAsName;
    return answer;
}

using test_files::readFile;
using test_files::writeFile;

// The names in a folder without "." and "..", hidden files included, so a leftover temporary shows
// up whatever it is called. A set makes comparisons independent of the order readdir() gives. A
// folder that cannot be opened yields an empty set.
std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

// Tells the two ways of saving apart: a rename puts another inode under the name, a write in place
// keeps the old one. Symbolic links are followed, and a path that does not exist gives 0 because
// info starts zeroed.
ino_t inodeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
}

// Gives each test its own work and state folders and sets the static members of EditorCore, which
// outlive a single test, to known values before and after it.
class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With an empty work path, path("a") would be "/a" and the tests would write into the root
        // folder, so the set-up stops here instead.
        ASSERT_FALSE(work.path().empty());
        ASSERT_FALSE(state.path().empty());
        fake = FakeDialogs{};
        // Has to come before any save: backups that do not fit beside the file go to the state
        // folder, which would otherwise be the one of the user running the tests.
        useStateFolder();
        EditorCore::editorDialog = fakeDialog;
        // Backups and the replace question are both on by default. A test that changes the flags
        // need not put them back, as TearDown does.
        EditorCore::editorFlags = efBackupFiles | efPromptOnReplace;
    }
    void TearDown() override
    {
        EditorCore::editorDialog = defEditorDialog;
        EditorCore::editorFlags = efBackupFiles | efPromptOnReplace;
        unsetenv("XDG_STATE_HOME");
    }
    // Joins without normalising, so a name such as "sub/../named.psc" reaches the code under test
    // with its ".." intact.
    std::string path(const std::string& name) const { return folder + "/" + name; }
    // A state folder of the test's own that anyone may write (the saves may run as "nobody").
    void useStateFolder()
    {
        // An explicit chmod, since the mode given when a folder is made is cut down by the umask.
        chmod(state.path().c_str(), 0777);
        setenv("XDG_STATE_HOME", state.path().c_str(), 1);
    }

    const test_files::TempFolder work{"editor-files"};
    // Beside the work folder, not in it: the tests count the files the work folder holds.
    const test_files::TempFolder state{"editor-files-state"};
    // Must stay below work: members are initialised in the order of their declaration, and this
    // one reads work.
    const std::string folder = work.path().string();
};

// ---- Names and line ends

TEST(FileNames, PscInAnyLetterCase)
{
    // The extension is matched at the end of the name and needs its dot: "prog.psc.bak" ends in
    // something else, and "psc" is a bare name.
    EXPECT_TRUE(isPscName("/a/PROG.PSC"));
    EXPECT_TRUE(isPscName("prog.psc"));
    EXPECT_TRUE(isPscName("x.Psc"));
    EXPECT_FALSE(isPscName("prog.c"));
    EXPECT_FALSE(isPscName("prog.psc.bak"));
    EXPECT_FALSE(isPscName("psc"));
    // The suffix is added to the full name instead of replacing the extension. Otherwise PROG.PSC
    // and PROG.C in one folder would share PROG.bak and overwrite each other's backup.
    EXPECT_EQ(backupName("/w/PROG.PSC"), "/w/PROG.PSC.bak");
    EXPECT_EQ(backupName("/w/PROG.C"), "/w/PROG.C.bak");
}

TEST(FileNames, FullPathIsAbsoluteAndNormal)
{
    std::vector<char> cwd(4096);
    ASSERT_NE(getcwd(cwd.data(), cwd.size()), nullptr);
    // A relative name is joined to the current folder and "a/.." cancels out, although nothing
    // here makes a folder called "a".
    EXPECT_EQ(fullPathOf("a/../b.psc"), std::string(cwd.data()) + "/b.psc");
    EXPECT_EQ(fullPathOf("/x/./y//z.c"), "/x/y/z.c");
    // No name stays no name; it does not turn into the current folder.
    EXPECT_EQ(fullPathOf(""), "");
}

TEST(StateFolder, FromXdgStateHomeElseHome)
{
    struct Case {
        const char* state;  // null: unset
        const char* home;
        std::string expected;
    };
    // XDG_STATE_HOME counts only when it holds an absolute path: unset, empty and relative values
    // all fall back to HOME. With neither variable there is no state folder, which is reported as
    // an empty string.
    const std::vector<Case> cases = {
        {"/x/state", "/home/elev", "/x/state/mirtal"},
        {"", "/home/elev", "/home/elev/.local/state/mirtal"},
        {nullptr, "/home/elev", "/home/elev/.local/state/mirtal"},
        {"relativ/state", "/home/elev", "/home/elev/.local/state/mirtal"},
        {nullptr, nullptr, ""},
    };
    // The value is copied because a later setenv() may invalidate what getenv() returned. After
    // the loop the old pointer is only compared with null, to tell an unset HOME from an empty
    // one.
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";
    for (const auto& c : cases) {
        c.state != nullptr ? setenv("XDG_STATE_HOME", c.state, 1) : unsetenv("XDG_STATE_HOME");
        c.home != nullptr ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        // Streaming a null char pointer is not allowed, hence the substitute text for the unset
        // case.
        EXPECT_EQ(stateFolder(), c.expected) << (c.state ? c.state : "(unset)");
    }
    unsetenv("XDG_STATE_HOME");
    oldHome != nullptr ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST(StateFolder, FlatNamesAreOneEntryAndNeverShared)
{
    // Each slash becomes %2F, which makes a whole path usable as one folder entry. The percent
    // sign itself becomes %25, so that an escape and the same characters in a real name stay
    // different.
    EXPECT_EQ(flatNameOf("/home/elev/prog.psc"), "%2Fhome%2Felev%2Fprog.psc");
    EXPECT_EQ(flatNameOf("/a%b"), "%2Fa%25b");
    // Without escaping the percent sign both would give "%2Fa%2F%2Fb". With it the first one is
    // "%2Fa%2F%252Fb".
    EXPECT_NE(flatNameOf("/a/%2Fb"), flatNameOf("/a//b"));
    // Each path is 151 + 151 + 9 = 311 characters, well over the limit of 200 checked below. The
    // two differ only in their first 151 characters, so shortening by keeping just the tail would
    // make them equal and let two files share one backup.
    const std::string folderA = "/" + std::string(150, 'a');
    const std::string folderB = "/" + std::string(150, 'b');
    const std::string longA = flatNameOf(folderA + folderA + "/prog.psc");
    const std::string longB = flatNameOf(folderB + folderA + "/prog.psc");
    // 200 leaves room for a suffix such as ".bak" below the 255 bytes that common Linux file
    // systems allow for a name.
    EXPECT_LE(longA.size(), 200u);
    EXPECT_NE(longA, longB);
    EXPECT_EQ(longA.find('/'), std::string::npos);
    EXPECT_NE(longA.find("prog.psc-"), std::string::npos) << "the file's own name is kept";
}

struct LineEndCase {
    const char* name;
    std::string file;
    std::string text;
    bool newFile;
    std::string expected;
};

TEST(LineEnds, EnterInsertsWhatTheFileUses)
{
    // A .psc name gives CRLF whatever the text holds. For other names the first line break
    // decides, even when later ones differ: "x\ny\r\n" gives LF. A text with no break to go by,
    // new or not, gets CRLF.
    const std::vector<LineEndCase> cases = {
        {"lf file", "a.c", "x\ny\n", false, "\n"},         {"crlf file", "a.c", "x\r\ny\n", false, "\r\n"},
        {"psc with lf", "a.PSC", "x\ny\n", false, "\r\n"}, {"new file", "a.c", "", true, "\r\n"},
        {"no line break", "a.txt", "abc", false, "\r\n"},  {"first break decides", "a.txt", "x\ny\r\n", false, "\n"},
    };
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineEndFor(c.file, c.text, c.newFile), c.expected);
    }
}

TEST(LineEnds, LoneLfBecomesCrLf)
{
    // Only an LF with no CR before it gains one, so existing pairs are not doubled and a lone CR
    // stays: "a\rb\r\n\n" becomes "a\rb\r\n\r\n". The last case has its lengths spelled out
    // because a literal with a NUL would otherwise end there; 3 bytes grow to 4.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"a\nb\n", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"a\rb\r\n\n", "a\rb\r\n\r\n"},
        {std::string("\0\n\xFF", 3), std::string("\0\r\n\xFF", 4)},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(withCrLf(in), out);
}

// ---- Loading

TEST_F(Files, MissingFileIsAnEmptyNewText)
{
    EditorCore editor;
    FileEditorCore file(editor, path("NOU.PSC"));
    // Opening a name that does not exist succeeds without a dialog; it is how a new file is
    // started.
    ASSERT_TRUE(file.loadFile());
    EXPECT_TRUE(file.isValid());
    EXPECT_EQ(editor.text(), "");
    EXPECT_FALSE(editor.isModified());
    EXPECT_EQ(editor.lineEnd(), "\r\n");
    EXPECT_TRUE(fake.asked.empty());
}

TEST_F(Files, UnreadableFileIsAReadError)
{
    EditorCore editor;
    // A folder serves as the unreadable file because reading it fails for the superuser as well,
    // while permission bits would not stop him.
    FileEditorCore file(editor, folder);
    EXPECT_FALSE(file.loadFile());
    EXPECT_FALSE(file.isValid());
    EXPECT_EQ(fake.asked, std::vector<int>{edReadError});
    EXPECT_EQ(fake.names, std::vector<std::string>{folder});
}

// A named pipe, a device or a socket has no text to edit: it is refused at once,
// without waiting in open() for a writer or reading an endless device.
TEST_F(Files, OnlyOrdinaryFilesAreOpened)
{
    const std::string pipe = path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::string socketName = path("socket");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array. Strictly less leaves at least one byte after the name, and
    // the braces on address have already zeroed it, so the name ends in a NUL.
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    socketName.copy(address.sun_path, socketName.size());
    // Binding is what makes the socket appear as an entry in the folder; no one ever connects to
    // it.
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const std::string& name : {pipe, socketName, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(name);
        // The checks below compare the whole record, so each name starts with an empty one.
        fake = FakeDialogs{};
        // Checked at both levels: the reader reports a status of its own and asks nothing, and
        // FileEditorCore turns that status into a dialog naming the file.
        EXPECT_EQ(readFileBytes(name).status, LoadStatus::NotAFile);
        EditorCore editor;
        FileEditorCore file(editor, name);
        EXPECT_FALSE(file.loadFile());
        EXPECT_FALSE(file.isValid());
        EXPECT_EQ(fake.asked, std::vector<int>{edNotAFile});
        EXPECT_EQ(fake.names, std::vector<std::string>{name});
    }
    close(listener);
}

struct RoundTripCase {
    const char* name;
    std::string file;
    std::string bytes;
};

TEST_F(Files, BytesSurviveLoadAndSave)
{
    // The lengths 12 and 18 are needed because these texts hold NUL bytes, at which a plain
    // literal would be cut off. The .psc text has CRLF throughout: a lone LF in such a file is
    // rewritten on saving, so its bytes would not come back unchanged.
    const std::vector<RoundTripCase> cases = {
        {"binary with lone lf", "data.bin", std::string("\0\x01\xFF\xFE\n\xC3(\r\n\rz\0", 12)},
        {"psc with crlf, nul and bad utf-8", "PROG.PSC", std::string("start\r\n\0\xE2\x82\r\nstop\r\n", 18)},
        {"lf c file", "prog.c", "int main()\n{\n}\n"},
        {"crlf text", "notes.txt", "a\r\nb\r\n"},
        {"utf-8 text", "r.txt", "\xC8\x99i \xC3\xA2\n"},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.file), c.bytes);
        EditorCore editor;
        FileEditorCore file(editor, path(c.file));
        ASSERT_TRUE(file.loadFile());
        EXPECT_EQ(editor.text(), c.bytes);
        // The text is unmodified here, and save() would write nothing. Calling saveFile() keeps
        // the test from passing merely because the file was left alone.
        ASSERT_TRUE(file.saveFile());
        EXPECT_EQ(readFile(path(c.file)), c.bytes);
    }
}

TEST_F(Files, PscFilesAreWrittenWithCrLf)
{
    writeFile(path("prog.psc"), "start\nstop\n");
    EditorCore editor;
    FileEditorCore file(editor, path("prog.psc"));
    ASSERT_TRUE(file.loadFile());
    // The LF after "stop" starts a third, empty line.
    EXPECT_EQ(editor.lineCount(), 3u);
    EXPECT_EQ(editor.lineText(0), "start");
    // Enter at the end of "start" adds a CRLF, while both LFs read from disk end up as CRLF too.
    // The result has three pairs and none of them doubled.
    editor.moveLineEnd();
    editor.newLine();
    editor.insertText("scrie 1");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile(path("prog.psc")), "start\r\nscrie 1\r\nstop\r\n");
}

TEST_F(Files, LfFilesKeepTheirLineEnds)
{
    writeFile(path("prog.c"), "int x;\n");
    EditorCore editor;
    FileEditorCore file(editor, path("prog.c"));
    ASSERT_TRUE(file.loadFile());
    // The end of the text lies after the last LF, so the insertion starts a second line. Enter
    // then has to add a bare LF, as the file's first break is one.
    editor.moveTextEnd();
    editor.insertText("int y;");
    editor.newLine();
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile(path("prog.c")), "int x;\nint y;\n");
}

TEST_F(Files, NewFilesAreWrittenWithCrLf)
{
    EditorCore editor;
    FileEditorCore file(editor, path("new.txt"));
    ASSERT_TRUE(file.loadFile());
    editor.insertText("a");
    editor.newLine();
    // An LF inside inserted text is converted as well, not just the break that newLine() adds.
    editor.insertText("b\nc");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile(path("new.txt")), "a\r\nb\r\nc");
    EXPECT_FALSE(editor.isModified());
}

// ---- Saving

TEST_F(Files, SaveWritesATemporaryFileAndRenamesIt)
{
    const std::string target = path("PROG.PSC");
    writeFile(target, "old\r\n");
    const ino_t oldInode = inodeOf(target);
    std::set<std::string> seenDuringWrite;
    std::string targetDuringWrite;
    // Called in the middle of the save, which makes it possible to see the folder while the new
    // text is not yet in place. It then does the real write, so the save goes on to its end.
    const ByteWriter observer = [&](int fd, std::string_view data) {
        seenDuringWrite = filesIn(folder);
        targetDuringWrite = readFile(target);
        return writeAllBytes(fd, data);
    };
    ASSERT_EQ(writeFileAtomically(target, "new\r\n", true, observer), SaveStatus::Saved);

    EXPECT_EQ(targetDuringWrite, "old\r\n") << "the file stays whole while the new text is written";
    // A count of two also means that PROG.PSC.bak does not exist yet: the backup is made only
    // after the new text has been written.
    ASSERT_EQ(seenDuringWrite.size(), 2u) << "the target and one temporary file beside it";
    EXPECT_EQ(readFile(target), "new\r\n");
    EXPECT_NE(inodeOf(target), oldInode) << "replaced by rename";
    EXPECT_EQ(readFile(target + ".bak"), "old\r\n");
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"PROG.PSC", "PROG.PSC.bak"}));
}

TEST_F(Files, EachFileKeepsItsOwnBackup)
{
    writeFile(path("PROG.PSC"), "psc 1");
    writeFile(path("PROG.C"), "c 1");
    // The two names differ just in their extension, the case where backups would collide if the
    // extension were replaced.
    for (const char* name : {"PROG.PSC", "PROG.C"}) {
        EditorCore editor;
        FileEditorCore file(editor, path(name));
        ASSERT_TRUE(file.loadFile());
        editor.moveTextEnd();
        editor.insertText("+");
        ASSERT_TRUE(file.save());
    }
    EXPECT_EQ(readFile(path("PROG.PSC.bak")), "psc 1");
    EXPECT_EQ(readFile(path("PROG.C.bak")), "c 1");
    EXPECT_EQ(readFile(path("PROG.C")), "c 1+");

    // A second save makes the backup the previous version, not the first one.
    EditorCore editor;
    // The file holds "c 1+" by now and becomes "c 1++", so the backup moves on from "c 1" to "c
    // 1+".
    FileEditorCore file(editor, path("PROG.C"));
    ASSERT_TRUE(file.loadFile());
    editor.moveTextEnd();
    editor.insertText("+");
    ASSERT_TRUE(file.save());
    EXPECT_EQ(readFile(path("PROG.C.bak")), "c 1+");
}

TEST_F(Files, NoBackupWithoutTheFlag)
{
    // Drops efBackupFiles and keeps the other default flag.
    EditorCore::editorFlags = efPromptOnReplace;
    writeFile(path("a.txt"), "1");
    EditorCore editor;
    FileEditorCore file(editor, path("a.txt"));
    ASSERT_TRUE(file.loadFile());
    editor.insertText("0");
    ASSERT_TRUE(file.save());
    // Comparing the whole folder catches a temporary file left behind as well as a backup.
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"a.txt"});
}

TEST_F(Files, SaveKeepsThePermissions)
{
    writeFile(path("run.sh"), "x");
    // Set after the file is made, so the umask has no part in it. 0751 is a mode a newly created
    // file would hardly get by itself, which shows that the mode was carried over to the
    // replacement.
    chmod(path("run.sh").c_str(), 0751);
    ASSERT_EQ(writeFileAtomically(path("run.sh"), "y", false), SaveStatus::Saved);
    struct stat info {};
    ASSERT_EQ(stat(path("run.sh").c_str(), &info), 0);
    // The mask removes the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    EXPECT_EQ(info.st_mode & 07777, 0751u);
}

TEST_F(Files, SaveThroughASymlinkKeepsTheLink)
{
    writeFile(path("real.txt"), "x");
    // The link holds a relative name, which counts from the link's folder and not from the current
    // one. Resolving it wrongly would miss real.txt.
    ASSERT_EQ(symlink("real.txt", path("link.txt").c_str()), 0);
    ASSERT_EQ(writeFileAtomically(path("link.txt"), "y", false), SaveStatus::Saved);
    struct stat info {};
    // lstat() looks at the link itself. A rename onto the link's own path would have left a plain
    // file here and real.txt with its old text.
    ASSERT_EQ(lstat(path("link.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(readFile(path("real.txt")), "y");
}

// A writer that fills the disk half way.
bool fullDisk(int fd, std::string_view data)
{
    // Half of the data really is written, so there is a partial file to clean up. The false is
    // what reports the failure to the save.
    writeAllBytes(fd, data.substr(0, data.size() / 2));
    return false;
}

TEST_F(Files, FailingWriteLeavesTheFileAndTheBufferModified)
{
    const std::string target = path("PROG.PSC");
    writeFile(target, "old\r\n");
    writeFile(target + ".bak", "older\r\n");
    EditorCore editor;
    FileEditorCore file(editor, target);
    ASSERT_TRUE(file.loadFile());
    editor.insertText("new text ");
    // Replaces just the writing step; making the temporary file still works, which is why the
    // dialog below is a write error and not a create error.
    file.setWriter(fullDisk);

    EXPECT_FALSE(file.save());
    EXPECT_EQ(fake.asked, std::vector<int>{edWriteError});
    EXPECT_EQ(fake.names, std::vector<std::string>{target});
    EXPECT_TRUE(editor.isModified());
    EXPECT_EQ(readFile(target), "old\r\n");
    // The earlier backup survives because it is replaced only after a successful write. Otherwise
    // a failed save would cost the user an older version for nothing.
    EXPECT_EQ(readFile(target + ".bak"), "older\r\n");
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"PROG.PSC", "PROG.PSC.bak"})) << "no temporary left";
}

TEST_F(Files, MissingFolderIsACreateError)
{
    const std::string target = path("nowhere/PROG.PSC");
    EditorCore editor;
    FileEditorCore file(editor, target);
    // The missing folder does not show yet: loading treats the name as a new file, and the error
    // comes with the first save.
    ASSERT_TRUE(file.loadFile());
    editor.insertText("x");
    EXPECT_FALSE(file.save());
    EXPECT_EQ(fake.asked, std::vector<int>{edCreateError});
    EXPECT_EQ(fake.names, std::vector<std::string>{target});
    EXPECT_TRUE(editor.isModified());
}

// Saves as an ordinary user and expects a status. The superuser may write anywhere,
// so then the save runs in a child process that has dropped to the user "nobody"
// (a plain fork: the child sees this test's own folder). False when there is no
// such user to drop to.
bool expectSaveAsOrdinaryUser(const std::string& target, SaveStatus expected)
{
    // Without superuser rights the permission bits already apply to this process, so no child is
    // needed.
    if (geteuid() != 0) {
        EXPECT_EQ(writeFileAtomically(target, "new\r\n", true), expected);
        return true;
    }
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr)
        return false;
    // getpwnam() returns storage it may reuse, so the two ids are copied out before anything else
    // happens.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: once setuid() has given up the superuser's rights, the groups can no
        // longer be changed. If a step fails, the child leaves with 100 instead of saving with
        // rights it should not have.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)
            _exit(100);
        // _exit() ends the child without running exit handlers or destructors, which belong to the
        // parent's test run. The status travels as the exit code, of which the parent sees the low
        // 8 bits.
        _exit(static_cast<int>(writeFileAtomically(target, "new\r\n", true)));
    }
    int status = 0;
    // Also makes sure that the save is finished before the caller looks at the files.
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(expected));
    return true;
}

// A folder that takes no new file: the file is written in place, once its old
// text is safe in a backup, which goes to the state folder when the file's own
// folder has no room for it.
TEST_F(Files, ReadOnlyFolderIsWrittenInPlaceAfterABackup)
{
    const std::string target = path("PROG.PSC");
    writeFile(target, "old\r\n");
    // The file may belong to the superuser while "nobody" does the saving, so everyone has to be
    // allowed to write it.
    chmod(target.c_str(), 0666);
    const ino_t inode = inodeOf(target);
    // Done after the file has been made. From here on neither a temporary file nor a .bak can be
    // created beside it, though the existing file can still be written.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    if (!expectSaveAsOrdinaryUser(target, SaveStatus::Saved))
        GTEST_SKIP() << "no unprivileged user to drop to";
    EXPECT_EQ(readFile(target), "new\r\n");
    EXPECT_EQ(inodeOf(target), inode);
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"PROG.PSC"});
    // In the state folder the backup is named after the full path, so files with the same name
    // from different folders keep separate backups.
    EXPECT_EQ(readFile(stateFolder() + "/" + flatNameOf(target) + ".bak"), "old\r\n");
}

TEST_F(Files, ReadOnlyFolderWithNoPlaceForABackupIsACreateErrorAndTheFileStays)
{
    const std::string target = path("PROG.PSC");
    writeFile(target, "old\r\n");
    chmod(target.c_str(), 0666);
    // No folder can be made under /proc, whoever tries, so the second place for a backup fails
    // too. The child process inherits this setting, and TearDown removes it.
    setenv("XDG_STATE_HOME", "/proc/no-state-here", 1);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    // The file itself could be written, yet the save is refused: a write in place without a copy
    // of the old text could lose both versions.
    if (!expectSaveAsOrdinaryUser(target, SaveStatus::CreateError))
        GTEST_SKIP() << "no unprivileged user to drop to";
    EXPECT_EQ(readFile(target), "old\r\n");
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"PROG.PSC"});
}

// Replacing by rename would break the link: every name of the file gets the new text.
TEST_F(Files, AFileWithOtherHardLinksIsWrittenInPlace)
{
    const std::string target = path("prog.psc");
    const std::string other = path("alt-nume.psc");
    writeFile(target, "old\r\n");
    ASSERT_EQ(link(target.c_str(), other.c_str()), 0);
    const ino_t inode = inodeOf(target);
    ASSERT_EQ(writeFileAtomically(target, "new text\r\n", true), SaveStatus::Saved);
    EXPECT_EQ(readFile(target), "new text\r\n");
    EXPECT_EQ(readFile(other), "new text\r\n");
    EXPECT_EQ(inodeOf(target), inode);
    EXPECT_EQ(readFile(backupName(target)), "old\r\n");
    EXPECT_NE(inodeOf(backupName(target)), inode) << "the backup is a copy, not one more link";

    // A shorter text leaves nothing of the longer one behind; without the backup
    // flag the backup is not touched, and the safety copy (in the state folder)
    // goes once the file is written.
    ASSERT_EQ(writeFileAtomically(target, "x", false), SaveStatus::Saved);
    EXPECT_EQ(readFile(other), "x");
    EXPECT_EQ(readFile(backupName(target)), "old\r\n");
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"prog.psc", "alt-nume.psc", "prog.psc.bak"}));
    EXPECT_TRUE(filesIn(stateFolder()).empty());
}

// A write in place that fails half way puts the old text back.
TEST_F(Files, AFailedWriteInPlaceLeavesTheOldText)
{
    const std::string target = path("prog.psc");
    writeFile(target, "the old text\r\n");
    ASSERT_EQ(link(target.c_str(), path("alt.psc").c_str()), 0);
    // writeAllBytes() runs before "&& false" turns its result into a failure, so 11 of the 23 new
    // bytes are written over a text of 14. The second call has to succeed, as it is the one that
    // puts the old text back. The counter lives in the lambda, hence mutable.
    const ByteWriter halfThenFull = [calls = 0](int fd, std::string_view data) mutable {
        // The first write is the new text: half of it, then the disk is full.
        if (++calls == 1)
            return writeAllBytes(fd, data.substr(0, data.size() / 2)) && false;
        return writeAllBytes(fd, data);
    };
    // Passing false asks for no backup, but a write in place makes its own copy first, and that
    // copy is the one checked below.
    EXPECT_EQ(writeFileAtomically(target, "a new and longer text\r\n", false, halfThenFull), SaveStatus::WriteError);
    EXPECT_EQ(readFile(target), "the old text\r\n");
    EXPECT_EQ(readFile(stateFolder() + "/" + flatNameOf(target) + ".bak"), "the old text\r\n")
        << "the safety copy stays after a failure";
}

// A dangling link is saved through too: the file it names is made, the link stays.
TEST_F(Files, ADanglingSymlinkGetsItsTargetMade)
{
    const std::string link = path("leg.psc");
    // tinta.psc does not exist, so the link leads nowhere until the save makes it.
    ASSERT_EQ(symlink("tinta.psc", link.c_str()), 0);
    ASSERT_EQ(writeFileAtomically(link, "new\r\n", true), SaveStatus::Saved);
    struct stat info {};
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(readFile(path("tinta.psc")), "new\r\n");
    // No .bak appears although one was asked for: there was no old text to keep.
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"leg.psc", "tinta.psc"}));
}

// Someone else's file that we may write: rename would make it ours, so it is
// written in place and keeps its owner. Only the superuser can make such a
// file for a test: it then saves as the user "nobody" a file of its own.
TEST_F(Files, AFileOfAnotherOwnerKeepsItsOwner)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "making a file owned by someone else needs the superuser";
    const std::string target = path("PROG.PSC");
    writeFile(target, "old\r\n");
    ASSERT_EQ(chmod(target.c_str(), 0666), 0);
    // With a writable folder a rename would be possible. That leaves the owner as the reason for
    // writing in place, unlike in the test with the read-only folder.
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    const ino_t inode = inodeOf(target);
    if (!expectSaveAsOrdinaryUser(target, SaveStatus::Saved))
        GTEST_SKIP() << "no unprivileged user to drop to";
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // 0 is the superuser, who made the file. A file replaced by the child would belong to
    // "nobody".
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, 0u);
    EXPECT_EQ(inodeOf(target), inode);
    EXPECT_EQ(readFile(target), "new\r\n");
    EXPECT_EQ(readFile(backupName(target)), "old\r\n");
}

TEST_F(Files, WriteProtectedFileIsNotReplaced)
{
    const std::string target = path("PROG.PSC");
    writeFile(target, "old\r\n");
    // The folder stays writable, so a rename would succeed despite the file's mode. The save has
    // to respect the protection by itself, and it is checked as an ordinary user because the
    // superuser is not bound by these bits.
    chmod(target.c_str(), 0444);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    if (!expectSaveAsOrdinaryUser(target, SaveStatus::CreateError))
        GTEST_SKIP() << "no unprivileged user to drop to";
    EXPECT_EQ(readFile(target), "old\r\n");
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"PROG.PSC"});
}

TEST_F(Files, APipeIsNeverReplacedByAPlainFile)
{
    const std::string target = path("pipe");
    ASSERT_EQ(mkfifo(target.c_str(), 0666), 0);
    // An existing target that is not an ordinary file is refused before anything is put in its
    // place.
    EXPECT_EQ(writeFileAtomically(target, "text", true), SaveStatus::CreateError);
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"pipe"});
}

// ---- Never destroying silently

TEST_F(Files, SaveAsOntoAnExistingFileAsksFirst)
{
    writeFile(path("ALT.PSC"), "de pastrat\r\n");
    writeFile(path("PROG.PSC"), "prog\r\n");
    EditorCore editor;
    FileEditorCore file(editor, path("PROG.PSC"));
    ASSERT_TRUE(file.loadFile());
    editor.insertText("x");

    // A refused Save As must change nothing, and the second round depends on that: it starts from
    // the state the first one left. The casts give the list a single type.
    for (const unsigned refusal : {unsigned(cmNo), unsigned(cmCancel)}) {
        fake = FakeDialogs{};
        fake.saveAsName = path("ALT.PSC");
        // The first answer accepts the Save As dialog, the second one refuses to replace the file.
        fake.answers = {cmOK, refusal};
        EXPECT_FALSE(file.saveAs());
        EXPECT_EQ(fake.asked, (std::vector<int>{edSaveAs, edReplaceFile}));
        EXPECT_EQ(fake.names, std::vector<std::string>{path("ALT.PSC")});
        EXPECT_EQ(readFile(path("ALT.PSC")), "de pastrat\r\n");
        EXPECT_EQ(file.fileName(), path("PROG.PSC"));
        EXPECT_TRUE(editor.isModified());
    }

    fake = FakeDialogs{};
    fake.saveAsName = path("ALT.PSC");
    fake.answers = {cmOK, cmYes};
    EXPECT_TRUE(file.saveAs());
    EXPECT_EQ(readFile(path("ALT.PSC")), "xprog\r\n");
    // The window moves to the new name only once the save has succeeded.
    EXPECT_EQ(file.fileName(), path("ALT.PSC"));

    // A name nobody uses, or the window's own name, asks nothing more.
    for (const char* name : {"NOU.PSC", "NOU.PSC"}) {
        // NOU.PSC is new in the first round. In the second it exists, but it is the file's own
        // name by then, so there is nothing foreign to replace.
        fake = FakeDialogs{};
        fake.saveAsName = path(name);
        fake.answers = {cmOK};
        editor.insertText("y");
        EXPECT_TRUE(file.saveAs());
        EXPECT_EQ(fake.asked, std::vector<int>{edSaveAs});
    }
}

TEST_F(Files, AFailedSaveAsKeepsTheOldName)
{
    writeFile(path("prog.c"), "int x;\n");
    EditorCore editor;
    FileEditorCore file(editor, path("prog.c"));
    ASSERT_TRUE(file.loadFile());
    editor.insertText("static ");
    // The folder "lipsa" does not exist, so the save fails after the name has been accepted.
    fake.saveAsName = path("lipsa/NOU.PSC");
    fake.answers = {cmOK};
    EXPECT_FALSE(file.saveAs());
    EXPECT_EQ(fake.asked, (std::vector<int>{edSaveAs, edCreateError}));
    EXPECT_EQ(file.fileName(), path("prog.c"));
    // The .PSC name would have called for CRLF. If that stayed after the failure, the next Enter
    // would put a CRLF into an LF file.
    EXPECT_EQ(editor.lineEnd(), "\n") << "the line end of the name it keeps";
    EXPECT_TRUE(editor.isModified());

    // Saving again goes to the file the window still shows.
    EXPECT_TRUE(file.save());
    EXPECT_EQ(readFile(path("prog.c")), "static int x;\n");
}

TEST_F(Files, SavingAnUnmodifiedFileWritesNothing)
{
    const std::string target = path("PROG.PSC");
    writeFile(target, "start\r\nstop\r\n");
    const ino_t inode = inodeOf(target);
    EditorCore editor;
    FileEditorCore file(editor, target);
    ASSERT_TRUE(file.loadFile());
    // Succeeds without touching the disk. If it wrote, the backup would be replaced by a copy
    // equal to the file and the real previous version would be lost.
    EXPECT_TRUE(file.save());
    EXPECT_TRUE(file.save());
    EXPECT_EQ(inodeOf(target), inode);
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"PROG.PSC"}) << "no backup of an unchanged file";
    EXPECT_TRUE(fake.asked.empty());

    // A change is written once, with its backup; saving again writes nothing.
    editor.insertText("x");
    EXPECT_TRUE(file.save());
    const ino_t saved = inodeOf(target);
    // A marker in place of the real backup: one more save that wrote the file would replace this
    // text, whichever way it wrote.
    writeFile(backupName(target), "backup");
    EXPECT_TRUE(file.save());
    EXPECT_EQ(inodeOf(target), saved);
    EXPECT_EQ(readFile(backupName(target)), "backup");

    // A name that is not on disk yet, or no longer, is written even unchanged.
    EditorCore empty;
    FileEditorCore created(empty, path("NOU.PSC"));
    // The text is empty and unmodified, yet save() has to make the file, since the name has
    // nothing on disk.
    ASSERT_TRUE(created.loadFile());
    EXPECT_TRUE(created.save());
    EXPECT_EQ(readFile(path("NOU.PSC")), "");
    ASSERT_EQ(unlink(target.c_str()), 0);
    // The text was saved and counts as unmodified, but its file is gone, so it is written again in
    // full.
    EXPECT_TRUE(file.save());
    EXPECT_EQ(readFile(target), "xstart\r\nstop\r\n");
}

// ---- Closing

struct CloseCase {
    const char* name;
    std::deque<unsigned> answers;
    bool mayClose;
    // False after "no" as well: the changes are given up, so the text no longer counts as modified
    // although the disk still holds the old one.
    bool modifiedAfter;
    std::string onDisk;
};

TEST_F(Files, ClosingAModifiedFileAsks)
{
    const std::vector<CloseCase> cases = {
        {"yes saves", {cmYes}, true, false, "xold"},
        {"no drops the changes", {cmNo}, true, false, "old"},
        {"cancel keeps the window", {cmCancel}, false, true, "old"},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake = FakeDialogs{};
        const std::string target = path("PROG.PSC");
        writeFile(target, "old");
        EditorCore editor;
        FileEditorCore file(editor, target);
        ASSERT_TRUE(file.loadFile());
        editor.insertText("x");
        fake.answers = c.answers;
        // valid() is the question asked before closing: true lets the window go, false keeps it
        // open.
        EXPECT_EQ(file.valid(), c.mayClose);
        EXPECT_EQ(fake.asked.front(), edSaveModify);
        EXPECT_EQ(fake.names.front(), target);
        EXPECT_EQ(editor.isModified(), c.modifiedAfter);
        EXPECT_EQ(readFile(target), c.onDisk);
    }
}

TEST_F(Files, ClosingAnUnmodifiedFileOrTheClipboardAsksNothing)
{
    EditorCore editor;
    FileEditorCore file(editor, path("a.txt"));
    ASSERT_TRUE(file.loadFile());
    EXPECT_TRUE(file.valid());

    EditorCore clip;
    // While this points to clip, its editor is exempt from the question on closing, even though it
    // is modified and has no file name.
    EditorCore::clipboard = &clip;
    FileEditorCore clipFile(clip);
    clip.insertText("copied");
    EXPECT_TRUE(clipFile.valid());
    // clip ends with this test, and a static pointer left to it would dangle for the tests that
    // follow.
    EditorCore::clipboard = nullptr;
    EXPECT_TRUE(fake.asked.empty());
}

TEST_F(Files, UntitledSaveAsksForAName)
{
    EditorCore editor;
    FileEditorCore file(editor);
    EXPECT_TRUE(file.isUntitled());
    editor.insertText("a\nb");

    // Agrees to save, then cancels the choice of a name. Nothing has been saved at that point, so
    // closing has to be refused.
    fake.answers = {cmYes, cmCancel};
    EXPECT_FALSE(file.valid()) << "a cancelled name keeps the window";
    EXPECT_EQ(fake.asked, (std::vector<int>{edSaveUntitled, edSaveAs}));
    EXPECT_TRUE(editor.isModified());

    fake = FakeDialogs{};
    fake.answers = {cmYes, cmOK};
    fake.saveAsName = path("sub/../named.psc");
    // "sub" has to exist for the system to follow the path as typed; the name that is kept has the
    // detour taken out.
    std::system(("mkdir '" + path("sub") + "'").c_str());
    EXPECT_TRUE(file.valid());
    EXPECT_EQ(file.fileName(), path("named.psc"));
    EXPECT_EQ(readFile(path("named.psc")), "a\r\nb");
    EXPECT_FALSE(editor.isModified());
}

// ---- Changes on disk

TEST_F(Files, AWriteByAnotherProgramIsSeen)
{
    const std::string target = path("prog.c");
    writeFile(target, "versiunea A\n");
    EditorCore editor;
    FileEditorCore file(editor, target);
    ASSERT_TRUE(file.loadFile());
    EXPECT_FALSE(file.changedOnDisk());
    // Another size: two writes within one clock tick of the file system differ only by it.
    writeFile(target, "versiunea B, noua\n");
    EXPECT_TRUE(file.changedOnDisk());
    std::remove(target.c_str());
    EXPECT_TRUE(file.changedOnDisk()) << "a removed file is a change too";

    FileEditorCore untitled(editor);
    // Without a name there is no file to compare with, even though the editor it shares holds
    // text.
    EXPECT_FALSE(untitled.changedOnDisk());
}

TEST_F(Files, OwnSaveIsNoChangeOnDisk)
{
    const std::string target = path("prog.psc");
    writeFile(target, "a\r\n");
    EditorCore editor;
    FileEditorCore file(editor, target);
    ASSERT_TRUE(file.loadFile());
    editor.insertText("x");
    ASSERT_TRUE(file.save());
    // A save has to note the new state of the file. Otherwise the next one would take its own
    // write for someone else's and ask about it.
    EXPECT_FALSE(file.changedOnDisk());
    EXPECT_TRUE(fake.asked.empty());
}

struct ReloadCase {
    const char* name;
    std::string before;
    // Lines and columns count from 0.
    std::size_t line, column;
    std::string after;
    std::size_t lineAfter, columnAfter;
};

TEST_F(Files, ReloadKeepsTheCursorLineWhereItCan)
{
    const std::vector<ReloadCase> cases = {
        {"same line and column", "a\nbbbb\nc\n", 1, 2, "x\nyyyy\nz\n", 1, 2},
        {"a shorter line keeps the line", "a\nbbbb\n", 1, 3, "x\ny\n", 1, 1},
        {"a shorter file ends on its last line", "1\n2\n3\n4\n5\n", 4, 0, "1\n2", 1, 0},
        {"an empty file", "1\n2\n", 1, 0, "", 0, 0},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = path("prog.c");
        writeFile(target, c.before);
        EditorCore editor;
        FileEditorCore file(editor, target);
        ASSERT_TRUE(file.loadFile());
        editor.setCursorAt(c.line, c.column);
        writeFile(target, c.after);
        ASSERT_TRUE(file.reloadFile());
        EXPECT_EQ(editor.text(), c.after);
        EXPECT_EQ(editor.cursorLine(), c.lineAfter);
        EXPECT_EQ(editor.cursorColumn(), c.columnAfter);
        EXPECT_FALSE(editor.isModified());
        // Reloading also notes the file's new state, so the next save does not ask about a change
        // already taken in.
        EXPECT_FALSE(file.changedOnDisk());
    }
}

struct OverwriteCase {
    const char* name;
    unsigned answer;
    bool saved;
    std::string onDisk;
};

TEST_F(Files, SavingOverANewerFileAsksFirst)
{
    const std::vector<OverwriteCase> cases = {
        {"yes writes over it", cmYes, true, "old\nmine"},
        {"no keeps the newer file", cmNo, false, "fresh translation\n"},
        {"cancel keeps the newer file", cmCancel, false, "fresh translation\n"},
    };
    for (const OverwriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake = FakeDialogs{};
        const std::string target = path("prog.c");
        writeFile(target, "old\n");
        EditorCore editor;
        FileEditorCore file(editor, target);
        ASSERT_TRUE(file.loadFile());
        editor.moveTextEnd();
        editor.insertText("mine");
        // Written behind the editor's back and longer than "old\n", so the change is seen even if
        // the clock has not moved on.
        writeFile(target, "fresh translation\n");
        fake.answers = {c.answer};
        EXPECT_EQ(file.save(), c.saved);
        EXPECT_EQ(fake.asked, std::vector<int>{edChangedOnDisk});
        EXPECT_EQ(fake.names, std::vector<std::string>{target});
        EXPECT_EQ(readFile(target), c.onDisk);
        // After a refusal the text stays modified, so the user's own changes can still be saved
        // elsewhere.
        EXPECT_EQ(editor.isModified(), !c.saved);
    }
}

TEST_F(Files, SavingAFileRemovedOnDiskAsksNothing)
{
    const std::string target = path("prog.c");
    writeFile(target, "old\n");
    EditorCore editor;
    FileEditorCore file(editor, target);
    ASSERT_TRUE(file.loadFile());
    editor.insertText("x");
    // changedOnDisk() counts a removal as a change, but save() asks only when there is newer text
    // to lose. Here there is none, and the file is simply made again.
    std::remove(target.c_str());
    EXPECT_TRUE(file.save());
    EXPECT_TRUE(fake.asked.empty());
    EXPECT_EQ(readFile(target), "xold\n");
}

}  // namespace
