// The help file: its format, where it is found, browsing its topics, and the
// shipped MIRTAL.HLP itself (every context the workbench asks for has a topic,
// every cross-reference leads somewhere, the text fits the window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "help_context.h"
#include "help_file.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// The widest line the help window shows without cutting it (80 columns).
constexpr std::size_t shownWidth = 72;

// Reads the copy in the source tree, under MIRTAL_SOURCE_DIR, and not one found through
// helpFileCandidates(), so the checks on the shipped text do not depend on the current folder.
std::string shippedText()
{
    return test_files::readFile(fs::path{MIRTAL_SOURCE_DIR} / "workbench" / "MIRTAL.HLP");
}

// Reads and parses the file anew at each call and returns it by value. The tests keep the result
// in a local, because the pointers from find() and the references from topics() and blocks() lead
// into it. With a null problems pointer the faults are not collected; FollowsTheFormat is the test
// that passes one.
help::HelpFile shipped(std::vector<std::string>* problems = nullptr)
{
    return help::HelpFile::parse(shippedText(), problems);
}

// A temporary folder with a shortcut for putting a text file in it. FirstReadableCandidateWins
// holds two at once under the same label and needs them to be different folders, since it puts a
// folder and a file of the same name in them.
class TempDir : public test_files::TempFolder {
public:
    TempDir() : TempFolder{"help_file_test"} {}
    // Writes the file in the folder; returns its full name.
    std::string write(const std::string& name, const std::string& text) const
    {
        const auto file = path() / name;
        test_files::writeFile(file, text);
        return file.string();
    }
};

// Shared by the format test and the browser tests, which rely on its shape: topic 0 has two links
// on its first line, topic 115 has one and topic 116 has none. Adding a line or a link here moves
// the numbers they expect. The last line ends in LF alone while the others end in CR LF, so both
// endings are read.
const char* const sample =
    "; comment\r\n"
    ".topic 0 Cuprins\r\n"
    "Vezi {start:115} si {stop:116}.\r\n"
    "; not shown\r\n"
    "Acolade {ca in C} raman; {x:} si {:5} la fel.\r\n"
    "\r\n"
    ".topic 115 start\r\n"
    "Inceputul.\r\n"
    ".psc\r\n"
    "start\r\n"
    "  scrie {a:1}\r\n"
    "stop\r\n"
    ".end\r\n"
    ".c\r\n"
    "void main(void)\r\n"
    ".end\r\n"
    "Inapoi la {cuprins:0}.\r\n"
    ".topic 116 stop\r\n"
    "Sfarsitul.\n";

}  // namespace

TEST(HelpFileFormat, TopicsLinksAndBlocks)
{
    // An empty list after parsing means that the text has no fault; the braces that form no link
    // must not be reported either.
    std::vector<std::string> problems;
    const auto file = help::HelpFile::parse(sample, &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(file.topics().size(), 3u);

    const auto* index = file.find(0);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->title, "Cuprins");
    ASSERT_EQ(index->lines.size(), 2u);  // the blank line at the end is dropped
    EXPECT_EQ(index->lines[0].text, "Vezi start si stop.");
    // Braces without a number after a colon, or without a text before it, are no link and stay as
    // written.
    EXPECT_EQ(index->lines[1].text, "Acolade {ca in C} raman; {x:} si {:5} la fel.");
    ASSERT_EQ(index->links.size(), 2u);
    EXPECT_EQ(index->links[0].line, 0u);
    // Columns count in the shown text, where a link is reduced to its words: "Vezi " takes 5
    // cells, so "start" is at 5; its 5 cells and the 4 of " si " put "stop" at 14.
    EXPECT_EQ(index->links[0].column, 5u);
    EXPECT_EQ(index->links[0].width, 5u);
    EXPECT_EQ(index->links[0].target, 115u);
    EXPECT_EQ(index->links[1].column, 14u);
    EXPECT_EQ(index->links[1].target, 116u);

    const auto* start = file.find(115);
    ASSERT_NE(start, nullptr);
    // The directives are not lines of the topic: one text line, three of pseudocode, one of C and
    // the closing text make 6.
    ASSERT_EQ(start->lines.size(), 6u);
    EXPECT_EQ(start->lines[1].kind, help::LineKind::pseudocode);
    EXPECT_EQ(start->lines[2].text, "  scrie {a:1}");  // blocks are shown as written
    EXPECT_EQ(start->lines[4].kind, help::LineKind::c);
    EXPECT_EQ(start->lines[5].kind, help::LineKind::text);
    // The {a:1} inside the pseudocode block makes no link, so the single one is that on the
    // closing line, number 5 counted from 0 within the topic.
    ASSERT_EQ(start->links.size(), 1u);
    EXPECT_EQ(start->links[0].line, 5u);

    // blocks() gathers the examples of the whole file in their order, each with the context of its
    // topic; examples() in the other test pairs a pseudocode block with the C after it by this
    // order.
    ASSERT_EQ(file.blocks().size(), 2u);
    EXPECT_EQ(file.blocks()[0].context, 115u);
    EXPECT_EQ(file.blocks()[0].kind, help::LineKind::pseudocode);
    EXPECT_EQ(file.blocks()[0].lines, (std::vector<std::string>{"start", "  scrie {a:1}", "stop"}));
    EXPECT_EQ(file.blocks()[1].kind, help::LineKind::c);
    EXPECT_EQ(file.find(116)->lines.at(0).text, "Sfarsitul.");
    EXPECT_EQ(file.find(7), nullptr);
}

TEST(HelpFileFormat, ProblemsAreReported)
{
    // One fault in each text, in order: text outside a topic, a context that is no number, a
    // context used twice, a missing title, a block left open, an .end without a block, an unknown
    // directive, a block outside a topic, and a context of 70000.
    const std::vector<std::string> faulty{
        "text before any topic\n.topic 1 a\n",
        ".topic x titlu\n",
        ".topic 1 a\n.topic 1 b\n",
        ".topic 1\n",
        ".topic 1 a\n.psc\nstart\n",
        ".topic 1 a\n.end\n",
        ".topic 1 a\n.exemplu\n",
        ".psc\nstart\n.end\n",
        ".topic 70000 a\n",
    };
    for (const auto& text : faulty) {
        std::vector<std::string> problems;
        help::HelpFile::parse(text, &problems);
        // At least one problem is asked for; its wording and the number of problems are left free.
        EXPECT_FALSE(problems.empty()) << text;
    }
}

TEST(HelpFileFormat, LongLineOfUnclosedBracesIsReadWhole)
{
    // Half a million braces that open no link, then one link: each brace used to
    // send a search to the end of the line.
    std::string braces;
    // 512 * 1024 times two characters gives a line of 1048576 characters before the link. The test
    // sets no time limit, so a search that runs to the end of the line for each brace would show
    // as a very long run.
    for (int i = 0; i < 512 * 1024; ++i)
        braces += "{a";
    const std::string text = ".topic 1 Lung\n" + braces + "{capat:2}.\n.topic 2 Capat\nx\n";
    std::vector<std::string> problems;
    const auto file = help::HelpFile::parse(text, &problems);
    EXPECT_TRUE(problems.empty());
    const auto* topic = file.find(1);
    ASSERT_NE(topic, nullptr);
    ASSERT_EQ(topic->lines.size(), 1u);
    EXPECT_EQ(topic->lines[0].text, braces + "capat.");
    ASSERT_EQ(topic->links.size(), 1u);
    // Nothing before the link is shortened, so its column is the full length of the braces.
    EXPECT_EQ(topic->links[0].column, braces.size());
    EXPECT_EQ(topic->links[0].width, 5u);
    EXPECT_EQ(topic->links[0].target, 2u);
}

TEST(HelpFileLookup, FirstReadableCandidateWins)
{
    TempDir here, beside;
    const std::string first = here.path() / help::helpFileName;
    const std::string second = beside.write(help::helpFileName, ".topic 0 Al doilea\n");
    // Missing, then a folder of that name, then a file.
    fs::create_directory(first);
    // The folder exists under the right name but cannot be read as a file, so a check for
    // existence alone would stop at it and miss the second candidate.
    auto file = help::loadHelpFile({(here.path() / "none").string(), first, second});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find(0)->title, "Al doilea");
    // The folder has to go first, because a file cannot be written under a name that a folder
    // holds.
    fs::remove(first);
    here.write(help::helpFileName, ".topic 0 Primul\n");
    file = help::loadHelpFile({first, second});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->find(0)->title, "Primul");
    // When no candidate can be read the result is empty, and the caller has to test it before use.
    EXPECT_FALSE(help::loadHelpFile({(here.path() / "none").string()}));
}

TEST(HelpFileLookup, CurrentFolderThenProgramFolder)
{
    const auto candidates = help::helpFileCandidates();
    ASSERT_GE(candidates.size(), 2u);
    // A bare name, so it is resolved against the current folder at the moment of loading; this is
    // why changing the folder below is enough to redirect the search.
    EXPECT_EQ(candidates[0], help::helpFileName);
    // /proc/self/exe is the Linux link to the running program, here the test program itself.
    EXPECT_EQ(fs::path{candidates[1]}.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());
    // Read anew at each request: a change shows at the next load.
    TempDir dir;
    const auto saved = fs::current_path();
    fs::current_path(dir.path());
    dir.write(help::helpFileName, ".topic 0 Unu\n");
    const auto one = help::loadHelpFile(help::helpFileCandidates());
    dir.write(help::helpFileName, ".topic 0 Doi\n");
    const auto two = help::loadHelpFile(help::helpFileCandidates());
    // Restored before the ASSERT below, which leaves the function when it fails; the current
    // folder belongs to the whole process and would stay changed for the tests after this one.
    fs::current_path(saved);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->find(0)->title, "Unu");
    EXPECT_EQ(two->find(0)->title, "Doi");
}

TEST(HelpBrowser, SelectFollowAndGoBack)
{
    // Opens at topic 0 with a page of 10 lines; the first link in view is selected from the start.
    help::HelpBrowser browser{help::HelpFile::parse(sample), 0, 10};
    EXPECT_EQ(browser.topic().title, "Cuprins");
    ASSERT_TRUE(browser.selected());
    EXPECT_EQ(*browser.selected(), 0u);
    EXPECT_TRUE(browser.selectNext());
    EXPECT_EQ(*browser.selected(), 1u);
    EXPECT_TRUE(browser.selectNext());  // round the end
    EXPECT_EQ(*browser.selected(), 0u);
    EXPECT_TRUE(browser.selectPrevious());
    EXPECT_EQ(*browser.selected(), 1u);

    EXPECT_TRUE(browser.follow());
    EXPECT_EQ(browser.topic().context, 116u);
    EXPECT_FALSE(browser.selected());
    EXPECT_FALSE(browser.selectNext());  // no cross-reference there
    EXPECT_FALSE(browser.follow());
    EXPECT_TRUE(browser.back());
    EXPECT_EQ(browser.topic().context, 0u);
    EXPECT_EQ(*browser.selected(), 1u);  // as it was left
    EXPECT_FALSE(browser.back());

    EXPECT_TRUE(browser.selectAt(0, 7));
    EXPECT_EQ(*browser.selected(), 0u);
    EXPECT_FALSE(browser.selectAt(0, 4));
    EXPECT_FALSE(browser.selectAt(1, 7));
}

TEST(HelpBrowser, VisitOpensATopicAndRemembersTheWayBack)
{
    help::HelpBrowser browser{help::HelpFile::parse(sample), 115, 10};
    EXPECT_FALSE(browser.visit(115));  // shown already: no step to go back to
    EXPECT_FALSE(browser.canGoBack());
    EXPECT_TRUE(browser.visit(0));
    EXPECT_EQ(browser.topic().title, "Cuprins");
    // Going back uses up the step that visit() recorded, so none is left after it.
    EXPECT_TRUE(browser.back());
    EXPECT_EQ(browser.topic().context, 115u);
    EXPECT_FALSE(browser.canGoBack());
}

TEST(HelpBrowser, ScrollingAndSelectionInView)
{
    std::string text = ".topic 0 Lung\n";
    // Thirty lines and the link line make 31; with a page of 10 the last top line is 31 - 10 = 21.
    // Scrolling by 100 stops there.
    for (int i = 0; i < 30; ++i)
        text += "rand " + std::to_string(i) + "\n";
    text += "{jos:1}\n.topic 1 Jos\n";
    help::HelpBrowser browser{help::HelpFile::parse(text), 0, 10};
    EXPECT_FALSE(browser.selected());  // its only cross-reference is out of view
    EXPECT_EQ(browser.maxTop(), 21u);
    browser.scrollBy(100);
    EXPECT_EQ(browser.top(), 21u);
    browser.scrollBy(-5);
    EXPECT_EQ(browser.top(), 16u);
    browser.scrollTo(0);
    EXPECT_TRUE(browser.selectNext());  // scrolls it into view
    EXPECT_EQ(browser.top(), 21u);
    browser.setPageHeight(40);
    // A page of 40 holds all 31 lines, so the largest top becomes 0 and the old 21 is pulled back
    // to it.
    EXPECT_EQ(browser.top(), 0u);
}

TEST(HelpBrowser, MissingTopicStillShowsSomething)
{
    help::HelpBrowser browser{help::HelpFile::parse(sample), 500, 10};
    EXPECT_EQ(browser.topic().context, 500u);
    EXPECT_FALSE(browser.topic().lines.empty());
    EXPECT_FALSE(browser.topic().title.empty());
}

TEST(ShippedHelpFile, FollowsTheFormat)
{
    std::vector<std::string> problems;
    const auto file = shipped(&problems);
    for (const auto& problem : problems)
        ADD_FAILURE() << problem;
    // The lower bound keeps the test from passing on a text that gives few topics or none and so
    // has nothing to report.
    EXPECT_GT(file.topics().size(), 30u);
}

TEST(ShippedHelpFile, EveryContextTheWorkbenchAsksForHasATopic)
{
    const auto file = shipped();
    for (const auto* table : {&help::fullTable(), &help::reducedTable()})
        for (unsigned context : help::contextsOf(*table))
            EXPECT_NE(file.find(context), nullptr) << context;
}

TEST(ShippedHelpFile, EveryCrossReferenceLeadsToATopic)
{
    const auto file = shipped();
    for (const auto& topic : file.topics())
        for (const auto& link : topic.links)
            EXPECT_NE(file.find(link.target), nullptr) << "topic " << topic.context << " -> " << link.target;
}

TEST(ShippedHelpFile, TheIndexLinksEveryTopic)
{
    // Together with EveryTopicLinksBackToTheIndex this sets the rule for a new topic: the index
    // must link to it and it must link to the index.
    const auto file = shipped();
    const auto* index = file.find(help::hcIndex);
    ASSERT_NE(index, nullptr);
    std::set<unsigned> linked;
    for (const auto& link : index->links)
        linked.insert(link.target);
    for (const auto& topic : file.topics())
        if (topic.context != help::hcIndex) {
            EXPECT_TRUE(linked.count(topic.context)) << topic.context;
        }
}

TEST(ShippedHelpFile, EveryTopicLinksBackToTheIndex)
{
    const auto file = shipped();
    for (const auto& topic : file.topics()) {
        if (topic.context == help::hcIndex)
            continue;
        const bool linksBack = std::any_of(topic.links.begin(), topic.links.end(),
                                           [](const help::HelpLink& link) { return link.target == help::hcIndex; });
        EXPECT_TRUE(linksBack) << "topic " << topic.context << " (" << topic.title << ") has no link to the index";
    }
}

TEST(ShippedHelpFile, EveryKeywordTopicHasAnExampleAndItsC)
{
    const auto file = shipped();
    const auto& blocks = file.blocks();
    std::set<unsigned> keywordTopics;
    for (const auto* table : {&help::fullTable(), &help::reducedTable()})
        for (unsigned context : help::contextsOf(*table))
            if (context > help::hcMessages)
                keywordTopics.insert(context);
    for (unsigned context : keywordTopics) {
        const auto has = [&](help::LineKind kind) {
            return std::any_of(blocks.begin(), blocks.end(),
                               [&](const help::HelpBlock& b) { return b.context == context && b.kind == kind; });
        };
        // A block in the exam notation does not count here; the topic needs one of the pseudocode
        // kind.
        EXPECT_TRUE(has(help::LineKind::pseudocode)) << context;
        EXPECT_TRUE(has(help::LineKind::c)) << context;
    }
}

// The cells a UTF-8 text takes: one per character.
std::size_t cells(const std::string& text)
{
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "ă", the two bytes C4
    // 83, counts as one cell.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// True for a valid UTF-8 text without control characters but the line breaks.
bool printableUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t size = c < 0x80 ? 1 : c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        // The length check keeps the loop below from reading past the end when the text stops
        // inside a character. Tabs are refused with the other control characters, and 0x7f needs
        // its own test because it lies above 0x20.
        if (size == 0 || i + size > text.size() || (size == 1 && c < 0x20 && c != '\n' && c != '\r') || c == 0x7f)
            return false;
        for (std::size_t k = 1; k < size; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += size;
    }
    return true;
}

// Romanian without diacritics, but for the examples in the exam notation, which
// show the notation as the exam prints it; the signs of the notation may stand anywhere.
TEST(ShippedHelpFile, TextWithoutDiacriticsThatFitsTheWindow)
{
    const std::string text = shippedText();
    EXPECT_TRUE(printableUtf8(text));
    const auto file = shipped();
    for (const auto& topic : file.topics()) {
        EXPECT_LE(cells(topic.title), shownWidth) << topic.context;
        for (const auto& line : topic.lines) {
            EXPECT_LE(cells(line.text), shownWidth) << topic.context << ": " << line.text;
            // Exam lines skip the search for letters but not the width check above it.
            if (line.kind == help::LineKind::exam)
                continue;
            // Both the comma and the cedilla forms of s and t are listed, because they are
            // different characters with different bytes though they look alike.
            for (const char* letter : {"ă", "â", "î", "ș", "ş", "ț", "ţ", "Ă", "Â", "Î", "Ș", "Ş", "Ț", "Ţ"})
                EXPECT_EQ(line.text.find(letter), std::string::npos) << topic.context << ": " << line.text;
        }
    }
}
