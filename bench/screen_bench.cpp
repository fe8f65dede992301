// The workbench in a real terminal, beside nano on the same files and in the
// same run: the first frame under each terminal type the tests use, the time
// from a key to the change on the screen with a 10 MB file open, the processor
// time while nothing happens, and typing at the end of a single 10 MB line.
// The terminal is tmux, driven through its control mode, which reports every
// piece of a program's output as it arrives; a figure is a median of several
// runs. Without nano its figures are shown as absent.
//
// Run: cmake --build build --target screen_bench workbench && ./build/bench/screen_bench
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t bigFileSize = 10 * 1024 * 1024;
constexpr int startRuns = 7;
constexpr int latencyKeys = 41;
constexpr int longLineKeys = 21;
constexpr auto idleSpan = 5s;
// Output of one key is over when the program has been silent this long.
constexpr auto quietSpan = 60ms;
// A key whose output takes longer ends the series it belongs to.
constexpr auto keyPatience = 10s;
const std::vector<std::string> terminalTypes = {"xterm-256color", "screen-256color", "screen",
                                                "tmux-256color",  "linux",           "xterm"};

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A tmux server of its own with one control client: commands in, their replies
// and the panes' output notices out, each notice stamped when it arrives.
class TmuxControl {
public:
    explicit TmuxControl(const std::string& socket) : socket_(socket)
    {
        int toTmux[2];
        int fromTmux[2];
        if (pipe(toTmux) != 0 || pipe(fromTmux) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toTmux[0], STDIN_FILENO);
            dup2(fromTmux[1], STDOUT_FILENO);
            for (int fd : {toTmux[0], toTmux[1], fromTmux[0], fromTmux[1]})
                close(fd);
            execlp("tmux", "tmux", "-L", socket.c_str(), "-f", "/dev/null", "-C", "new-session", "-x", "80", "-y", "25",
                   "sleep 1000000", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toTmux[0]);
        close(fromTmux[1]);
        input_ = toTmux[1];
        output_ = fromTmux[0];
        run("refresh-client -C 80x25");
    }

    ~TmuxControl()
    {
        // The control client leaves at the end of its input; the server goes with its own command.
        close(input_);
        close(output_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        std::system(("tmux -L " + socket_ + " kill-server 2>/dev/null").c_str());
    }

    // Runs one command and returns the lines of its reply.
    std::vector<std::string> run(const std::string& command)
    {
        const std::string line = command + "\n";
        if (write(input_, line.data(), line.size()) != ssize_t(line.size())) {
            std::perror("write to tmux");
            std::exit(1);
        }
        std::vector<std::string> reply;
        bool inReply = false;
        std::string text;
        Clock::time_point at;
        while (readLine(Clock::now() + 30s, text, at)) {
            // Replies to this client's commands carry the flag 1; the server's own have 0.
            if (!inReply && text.rfind("%begin ", 0) == 0 && text.size() > 2 && text.substr(text.size() - 2) == " 1") {
                inReply = true;
                outputBeforeReply_ = lastOutput_;
                continue;
            }
            if (inReply && (text.rfind("%end ", 0) == 0 || text.rfind("%error ", 0) == 0))
                return reply;
            if (inReply)
                reply.push_back(text);
        }
        std::fprintf(stderr, "tmux did not answer: %s\n", command.c_str());
        std::exit(1);
    }

    // Waits until DEADLINE for output of PANE; true with its arrival time.
    bool nextOutput(const std::string& pane, Clock::time_point deadline, Clock::time_point& at)
    {
        auto& queue = pending_[pane];
        std::string text;
        while (queue.empty()) {
            if (!readLine(deadline, text, at))
                return false;
        }
        at = queue.front();
        queue.erase(queue.begin());
        return true;
    }

    // Forgets the output of PANE that arrived so far.
    void dropOutput(const std::string& pane) { pending_[pane].clear(); }

    // When the last output of PANE arrived before the reply to the latest command.
    std::optional<Clock::time_point> outputBeforeReply(const std::string& pane) const
    {
        const auto found = outputBeforeReply_.find(pane);
        if (found == outputBeforeReply_.end())
            return std::nullopt;
        return found->second;
    }

private:
    bool readLine(Clock::time_point deadline, std::string& line, Clock::time_point& at)
    {
        while (true) {
            const auto end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                at = arrival_;
                noteOutput(line, at);
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd ready{output_, POLLIN, 0};
            if (left <= 0 || poll(&ready, 1, int(left)) <= 0)
                return false;
            char chunk[65536];
            const ssize_t got = read(output_, chunk, sizeof chunk);
            if (got <= 0)
                return false;
            arrival_ = Clock::now();
            buffer_.append(chunk, std::size_t(got));
        }
    }

    void noteOutput(const std::string& line, Clock::time_point at)
    {
        if (line.rfind("%output ", 0) != 0)
            return;
        const auto paneEnd = line.find(' ', 8);
        const std::string pane = line.substr(8, paneEnd - 8);
        pending_[pane].push_back(at);
        lastOutput_[pane] = at;
    }

    std::string socket_;
    pid_t pid_{0};
    int input_{-1};
    int output_{-1};
    std::string buffer_;
    Clock::time_point arrival_;
    std::map<std::string, std::vector<Clock::time_point>> pending_;
    std::map<std::string, Clock::time_point> lastOutput_;
    std::map<std::string, Clock::time_point> outputBeforeReply_;
};

// One program under test: how to start it and what its first frame shows.
struct Program {
    std::string command;  // the command line, to which a file name may be added
    std::string frameMark;
};

// A program running in a pane of its own.
class Pane {
public:
    Pane(TmuxControl& tmux, const std::string& folder, const std::string& term, const std::string& command)
        : tmux_(tmux)
    {
        started_ = Clock::now();
        const auto reply = tmux_.run("new-window -d -P -F '#{pane_id} #{pane_pid}' -c '" + folder +
                                     "' -e 'TERM=" + term + "' 'exec " + command + "'");
        std::istringstream words(reply.empty() ? "" : reply.front());
        words >> id_ >> pid_;
    }

    ~Pane() { tmux_.run("kill-pane -t " + id_); }

    const std::string& id() const { return id_; }
    int pid() const { return pid_; }

    // Milliseconds from the start to the output that completed a screen showing MARK.
    std::optional<double> firstFrame(const std::string& mark)
    {
        const auto deadline = started_ + 30s;
        Clock::time_point at;
        while (tmux_.nextOutput(id_, deadline, at)) {
            const auto screen = tmux_.run("capture-pane -p -t " + id_);
            const bool shown = std::any_of(screen.begin(), screen.end(), [&](const std::string& line) {
                return line.find(mark) != std::string::npos;
            });
            const auto last = tmux_.outputBeforeReply(id_);
            if (shown && last)
                return millisecondsBetween(started_, *last);
        }
        return std::nullopt;
    }

    // Waits until the program has written nothing for SPAN; the time of its last output.
    Clock::time_point quiet(Clock::duration span)
    {
        Clock::time_point last = Clock::now();
        Clock::time_point at;
        while (tmux_.nextOutput(id_, Clock::now() + span, at))
            last = at;
        return last;
    }

    // Sends one key (a tmux key name); milliseconds to the first and to the last of its output.
    std::pair<double, double> keyToScreen(const std::string& key)
    {
        quiet(quietSpan);
        tmux_.dropOutput(id_);
        const auto sent = Clock::now();
        tmux_.run("send-keys -t " + id_ + " " + key);
        Clock::time_point first;
        if (!tmux_.nextOutput(id_, sent + keyPatience, first))
            return {-1, -1};
        const auto last = std::max(first, quiet(quietSpan));
        return {millisecondsBetween(sent, first), millisecondsBetween(sent, last)};
    }

private:
    TmuxControl& tmux_;
    std::string id_;
    int pid_{0};
    Clock::time_point started_;
};

// Processor time of a process (all its threads) in nanoseconds, and its context switches.
std::pair<long long, long long> processorUse(int pid)
{
    long long nanoseconds = 0;
    long long switches = 0;
    const std::string base = "/proc/" + std::to_string(pid);
    std::ifstream schedstat(base + "/schedstat");
    schedstat >> nanoseconds;
    std::ifstream status(base + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
            switches += std::atoll(line.substr(line.find(':') + 1).c_str());
    }
    return {nanoseconds, switches};
}

std::string pseudocodeLines()
{
    const char* lines[] = {"\tpentru i = 1 pana la n executa\r\n", "\t\ts = s + i * 2\r\n",
                           "\tscrie \"suma este \", s\r\n", "\t@\r\n", "\tdaca s > 100 atunci scrie s\r\n"};
    std::string text = "int i, n, s\r\nstart\r\n";
    for (std::size_t i = 0; text.size() < bigFileSize; ++i)
        text += lines[i % 5];
    return text + "stop\r\n";
}

std::string oneLongLine()
{
    std::string text = "\ts = 0";
    while (text.size() < bigFileSize)
        text += " + 1";
    return text + "\r\n";
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string programOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::string figure(std::optional<double> milliseconds)
{
    char text[32];
    if (!milliseconds)
        return "absent";
    std::snprintf(text, sizeof text, "%.1f ms", *milliseconds);
    return text;
}

void row(const std::string& what, const std::string& workbench, const std::string& nano)
{
    std::printf("%-46s %14s   (nano: %s)\n", what.c_str(), workbench.c_str(), nano.c_str());
    std::fflush(stdout);
}

std::optional<double> medianFirstFrame(TmuxControl& tmux, const std::optional<Program>& program,
                                       const std::string& folder, const std::string& term)
{
    if (!program)
        return std::nullopt;
    std::vector<double> runs;
    for (int run = 0; run < startRuns; ++run) {
        Pane pane(tmux, folder, term, program->command);
        if (const auto frame = pane.firstFrame(program->frameMark))
            runs.push_back(*frame);
    }
    if (runs.empty())
        return std::nullopt;
    return median(runs);
}

// The figures of one program with a file open: key to screen, idle processor use.
struct OpenFileFigures {
    std::optional<double> firstChange;
    std::optional<double> lastChange;
    std::optional<double> idlePercent;
    std::optional<double> wakeupsPerSecond;
};

OpenFileFigures measureOpenFile(TmuxControl& tmux, const std::optional<Program>& program, const std::string& folder,
                                const std::string& file)
{
    OpenFileFigures figures;
    if (!program)
        return figures;
    Pane pane(tmux, folder, "xterm-256color", program->command + " " + file);
    if (!pane.firstFrame(program->frameMark))
        return figures;
    pane.quiet(500ms);
    std::vector<double> first;
    std::vector<double> last;
    for (int i = 0; i < latencyKeys; ++i) {
        const auto [toFirst, toLast] = pane.keyToScreen(i % 2 == 0 ? "a" : "BSpace");
        if (toFirst < 0)
            break;
        first.push_back(toFirst);
        last.push_back(toLast);
    }
    figures.firstChange = median(first);
    figures.lastChange = median(last);
    pane.quiet(1s);
    const auto before = processorUse(pane.pid());
    const auto start = Clock::now();
    while (Clock::now() - start < idleSpan)
        poll(nullptr, 0, 100);
    const auto after = processorUse(pane.pid());
    const double seconds = millisecondsBetween(start, Clock::now()) / 1000;
    figures.idlePercent = double(after.first - before.first) / 1e9 / seconds * 100;
    figures.wakeupsPerSecond = double(after.second - before.second) / seconds;
    return figures;
}

// Typing at the end of a single 10 MB line: milliseconds from a key to the last of its output.
std::optional<double> measureLongLine(TmuxControl& tmux, const std::optional<Program>& program,
                                      const std::string& folder, const std::string& file)
{
    if (!program)
        return std::nullopt;
    Pane pane(tmux, folder, "xterm-256color", program->command + " " + file);
    if (!pane.firstFrame(program->frameMark))
        return std::nullopt;
    pane.quiet(500ms);
    pane.keyToScreen("End");
    std::vector<double> last;
    for (int i = 0; i < longLineKeys; ++i) {
        const auto [toFirst, toLast] = pane.keyToScreen(i % 2 == 0 ? "a" : "BSpace");
        if (toFirst < 0)
            break;
        last.push_back(toLast);
    }
    if (last.empty())
        return std::nullopt;
    return median(last);
}

std::string percent(std::optional<double> value, const char* unit)
{
    char text[32];
    if (!value)
        return "absent";
    std::snprintf(text, sizeof text, "%.2f %s", *value, unit);
    return text;
}

}  // namespace

int main(int argc, char* argv[])
{
    // The programs run in a folder of their own: the workbench by its absolute name.
    char* absolute = realpath(argc > 1 ? argv[1] : MIRTAL_BINARY_DIR "/workbench/workbench", nullptr);
    const std::string workbench = absolute ? absolute : "";
    std::free(absolute);
    // A second argument picks one part: start, keys or line.
    const std::string part = argc > 2 ? argv[2] : "";
    const auto wanted = [&](const char* name) { return part.empty() || part == name; };
    if (workbench.empty() || access(workbench.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "no workbench (build it first)\n");
        return 1;
    }
    char folderName[] = "/tmp/screen-bench-XXXXXX";
    if (mkdtemp(folderName) == nullptr)
        return 1;
    const std::string folder = folderName;
    writeFile(folder + "/MARE.PSC", pseudocodeLines());
    writeFile(folder + "/LINIE.PSC", oneLongLine());

    // Both programs get the same clean surroundings: no settings, no history, no copies elsewhere.
    const std::string surroundings =
        "env HOME=" + folder + " XDG_STATE_HOME=" + folder + "/.state LC_ALL=C.UTF-8 LANG=C.UTF-8 ";
    const std::optional<Program> ours = Program{surroundings + workbench, "F10 Menu"};
    std::optional<Program> nano;
    const std::string nanoPath = programOnPath("nano");
    if (!nanoPath.empty())
        nano = Program{surroundings + nanoPath + " --ignorercfile", "^X Exit"};

    TmuxControl tmux("screen-bench-" + std::to_string(getpid()));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (wanted("start")) {
        std::printf("first frame, median of %d starts (workbench with no file)\n", startRuns);
        for (const auto& term : terminalTypes) {
            const auto oursFrame = medianFirstFrame(tmux, ours, folder, term);
            const auto nanoFrame = medianFirstFrame(tmux, nano, folder, term);
            row("  TERM=" + term, figure(oursFrame), figure(nanoFrame));
        }
    }

    if (wanted("keys")) {
        std::printf("a 10 MB file open (%d keys typed and rubbed out, TERM=xterm-256color)\n", latencyKeys);
        const auto oursOpen = measureOpenFile(tmux, ours, folder, "MARE.PSC");
        const auto nanoOpen = measureOpenFile(tmux, nano, folder, "MARE.PSC");
        row("  key to the first change on the screen", figure(oursOpen.firstChange), figure(nanoOpen.firstChange));
        row("  key to the last change on the screen", figure(oursOpen.lastChange), figure(nanoOpen.lastChange));
        row("  processor while nothing happens", percent(oursOpen.idlePercent, "%"),
            percent(nanoOpen.idlePercent, "%"));
        row("  wake-ups while nothing happens", percent(oursOpen.wakeupsPerSecond, "/s"),
            percent(nanoOpen.wakeupsPerSecond, "/s"));
    }
    if (wanted("line")) {
        std::printf("a single 10 MB line, the cursor at its end (%d keys)\n", longLineKeys);
        const auto oursLine = measureLongLine(tmux, ours, folder, "LINIE.PSC");
        const auto nanoLine = measureLongLine(tmux, nano, folder, "LINIE.PSC");
        row("  key to the last change on the screen", figure(oursLine), figure(nanoLine));
    }

    std::system(("rm -rf '" + folder + "'").c_str());
    return 0;
}
