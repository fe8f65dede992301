// The help file parser on long lines: a line of N and of 10 N characters in
// three shapes, with the ratio of the times (about 10 when linear).
//
// Run: cmake --build build --target help_bench && ./build/bench/help_bench
#include <chrono>
#include <cstdio>
#include <string>

#include "help_file.h"

namespace {

constexpr std::size_t shortLine = 100 * 1024;
constexpr std::size_t longLine = 10 * shortLine;

// A topic whose one line repeats piece up to about size characters.
std::string topicWithLine(const std::string& piece, std::size_t size)
{
    std::string text = ".topic 1 Lung\n";
    while (text.size() < size)
        text += piece;
    return text + "\n";
}

double millisecondsToParse(const std::string& text)
{
    const auto start = std::chrono::steady_clock::now();
    const auto file = help::HelpFile::parse(text);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return file.topics().empty() ? -1 : spent.count();
}

}  // namespace

int main()
{
    const struct {
        const char* name;
        const char* piece;
    } shapes[] = {
        {"plain text", "abcdefgh "},
        {"unclosed braces", "{a"},
        {"links", "{vezi:2} "},
    };
    std::printf("%-18s %12s %12s %8s\n", "line", "100 KB", "1 MB", "ratio");
    for (const auto& shape : shapes) {
        const double small = millisecondsToParse(topicWithLine(shape.piece, shortLine));
        const double large = millisecondsToParse(topicWithLine(shape.piece, longLine));
        std::printf("%-18s %9.3f ms %9.3f ms %8.1f\n", shape.name, small, large, large / small);
    }
    return 0;
}
