// The debugger on a real program (examples/sortare.psc): the debug build, a plain run
// of it with its input, start to the first stop, a step into the routine, steps over
// inside it and an evaluation of an array, each the median of several rounds.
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

}  // namespace

int main()
{
    const fs::path source = fs::path(MIRTAL_SOURCE_DIR) / "examples" / "sortare.psc";
    const fs::path folder = fs::temp_directory_path() / ("mirtal-debug-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy_file(source, folder / "sortare.psc", fs::copy_options::overwrite_existing);
    const std::string translator = (fs::path(MIRTAL_BINARY_DIR) / "translator" / "mirtal").string();

    rundebug::DebugBuilder builder;
    const auto buildStart = Clock::now();
    const rundebug::DebugBuilder::Result built = builder.build(translator, (folder / "sortare.psc").string());
    const double buildTime = millisecondsSince(buildStart);
    if (!built.ok) {
        std::fprintf(stderr, "the debug build failed\n");
        return 1;
    }

    std::vector<double> plain, firstStop, stepOver, stepInto, evaluation;
    for (int round = 0; round < kRounds; ++round) {
        plain.push_back(plainRun(built.program, folder.string()));
        DebugEngine engine;
        DebugEngine::Options options;
        options.program = built.program;
        options.sourceFile = "sortare.psc";
        options.folder = folder.string();
        std::string error;
        const auto start = Clock::now();
        if (!engine.start(options, 0, {}, error) || !waitForStop(engine)) {
            std::fprintf(stderr, "the session did not stop: %s\n", error.c_str());
            return 1;
        }
        firstStop.push_back(millisecondsSince(start));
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
    std::printf("debug build (translate + gcc with sanitizers): %8.1f ms\n", buildTime);
    std::printf("plain run of the debug build with its input:  %8.1f ms (median of %d)\n", median(plain), kRounds);
    std::printf("start to the first stop:                      %8.1f ms (median of %d; goal 500)\n", median(firstStop),
                kRounds);
    std::printf("a step over:                                  %8.2f ms (median of %zu; goal 50)\n", median(stepOver),
                stepOver.size());
    std::printf("a step into:                                  %8.2f ms (median of %zu)\n", median(stepInto),
                stepInto.size());
    std::printf("an evaluation of a[0..5]:                     %8.2f ms (median of %zu)\n", median(evaluation),
                evaluation.size());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
