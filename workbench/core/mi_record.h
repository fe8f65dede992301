// One line of gdb's machine interface (GDB/MI) as data: a result record
// (^done, ^error, ^running, ...), an asynchronous record (*stopped, =thread-...)
// or a stream record (~ console, @ target, & log text).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mi {

// A value: a C string constant, a tuple {name=value,...} or a list [value,...] / [name=value,...].
struct Value {
    enum class Kind { text, tuple, list };
    Kind kind = Kind::text;
    std::string text;                                  // for text
    std::vector<std::pair<std::string, Value>> items;  // for tuple and list (names empty in a list of values)

    // The first item named name, or null.
    const Value* find(std::string_view name) const;
    // The text of the item named name; empty when there is none or it is not text.
    std::string get(std::string_view name) const;
};

struct Record {
    enum class Type {
        result,   // ^class,...   the answer to a command
        exec,     // *class,...   the program's state changed
        status,   // +class,...
        notify,   // =class,...
        console,  // ~"text"      gdb's own output
        target,   // @"text"      the program's output
        log,      // &"text"      gdb's log
        prompt,   // (gdb)
    };
    Type type = Type::prompt;
    long token = -1;        // the number before a result or asynchronous record, -1 without one
    std::string className;  // done, running, error, exit, stopped, breakpoint-modified, ...
    Value results;          // the fields after the class, as a tuple
    std::string text;       // a stream record's text, unescaped
};

// Parses one line (without its line end). False when the line is not a GDB/MI record.
bool parseRecord(std::string_view line, Record& record);

// A C string constant's text ("..." with its escapes) starting at pos, which is left after it.
// False when the text at pos is not a complete C string.
bool parseCString(std::string_view line, std::size_t& pos, std::string& text);

}  // namespace mi
