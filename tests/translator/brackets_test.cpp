// The brackets of a line, matched in one pass: each opening bracket's group as an
// expression reads it and as a condition reads it, and the same groups from any token
// of the line on.
#include "brackets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using End = LineBrackets::End;

// The tokens of a line written one character each: brackets, "\n" for an end of line,
// anything else a name.
Word TypeOf(char c)
{
    switch (c) {
    case '(':
        return OP_LPAREN;
    case ')':
        return OP_RPAREN;
    case '[':
        return OP_LBRACKET;
    case ']':
        return OP_RBRACKET;
    case '\n':
        return OP_EOL;
    default:
        return TK_WORD;
    }
}

void Match(LineBrackets& brackets, const std::string& tokens, TokenIndex first)
{
    brackets.Match(first, static_cast<TokenIndex>(tokens.size()), [&tokens, first](std::size_t offset) {
        return TypeOf(tokens[static_cast<std::size_t>(first) + offset]);
    });
}

struct Opening {
    TokenIndex at;
    End end;
    TokenIndex last;        // the token that ends its group
    TokenIndex roundClose;  // its ")" when only round brackets count, -1 for none or a "["
};

const char* Name(End end)
{
    switch (end) {
    case End::kClosed:
        return "closed";
    case End::kWrongRound:
        return "a ) closes a [";
    case End::kWrongSquare:
        return "a ] closes a (";
    case End::kUnclosed:
        return "unclosed";
    }
    return "?";
}

void ExpectOpenings(const LineBrackets& brackets, const std::string& tokens, const std::vector<Opening>& openings)
{
    for (const Opening& o : openings) {
        SCOPED_TRACE(tokens + " at " + std::to_string(o.at));
        const LineBrackets::Group group = brackets.GroupAt(o.at);
        EXPECT_STREQ(Name(group.end), Name(o.end));
        EXPECT_EQ(group.last, o.last);
        if (tokens[static_cast<std::size_t>(o.at)] == '(') {
            EXPECT_EQ(brackets.RoundClose(o.at), o.roundClose);
        }
    }
}

TEST(LineBrackets, GroupsInBothReadings)
{
    struct Case {
        std::string tokens;
        std::vector<Opening> openings;
    };
    const std::vector<Case> cases = {
        {"(a)", {{0, End::kClosed, 2, 2}}},
        {"([a])", {{0, End::kClosed, 4, 4}, {1, End::kClosed, 3, -1}}},
        // A closing bracket of the other kind fails every group still open; the round reading
        // pairs the parentheses across it.
        {"([)]", {{0, End::kWrongRound, 2, 2}, {1, End::kWrongRound, 2, -1}}},
        {"(([)a)", {{0, End::kWrongRound, 3, 5}, {1, End::kWrongRound, 3, 3}}},
        {"[(a]", {{0, End::kWrongSquare, 3, -1}, {1, End::kWrongSquare, 3, -1}}},
        {"(a]", {{0, End::kWrongSquare, 2, -1}}},
        // After a fault the brackets that follow are paired afresh; a close with no open group
        // is passed over.
        {"([)(a)", {{0, End::kWrongRound, 2, 2}, {3, End::kClosed, 5, 5}}},
        {"a)(a)", {{2, End::kClosed, 4, 4}}},
        // The line's end ends a group that is still open.
        {"((a", {{0, End::kUnclosed, 3, -1}, {1, End::kUnclosed, 3, -1}}},
        {"(a\n)", {{0, End::kUnclosed, 2, -1}}},
    };
    for (const Case& c : cases) {
        LineBrackets brackets;
        Match(brackets, c.tokens, 0);
        ExpectOpenings(brackets, c.tokens, c.openings);
    }
}

TEST(LineBrackets, MatchedFromAnyTokenOfTheLine)
{
    const std::string tokens = "([)](a[a])\n(";
    LineBrackets fromStart;
    Match(fromStart, tokens, 0);
    EXPECT_EQ(fromStart.LineEnd(), 10);
    EXPECT_TRUE(fromStart.Holds(9));
    EXPECT_FALSE(fromStart.Holds(10));
    for (TokenIndex first = 1; first <= 4; ++first) {
        LineBrackets fromLater;
        Match(fromLater, tokens, first);
        EXPECT_EQ(fromLater.LineEnd(), 10);
        for (const TokenIndex open : {4, 6}) {
            SCOPED_TRACE("from " + std::to_string(first) + ", at " + std::to_string(open));
            EXPECT_EQ(fromLater.GroupAt(open).end, fromStart.GroupAt(open).end);
            EXPECT_EQ(fromLater.GroupAt(open).last, fromStart.GroupAt(open).last);
        }
        EXPECT_EQ(fromLater.RoundClose(4), 9);
    }
}

TEST(LineBrackets, ClearedHoldsNothing)
{
    LineBrackets brackets;
    Match(brackets, "(a)", 0);
    EXPECT_TRUE(brackets.Holds(0));
    brackets.Clear();
    EXPECT_FALSE(brackets.Holds(0));
}

}  // namespace
