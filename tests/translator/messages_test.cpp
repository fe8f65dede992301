// Every text of the translator's message catalogue, and every frame of its messages, is
// produced by at least one golden case: it stands in some case's expected message file or
// standard output.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "mirtal_runner.h"

namespace {

using namespace mirtal_test;

const fs::path kSourceDir(MIRTAL_SOURCE_DIR);

// Texts that no golden case can produce. A case runs mirtal on a readable source.psc
// in a writable folder with one argument, so the start-up failures are left to the
// command-line test; the memory messages, and the missing-START message that only
// follows a failed allocation of the tokens, need an allocation to fail; a write error
// needs a full disk (the command-line test writes to /dev/full).
const std::set<std::string> kNotFromCases = {
    "kWrongArgCount",         "kInitFailed",        "kCannotOpenSourceBefore",
    "kCannotOpenSourceAfter", "kNoMemoryForSource", "kCannotCreateOutput",
    "kNoMemoryForTokens",     "kMissingStart",      "kCannotWriteOutput",
};

struct Text {
    std::string name;
    std::string text;  // without a final newline
};

std::vector<Text> CatalogueTexts()
{
    const std::string header =
        ReadBytes(kSourceDir / "translator" / "messages.h") + ReadBytes(kSourceDir / "translator" / "message_frames.h");
    const std::regex constant(R"re(\b(k\w+)\s*=\s*"((?:[^"\\]|\\.)*)")re");
    std::vector<Text> texts;
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        std::string text = (*it)[2];
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\\n") == 0)
            text.resize(text.size() - 2);
        texts.push_back({(*it)[1], text});
    }
    return texts;
}

std::string EveryCaseOutput()
{
    std::string all;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(kSourceDir / "tests" / "translator" / "cases")) {
        const std::string name = entry.path().filename().string();
        if (name == "expected.msg" || name == "expected.stdout")
            all += ReadBytes(entry.path());
    }
    return all;
}

TEST(Messages, EveryTextComesFromAGoldenCase)
{
    const std::vector<Text> texts = CatalogueTexts();
    ASSERT_GT(texts.size(), 50u);
    const std::string output = EveryCaseOutput();
    for (const Text& t : texts) {
        if (kNotFromCases.count(t.name) != 0)
            continue;
        EXPECT_NE(std::string::npos, output.find(t.text)) << t.name << ": \"" << t.text << "\"";
    }
}

}  // namespace
