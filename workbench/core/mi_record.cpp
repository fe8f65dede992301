// The GDB/MI output syntax:
//   result-record  -> [token] "^" class {"," result}
//   async-record   -> [token] ("*" | "+" | "=") class {"," result}
//   stream-record  -> ("~" | "@" | "&") c-string
//   result -> name "=" value        value -> c-string | tuple | list
//   tuple  -> "{}" | "{" result {"," result} "}"
//   list   -> "[]" | "[" value {"," value} "]" | "[" result {"," result} "]"
#include "mi_record.h"

#include <cctype>

namespace mi {

namespace {

// Declared ahead because values nest: parseValue calls parseItems, which calls back here directly
// or through parseResult. The recursion goes one level deeper with each nested tuple or list.
bool parseValue(std::string_view line, std::size_t& pos, Value& value);

// A name: the characters up to "=" (gdb's names hold letters, digits, "-" and "_").
bool parseName(std::string_view line, std::size_t& pos, std::string& name)
{
    // Stopping at brackets, quotes and commas as well as "=" keeps a malformed name from
    // swallowing the items after it. On success pos is left on the "=", which parseResult steps
    // over.
    const std::size_t start = pos;
    while (pos < line.size() && line[pos] != '=' && line[pos] != ',' && line[pos] != '{' && line[pos] != '[' &&
           line[pos] != '"' && line[pos] != '}' && line[pos] != ']')
        ++pos;
    name.assign(line.substr(start, pos - start));
    return pos > start && pos < line.size() && line[pos] == '=';
}

// The name and value are filled as the parse goes, so after a false result they may hold part of
// the input.
bool parseResult(std::string_view line, std::size_t& pos, std::string& name, Value& value)
{
    if (!parseName(line, pos, name))
        return false;
    ++pos;  // the "="
    return parseValue(line, pos, value);
}

// Items up to the closing character; named (results) or, in a list, plain values.
bool parseItems(std::string_view line, std::size_t& pos, char close, bool listItems, Value& value)
{
    ++pos;  // the opening bracket
    // An empty tuple or list is handled here, because the loop below demands an item before it
    // accepts the closing character.
    if (pos < line.size() && line[pos] == close) {
        ++pos;
        return true;
    }
    while (pos < line.size()) {
        std::pair<std::string, Value> item;
        // The choice is made anew for each item by its first character. In [{a="1"}] the item is a
        // plain value with an empty name; in [frame={level="0"}] it is a result named frame. In a
        // tuple a plain value is refused, since it has no name.
        const bool plainValue = listItems && (line[pos] == '"' || line[pos] == '{' || line[pos] == '[');
        const bool parsed =
            plainValue ? parseValue(line, pos, item.second) : parseResult(line, pos, item.first, item.second);
        if (!parsed)
            return false;
        value.items.push_back(std::move(item));
        if (pos < line.size() && line[pos] == close) {
            ++pos;
            return true;
        }
        if (pos >= line.size() || line[pos] != ',')
            return false;
        // After a comma another item must follow: in ["1",] the closing bracket is then read as an
        // empty name, and the parse fails.
        ++pos;
    }
    // The line ended before the closing character.
    return false;
}

bool parseValue(std::string_view line, std::size_t& pos, Value& value)
{
    if (pos >= line.size())
        return false;
    switch (line[pos]) {
    case '"':
        // The kind is set before the contents are parsed, so it does not show that the parse
        // succeeded; the return value does.
        value.kind = Value::Kind::text;
        return parseCString(line, pos, value.text);
    case '{':
        value.kind = Value::Kind::tuple;
        return parseItems(line, pos, '}', false, value);
    case '[':
        value.kind = Value::Kind::list;
        return parseItems(line, pos, ']', true, value);
    default:
        return false;
    }
}

int octalDigit(char c)
{
    // 0 is a valid digit, so -1 marks a character that is not octal.
    return c >= '0' && c <= '7' ? c - '0' : -1;
}

char escaped(char c)
{
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'a':
        return '\a';
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'v':
        return '\v';
    case 'e':
        return '\033';
    default:
        return c;  // \" \\ \' and anything else stand for themselves
    }
}

// The caller passes one of "*", "+" and "=", so the default stands for "=".
Record::Type asyncType(char c)
{
    switch (c) {
    case '*':
        return Record::Type::exec;
    case '+':
        return Record::Type::status;
    default:
        return Record::Type::notify;
    }
}

// The default stands for "&", the remaining character the caller lets through.
Record::Type streamType(char c)
{
    switch (c) {
    case '~':
        return Record::Type::console;
    case '@':
        return Record::Type::target;
    default:
        return Record::Type::log;
    }
}

}  // namespace

// GDB/MI lists may repeat a name, as in [frame={...},frame={...}]; the later ones are reached by
// walking items. The pointer leads into this value and lasts only while items is left unchanged.
const Value* Value::find(std::string_view name) const
{
    for (const auto& item : items) {
        if (item.first == name)
            return &item.second;
    }
    return nullptr;
}

std::string Value::get(std::string_view name) const
{
    const Value* value = find(name);
    return value != nullptr && value->kind == Kind::text ? value->text : std::string();
}

bool parseCString(std::string_view line, std::size_t& pos, std::string& text)
{
    if (pos >= line.size() || line[pos] != '"')
        return false;
    text.clear();
    // The index moves by hand inside the loop: on the closing quote it is put one past it, where
    // the caller goes on reading.
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the last character leaves the escape and the string incomplete.
        if (++pos >= line.size())
            return false;
        // One to three octal digits give one byte, which is how bytes outside ASCII can arrive:
        // \303\251 becomes 0xC3 0xA9, the UTF-8 form of é. The limit of three keeps a digit that
        // follows as text, so \0101 is the byte 010 and then "1".
        if (octalDigit(line[pos]) >= 0) {
            int code = 0;
            for (int digits = 0; digits < 3 && pos < line.size() && octalDigit(line[pos]) >= 0; ++digits, ++pos)
                code = code * 8 + octalDigit(line[pos]);
            text += static_cast<char>(code);
            // The digit loop ends one past the last digit and the outer loop adds one again, so
            // without this step the next character would be lost.
            --pos;
        } else {
            text += escaped(line[pos]);
        }
    }
    return false;
}

bool parseRecord(std::string_view line, Record& record)
{
    // Starting from a fresh record lets a caller reuse one object without keeping the token or
    // results of the line before. After a false result it may be partly filled.
    record = Record();
    // A terminal ends its lines with "\r\n", so a carriage return may remain after the line is
    // split off.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    // Matching the beginning alone accepts the prompt with a space after it.
    if (line.rfind("(gdb)", 0) == 0) {
        record.type = Record::Type::prompt;
        return true;
    }
    std::size_t pos = 0;
    while (pos < line.size() && std::isdigit(static_cast<unsigned char>(line[pos])))
        ++pos;
    if (pos > 0) {
        // At most nine digits fit a long of 32 bits, so std::stol cannot throw here.
        if (pos > 9)
            return false;
        record.token = std::stol(std::string(line.substr(0, pos)));
    }
    if (pos >= line.size())
        return false;
    const char kind = line[pos++];
    switch (kind) {
    case '~':
    case '@':
    case '&':
        record.type = streamType(kind);
        // The grammar gives stream records no token, so one with a number before it is refused, as
        // is text after the closing quote.
        return record.token < 0 && parseCString(line, pos, record.text) && pos == line.size();
    case '^':
        record.type = Record::Type::result;
        break;
    case '*':
    case '+':
    case '=':
        record.type = asyncType(kind);
        break;
    default:
        return false;
    }
    // For ^done,bkpt={number="1"} the class is "done" and pos stops on the comma; the loop below
    // steps over it and reads the result bkpt. Without a comma the class runs to the line's end
    // and results stays empty.
    const std::size_t classStart = pos;
    while (pos < line.size() && line[pos] != ',')
        ++pos;
    record.className.assign(line.substr(classStart, pos - classStart));
    if (record.className.empty())
        return false;
    record.results.kind = Value::Kind::tuple;
    while (pos < line.size()) {
        ++pos;  // the ","
        std::pair<std::string, Value> item;
        if (!parseResult(line, pos, item.first, item.second))
            return false;
        record.results.items.push_back(std::move(item));
        // Between results only a comma may stand, so the step at the top of the loop skips nothing
        // else.
        if (pos < line.size() && line[pos] != ',')
            return false;
    }
    return true;
}

}  // namespace mi
