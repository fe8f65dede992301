#include "block_lines.h"

#include <algorithm>
#include <vector>

#include "../../../translator/language.h"
#include "quoted_text.h"

namespace block_lines {

namespace {

// The words blocks are made of, as the translator reads them.
namespace words {
constexpr std::string_view blockEnd = language::SignText(OP_BLOCK_END);
constexpr std::string_view ifWord = language::KeywordText(KW_DACA);
constexpr std::string_view thenWord = language::KeywordText(KW_ATUNCI);
constexpr std::string_view elseWord = language::KeywordText(KW_ALTFEL);
constexpr std::string_view forWord = language::KeywordText(KW_PENTRU);
constexpr std::string_view doWord = language::KeywordText(KW_EXECUTA);
constexpr std::string_view repeatWord = language::KeywordText(KW_REPETA);
constexpr std::string_view functionWord = language::KeywordText(KW_FUNCTIE);
constexpr std::string_view procedureWord = language::KeywordText(KW_PROCEDURA);
constexpr std::string_view routineEnd = language::KeywordText(KW_SFARSIT);
constexpr std::string_view mainStart = language::KeywordText(KW_START);
constexpr std::string_view mainEnd = language::KeywordText(KW_STOP);
// The two-word keywords, as their two words.
constexpr std::string_view whileFirst = language::TwoWords(KW_CAT_TIMP).first;
constexpr std::string_view whileSecond = language::TwoWords(KW_CAT_TIMP).second;
constexpr std::string_view untilFirst = language::TwoWords(KW_PANA_CAND).first;
constexpr std::string_view untilSecond = language::TwoWords(KW_PANA_CAND).second;
}  // namespace words

// How far up the opening line is looked for.
constexpr std::size_t maxLookBack = 5000;

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The words and signs of a line, in order; strings, character constants and
// the comment are left out.
std::vector<std::string_view> tokensOf(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const char c = line[pos];
        if (isBlank(c)) {
            ++pos;
        } else if (line.substr(pos, language::kCommentStart.size()) == language::kCommentStart) {
            break;
        } else if (c == '"' || c == '\'') {
            pos = quoted_text::pseudocodeQuotedEnd(line, pos);
        } else if (isWordCharacter(c)) {
            const std::size_t start = pos;
            while (pos < line.size() && isWordCharacter(line[pos]))
                ++pos;
            tokens.push_back(line.substr(start, pos - start));
        } else {
            tokens.push_back(line.substr(pos, 1));
            ++pos;
        }
    }
    return tokens;
}

// What a line does to the blocks.
enum class Role {
    none,
    blockEnd,      // @
    elseBlock,     // altfel, its block on the lines below
    elseLine,      // altfel S
    ifBlock,       // daca C atunci, its block on the lines below
    ifLine,        // daca C atunci S
    loopBlock,     // pentru ... executa, cat timp C executa, their block below
    repeatStart,   // repeta
    repeatEnd,     // pana cand C, cat timp C (no executa)
    routineStart,  // functie, procedura
    routineEnd,    // sfarsit
    mainStart,     // start
    mainEnd,       // stop
};

bool startsWith(const std::vector<std::string_view>& tokens, std::string_view first, std::string_view second)
{
    return tokens.size() >= 2 && tokens[0] == first && tokens[1] == second;
}

bool holds(const std::vector<std::string_view>& tokens, std::string_view word)
{
    return std::find(tokens.begin(), tokens.end(), word) != tokens.end();
}

Role roleOf(std::string_view line)
{
    const auto tokens = tokensOf(line);
    if (tokens.empty())
        return Role::none;
    const std::string_view first = tokens.front();
    const std::string_view last = tokens.back();
    if (first == words::blockEnd)
        return Role::blockEnd;
    if (first == words::elseWord)
        return tokens.size() == 1 ? Role::elseBlock : Role::elseLine;
    if (first == words::ifWord)
        return last == words::thenWord ? Role::ifBlock : Role::ifLine;
    if (first == words::forWord)
        return last == words::doWord ? Role::loopBlock : Role::none;
    if (startsWith(tokens, words::whileFirst, words::whileSecond)) {
        if (!holds(tokens, words::doWord))
            return Role::repeatEnd;
        return last == words::doWord ? Role::loopBlock : Role::none;
    }
    if (startsWith(tokens, words::untilFirst, words::untilSecond))
        return Role::repeatEnd;
    if (first == words::repeatWord)
        return Role::repeatStart;
    if (first == words::functionWord || first == words::procedureWord)
        return Role::routineStart;
    if (first == words::routineEnd)
        return Role::routineEnd;
    if (first == words::mainStart)
        return Role::mainStart;
    if (first == words::mainEnd)
        return Role::mainEnd;
    return Role::none;
}

// What an opening line is awaited for: a block closed by "@", the "daca" of
// an "altfel", a "repeta", a routine, the main program.
enum class Awaited { block, ifOfElse, repeat, routine, main };

struct Pending {
    Awaited awaited;
    std::size_t line;
};

std::optional<Awaited> awaitedBy(Role role)
{
    switch (role) {
    case Role::blockEnd:
        return Awaited::block;
    case Role::elseBlock:
        return Awaited::ifOfElse;
    case Role::repeatEnd:
        return Awaited::repeat;
    case Role::routineEnd:
        return Awaited::routine;
    case Role::mainEnd:
        return Awaited::main;
    default:
        return std::nullopt;
    }
}

// The closing lines met on the way up, the searched one at the bottom; each
// opening line met answers the top one.
class PendingStack {
public:
    explicit PendingStack(Pending searched) : pending_{searched} {}

    bool answered() const { return pending_.empty(); }
    void push(Awaited awaited, std::size_t line) { pending_.push_back({awaited, line}); }
    // Whether the top waits for one of the two; if so it is answered.
    bool answer(Awaited one, Awaited other)
    {
        if (pending_.back().awaited != one && pending_.back().awaited != other)
            return false;
        pending_.pop_back();
        return true;
    }
    bool answer(Awaited awaited) { return answer(awaited, awaited); }
    // The top's line, the one below the line being read when the two belong together.
    std::size_t topLine() const { return pending_.back().line; }
    std::size_t depth() const { return pending_.size(); }

private:
    std::vector<Pending> pending_;
};

// Reads line n, going up, into the stack; false when the blocks between do not pair.
bool readLineUp(Role role, std::size_t n, PendingStack& stack)
{
    switch (role) {
    case Role::none:
    case Role::mainEnd:  // a stop before the last ends the program early: no block
        return true;
    case Role::blockEnd:
        stack.push(Awaited::block, n);
        return true;
    case Role::repeatEnd:
        stack.push(Awaited::repeat, n);
        return true;
    case Role::elseBlock:
        // It opens the block below it and closes the then-block above it.
        if (!stack.answer(Awaited::block))
            return false;
        if (!stack.answered())
            stack.push(Awaited::ifOfElse, n);
        return true;
    case Role::elseLine:
        stack.push(Awaited::ifOfElse, n);
        return true;
    case Role::ifBlock:
        return stack.answer(Awaited::ifOfElse, Awaited::block);
    case Role::ifLine:
        // Its statement stands on its own line: only an altfel or a @ right below belongs to it.
        if (stack.topLine() == n + 1)
            stack.answer(Awaited::ifOfElse, Awaited::block);
        return true;
    case Role::loopBlock:
        return stack.answer(Awaited::block);
    case Role::repeatStart:
        return stack.answer(Awaited::repeat);
    // Routines and the main program hold the blocks and hold no routine.
    case Role::routineStart:
        return stack.depth() == 1 && stack.answer(Awaited::routine);
    case Role::mainStart:
        return stack.depth() == 1 && stack.answer(Awaited::main);
    case Role::routineEnd:
        return false;
    }
    return false;
}

}  // namespace

bool isClosingLine(std::string_view line)
{
    const Role role = roleOf(line);
    switch (role) {
    case Role::blockEnd:
    case Role::routineEnd:
    case Role::mainEnd:
        return tokensOf(line).size() == 1;
    case Role::elseBlock:
    case Role::repeatEnd:
        return true;
    default:
        return false;
    }
}

std::optional<std::size_t> openingLine(std::string_view closingText, std::size_t closing, const LineReader& lineAt)
{
    if (!isClosingLine(closingText))
        return std::nullopt;
    PendingStack stack{{*awaitedBy(roleOf(closingText)), closing}};
    const std::size_t last = closing > maxLookBack ? closing - maxLookBack : 0;
    for (std::size_t n = closing; n-- > last;) {
        if (!readLineUp(roleOf(lineAt(n)), n, stack))
            return std::nullopt;
        if (stack.answered())
            return n;
    }
    return std::nullopt;
}

std::string_view leadingBlanks(std::string_view line)
{
    std::size_t end = 0;
    while (end < line.size() && (line[end] == ' ' || line[end] == '\t'))
        ++end;
    return line.substr(0, end);
}

}  // namespace block_lines
