// The help file MIRTAL.HLP: where it is looked up, how its text is read into
// topics, and the browsing state of one help window (topic, scroll position,
// selected cross-reference, the way back). No screen here.
//
// The format (also told at the top of the file itself):
//   ; text          a comment line, anywhere
//   .topic N TITLE  starts the topic with context number N
//   .psc / .alg / .c  start a pseudocode example, one in the exam notation (UTF-8)
//                   or a C listing, shown as written
//   .end            ends such a block
//   {text:N}        in ordinary lines, a cross-reference to topic N showing text
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace help {

constexpr const char* helpFileName = "MIRTAL.HLP";

enum class LineKind { text, pseudocode, exam, c };

// A cross-reference: where it stands in its topic and where it leads.
struct HelpLink {
    std::size_t line = 0;
    std::size_t column = 0;  // from 0, in characters of the shown line
    std::size_t width = 0;
    unsigned target = 0;
};

struct HelpLine {
    LineKind kind = LineKind::text;
    std::string text;  // as shown, without the link marks
};

struct HelpTopic {
    unsigned context = 0;
    std::string title;
    std::vector<HelpLine> lines;
    std::vector<HelpLink> links;  // in reading order
};

// A marked example block of a topic.
struct HelpBlock {
    unsigned context = 0;
    LineKind kind = LineKind::pseudocode;
    std::vector<std::string> lines;
};

class HelpFile {
public:
    // Reads the topics of a help file's text; what does not follow the format
    // is described in problems (the topics are read as well as they can be).
    static HelpFile parse(std::string_view text, std::vector<std::string>* problems = nullptr);

    const std::vector<HelpTopic>& topics() const { return topics_; }
    // The topic with that context number, or null.
    const HelpTopic* find(unsigned context) const;
    // The example blocks of every topic, in file order.
    const std::vector<HelpBlock>& blocks() const { return blocks_; }

private:
    std::vector<HelpTopic> topics_;
    std::vector<HelpBlock> blocks_;
};

// Where the help file is looked for, in order: the current folder, the folder
// of the running program, the installed data folder (when the build names one).
std::vector<std::string> helpFileCandidates();
// Reads the first candidate that can be opened, closing it again at once; none: nullopt.
std::optional<HelpFile> loadHelpFile(const std::vector<std::string>& candidates);

// The shown state of one help window.
class HelpBrowser {
public:
    HelpBrowser(HelpFile file, unsigned context, std::size_t pageHeight);

    const HelpTopic& topic() const;
    std::size_t top() const { return top_; }
    // Index into topic().links of the selected cross-reference, or none.
    std::optional<std::size_t> selected() const { return selected_; }
    bool canGoBack() const { return !history_.empty(); }

    // The number of text lines the window shows (the scroll limits follow it).
    void setPageHeight(std::size_t lines);
    std::size_t pageHeight() const { return page_; }
    std::size_t maxTop() const;
    // Scrolls to a first shown line (kept within the topic).
    void scrollTo(std::size_t top);
    void scrollBy(long lines);

    // Tab and Shift+Tab: the next or previous cross-reference (round the end),
    // scrolled into view. False when the topic has none.
    bool selectNext();
    bool selectPrevious();
    // Selects the cross-reference at a line and column of the topic; false if none is there.
    bool selectAt(std::size_t line, std::size_t column);
    // Opens the selected cross-reference's topic, remembering this one. False if none.
    bool follow();
    // Opens the topic of a context, remembering this one as following a
    // cross-reference does. False, and nothing changes, when it is shown already.
    bool visit(unsigned context);
    // Back to the topic before the last followed cross-reference. False if none.
    bool back();

private:
    struct Place {
        unsigned context;
        std::size_t top;
        std::optional<std::size_t> selected;
    };

    void open(unsigned context);
    // Opens the topic of a context, remembering this one for back().
    void goTo(unsigned context);
    void showSelected();
    std::optional<std::size_t> firstLinkInView() const;

    HelpFile file_;
    HelpTopic missing_;  // shown for a context the file has no topic for
    std::optional<std::size_t> topicIndex_;
    std::size_t top_{0};
    std::size_t page_{1};
    std::optional<std::size_t> selected_;
    std::vector<Place> history_;
};

}  // namespace help
