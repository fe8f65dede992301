// The mirtal command line: arguments, files it reads and writes, standard output, exit status.
#include <gtest/gtest.h>

#include "mirtal_runner.h"
#include "translat.h"

namespace {

using namespace mirtal_test;

// The shortest source the tests expect to translate with status 0 and an empty message file. Its
// lines end in CR LF.
const std::string kStartStop = "start\r\nstop\r\n";
// Second line of output for a run that ends with status 2 because a file could not be opened. The
// tests put the line naming the file in front of it.
const std::string kInitFailed = "Eroare la initializare\n";

std::string CText(const fs::path& file)
{
    return ReadBytes(file);
}

TEST(Cli, WrongArgumentCountTouchesNothing)
{
    // None, two and three arguments are refused, since mirtal takes exactly one. The file a.psc
    // does exist in each folder, so the refusal can only come from the count, and the absent a.c
    // and a.msg show that no translation was started.
    const std::vector<std::vector<std::string>> argumentLists = {{}, {"a.psc", "b.psc"}, {"a.psc", "b.psc", "c"}};
    for (const auto& args : argumentLists) {
        TempDir dir;
        WriteBytes(dir.path() / "a.psc", kStartStop);
        const RunResult run = RunMirtal(dir.path(), args);
        EXPECT_EQ(1, run.status) << args.size() << " arguments";
        EXPECT_EQ("Nr. gresit de parametri\n", run.output);
        EXPECT_FALSE(fs::exists(dir.path() / "a.c"));
        EXPECT_FALSE(fs::exists(dir.path() / "a.msg"));
    }
}

TEST(Cli, SuccessfulRunPrintsNothing)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.psc", kStartStop);
    const RunResult run = RunMirtal(dir.path(), {"prog.psc"});
    EXPECT_EQ(0, run.status);
    EXPECT_EQ("", run.output);
    EXPECT_EQ("", ReadBytes(dir.path() / "prog.msg"));
    EXPECT_NE(std::string::npos, CText(dir.path() / "prog.c").find("void main(void)"));
}

TEST(Cli, MissingSourceIsReported)
{
    TempDir dir;
    const RunResult run = RunMirtal(dir.path(), {"nope.psc"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("Nu pot deschide fisierul 'nope.psc' ptr. citire\n" + kInitFailed, run.output);
    // Neither output may appear, so the source has to be opened before the output files are
    // created. Reversing that order would leave empty files behind for a mistyped name.
    EXPECT_FALSE(fs::exists(dir.path() / "nope.c"));
    EXPECT_FALSE(fs::exists(dir.path() / "nope.msg"));
}

TEST(Cli, DirectoryAsSourceCannotBeRead)
{
    TempDir dir;
    // On Linux a folder can be opened for reading and only fails later, so a check of the open
    // call alone would let it through. The expected text is the same as for a source that does not
    // exist.
    fs::create_directory(dir.path() / "folder.psc");
    const RunResult run = RunMirtal(dir.path(), {"folder.psc"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("Nu pot deschide fisierul 'folder.psc' ptr. citire\n" + kInitFailed, run.output);
    EXPECT_FALSE(fs::exists(dir.path() / "folder.c"));
}

// An output name taken by a folder cannot be created, whoever runs the test.
TEST(Cli, UnwritableCFileIsReportedAndTheMessageFileNotAttempted)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.psc", kStartStop);
    // The C file is opened before the message file, and the first failure ends the run. That is
    // why prog.msg must not exist afterwards.
    fs::create_directory(dir.path() / "prog.c");
    const RunResult run = RunMirtal(dir.path(), {"prog.psc"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("Nu pot deschide ptr scriere fisierul prog.c\n" + kInitFailed, run.output);
    EXPECT_FALSE(fs::exists(dir.path() / "prog.msg"));
}

TEST(Cli, UnwritableMessageFileIsReported)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.psc", kStartStop);
    fs::create_directory(dir.path() / "prog.msg");
    const RunResult run = RunMirtal(dir.path(), {"prog.psc"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("Nu pot deschide ptr scriere fisierul prog.msg\n" + kInitFailed, run.output);
}

TEST(Cli, MessageFileThatCannotBeCreatedLeavesTheOldCFile)
{
    TempDir dir;
    WriteBytes(dir.path() / "prog.psc", kStartStop);
    // The C file is opened first, yet its old text must survive when the message file then fails.
    // Opening prog.c in a mode that empties it at once would break this test.
    WriteBytes(dir.path() / "prog.c", "the last translation\n");
    fs::create_directory(dir.path() / "prog.msg");
    const RunResult run = RunMirtal(dir.path(), {"prog.psc"});
    EXPECT_EQ(2, run.status);
    EXPECT_EQ("Nu pot deschide ptr scriere fisierul prog.msg\n" + kInitFailed, run.output);
    EXPECT_EQ("the last translation\n", ReadBytes(dir.path() / "prog.c"));
}

// The C header's third line holds the time of the translation.
std::string WithoutTime(std::string cText)
{
    // The cut starts at the newline that ends line two and stops before the one that ends line
    // three, so the line goes together with one newline. For "A\nB\nC\nD" second is 3 and third is
    // 5, and "A\nB\nD" remains.
    const std::size_t second = cText.find('\n', cText.find('\n') + 1);
    const std::size_t third = cText.find('\n', second + 1);
    // Both positions need the test. In a text with a single newline second is npos, npos + 1 wraps
    // to 0, and third then finds that first newline. Such short texts come back unchanged.
    return second == std::string::npos || third == std::string::npos ? cText : cText.erase(second, third - second);
}

// The files of an earlier translation are written over, not emptied first: nothing of a longer
// earlier text stays behind the new one, also where a function's result type was written over.
TEST(Cli, ALongerEarlierTranslationLeavesNothingBehind)
{
    TempDir dir;
    // The 2000 output statements make both the C text and its file much longer than the ones the
    // second source gives.
    WriteBytes(dir.path() / "prog.psc", "int a\r\nstart\r\na = 1\r\n" + Repeat("scrie a,\r\n", 2000) + "stop\r\n");
    ASSERT_EQ(0, RunMirtal(dir.path(), {"prog.psc"}).status);
    const std::string shorter =
        "int a\r\nfunctie f(int b)\r\nintoarce b\r\nsfarsit\r\nstart\r\na = f(1)\r\nscrie a,\r\nstop\r\n";
    TempDir fresh;
    // The same short source is translated over the long result in dir and into the empty folder
    // fresh. The fresh result serves as the reference, so leftover bytes show up as a difference
    // between the two.
    for (const TempDir* folder : {&dir, &fresh}) {
        WriteBytes(folder->path() / "prog.psc", shorter);
        ASSERT_EQ(0, RunMirtal(folder->path(), {"prog.psc"}).status);
    }
    // The two runs may fall in different seconds, so the line with the time is taken out before
    // comparing. The message files are compared whole.
    EXPECT_EQ(WithoutTime(CText(fresh.path() / "prog.c")), WithoutTime(CText(dir.path() / "prog.c")));
    EXPECT_EQ(ReadBytes(fresh.path() / "prog.msg"), ReadBytes(dir.path() / "prog.msg"));
}

// /dev/full takes the open and refuses every write, as a full disk does.
TEST(Cli, WriteErrorsOnTheOutputFilesAreReported)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    struct Row {
        const char* full;  // the output file that lands on the full device
        std::string source;
        const char* output;  // what mirtal prints
    };
    // The message file of kStartStop is empty and would give the full device nothing to refuse.
    // The second row therefore declares x without using it, so that there is a message to write.
    const Row rows[] = {
        {"prog.c", kStartStop, "Eroare la scrierea fisierului prog.c\n"},
        {"prog.msg", "int x\r\nstart\r\nstop\r\n", "Eroare la scrierea fisierului prog.msg\n"},
    };
    for (const Row& row : rows) {
        TempDir dir;
        WriteBytes(dir.path() / "prog.psc", row.source);
        // Mirtal opens its usual output name and lands on the device through the link. The other
        // output stays an ordinary file, so the message has to name the one that failed.
        fs::create_symlink("/dev/full", dir.path() / row.full);
        const RunResult run = RunMirtal(dir.path(), {"prog.psc"});
        EXPECT_EQ(2, run.status) << row.full;
        EXPECT_EQ(row.output, run.output) << row.full;
    }
}

// The source is mapped: another process that cuts it short while mirtal runs takes the pages
// mirtal reads next. gdb stops mirtal between its two passes over the text, and the file is
// emptied there, so the second pass meets the lost pages every time.
TEST(Cli, SourceCutShortDuringTheRunFailsAsAnUnreadableFile)
{
    TempDir dir;
    // Each repeated line is 12 bytes, about 1.2 MB in all, so the text covers many pages. Touching
    // a mapped page past the new end of the file raises SIGBUS.
    WriteBytes(dir.path() / "prog.psc", "int x\r\nstart\r\n" + Repeat("x <- x + 1\r\n", 100000) + "stop\r\n");
    const std::string mirtal = MirtalBinary().string();
    // The SIGBUS setting hands the signal on to mirtal instead of stopping in gdb, so mirtal's own
    // handling is tested. The redirection inside run keeps mirtal's output apart from gdb's, and
    // -nx ignores personal gdb settings. The order matters: the break must be set before run, and
    // the file cut before continue.
    const std::vector<std::string> gdb = {"gdb", "-batch",
                                          "-nx", "-q",
                                          "-ex", "handle SIGBUS nostop noprint pass",
                                          "-ex", "break Translator::CompileLines",
                                          "-ex", "run prog.psc > mirtal.out",
                                          "-ex", "shell truncate -s 0 prog.psc",
                                          "-ex", "continue",
                                          "-ex", "print $_exitcode",
                                          mirtal};
    WriteBytes(dir.path() / "empty", "");
    // Asking for the version is a cheap way to learn whether gdb can be started. The test is
    // skipped, not failed, where it cannot.
    if (RunProgram(dir.path(), {"gdb", "--version"}, dir.path() / "empty", dir.path() / "gdb.out") != 0)
        GTEST_SKIP() << "no gdb";
    RunProgram(dir.path(), gdb, dir.path() / "empty", dir.path() / "gdb.out");
    const std::string session = ReadBytes(dir.path() / "gdb.out");
    // Without the stop the file would be cut only after mirtal had finished, and the later checks
    // would prove nothing, so the test ends here.
    ASSERT_NE(std::string::npos, session.find("Breakpoint 1,")) << session;
    // gdb numbers the values it prints, so the single print command shows the exit status as $1.
    // Status 2 means a normal exit, not death by the signal.
    EXPECT_NE(std::string::npos, session.find("$1 = 2")) << session;
    EXPECT_EQ("Nu pot deschide fisierul 'prog.psc' ptr. citire\n" + kInitFailed, ReadBytes(dir.path() / "mirtal.out"));
    EXPECT_EQ(0u, fs::file_size(dir.path() / "prog.psc"));
}

TEST(Cli, OutputNamesDropTheExtensionAmongTheLastFourCharacters)
{
    struct Row {
        std::string source;  // the argument, a file in the run's folder
        std::string stem;    // the output files are stem.c and stem.msg
    };
    // The name is cut at the first dot within its last four characters. In pr.g.x those are
    // ".g.x", so the stem is pr and not pr.g. In prog.text they are "text", which has no dot, so
    // the whole name is kept and the output is prog.text.c.
    const std::vector<Row> rows = {
        {"TEST.PSC", "TEST"}, {"TEST", "TEST"}, {"prog.psc", "prog"},       {"a.b.psc", "a.b"},
        {"prog.x", "prog"},   {"pr.g.x", "pr"}, {"prog.text", "prog.text"},
    };
    for (const Row& row : rows) {
        TempDir dir;
        WriteBytes(dir.path() / row.source, kStartStop);
        const RunResult run = RunMirtal(dir.path(), {row.source});
        EXPECT_EQ(0, run.status) << row.source;
        EXPECT_TRUE(fs::exists(dir.path() / (row.stem + ".c"))) << row.source;
        EXPECT_TRUE(fs::exists(dir.path() / (row.stem + ".msg"))) << row.source;
        EXPECT_NE(std::string::npos, CText(dir.path() / (row.stem + ".c")).find("  * Program : '" + row.stem + "'\n"))
            << row.source;
    }
}

TEST(Cli, OutputFilesGoNextToTheSource)
{
    TempDir dir;
    fs::create_directories(dir.path() / "lucru.d" / "sub");
    WriteBytes(dir.path() / "lucru.d" / "prog.psc", kStartStop);
    const fs::path source = dir.path() / "lucru.d" / "prog.psc";
    EXPECT_EQ(0, RunMirtal(dir.path(), {source.string()}).status);
    EXPECT_TRUE(fs::exists(dir.path() / "lucru.d" / "prog.c"));
    EXPECT_TRUE(fs::exists(dir.path() / "lucru.d" / "prog.msg"));
    // The header shows the path as it was given on the command line, less the extension, not the
    // bare file name.
    const std::string stem = (dir.path() / "lucru.d" / "prog").string();
    EXPECT_NE(std::string::npos, CText(dir.path() / "lucru.d" / "prog.c").find("  * Program : '" + stem + "'\n"));

    // A dot of a folder name is no extension, even among the last four characters.
    WriteBytes(dir.path() / "lucru.d" / "ab", kStartStop);
    // The last four characters of "../ab" are "./ab", which hold a dot of the parent folder.
    // Cutting there would spoil the path, so the search must not reach back past the slash.
    EXPECT_EQ(0, RunMirtal(dir.path() / "lucru.d" / "sub", {"../ab"}).status);
    EXPECT_TRUE(fs::exists(dir.path() / "lucru.d" / "ab.c"));
    EXPECT_TRUE(fs::exists(dir.path() / "lucru.d" / "ab.msg"));
}

TEST(Cli, FolderNameCannotEndTheHeaderComment)
{
    TempDir dir;
    fs::create_directory(dir.path() / "a*");
    WriteBytes(dir.path() / "a*" / "p.psc", kStartStop);
    EXPECT_EQ(0, RunMirtal(dir.path(), {"a*/p.psc"}).status);
    const std::string cText = CText(dir.path() / "a*" / "p.c");
    EXPECT_NE(std::string::npos, cText.find("  * Program : 'a* /p'\n"));
    EXPECT_EQ(cText.find("*/"), cText.find("  */\n") + 2);
}

TEST(Cli, SourceIsNeverOverwrittenByAnOutputFile)
{
    // With these extensions one of the output names is the source itself. Mirtal must refuse it as
    // a file it cannot write, and the bytes of the source must stay as they were.
    for (const std::string name : {"prog.c", "prog.msg"}) {
        TempDir dir;
        WriteBytes(dir.path() / name, kStartStop);
        const RunResult run = RunMirtal(dir.path(), {name});
        EXPECT_EQ(2, run.status) << name;
        EXPECT_EQ("Nu pot deschide ptr scriere fisierul " + name + "\n" + kInitFailed, run.output);
        EXPECT_EQ(kStartStop, ReadBytes(dir.path() / name)) << name;
    }
}

TEST(Cli, ExitStatusTellsErrorsFromSuccess)
{
    struct Row {
        std::string source;
        int status;
    };
    const std::vector<Row> rows = {
        {kStartStop, 0},
        {"start\r\n", 3},               // no stop
        {"start\r\n@\r\nstop\r\n", 3},  // a numbered error
        {"start\r\nstop ;\r\n", 3},     // a lexical error
    };
    for (const Row& row : rows) {
        TempDir dir;
        WriteBytes(dir.path() / "p.psc", row.source);
        const RunResult run = RunMirtal(dir.path(), {"p.psc"});
        EXPECT_EQ(row.status, run.status) << row.source;
        // Errors in the source go to the message file and show in the status. Standard output
        // stays empty even for status 3.
        EXPECT_EQ("", run.output) << row.source;
    }
}

// One process may translate several files: nothing of a run leaks into the next.
TEST(Cli, TranslatorRunsSeveralFilesInOneProcess)
{
    TempDir dir;
    WriteBytes(dir.path() / "bad.psc", "stop\r\n@\r\nstop\r\n");
    WriteBytes(dir.path() / "good.psc", kStartStop);
    WriteBytes(dir.path() / "nostop.psc", "start\r\n");
    // One object handles all the files below, and their order is the test: a source with errors,
    // one without stop, a good one, one that does not exist, and the good one again. Each result
    // must depend on its own file alone.
    Translator translator;
    EXPECT_EQ(kExitErrors, translator.CompileFile((dir.path() / "bad.psc").c_str()));
    EXPECT_EQ(kExitErrors, translator.CompileFile((dir.path() / "nostop.psc").c_str()));
    EXPECT_EQ("Eroare : lipseste instructiunea STOP\n", ReadBytes(dir.path() / "nostop.msg"));
    EXPECT_EQ(kExitOk, translator.CompileFile((dir.path() / "good.psc").c_str()));
    EXPECT_EQ("", ReadBytes(dir.path() / "good.msg"));
    const std::string cText = CText(dir.path() / "good.c");
    EXPECT_NE(std::string::npos, cText.find("{\n\n}\t/* End program */\n"));
    EXPECT_EQ(std::string::npos, cText.find("return;"));
    // A source that cannot be opened must leave the object fit for use, which the next call
    // checks.
    EXPECT_EQ(kExitInitFailed, translator.CompileFile((dir.path() / "none.psc").c_str()));
    EXPECT_EQ(kExitOk, translator.CompileFile((dir.path() / "good.psc").c_str()));
}

}  // namespace
