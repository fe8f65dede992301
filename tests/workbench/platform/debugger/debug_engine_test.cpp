// Scripted debugging sessions against the real translator, gcc and gdb: each
// program is built as the workbench builds it and driven through the engine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "debug_builder.h"
#include "debug_engine.h"
#include "test_files.h"
#include "test_programs.h"

namespace {

namespace fs = std::filesystem;
using rundebug::DebugEngine;
using rundebug::DebugEvent;

// Generous: CI machines are slow and loaded; a session normally answers in milliseconds.
constexpr auto kPatience = std::chrono::seconds(60);

std::string translatorPath()
{
    return test_programs::builtProgram("translator/mirtal").string();
}

// Carries one engine through a scripted session: startSession builds the source and starts gdb on
// it, the test gives a command, and stopLine, valueOf or waitFor service the engine until the
// answer comes. The engine moves on only while it is serviced, so a command has to be followed by
// a wait before its effect is checked.
class DebugSession : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.empty()); }
    // Runs after a failed assertion too, so no gdb outlives its test. Tests that ended the session
    // themselves make this a second call, which end() has to accept.
    void TearDown() override { engine_.end(); }

    // Builds prog.psc from source; the builder's messages when it fails.
    rundebug::DebugBuilder::Result build(const std::string& source)
    {
        const fs::path psc = folder_ / "prog.psc";
        test_files::writeFile(psc, test_files::withCrLf(source));
        return builder_.build(translatorPath(), psc.string());
    }

    // A firstLine of 0 stops on the program's first statement, another value on that line. A
    // failed ASSERT leaves this helper but not the test that called it.
    void startSession(const std::string& source, std::size_t firstLine = 0, std::set<std::size_t> breakpoints = {})
    {
        const rundebug::DebugBuilder::Result built = build(source);
        ASSERT_TRUE(built.ok) << (built.messages.empty() ? "" : built.messages.front());
        DebugEngine::Options options;
        options.gdb = gdb_;
        options.program = built.program;
        options.sourceFile = "prog.psc";
        options.folder = folder_.string();
        std::string error;
        ASSERT_TRUE(engine_.start(options, firstLine, breakpoints, error)) << error;
    }

    // Services the engine until an event of one of the kinds arrives; output is collected, and
    // the events that came with it in the same batch wait for the next call.
    DebugEvent waitFor(std::initializer_list<DebugEvent::Kind> kinds)
    {
        // One deadline covers the whole wait, however many other events arrive meanwhile.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            while (!pending_.empty()) {
                // Copied, because the erase below destroys the element.
                const DebugEvent event = pending_.front();
                pending_.erase(pending_.begin());
                // Output is gathered even when nobody waits for it. Events of other kinds that are
                // passed over here are lost, so a test must wait for events in the order they
                // come, or name every kind it could meet.
                if (event.kind == DebugEvent::Kind::output)
                    output_ += event.text;
                for (const DebugEvent::Kind kind : kinds) {
                    if (event.kind == kind)
                        return event;
                }
            }
            // Checked once the waiting events are used up, so an awaited event that has already
            // arrived still counts.
            if (std::chrono::steady_clock::now() >= deadline)
                break;
            for (DebugEvent& event : engine_.service(20))
                pending_.push_back(std::move(event));
        }
        ADD_FAILURE() << "no awaited event within the time allowed";
        // The caller gets an event of a kind that tests treat as a failure, with a text saying
        // why, so that it can go on to its own checks and not hang.
        DebugEvent timeout;
        timeout.kind = DebugEvent::Kind::failed;
        timeout.text = "timeout";
        return timeout;
    }

    std::size_t stopLine()
    {
        // The other three kinds are awaited as well so that a session that ends or fails shows at
        // once, with its text, and not after the full minute.
        const DebugEvent event = waitFor(
            {DebugEvent::Kind::stopped, DebugEvent::Kind::fault, DebugEvent::Kind::ended, DebugEvent::Kind::failed});
        EXPECT_EQ(DebugEvent::Kind::stopped, event.kind) << event.text;
        return event.line;
    }

    // Evaluates an expression, written in pseudocode, in the stopped program. The id ties the
    // answer to this request, and 0 would mean that the request was not accepted. A failed
    // evaluation comes back with "error: " in front, so it cannot pass for an expected value.
    std::string valueOf(const std::string& expression)
    {
        const long id = engine_.evaluate(expression);
        EXPECT_NE(0, id);
        const DebugEvent event = waitFor({DebugEvent::Kind::value});
        EXPECT_EQ(id, event.id);
        return event.ok ? event.text : "error: " + event.text;
    }

    // First, so that it goes last, once the session has ended.
    const test_files::TempFolder work_{"mirtal-debug-test"};
    // Refers into work_, which therefore has to be declared first.
    const fs::path& folder_ = work_.path();
    rundebug::DebugBuilder builder_;
    DebugEngine engine_;
    std::string output_;
    // Events received but not yet looked at. They outlast a call of waitFor, and a session too,
    // unless the test clears them.
    std::vector<DebugEvent> pending_;
    std::string gdb_ = "gdb";
};

const char* const kSortProgram =
    "int v[6], n, i\n"                            // 1
    "procedura schimba(int a[], int p, int q)\n"  // 2
    "\tint t\n"                                   // 3
    "\tt = a[p]\n"                                // 4
    "\ta[p] = a[q]\n"                             // 5
    "\ta[q] = t\n"                                // 6
    "sfarsit\n"                                   // 7
    "start\n"                                     // 8
    "\tn = 3\n"                                   // 9
    "\tv[0] = 5\n"                                // 10
    "\tv[1] = -2\n"                               // 11
    "\tv[2] = 9\n"                                // 12
    "\tschimba(v, 0, 1)\n"                        // 13
    "\tpentru i = 0 pana la n - 1 executa\n"      // 14
    "\t\tscrie v[i], \" \"\n"                     // 15
    "\t@\n"                                       // 16
    "stop\n";                                     // 17

TEST_F(DebugSession, StopsOnTheFirstLineThenStepsOverAndIntoARoutine)
{
    startSession(kSortProgram);
    EXPECT_EQ(9u, stopLine());
    engine_.stepOver();
    EXPECT_EQ(10u, stopLine());
    engine_.runToLine(13);
    EXPECT_EQ(13u, stopLine());
    engine_.stepInto();
    EXPECT_EQ(4u, stopLine());
    // The second argument of schimba(v, 0, 1).
    EXPECT_EQ("0", valueOf("p"));
    engine_.stepOut();  // the call was all of line 13: the routine returns to the start of line 14
    EXPECT_EQ(14u, stopLine());
    EXPECT_EQ("{-2, 5, 9}", valueOf("v[0..2]"));
}

TEST_F(DebugSession, BreakpointsAreWhereGdbPutsThemAndContinueReachesThem)
{
    startSession(kSortProgram, 0, {15});
    EXPECT_EQ(9u, stopLine());
    engine_.toggleBreakpoint(7);  // sfarsit: the routine's end has code
    engine_.toggleBreakpoint(3);  // a declaration has none: gdb moves it down to line 4
    // Each breakpoint that is set is confirmed by an event of its own, hence two waits. Until both
    // have come, the lines gdb chose are not known.
    waitFor({DebugEvent::Kind::breakpoints});
    waitFor({DebugEvent::Kind::breakpoints});
    EXPECT_EQ((std::set<std::size_t>{4, 7, 15}), engine_.breakpointLines());
    engine_.toggleBreakpoint(7);
    // Taking a breakpoint away shows in the set at once, without waiting for an event.
    EXPECT_EQ((std::set<std::size_t>{4, 15}), engine_.breakpointLines());
    engine_.continueRun();
    EXPECT_EQ(4u, stopLine());
    engine_.continueRun();
    EXPECT_EQ(15u, stopLine());
    EXPECT_EQ("0", valueOf("i"));
    engine_.continueRun();
    EXPECT_EQ(15u, stopLine());
    EXPECT_EQ("1", valueOf("i"));
    // Becomes i == 1 && v[0] != 0 for gdb; with i = 1 and v[0] = -2 the result is 1.
    EXPECT_EQ("1", valueOf("i egal 1 si v[0] diferit 0"));
}

TEST_F(DebugSession, LocalsNeverAssignedShowAsUnassignedUntilTheirFirstValue)
{
    startSession(
        "int g\n"                  // 1
        "procedura p(int k)\n"     // 2
        "\tint t, w[3]\n"          // 3
        "\tfloat x\n"              // 4
        "\tchar c\n"               // 5
        "\tt = k\n"                // 6
        "\tw[1] = t + 1\n"         // 7
        "\tx = 2.5\n"              // 8
        "\tc = 'a'\n"              // 9
        "\tscrie t, w[1], x, c\n"  // 10
        "sfarsit\n"                // 11
        "start\n"                  // 12
        "\tp(4)\n"                 // 13
        "stop\n",                  // 14
        13);
    EXPECT_EQ(13u, stopLine());
    engine_.stepInto();  // the declarations fill the variables, and are passed
    EXPECT_EQ(6u, stopLine());
    EXPECT_EQ("?", valueOf("t"));
    EXPECT_EQ("{?, ?, ?}", valueOf("w"));
    EXPECT_EQ("?", valueOf("x"));
    EXPECT_EQ("?", valueOf("c"));
    EXPECT_EQ("4", valueOf("k"));
    EXPECT_EQ("0", valueOf("g"));  // a global starts at 0 in C, and the program reads it so
    engine_.runToLine(10);
    EXPECT_EQ(10u, stopLine());
    EXPECT_EQ("4", valueOf("t"));
    // w[1] = t + 1 = 5. Its neighbours were not assigned and keep their marks, so marking goes by
    // element and not by array.
    EXPECT_EQ("{?, 5, ?}", valueOf("w[0..2]"));
    EXPECT_EQ("2.5", valueOf("x"));
    // gdb shows a char as its number followed by the character.
    EXPECT_EQ("97 'a'", valueOf("c"));
    // The same engine is used again below, so the first session has to be ended before a new one
    // starts.
    engine_.end();
    startSession("int n\nstart\n\tint k\n\tk = 2\n\tn = k\nstop\n");  // main begins with a declaration
    EXPECT_EQ(4u, stopLine());
    EXPECT_EQ("?", valueOf("k"));
}

TEST_F(DebugSession, WatchedVariablesReportTheirChanges)
{
    startSession(kSortProgram, 10);
    EXPECT_EQ(10u, stopLine());
    const std::string first = engine_.createVariable("v[0]");
    const std::string second = engine_.createVariable("n");
    engine_.updateVariables();
    // Takes the answer to the first update out of the way, so that the next one speaks only of
    // what the step changed.
    waitFor({DebugEvent::Kind::variables});
    engine_.stepOver();
    EXPECT_EQ(11u, stopLine());
    engine_.updateVariables();
    const DebugEvent changes = waitFor({DebugEvent::Kind::variables});
    // The step ran v[0] = 5 and left n alone, so one name is reported and the other is not.
    EXPECT_EQ(std::vector<std::string>{first}, changes.changed);
    // Were the two names equal, the check above could not tell which variable had changed.
    EXPECT_NE(first, second);
}

TEST_F(DebugSession, CitesteTakesTheTypingThroughTheProgramsTerminal)
{
    startSession("int n\nstart\n\tciteste n\n\tscrie n * 2\nstop\n");
    EXPECT_EQ(3u, stopLine());
    engine_.stepOver();
    EXPECT_EQ(DebugEngine::State::running, engine_.state());
    // Servicing must come back each time although the program is blocked in citeste. The events
    // met here are kept for the next waitFor.
    for (int i = 0; i < 5; ++i) {  // the program waits for its input, the engine does not
        for (DebugEvent& event : engine_.service(10))
            pending_.push_back(std::move(event));
        EXPECT_EQ(DebugEngine::State::running, engine_.state());
    }
    engine_.typeToProgram("21\n");
    EXPECT_EQ(4u, stopLine());
    EXPECT_EQ("21", valueOf("n"));
    engine_.stepOver();
    EXPECT_EQ(5u, stopLine());
    engine_.stepOver();  // past stop: out of main through the C library, to the end
    // A stop inside the C library would arrive as stopped and fail the next check at once.
    const DebugEvent end = waitFor({DebugEvent::Kind::ended, DebugEvent::Kind::stopped, DebugEvent::Kind::failed});
    EXPECT_EQ(DebugEvent::Kind::ended, end.kind);
    EXPECT_EQ("Programul s-a terminat.", end.text);
    EXPECT_NE(std::string::npos, output_.find("21")) << output_;  // the echo of the typing
    EXPECT_NE(std::string::npos, output_.find("42")) << output_;
    EXPECT_EQ(DebugEngine::State::ended, engine_.state());
}

TEST_F(DebugSession, ABreakpointSetWhileTheProgramWaitsForInputIsReached)
{
    startSession("int n\nstart\n\tciteste n\n\tn = n + 1\n\tscrie n\nstop\n");
    EXPECT_EQ(3u, stopLine());
    engine_.continueRun();
    EXPECT_EQ(DebugEngine::State::running, engine_.state());
    engine_.toggleBreakpoint(5);
    waitFor({DebugEvent::Kind::breakpoints});
    EXPECT_EQ(std::set<std::size_t>{5}, engine_.breakpointLines());
    engine_.typeToProgram("4\n");
    EXPECT_EQ(5u, stopLine());
    EXPECT_EQ("5", valueOf("n"));
}

TEST_F(DebugSession, RunTimeErrorsStopOnThePseudocodeLineInRomanian)
{
    struct Row {
        const char* source;
        const char* message;
        const char* variable;
        const char* value;
    };
    // The first loop reaches i = 5, one past the last index of v[5]. In the second, a keeps 7
    // because the division did not finish. In the third, 12! = 479001600 still fits a 32-bit int,
    // but times 13 it is 6227020800, over the limit of 2147483647, so i is 13.
    const Row rows[] = {
        {"int v[5], i\nstart\n\tpentru i = 0 pana la 5 executa v[i] = i\nstop\n",
         "Linia 3: Eroare la executie - indice in afara tabloului", "i", "5"},
        {"int a, b\nstart\n\ta = 7\n\tb = 0\n\ta = a / b\nstop\n", "Linia 5: Eroare la executie - impartire la zero",
         "a", "7"},
        {"int f, i\nstart\n\tf = 1\n\tpentru i = 1 pana la 20 executa f = f * i\nstop\n",
         "Linia 4: Eroare la executie - depasire la calcul cu intregi", "i", "13"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        startSession(row.source);
        // Uses up the stop on the first statement; the program must be stopped before it can be
        // continued.
        stopLine();
        engine_.continueRun();
        const DebugEvent fault = waitFor({DebugEvent::Kind::fault, DebugEvent::Kind::ended, DebugEvent::Kind::failed});
        EXPECT_EQ(DebugEvent::Kind::fault, fault.kind);
        EXPECT_EQ(row.message, fault.text);
        EXPECT_EQ(row.value, valueOf(row.variable));  // the variables can still be read
        // Each row starts a new session on the same engine, so this one is ended and its leftover
        // events are dropped, or the next row could take an old event for its own.
        engine_.end();
        pending_.clear();
    }
}

TEST_F(DebugSession, AGdbStartedAheadServesTheNextSession)
{
    // A gdb that notes each start of its own in a file.
    const fs::path starts = folder_ / "starts";
    gdb_ = (folder_ / "counting-gdb").string();
    // The script adds one line to the file and then turns into the real gdb with the same
    // arguments, so the number of lines is the number of gdb starts.
    test_files::writeFile(gdb_, "#!/bin/sh\necho started >> '" + starts.string() + "'\nexec gdb \"$@\"\n");
    // The engine runs this file as a program, so it needs the right to execute.
    fs::permissions(gdb_, fs::perms::owner_all);
    std::string error;
    ASSERT_TRUE(engine_.prepare(gdb_, error)) << error;
    ASSERT_TRUE(engine_.prepare(gdb_, error)) << error;  // already there: kept
    startSession(kSortProgram, 0, {15});
    EXPECT_EQ(9u, stopLine());
    engine_.continueRun();
    EXPECT_EQ(15u, stopLine());
    EXPECT_EQ("{-2, 5, 9}", valueOf("v[0..2]"));
    // Two calls of prepare and a whole session have started a single gdb between them.
    EXPECT_EQ("started\n", test_files::readFile(starts));

    // Prepared again for the next session; stepping past stop leaves the C library's frames.
    ASSERT_TRUE(engine_.prepare(gdb_, error)) << error;
    EXPECT_FALSE(engine_.active());
    startSession("int n\nstart\n\tn = 1\nstop\n");
    EXPECT_EQ(3u, stopLine());
    engine_.stepOver();
    EXPECT_EQ(4u, stopLine());
    engine_.stepOver();
    EXPECT_EQ(DebugEvent::Kind::ended, waitFor({DebugEvent::Kind::ended, DebugEvent::Kind::failed}).kind);
    // One more start for the second session, which again took the gdb prepared for it.
    EXPECT_EQ("started\nstarted\n", test_files::readFile(starts));
}

// gdb may place a breakpoint anew once the program runs; none of the programs here makes it
// choose another line, so a stand-in answers the commands and moves breakpoint 1 from line 5 to 6.
TEST_F(DebugSession, ABreakpointGdbMovesIsDrawnWhereItWentTo)
{
    gdb_ = (folder_ / "moving-gdb").string();
    test_files::writeFile(gdb_,
                          "#!/bin/sh\n"
                          "while IFS= read -r line; do\n"
                          "    token=${line%%[!0-9]*}\n"
                          "    case ${line#\"$token\"} in\n"
                          "    '-break-insert -t'*) echo \"$token^done,bkpt={number=\\\"2\\\",line=\\\"3\\\"}\" ;;\n"
                          "    -break-insert*) echo \"$token^done,bkpt={number=\\\"1\\\",line=\\\"5\\\"}\" ;;\n"
                          "    -exec-run)\n"
                          "        echo \"$token^running\"\n"
                          "        echo '=breakpoint-modified,bkpt={number=\"1\",line=\"6\"}'\n"
                          "        echo '*stopped,reason=\"breakpoint-hit\",frame={file=\"prog.psc\",line=\"3\"}' ;;\n"
                          "    -gdb-exit) exit 0 ;;\n"
                          "    *) echo \"$token^done\" ;;\n"
                          "    esac\n"
                          "done\n");
    fs::permissions(gdb_, fs::perms::owner_all);
    DebugEngine::Options options;
    options.gdb = gdb_;
    // No program is built here; the script does not look at its arguments.
    options.program = (folder_ / "prog.dbg").string();
    options.sourceFile = "prog.psc";
    std::string error;
    ASSERT_TRUE(engine_.start(options, 0, {5}, error)) << error;
    EXPECT_EQ(3u, stopLine());
    EXPECT_EQ(std::set<std::size_t>{6}, engine_.breakpointLines());
    engine_.toggleBreakpoint(5);  // the line asked for still takes it away
    EXPECT_TRUE(engine_.breakpointLines().empty());
}

TEST_F(DebugSession, AGdbThatCannotRunEndsTheSessionWithAReason)
{
    const rundebug::DebugBuilder::Result built = build("start\nstop\n");
    ASSERT_TRUE(built.ok);
    DebugEngine::Options options;
    options.gdb = (folder_ / "no-such-gdb").string();
    options.program = built.program;
    options.sourceFile = "prog.psc";
    options.folder = folder_.string();
    std::string error;
    // start succeeds although there is no such program; the failure arrives later as an event,
    // which is why the test has to service the engine to see it.
    ASSERT_TRUE(engine_.start(options, 0, {}, error));
    const DebugEvent event = waitFor({DebugEvent::Kind::failed, DebugEvent::Kind::stopped});
    EXPECT_EQ(DebugEvent::Kind::failed, event.kind);
    // The reason names the gdb that was asked for, so the user can see which setting is wrong.
    EXPECT_NE(std::string::npos, event.text.find("no-such-gdb"));
    EXPECT_FALSE(engine_.active());
}

TEST_F(DebugSession, BuildReportsTranslatorAndCompilerMessagesOnPseudocodeLines)
{
    const rundebug::DebugBuilder::Result translation = build("start\n\tx = 1\nstop\n");
    EXPECT_FALSE(translation.ok);
    ASSERT_FALSE(translation.messages.empty());
    // rfind with position 0 looks at the very beginning only, so the result 0 means that the
    // message starts with these words.
    EXPECT_EQ(0u, translation.messages.front().rfind("Linia 2: Eroare - ", 0)) << translation.messages.front();

    const rundebug::DebugBuilder::Result built = build("int a\nstart\n\ta = 1\n\tscrie a\nstop\n");
    EXPECT_TRUE(built.ok);
    // A successful build leaves both files next to the source, named after it with the ending
    // replaced.
    EXPECT_TRUE(fs::exists(folder_ / "prog.dbg"));
    EXPECT_TRUE(fs::exists(folder_ / "prog.var"));
}

}  // namespace
