// The lines that say how each step of the build road went: the counts read
// from message files as the translator writes them, the compile by its exit
// code, the program by its end.
#include "build_results.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"

namespace {

TEST(BuildResults, MessagesCountedByKind)
{
    struct Case {
        const char* text;
        int errors;
        int warnings;
    };
    const std::vector<Case> cases{
        {"", 0, 0},
        {"Avertisment: Variabila 'x' nu a fost utilizata\n", 0, 1},
        {"Linia 3: Avertisment - index real\nAvertisment: Variabila 'y' nu a fost utilizata\n", 0, 2},
        {"Linia 7Avertisment:  - ultima virgula este ignorata\n", 0, 1},
        {"Linia 2: Eroare - Variabila 'x' nu a fost declarata\n", 1, 0},
        {"Eroare : operator necunoscut\n", 1, 0},
        {"Linia 1: Avertisment - a\r\nEroare : lipseste instructiunea STOP\r\n", 1, 1},
        // Not a message: a word inside a line, or another start.
        {"Nu este Eroare - aici\nAvertismentul\nLinia 4: text\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto counts = build::countMessages(c.text);
        EXPECT_EQ(counts.errors, c.errors);
        EXPECT_EQ(counts.warnings, c.warnings);
    }
}

// The counts follow the translator's own message files: in every golden case, each line of
// the message file counts as one error or one warning, and errors count exactly when the
// translation ended with errors (status 3).
TEST(BuildResults, GoldenMessageFilesCountEveryLine)
{
    const auto cases = std::filesystem::path(MIRTAL_SOURCE_DIR) / "tests" / "translator" / "cases";
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cases)) {
        if (entry.path().filename() != "expected.msg")
            continue;
        SCOPED_TRACE(entry.path().string());
        const std::string text = test_files::readFile(entry.path());
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        const auto counts = build::countMessageFile(entry.path().string());
        EXPECT_EQ(counts.errors + counts.warnings, lines);
        const auto status = entry.path().parent_path() / "expected.status";
        const bool stopped = std::filesystem::exists(status) && test_files::readFile(status) == "3\n";
        EXPECT_EQ(counts.errors > 0, stopped);
        ++files;
    }
    EXPECT_GT(files, 300);
}

TEST(BuildResults, MissingMessageFileCountsNothing)
{
    const auto counts = build::countMessageFile("/nonexistent/prog.msg");
    EXPECT_EQ(counts.errors, 0);
    EXPECT_EQ(counts.warnings, 0);
}

TEST(BuildResults, MessageFileThatIsAFolderCountsNothing)
{
    const test_files::TempFolder work{"build results"};
    const auto folder = work.path() / "prog.msg";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const auto counts = build::countMessageFile(folder.string());
    EXPECT_EQ(counts.errors, 0);
    EXPECT_EQ(counts.warnings, 0);
}

TEST(BuildResults, Summaries)
{
    EXPECT_EQ(build::translationSummary({0, 2}, false), "Translatare reusita: 2 avertismente.");
    EXPECT_EQ(build::translationSummary({1, 3}, true), "Translatarea s-a oprit: 1 erori, 3 avertismente.");
    EXPECT_EQ(build::compileSummary(0), "Compilare reusita.");
    EXPECT_EQ(build::compileSummary(1), "Compilarea a esuat (cod 1).");
    EXPECT_EQ(build::notCompiledText("/l/prog"), "Programul '/l/prog' nu a fost compilat.");
}

TEST(BuildResults, ProgramEnds)
{
    using Kind = build::ProgramEnd::Kind;
    EXPECT_EQ(build::programSummary({Kind::exited, 0, 0}), "Programul s-a terminat.");
    EXPECT_EQ(build::programSummary({Kind::exited, 3, 0}), "Programul s-a terminat.");
    EXPECT_EQ(build::programSummary({Kind::signalled, SIGFPE, 0}), "Programul s-a oprit: impartire la zero");
    EXPECT_EQ(build::programSummary({Kind::signalled, SIGSEGV, 0}), "Programul s-a oprit: acces gresit la memorie");
    EXPECT_EQ(build::programSummary({Kind::signalled, SIGINT, 0}), "Programul s-a oprit: oprit cu Ctrl+C");
    // Killed because of a key: the key is the cause.
    EXPECT_EQ(build::programSummary({Kind::signalled, SIGKILL, SIGINT}), "Programul s-a oprit: oprit cu Ctrl+C");
    EXPECT_EQ(build::programSummary({Kind::signalled, SIGKILL, SIGQUIT}), "Programul s-a oprit: oprit cu Ctrl+\\");
    EXPECT_EQ(build::programSummary({Kind::signalled, SIGKILL, 0}), "Programul s-a oprit: oprit fortat");
    EXPECT_EQ(build::programSummary({Kind::notStarted, 0, 0}), "Programul nu a putut fi pornit.");
    EXPECT_EQ(build::signalCause(SIGUSR1), "semnalul " + std::to_string(SIGUSR1));
}

TEST(BuildResults, ExitCodeOfAWaitStatus)
{
    EXPECT_EQ(build::exitCodeOf(0), 0);
    EXPECT_EQ(build::exitCodeOf(1 << 8), 1);
    EXPECT_EQ(build::exitCodeOf(127 << 8), 127);
    EXPECT_EQ(build::exitCodeOf(SIGINT), 128 + SIGINT);
}

}  // namespace
