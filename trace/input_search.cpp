// Plain builds, runs under a time limit, and the inputs they are tried on.
#include "input_search.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "build_kinds.h"
#include "build_results.h"
#include "child_process.h"
#include "text_lines.h"
#include "whole_file.h"

namespace trace {

namespace {

namespace fs = std::filesystem;

// Output past this is read and dropped: a program that writes forever must not fill memory.
constexpr std::size_t kOutputLimit = 1 << 20;

using process::Child;

// Starts argv in folder, in a process group of its own, with a pipe for its
// input and one for its output and errors together.
Child spawn(const std::vector<std::string>& argv, const std::string& folder)
{
    process::ChildOptions options;
    options.folder = folder;
    options.inputPipe = true;
    options.ownGroup = true;
    return process::startChild(argv, options);
}

// Waits for the child until the deadline (it may go on after closing its output), then
// kills its process group; true when it ended by itself.
bool reap(pid_t pid, bool outputClosed, std::chrono::steady_clock::time_point deadline)
{
    int status = 0;
    while (outputClosed) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        usleep(1000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

// Feeds the child its input, collects its output until it ends or the time is up; true when
// it ended by itself. Its exit status is not looked at: a translated program's means nothing.
bool collect(Child& child, const std::string& input, int timeLimitMs, std::string& output)
{
    signal(SIGPIPE, SIG_IGN);  // a program that reads nothing closes its input early
    fcntl(child.input, F_SETFL, O_NONBLOCK);
    std::size_t written = 0;
    if (input.empty()) {
        close(child.input);
        child.input = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs);
    bool finished = false;
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd fds[2] = {{child.output, POLLIN, 0}, {child.input, POLLOUT, 0}};
        if (poll(fds, child.input >= 0 ? 2 : 1, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        if (child.input >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t sent = write(child.input, input.data() + written, input.size() - written);
            if (sent > 0)
                written += static_cast<std::size_t>(sent);
            if (sent < 0 || written == input.size()) {
                close(child.input);
                child.input = -1;
            }
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t got = read(child.output, buffer, sizeof buffer);
            if (got <= 0) {
                finished = true;
                break;
            }
            if (output.size() < kOutputLimit)
                output.append(buffer, static_cast<std::size_t>(got));
        }
    }
    if (child.input >= 0)
        close(child.input);
    close(child.output);
    return reap(child.pid, finished, deadline);
}

std::string withoutTrailingBlanks(const std::string& text)
{
    std::vector<std::string> lines = textlines::linesOf(text);
    for (std::string& line : lines) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
            line.pop_back();
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    return joined;
}

}  // namespace

bool inputsOfRanges(const std::vector<InputRange>& ranges, std::size_t limit, std::vector<TrialInput>& inputs)
{
    inputs.clear();
    double count = 1;
    for (const InputRange& range : ranges)
        count *= static_cast<double>(range.last - range.first + 1);
    if (ranges.empty() || count > static_cast<double>(limit))
        return false;
    std::vector<long> values;
    for (const InputRange& range : ranges)
        values.push_back(range.first);
    while (true) {
        TrialInput input;
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            input.label += (i > 0 ? " " : "") + ranges[i].name + "=" + std::to_string(values[i]);
            input.text += (i > 0 ? " " : "") + std::to_string(values[i]);
        }
        input.text += "\n";
        inputs.push_back(input);
        std::size_t position = ranges.size();
        while (position > 0 && values[position - 1] == ranges[position - 1].last) {
            values[position - 1] = ranges[position - 1].first;
            --position;
        }
        if (position == 0)
            return true;
        ++values[position - 1];
    }
}

std::vector<TrialInput> inputsOfLines(const std::string& text)
{
    std::vector<TrialInput> inputs;
    for (const std::string& line : textlines::nonBlankLines(text))
        inputs.push_back({line, line + "\n"});
    return inputs;
}

bool PlainProgram::build(const std::string& translator, const std::string& source, std::vector<std::string>& messages)
{
    const fs::path path = fs::absolute(source);
    const std::string folder = path.parent_path().string();
    const std::string stem = build::stemOf(path.filename().string());
    std::string translated;
    Child translation = spawn({translator, path.filename().string()}, folder);
    if (translation.pid < 0 || !collect(translation, std::string(), 60000, translated)) {
        messages.push_back(translated);
        return false;
    }
    const std::string messageText =
        files::readWholeFile((path.parent_path() / build::messageFileOf(stem)).string()).value_or("");
    if (build::countMessages(messageText).errors != 0 || !fs::exists(path.parent_path() / (stem + ".c"))) {
        messages = textlines::nonBlankLines(messageText.empty() ? translated : messageText);
        return false;
    }
    folder_.emplace("urmarire");
    if (folder_->path().empty())
        return false;
    program_ = folder_->path() + "/program";
    std::string compiled;
    Child compiler = spawn({"gcc", "-x", "c", "-w", "-O1", "-o", program_, stem + ".c", "-lm"}, folder);
    const bool ended = compiler.pid >= 0 && collect(compiler, std::string(), 120000, compiled);
    if (!ended || !fs::exists(program_)) {
        messages = textlines::nonBlankLines(compiled);
        return false;
    }
    return true;
}

RunOutcome PlainProgram::run(const std::string& input, int timeLimitMs) const
{
    RunOutcome outcome;
    if (!folder_)
        return outcome;
    Child child = spawn({program_}, folder_->path());
    if (child.pid < 0)
        return outcome;
    outcome.finished = collect(child, input, timeLimitMs, outcome.output);
    return outcome;
}

bool sameOutput(const std::string& a, const std::string& b)
{
    return withoutTrailingBlanks(a) == withoutTrailingBlanks(b);
}

}  // namespace trace
