// GDB/MI records as gdb 13 writes them, parsed into data.
#include <gtest/gtest.h>

#include "mi_record.h"

namespace {

using mi::Record;

// Checks the nesting: the fields of a record are a tree of values, in which find() gives a
// pointer, null for an absent name, and get() gives the text of a field directly.
TEST(MiRecord, StoppedRecordGivesReasonAndFrame)
{
    Record record;
    ASSERT_TRUE(mi::parseRecord(
        "*stopped,reason=\"breakpoint-hit\",disp=\"del\",bkptno=\"1\",frame={addr=\"0x0000555555555189\","
        "func=\"main\",args=[],file=\"prog.psc\",fullname=\"/tmp/prog.psc\",line=\"16\",arch=\"i386:x86-64\"},"
        "thread-id=\"1\",stopped-threads=\"all\",core=\"3\"",
        record));
    EXPECT_EQ(Record::Type::exec, record.type);
    EXPECT_EQ("stopped", record.className);
    // The record has no number in front, which is told apart from a real token by -1.
    EXPECT_EQ(-1, record.token);
    EXPECT_EQ("breakpoint-hit", record.results.get("reason"));
    const mi::Value* frame = record.results.find("frame");
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("prog.psc", frame->get("file"));
    EXPECT_EQ("16", frame->get("line"));
    ASSERT_NE(nullptr, frame->find("args"));
    EXPECT_EQ(mi::Value::Kind::list, frame->find("args")->kind);
    // An empty list is still a value of kind list, not an absent field.
    EXPECT_TRUE(frame->find("args")->items.empty());
}

TEST(MiRecord, ResultRecordKeepsItsTokenAndAListOfResults)
{
    Record record;
    ASSERT_TRUE(
        mi::parseRecord("12^done,stack=[frame={level=\"0\",func=\"__pthread_kill_implementation\"},"
                        "frame={level=\"1\",func=\"main\",file=\"prog.psc\",line=\"6\"}]",
                        record));
    EXPECT_EQ(Record::Type::result, record.type);
    EXPECT_EQ(12, record.token);
    EXPECT_EQ("done", record.className);
    const mi::Value* stack = record.results.find("stack");
    ASSERT_NE(nullptr, stack);
    // Items are pairs of name and value, so the two that share the name "frame" are both kept, in
    // order.
    ASSERT_EQ(2u, stack->items.size());
    EXPECT_EQ("frame", stack->items[1].first);
    EXPECT_EQ("6", stack->items[1].second.get("line"));
    // get() gives an empty text for a field that is not there; find() is the way to tell that from
    // an empty field.
    EXPECT_EQ("", stack->items[0].second.get("line"));
}

TEST(MiRecord, ListOfPlainValuesAndEscapes)
{
    Record record;
    // Escaped twice, for C++ and for MI. The end of s reaches the parser as two backslashes and
    // \101, which become one backslash and the octal code of "A". The braces in value stand inside
    // quotes, so they remain text and open no tuple.
    ASSERT_TRUE(mi::parseRecord("^done,value=\"{5, -2, 9}\",names=[\"a\",\"b\\\"c\"],s=\"x\\ty\\n\\\\\\101\"", record));
    EXPECT_EQ("{5, -2, 9}", record.results.get("value"));
    const mi::Value* names = record.results.find("names");
    ASSERT_NE(nullptr, names);
    ASSERT_EQ(2u, names->items.size());
    // Plain values in a list have no name, and the first of the pair is empty.
    EXPECT_EQ("", names->items[1].first);
    EXPECT_EQ("b\"c", names->items[1].second.text);
    EXPECT_EQ("x\ty\n\\A", record.results.get("s"));
}

TEST(MiRecord, StreamsPromptAndErrors)
{
    struct Row {
        const char* line;
        Record::Type type;
        const char* text;
    };
    const Row rows[] = {
        {"~\"16\\t\\tciteste n\\n\"", Record::Type::console, "16\t\tciteste n\n"},
        {"@\"out\"", Record::Type::target, "out"},
        {"&\"warning: x\\n\"", Record::Type::log, "warning: x\n"},
        {"(gdb) ", Record::Type::prompt, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        Record record;
        ASSERT_TRUE(mi::parseRecord(row.line, record));
        EXPECT_EQ(row.type, record.type);
        EXPECT_EQ(row.text, record.text);
    }
    Record error;
    ASSERT_TRUE(mi::parseRecord("3^error,msg=\"No symbol \\\"x\\\" in current context.\"", error));
    EXPECT_EQ("error", error.className);
    EXPECT_EQ("No symbol \"x\" in current context.", error.results.get("msg"));
    Record notify;
    // The CR at the end is accepted and does not spoil the last field.
    ASSERT_TRUE(mi::parseRecord("=thread-group-added,id=\"i1\"\r", notify));
    EXPECT_EQ(Record::Type::notify, notify.type);
    EXPECT_EQ("i1", notify.results.get("id"));
}

TEST(MiRecord, NotRecords)
{
    // Each line breaks one rule, such as a missing class or value, something left open, text after
    // the end, or a comma with nothing after it. The last has a token of 12345678901, above the
    // 2147483647 that a 32-bit int holds.
    const char* const lines[] = {
        "",
        "Reading symbols from prog...",
        "^",
        "^done,",
        "^done,x=",
        "^done,x=\"open",
        "*stopped,a={b=\"1\"",
        "~\"text\" trailing",
        "^done,list=[\"a\",]",
        "12345678901^done",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        Record record;
        // The result alone is checked; what a refused line leaves in the record is not fixed here.
        EXPECT_FALSE(mi::parseRecord(line, record));
    }
}

}  // namespace
