// The debugger on a real program (examples/sortare.psc): the debug build, a plain run
// of it with its input, start to the first stop (with a gdb started on the spot, with
// one started ahead as the workbench keeps one, and after a build that the gdb's start
// overlaps), a step into the routine, steps over inside it and an evaluation of an
// array, each the median of several rounds.
//
// Run: cmake --build build --target debug_bench && ./build/bench/debug_bench
// Goals: the first stop under 500 ms, a step under 50 ms.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "debug_builder.h"
#include "debug_engine.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using rundebug::DebugEngine;
using rundebug::DebugEvent;

constexpr int kRounds = 7;
constexpr int kSteps = 12;
constexpr std::size_t kCallLine = 18;  // sorteaza(v, n)
constexpr auto kPatience = std::chrono::seconds(30);
// How long a gdb started ahead is left to come up, as it is while a student reads the program.
constexpr auto kReadingTime = std::chrono::milliseconds(700);
const char* const kInput = "6\n5 -2 9 0 3 3\n";

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Services the engine until it stops, ends or fails; false unless it stopped.
bool waitForStop(DebugEngine& engine)
{
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
        for (const DebugEvent& event : engine.service(50)) {
            if (event.kind == DebugEvent::Kind::stopped)
                return true;
            if (event.kind == DebugEvent::Kind::ended || event.kind == DebugEvent::Kind::failed ||
                event.kind == DebugEvent::Kind::fault)
                return false;
        }
    }
    return false;
}

bool waitForValue(DebugEngine& engine)
{
    for (const auto deadline = Clock::now() + kPatience; Clock::now() < deadline;) {
        for (const DebugEvent& event : engine.service(50)) {
            if (event.kind == DebugEvent::Kind::value)
                return event.ok;
        }
    }
    return false;
}

// The debug build run as a plain program with its input, without gdb (its exit status means nothing:
// the main program is void).
double plainRun(const std::string& program, const std::string& folder)
{
    const fs::path input = fs::path(folder) / "input.txt";
    std::ofstream(input) << kInput;
    const auto start = Clock::now();
    const std::string line =
        "cd '" + folder + "' && ASAN_OPTIONS=detect_leaks=0 '" + program + "' < '" + input.string() + "' > /dev/null";
    const int status = std::system(line.c_str());
    if (status == -1 || !WIFEXITED(status))
        std::fprintf(stderr, "the plain run failed\n");
    return millisecondsSince(start);
}

DebugEngine::Options optionsFor(const std::string& gdb, const std::string& program, const fs::path& folder)
{
    DebugEngine::Options options;
    options.gdb = gdb;
    options.program = program;
    options.sourceFile = "sortare.psc";
    options.folder = folder.string();
    return options;
}

// Starts a session and waits for its first stop; the time taken, or a negative number when it failed.
double timeFirstStop(DebugEngine& engine, const DebugEngine::Options& options, Clock::time_point since)
{
    std::string error;
    if (!engine.start(options, 0, {}, error) || !waitForStop(engine)) {
        std::fprintf(stderr, "the session did not stop: %s\n", error.c_str());
        return -1;
    }
    return millisecondsSince(since);
}

void report(const char* what, const std::vector<double>& times, const char* goal = "")
{
    std::printf("%-52s %8.1f ms (median of %zu%s)\n", what, median(times), times.size(), goal);
}

}  // namespace

int main()
{
    const fs::path source = fs::path(MIRTAL_SOURCE_DIR) / "examples" / "sortare.psc";
    const fs::path folder = fs::temp_directory_path() / ("mirtal-debug-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy_file(source, folder / "sortare.psc", fs::copy_options::overwrite_existing);
    const std::string translator = (fs::path(MIRTAL_BINARY_DIR) / "translator" / "mirtal").string();
    const std::string psc = (folder / "sortare.psc").string();
    const std::string gdb = rundebug::findGdb();

    rundebug::DebugBuilder builder;
    std::vector<double> build, plain, cold, warm, builtThenStarted, overlapped, stepOver, stepInto, evaluation;
    std::string program;
    for (int round = 0; round < kRounds; ++round) {
        const auto buildStart = Clock::now();
        const rundebug::DebugBuilder::Result built = builder.build(translator, psc);
        build.push_back(millisecondsSince(buildStart));
        if (!built.ok) {
            std::fprintf(stderr, "the debug build failed\n");
            return 1;
        }
        program = built.program;
        plain.push_back(plainRun(program, folder.string()));
    }
    const DebugEngine::Options options = optionsFor(gdb, program, folder);
    for (int round = 0; round < kRounds; ++round) {
        std::string error;
        {
            DebugEngine engine;  // gdb started on the spot
            const double time = timeFirstStop(engine, options, Clock::now());
            if (time < 0)
                return 1;
            cold.push_back(time);
        }
        {
            DebugEngine engine;  // gdb started ahead, as the workbench keeps one after a session
            engine.prepare(gdb, error);
            std::this_thread::sleep_for(kReadingTime);
            const double time = timeFirstStop(engine, options, Clock::now());
            if (time < 0)
                return 1;
            warm.push_back(time);
        }
        {
            DebugEngine engine;  // F7 on a changed source, gdb started after the build
            const auto since = Clock::now();
            builder.build(translator, psc);
            const double time = timeFirstStop(engine, options, since);
            if (time < 0)
                return 1;
            builtThenStarted.push_back(time);
        }
        DebugEngine engine;  // F7 on a changed source as the workbench does it: gdb starts first
        const auto since = Clock::now();
        engine.prepare(gdb, error);
        builder.build(translator, psc);
        const double time = timeFirstStop(engine, options, since);
        if (time < 0)
            return 1;
        overlapped.push_back(time);

        engine.typeToProgram(kInput);
        engine.runToLine(kCallLine);
        if (!waitForStop(engine))
            break;
        const auto intoStart = Clock::now();
        engine.stepInto();
        if (!waitForStop(engine))
            break;
        stepInto.push_back(millisecondsSince(intoStart));
        for (int step = 0; step < kSteps; ++step) {
            const auto stepStart = Clock::now();
            engine.stepOver();
            if (!waitForStop(engine))
                break;
            stepOver.push_back(millisecondsSince(stepStart));
            const auto evaluateStart = Clock::now();
            engine.evaluate("a[0..5]");
            waitForValue(engine);
            evaluation.push_back(millisecondsSince(evaluateStart));
        }
        engine.end();
    }
    report("debug build (translate + gcc with sanitizers):", build);
    report("plain run of the debug build with its input:", plain);
    report("start to the first stop, gdb started then:", cold, "; goal 500");
    report("start to the first stop, gdb started ahead:", warm, "; goal 500");
    report("build, then start to the first stop:", builtThenStarted);
    report("build and start, gdb starting during the build:", overlapped);
    report("a step over:", stepOver, "; goal 50");
    report("a step into:", stepInto);
    report("an evaluation of a[0..5]:", evaluation);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
