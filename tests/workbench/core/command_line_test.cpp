// The command line: names that look like options open as files, only the
// screen library's exact options reach it, --help asks for the usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "texts.h"

namespace {

using Words = std::vector<std::string>;

// One row: the words handed to parse, with no program name among them, and the three results it
// must sort them into. Files and screen options each keep the order in which they were given.
struct Case {
    const char* name;
    Words words;
    bool usage;
    Words files;
    Words screenOptions;
};

TEST(CommandLine, Words)
{
    const std::vector<Case> cases{
        {"plain files", {"a.psc", "b.c"}, false, {"a.psc", "b.c"}, {}},
        {"a short option name is a file", {"-h"}, false, {"-h"}, {}},
        {"any dash word is a file", {"-x", "-", "--fisier"}, false, {"-x", "-", "--fisier"}, {}},
        {"help", {"--help"}, true, {}, {}},
        {"help later on", {"a.psc", "--help"}, true, {"a.psc"}, {}},
        {"screen options pass on",
         {"--no-mouse", "a.psc", "--encoding=vt100"},
         false,
         {"a.psc"},
         {"--no-mouse", "--encoding=vt100"}},
        {"an abbreviation is a file", {"--no-m"}, false, {"--no-m"}, {}},
        {"an unknown value is a file", {"--encoding=help"}, false, {"--encoding=help"}, {}},
        {"the log file option and its word are files", {"--log-file", "a.psc"}, false, {"--log-file", "a.psc"}, {}},
        {"after -- every word is a file",
         {"--", "--help", "--no-mouse", "--"},
         false,
         {"--help", "--no-mouse", "--"},
         {}},
        {"nothing", {}, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For {"--no-mouse", "a.psc", "--encoding=vt100"} the one file comes out alone and the two
        // options stay in their order, though the file stood between them.
        const auto arguments = command_line::parse(c.words);
        EXPECT_EQ(arguments.usageWanted, c.usage);
        EXPECT_EQ(arguments.files, c.files);
        EXPECT_EQ(arguments.screenOptions, c.screenOptions);
    }
}

TEST(CommandLine, UsageNamesEveryOption)
{
    const std::string usage = texts::usageText;
    // The list comes from the parser itself, so an option added there without an entry in the
    // usage text fails here.
    for (const std::string& option : command_line::screenOptionWords())
        EXPECT_NE(usage.find("  " + option + " "), std::string::npos) << option;
    // The blank after the word matters most for "--": without it, the search would be satisfied by
    // the start of "  --help".
    for (const char* own : {"--help", "--"})
        EXPECT_NE(usage.find(std::string{"  "} + own + " "), std::string::npos) << own;
}

}  // namespace
