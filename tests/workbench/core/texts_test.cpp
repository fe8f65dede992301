// The workbench's text catalogue: every text stands once, in the catalogue
// only, is used, keeps its hot-letter marks paired and has no diacritics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;

const fs::path workbenchDir = fs::path{MIRTAL_SOURCE_DIR} / "workbench";
const fs::path cataloguePath = workbenchDir / "core" / "texts.h";

using test_files::readFile;

struct Text {
    std::string name;
    std::string text;  // as written in the source, escapes included
};

// The catalogue's constants, each with its literals joined.
std::vector<Text> catalogueTexts()
{
    const std::string header = readFile(cataloguePath);
    const std::regex constant{R"re((\w+)\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);)re"};
    const std::regex literal{R"re("((?:[^"\\]|\\.)*)")re"};
    std::vector<Text> texts;
    for (std::sregex_iterator it{header.begin(), header.end(), constant}, end; it != end; ++it) {
        const std::string literals = (*it)[2];
        std::string text;
        for (std::sregex_iterator piece{literals.begin(), literals.end(), literal}; piece != end; ++piece)
            text += (*piece)[1];
        texts.push_back({(*it)[1], text});
    }
    return texts;
}

// Every source file of the workbench but the catalogue, with its text.
std::map<fs::path, std::string> workbenchSources()
{
    std::map<fs::path, std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator{workbenchDir}) {
        const auto extension = entry.path().extension();
        if ((extension == ".cpp" || extension == ".h") && entry.path() != cataloguePath)
            sources[entry.path()] = readFile(entry.path());
    }
    return sources;
}

TEST(Texts, CatalogueIsRead)
{
    const auto texts = catalogueTexts();
    ASSERT_GT(texts.size(), 50u);
    EXPECT_EQ(texts.back().name, "aboutText");
    EXPECT_NE(texts.back().text.find("Versiunea 1.0"), std::string::npos);
}

TEST(Texts, EachTextStandsOnce)
{
    std::map<std::string, std::string> owner;
    for (const auto& t : catalogueTexts()) {
        const auto [it, fresh] = owner.emplace(t.text, t.name);
        EXPECT_TRUE(fresh) << t.name << " repeats " << it->second << ": \"" << t.text << "\"";
    }
}

// Whether the source holds the quoted text outside a line comment.
bool writesInCode(const std::string& source, const std::string& quoted)
{
    for (auto at = source.find(quoted); at != std::string::npos; at = source.find(quoted, at + 1)) {
        const auto lineStart = source.rfind('\n', at);
        const auto comment = source.find("//", lineStart == std::string::npos ? 0 : lineStart);
        if (comment > at)
            return true;
    }
    return false;
}

// The menus and the status line keep their texts in their own table.
TEST(Texts, NoSourceWritesACatalogueTextItself)
{
    const auto sources = workbenchSources();
    for (const auto& t : catalogueTexts()) {
        const std::string quoted = "\"" + t.text + "\"";
        for (const auto& [path, source] : sources) {
            if (path.filename() == "menus.cpp")
                continue;
            EXPECT_FALSE(writesInCode(source, quoted)) << path.filename() << " writes " << quoted;
        }
    }
}

TEST(Texts, EveryTextIsUsed)
{
    const auto sources = workbenchSources();
    for (const auto& t : catalogueTexts()) {
        const std::string use = "texts::" + t.name;
        bool used = false;
        for (const auto& [path, source] : sources)
            used = used || source.find(use) != std::string::npos;
        EXPECT_TRUE(used) << t.name << " is used nowhere";
    }
}

TEST(Texts, HotLetterMarksArePaired)
{
    for (const auto& t : catalogueTexts()) {
        const auto marks = std::count(t.text.begin(), t.text.end(), '~');
        EXPECT_TRUE(marks == 0 || marks == 2) << t.name << ": \"" << t.text << "\"";
    }
}

// Checks both forms a letter can take in the source: UTF-8 bytes and a \u escape.
TEST(Texts, RomanianIsWrittenWithoutDiacritics)
{
    const std::vector<std::pair<std::string, std::string>> diacritics{
        {"\u0103", "0103"}, {"\u0102", "0102"}, {"\u00E2", "00E2"}, {"\u00C2", "00C2"}, {"\u00EE", "00EE"},
        {"\u00CE", "00CE"}, {"\u0219", "0219"}, {"\u0218", "0218"}, {"\u015F", "015F"}, {"\u015E", "015E"},
        {"\u021B", "021B"}, {"\u021A", "021A"}, {"\u0163", "0163"}, {"\u0162", "0162"}};
    for (const auto& t : catalogueTexts()) {
        std::string upper = t.text;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        for (const auto& [letter, code] : diacritics) {
            EXPECT_EQ(t.text.find(letter), std::string::npos) << t.name << ": \"" << t.text << "\"";
            EXPECT_EQ(upper.find("\\U" + code), std::string::npos) << t.name << ": \"" << t.text << "\"";
        }
    }
}

}  // namespace
