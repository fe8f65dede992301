#include "child_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace process {

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

bool openPipe(Pipe& pipe)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    pipe = {ends[0], ends[1]};
    return true;
}

void closeEnd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// The pipes a child needs; false, with none left open, when one cannot be made.
bool openPipes(const ChildOptions& options, Pipe& input, Pipe& output, Pipe& errors)
{
    const bool made =
        (!options.inputPipe || openPipe(input)) && openPipe(output) && (!options.errorsApart || openPipe(errors));
    if (!made) {
        for (Pipe* pipe : {&input, &output, &errors}) {
            closeEnd(pipe->read);
            closeEnd(pipe->write);
        }
    }
    return made;
}

// The environment of this process with the options' variables set in it.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& variables)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const char* equals = std::strchr(*entry, '=');
        const std::string name(*entry, equals != nullptr ? static_cast<std::size_t>(equals - *entry) : 0);
        const bool replaced = std::any_of(variables.begin(), variables.end(),
                                          [&name](const auto& variable) { return variable.first == name; });
        if (!replaced)
            entries.emplace_back(*entry);
    }
    for (const auto& [name, value] : variables)
        entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child: fd becomes the standard stream target, kept open across exec
// even when it already is that stream.
void becomeStream(int fd, int target)
{
    if (fd == target)
        fcntl(fd, F_SETFD, 0);
    else
        dup2(fd, target);
}

// In the child, between fork and exec: only async-signal-safe calls, and _exit on failure.
[[noreturn]] void runChild(char* const* argv, char* const* envp, const ChildOptions& options, int input, int output,
                           int errors)
{
    if (options.ownGroup)
        setpgid(0, 0);
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (input < 0)
        input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input >= 0)
        becomeStream(input, STDIN_FILENO);
    becomeStream(output, STDOUT_FILENO);
    becomeStream(errors >= 0 ? errors : output, STDERR_FILENO);
    if (chdir(options.folder.c_str()) != 0)
        _exit(126);
    if (envp != nullptr)
        execvpe(argv[0], argv, envp);
    else
        execvp(argv[0], argv);
    _exit(127);
}

}  // namespace

Child startChild(const std::vector<std::string>& argv, const ChildOptions& options)
{
    Child child;
    Pipe input, output, errors;
    if (argv.empty() || !openPipes(options, input, output, errors))
        return child;
    // Everything the child needs is made before the fork: it may not allocate.
    std::vector<std::string> arguments = argv;
    const std::vector<char*> argumentPointers = pointersTo(arguments);
    std::vector<std::string> environment;
    std::vector<char*> environmentPointers;
    if (!options.environment.empty()) {
        environment = environmentWith(options.environment);
        environmentPointers = pointersTo(environment);
    }
    child.pid = fork();
    if (child.pid == 0)
        runChild(argumentPointers.data(), environmentPointers.empty() ? nullptr : environmentPointers.data(), options,
                 input.read, output.write, errors.write);
    // Here too: a signal to the group right after the start must reach the child.
    if (child.pid > 0 && options.ownGroup)
        setpgid(child.pid, child.pid);
    closeEnd(input.read);
    closeEnd(output.write);
    closeEnd(errors.write);
    if (child.pid < 0) {
        closeEnd(input.write);
        closeEnd(output.read);
        closeEnd(errors.read);
        return child;
    }
    child.input = input.write;
    child.output = output.read;
    child.errors = errors.read;
    return child;
}

std::string readUntilEnd(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    return text;
}

}  // namespace process
