// Children started on pipes: their arguments, folder and environment as given,
// their streams where asked, their process group, a clean signal state, and
// the exit statuses that tell why a program did not start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_files.h"

namespace {

using process::Child;
using process::ChildOptions;
using process::startChild;

// All the descriptor gives until its end; it is closed then.
std::string readToEnd(int& fd)
{
    // This returns once no process holds the write end any more, so a child that keeps its output
    // open holds the test here.
    const std::string text = process::readUntilEnd(fd);
    close(fd);
    // The caller's Child then no longer carries a number that the system may give to another file.
    fd = -1;
    return text;
}

// The child's exit status, -1 when it did not exit.
int exitStatusOf(const Child& child)
{
    // This waits for the end and reaps the child, so it is called once per child and after its
    // output is read: a child blocked on a full pipe would never exit.
    int status = 0;
    if (waitpid(child.pid, &status, 0) != child.pid || !WIFEXITED(status))
        return -1;
    // Exit statuses lie between 0 and 255, so the -1 above cannot be mistaken for one.
    return WEXITSTATUS(status);
}

struct Finished {
    std::string output;
    std::string errors;
    int status = -1;
};

// Runs a program to its end without giving it input. The input pipe, if there is one, is closed
// first so that a child reading it sees the end, then the streams are drained, and only then is
// the child waited for.
Finished runToEnd(const std::vector<std::string>& argv, const ChildOptions& options)
{
    Child child = startChild(argv, options);
    Finished finished;
    // No child means nothing to read or reap; the result keeps its empty texts and the status -1.
    if (child.pid < 0)
        return finished;
    if (child.input >= 0)
        close(child.input);
    finished.output = readToEnd(child.output);
    if (child.errors >= 0)
        finished.errors = readToEnd(child.errors);
    finished.status = exitStatusOf(child);
    return finished;
}

class ChildProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no child starts without a
        // folder. Each test gets a new fixture, so what it changes in options does not reach the
        // next.
        ASSERT_FALSE(work.path().empty());
        options.folder = work.path().string();
    }
    const test_files::TempFolder work{"child process"};
    ChildOptions options;
};

TEST_F(ChildProcess, ArgumentsReachTheProgramUnchangedInItsFolder)
{
    // With sh -c the word after the script becomes $0, so "$@" holds the five after it. printf
    // repeats its format for each one, and the empty last argument still gives a bar of its own,
    // hence the two bars at the end.
    const Finished run =
        runToEnd({"sh", "-c", "pwd; printf '%s|' \"$@\"", "sh", "a b", "$(touch x)", "it's", "-n", ""}, options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, options.folder + "\na b|$(touch x)|it's|-n||");
    // Had a shell expanded the second argument, touch would have left this file in the child's
    // folder.
    EXPECT_FALSE(std::filesystem::exists(work.path() / "x"));
}

TEST_F(ChildProcess, ItsInputIsThePipeOrNothing)
{
    options.inputPipe = true;
    Child child = startChild({"cat"}, options);
    ASSERT_GE(child.pid, 0);
    ASSERT_GE(child.input, 0);
    const std::string text = "3 4\n";
    // The four bytes fit in the pipe, so the write is complete before anything is read back.
    ASSERT_EQ(write(child.input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // cat ends only when its input does; with this end open, the read below would wait for ever.
    close(child.input);
    EXPECT_EQ(readToEnd(child.output), text);
    EXPECT_EQ(exitStatusOf(child), 0);

    options.inputPipe = false;
    // The first child is reaped and its descriptors are closed by now, so its record can be
    // overwritten.
    child = startChild({"cat"}, options);
    ASSERT_GE(child.pid, 0);
    EXPECT_EQ(child.input, -1);
    EXPECT_EQ(readToEnd(child.output), "") << "it reads /dev/null and ends";
    EXPECT_EQ(exitStatusOf(child), 0);
}

TEST_F(ChildProcess, ErrorsApartOrWithTheOutput)
{
    const std::vector<std::string> both{"sh", "-c", "echo out; echo err >&2"};
    // Both streams share one pipe here, so the order in which the shell wrote the two lines is
    // kept.
    Finished run = runToEnd(both, options);
    EXPECT_EQ(run.output, "out\nerr\n");
    EXPECT_EQ(run.errors, "");

    options.errorsApart = true;
    run = runToEnd(both, options);
    EXPECT_EQ(run.output, "out\n");
    EXPECT_EQ(run.errors, "err\n");
}

TEST_F(ChildProcess, VariablesAreSetForTheChildAlone)
{
    ASSERT_EQ(setenv("MIRTAL_CHILD_OLD", "before", 1), 0);
    options.environment = {{"MIRTAL_CHILD_NEW", "x y=z"}, {"MIRTAL_CHILD_OLD", "after"}};
    // The count from env shows that the old variable was replaced and not listed a second time,
    // which would give 2. The new value holds a space and an equals sign, so only the first equals
    // sign may end the name.
    const Finished run = runToEnd({"sh", "-c",
                                   "printf '%s|%s|%s' \"$MIRTAL_CHILD_NEW\" \"$MIRTAL_CHILD_OLD\" "
                                   "\"$(env | grep -c '^MIRTAL_CHILD_OLD=')\""},
                                  options);
    EXPECT_EQ(run.output, "x y=z|after|1");
    EXPECT_EQ(std::getenv("MIRTAL_CHILD_NEW"), nullptr);
    EXPECT_STREQ(std::getenv("MIRTAL_CHILD_OLD"), "before");
    // The environment belongs to the whole test process, so the variable would otherwise reach
    // later tests.
    unsetenv("MIRTAL_CHILD_OLD");
}

TEST_F(ChildProcess, AGroupOfItsOwnFromTheStart)
{
    options.ownGroup = true;
    // The sleep only has to outlast the checks; the kill ends it long before the 30 seconds.
    Child child = startChild({"sleep", "30"}, options);
    ASSERT_GE(child.pid, 0);
    // At once, before the child itself has run: a signal to the group reaches it.
    EXPECT_EQ(getpgid(child.pid), child.pid);
    // A negative number addresses the process group with that id, not the single process.
    kill(-child.pid, SIGKILL);
    readToEnd(child.output);
    // exitStatusOf would give -1 for any signal, so the raw status is read here to tell which one
    // it was.
    int status = 0;
    ASSERT_EQ(waitpid(child.pid, &status, 0), child.pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    options.ownGroup = false;
    child = startChild({"true"}, options);
    ASSERT_GE(child.pid, 0);
    // "true" may have ended already, but its process id stays valid until it is reaped, so the
    // group is asked for before exitStatusOf.
    EXPECT_EQ(getpgid(child.pid), getpgrp());
    readToEnd(child.output);
    EXPECT_EQ(exitStatusOf(child), 0);
}

// The hexadecimal mask of a line such as "SigIgn:" of /proc/PID/status, as the child saw it.
unsigned long long signalMask(const std::string& status, const std::string& field)
{
    std::istringstream lines{status};
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 is a test for a prefix; stoull then skips the white space between
        // the field and its digits.
        if (line.rfind(field, 0) == 0)
            return std::stoull(line.substr(field.size()), nullptr, 16);
    }
    ADD_FAILURE() << "no " << field << " in " << status;
    // With all bits set, the callers' checks for cleared bits fail as well.
    return ~0ull;
}

TEST_F(ChildProcess, StartsWithTheDefaultSignalState)
{
    // As the trace tool and the debugger leave this process: SIGPIPE ignored, a signal blocked.
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    // Ignored signals and the signal mask survive exec, so the child has them unless they are
    // reset before the program starts.
    ASSERT_EQ(sigaction(SIGPIPE, &ignore, &before), 0);
    sigset_t blocked, previous;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    ASSERT_EQ(sigprocmask(SIG_BLOCK, &blocked, &previous), 0);

    const Finished run = runToEnd({"cat", "/proc/self/status"}, options);

    // The state is put back before the checks, as it holds for the whole process and would change
    // the tests that follow.
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    sigaction(SIGPIPE, &before, nullptr);
    EXPECT_EQ(run.status, 0);
    // Signal n has bit n - 1: SIGPIPE is 13 on Linux, so the mask is 0x1000. Only this bit is
    // looked at, so another signal ignored by whatever started the tests does no harm.
    EXPECT_EQ(signalMask(run.output, "SigIgn:") & (1ull << (SIGPIPE - 1)), 0u) << "SIGPIPE ignored";
    EXPECT_EQ(signalMask(run.output, "SigBlk:"), 0u);
}

TEST_F(ChildProcess, WhyItDidNotStart)
{
    EXPECT_EQ(runToEnd({"no-such-program-mirtal"}, options).status, 127);
    EXPECT_EQ(runToEnd({(work.path() / "missing").string()}, options).status, 127);
    // The program exists this time and only the folder is missing, which has its own status, 126
    // instead of 127.
    options.folder = (work.path() / "no folder").string();
    EXPECT_EQ(runToEnd({"true"}, options).status, 126);
    // Without a program name no process is made, and there is no descriptor to close.
    const Child none = startChild({}, options);
    EXPECT_EQ(none.pid, -1);
    EXPECT_EQ(none.output, -1);
}

}  // namespace
