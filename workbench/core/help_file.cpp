/*
 * Reads a help text into topics and keeps the state of browsing them. Parser takes the text line
 * by line and appends to the vectors of the HelpFile being built; finish must follow the last
 * line. HelpBrowser owns its HelpFile and refers to the current topic by index, while top_ and
 * selected_ belong to that topic and are reset by open. goTo saves them in history_ before it
 * opens another topic, and back restores them.
 */
#include "help_file.h"

#include <algorithm>
#include <filesystem>

#include "own_path.h"
#include "texts.h"
#include "whole_file.h"

namespace help {

namespace {

constexpr std::string_view topicDirective = ".topic";
constexpr std::string_view pseudocodeDirective = ".psc";
constexpr std::string_view examDirective = ".alg";
constexpr std::string_view cDirective = ".c";
constexpr std::string_view endDirective = ".end";

// The lines are views into text, which must outlive them. A line end at the very end of the text
// adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

bool allDigits(std::string_view text)
{
    // With at most five digits stoul cannot overflow; 99999 still passes here and is turned down
    // by the limit in contextNumber.
    return !text.empty() && text.size() <= 5 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A context number of at most 65535, or nullopt.
std::optional<unsigned> contextNumber(std::string_view text)
{
    if (!allDigits(text))
        return std::nullopt;
    const unsigned long value = std::stoul(std::string{text});
    if (value > 0xFFFF)
        return std::nullopt;
    return static_cast<unsigned>(value);
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// "{text:N}" at the start of rest: the shown text and the target; else nullopt.
struct LinkMark {
    std::string_view text;
    unsigned target;
    std::size_t length;  // of the whole mark
};
std::optional<LinkMark> linkMarkAt(std::string_view rest)
{
    if (rest.empty() || rest.front() != '{')
        return std::nullopt;
    // The scan stops at the next brace of either kind: a line is read once
    // however many unclosed braces it holds.
    const auto close = rest.find_first_of("{}", 1);
    if (close == std::string_view::npos || rest[close] != '}')
        return std::nullopt;
    const auto inner = rest.substr(1, close - 1);
    // The last colon splits the mark, so the shown text may hold colons itself: {a:b:7} gives the
    // text a:b, target 7 and length 7.
    const auto colon = inner.rfind(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    const auto target = contextNumber(inner.substr(colon + 1));
    if (!target)
        return std::nullopt;
    return LinkMark{inner.substr(0, colon), *target, close + 1};
}

class Parser {
public:
    Parser(std::vector<HelpTopic>& topics, std::vector<HelpBlock>& blocks, std::vector<std::string>* problems)
        : topics_{topics}, blocks_{blocks}, problems_{problems}
    {
    }

    void parseLine(std::string_view line)
    {
        // Counted before any return, so comment and block lines count too and reports number the
        // lines from 1.
        ++lineNumber_;
        if (block_) {
            // Inside a block this is the one line with a meaning: lines starting with ; or . and
            // link marks are copied as they stand.
            if (trimmed(line) == endDirective) {
                block_.reset();
                return;
            }
            // A block line is stored twice, in the topic and in the HelpBlock. parseDirective
            // opens a block only when a topic exists, so both vectors have a last element here.
            addLine(*block_, std::string{line});
            blocks_.back().lines.emplace_back(line);
            return;
        }
        // Here and in the next test the very first character decides: an indented ; or . makes an
        // ordinary line.
        if (!line.empty() && line.front() == ';')
            return;
        if (!line.empty() && line.front() == '.') {
            parseDirective(trimmed(line));
            return;
        }
        if (topics_.empty()) {
            if (!trimmed(line).empty())
                report("text before the first topic");
            return;
        }
        parseTextLine(line);
    }

    void finish()
    {
        if (block_)
            report("block not ended by .end");
        for (auto& topic : topics_)
            trimBlankEnd(topic);
    }

private:
    void parseDirective(std::string_view line)
    {
        // Only a space ends the directive word; a tab after it becomes part of the word, which is
        // then reported as unknown.
        const auto space = line.find(' ');
        const auto word = line.substr(0, space);
        if (word == topicDirective) {
            startTopic(space == std::string_view::npos ? std::string_view{} : trimmed(line.substr(space)));
        } else if (word == pseudocodeDirective || word == examDirective || word == cDirective) {
            if (topics_.empty()) {
                // block_ stays empty, so the lines that follow are read as ordinary ones and their
                // .end is reported as an unknown directive.
                report("block before the first topic");
                return;
            }
            block_ = word == cDirective ? LineKind::c : word == examDirective ? LineKind::exam : LineKind::pseudocode;
            blocks_.push_back(HelpBlock{topics_.back().context, *block_, {}});
        } else {
            report("unknown directive " + std::string{word});
        }
    }

    void startTopic(std::string_view rest)
    {
        const auto space = rest.find(' ');
        const auto number = contextNumber(rest.substr(0, space));
        // No topic is started, so the text after such a header goes to the topic before it, if
        // there is one.
        if (!number) {
            report("topic header without a context number");
            return;
        }
        const bool known = std::any_of(topics_.begin(), topics_.end(),
                                       [&](const HelpTopic& topic) { return topic.context == *number; });
        // The second topic is reported but still added; find and open both take the first one with
        // the number.
        if (known)
            report("second topic " + std::to_string(*number));
        HelpTopic topic;
        topic.context = *number;
        if (space != std::string_view::npos)
            topic.title = std::string{trimmed(rest.substr(space))};
        if (topic.title.empty())
            report("topic " + std::to_string(*number) + " without a title");
        topics_.push_back(std::move(topic));
    }

    void parseTextLine(std::string_view line)
    {
        auto& topic = topics_.back();
        std::string shown;
        for (std::size_t i = 0; i < line.size();) {
            if (const auto mark = linkMarkAt(line.substr(i))) {
                // The link is recorded before its text and line are added, while shown.size() is
                // its column and lines.size() the index of the coming line. "See {loops:106} now"
                // gives column 4, width 5 and target 106.
                topic.links.push_back(HelpLink{topic.lines.size(), shown.size(), mark->text.size(), mark->target});
                shown += mark->text;
                i += mark->length;
            } else {
                shown += line[i++];
            }
        }
        addLine(LineKind::text, std::move(shown));
    }

    void addLine(LineKind kind, std::string text) { topics_.back().lines.push_back(HelpLine{kind, std::move(text)}); }

    static void trimBlankEnd(HelpTopic& topic)
    {
        // Stops at a block line, so empty lines at the end of an example are kept.
        while (!topic.lines.empty() && topic.lines.back().kind == LineKind::text &&
               trimmed(topic.lines.back().text).empty())
            topic.lines.pop_back();
    }

    void report(const std::string& what)
    {
        if (problems_)
            problems_->push_back("line " + std::to_string(lineNumber_) + ": " + what);
    }

    std::vector<HelpTopic>& topics_;
    std::vector<HelpBlock>& blocks_;
    std::vector<std::string>* problems_;
    std::optional<LineKind> block_;
    std::size_t lineNumber_{0};
};

std::string executableFolder()
{
    const std::string exe = platform::ownExecutable();
    return exe.empty() ? std::string{} : std::filesystem::path{exe}.parent_path().string();
}

}  // namespace

// ---------------------------------------------------------------- HelpFile

HelpFile HelpFile::parse(std::string_view text, std::vector<std::string>* problems)
{
    HelpFile file;
    Parser parser{file.topics_, file.blocks_, problems};
    for (const auto line : splitLines(text))
        parser.parseLine(line);
    parser.finish();
    return file;
}

const HelpTopic* HelpFile::find(unsigned context) const
{
    const auto found = std::find_if(topics_.begin(), topics_.end(),
                                    [context](const HelpTopic& topic) { return topic.context == context; });
    return found == topics_.end() ? nullptr : &*found;
}

std::vector<std::string> helpFileCandidates()
{
    std::vector<std::string> candidates{helpFileName};
    const std::string folder = executableFolder();
    if (!folder.empty())
        candidates.push_back(folder + "/" + helpFileName);
#ifdef MIRTAL_HELP_DIR
    candidates.push_back(std::string{MIRTAL_HELP_DIR} + "/" + helpFileName);
#endif
    return candidates;
}

std::optional<HelpFile> loadHelpFile(const std::vector<std::string>& candidates)
{
    for (const auto& path : candidates) {
        // The first file that can be read is final, even if it holds no topics. Format problems
        // are not collected on this way.
        if (const std::optional<std::string> text = files::readWholeFile(path))
            return HelpFile::parse(*text);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- HelpBrowser

HelpBrowser::HelpBrowser(HelpFile file, unsigned context, std::size_t pageHeight)
    : file_{std::move(file)}, page_{std::max<std::size_t>(pageHeight, 1)}
{
    missing_.title = texts::missingTopicTitle;
    missing_.lines.push_back(HelpLine{LineKind::text, texts::missingTopicText});
    open(context);
}

const HelpTopic& HelpBrowser::topic() const
{
    return topicIndex_ ? file_.topics()[*topicIndex_] : missing_;
}

void HelpBrowser::open(unsigned context)
{
    const auto& topics = file_.topics();
    const auto found = std::find_if(topics.begin(), topics.end(),
                                    [context](const HelpTopic& topic) { return topic.context == context; });
    if (found == topics.end()) {
        topicIndex_.reset();
        // topic().context then tells the number asked for, which visit compares and goTo saves.
        missing_.context = context;
    } else {
        topicIndex_ = static_cast<std::size_t>(found - topics.begin());
    }
    // firstLinkInView reads topicIndex_ and top_, so both must be set before the selection.
    top_ = 0;
    selected_ = firstLinkInView();
}

void HelpBrowser::setPageHeight(std::size_t lines)
{
    page_ = std::max<std::size_t>(lines, 1);
    // A taller page lowers maxTop: with 30 lines and top_ at 20, going from 10 to 15 shown lines
    // moves top_ to 15.
    scrollTo(top_);
    // A topic opened before the window knew its height selects its first visible cross-reference now.
    if (!selected_)
        selected_ = firstLinkInView();
}

std::size_t HelpBrowser::maxTop() const
{
    const std::size_t count = topic().lines.size();
    return count > page_ ? count - page_ : 0;
}

void HelpBrowser::scrollTo(std::size_t top)
{
    top_ = std::min(top, maxTop());
}

void HelpBrowser::scrollBy(long lines)
{
    // top_ is unsigned, so the step is compared before it is subtracted: from 3, a step of -5
    // gives 0. The selection stays as it is, even when it leaves the view.
    if (lines < 0)
        top_ = top_ > std::size_t(-lines) ? top_ - std::size_t(-lines) : 0;
    else
        scrollTo(top_ + std::size_t(lines));
}

std::optional<std::size_t> HelpBrowser::firstLinkInView() const
{
    const auto& links = topic().links;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].line >= top_ && links[i].line < top_ + page_)
            return i;
    return std::nullopt;
}

void HelpBrowser::showSelected()
{
    if (!selected_)
        return;
    const std::size_t line = topic().links[*selected_].line;
    if (line < top_)
        top_ = line;
    else if (line >= top_ + page_)
        scrollTo(line - page_ + 1);
}

bool HelpBrowser::selectNext()
{
    const auto& links = topic().links;
    if (links.empty())
        return false;
    if (selected_) {
        selected_ = (*selected_ + 1) % links.size();
    } else {
        // With nothing selected the search starts at the top of the view, not of the topic; when
        // every link lies above, it goes round to the first.
        const auto after = std::find_if(links.begin(), links.end(), [&](const HelpLink& l) { return l.line >= top_; });
        selected_ = after == links.end() ? 0 : std::size_t(after - links.begin());
    }
    showSelected();
    return true;
}

bool HelpBrowser::selectPrevious()
{
    const auto& links = topic().links;
    if (links.empty())
        return false;
    if (selected_) {
        // links.size() is added first so that index 0 does not wrap below zero: with 3 links, 0
        // becomes 2.
        selected_ = (*selected_ + links.size() - 1) % links.size();
    } else {
        // Takes the last link above the lower edge of the view, which may lie above the view
        // itself. When all of them lie below, the topic's last link is taken.
        std::size_t last = links.size() - 1;
        for (std::size_t i = 0; i < links.size(); ++i)
            if (links[i].line < top_ + page_)
                last = i;
        selected_ = last;
    }
    showSelected();
    return true;
}

bool HelpBrowser::selectAt(std::size_t line, std::size_t column)
{
    const auto& links = topic().links;
    for (std::size_t i = 0; i < links.size(); ++i) {
        // line counts from the start of the topic, not of the window. A link at column 4 with
        // width 5 covers columns 4 to 8. A miss keeps the old selection.
        if (links[i].line == line && column >= links[i].column && column < links[i].column + links[i].width) {
            selected_ = i;
            return true;
        }
    }
    return false;
}

bool HelpBrowser::follow()
{
    if (!selected_)
        return false;
    goTo(topic().links[*selected_].target);
    return true;
}

bool HelpBrowser::visit(unsigned context)
{
    if (topic().context == context)
        return false;
    goTo(context);
    return true;
}

void HelpBrowser::goTo(unsigned context)
{
    // Saved before open, which overwrites top_ and selected_. A link to the topic already shown is
    // remembered too, unlike in visit.
    history_.push_back(Place{topic().context, top_, selected_});
    open(context);
}

bool HelpBrowser::back()
{
    if (history_.empty())
        return false;
    // A copy, because pop_back destroys the element.
    const Place place = history_.back();
    history_.pop_back();
    open(place.context);
    // Must follow open, which resets the scroll position and the selection. scrollTo limits the
    // saved position to the current page height, which may have changed since it was saved.
    scrollTo(place.top);
    selected_ = place.selected;
    return true;
}

}  // namespace help
