/*
 * Turns configuration text into named blocks of entries and looks values up in them.
 * Properties::load trims each line and passes it, with its "path:line" location, to a Parser,
 * which goes from expecting a name to a brace to entries, and back to a name at '}'. The first
 * malformed line ends loading with an Error. Entries keep their location, so that getInt can still
 * point to the line when a value turns out to be wrong.
 */
#include "core/Properties.h"

#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace gameplay {
namespace {

bool isName(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

class Properties::Parser {
public:
    void readLine(const std::string& line, const std::string& location) {
        // Only a whole line can be a comment: "width = 5 // wide" keeps "5 // wide" as its value.
        // The line must arrive trimmed, or an indented comment would be missed.
        if (line.empty() || line.starts_with("//") || line.starts_with('#'))
            return;
        switch (expecting_) {
        case Expecting::Name: readName(line, location); break;
        case Expecting::Brace: readBrace(line, location); break;
        case Expecting::Entry: readEntry(line, location); break;
        }
    }

    Properties finish() {
        // Expecting a name means that no block is open. In the other two states readName has
        // already added one, so block() is valid.
        if (expecting_ != Expecting::Name)
            throw Error(blockLocation_ + ": The block '" + block().name_ + "' is never closed. End it with '}'.");
        return std::move(file_);
    }

private:
    enum class Expecting { Name, Brace, Entry };

    Properties& block() { return file_.namespaces_.back(); }

    void readName(const std::string& line, const std::string& location) {
        const bool opens = line.ends_with('{');
        // "window {" gives "window". A lone "{" gives an empty name, which isName turns down.
        const std::string name = opens ? trim(line.substr(0, line.size() - 1)) : line;
        if (!isName(name))
            throw Error(location + ": Expected the name of a block, but found '" + line +
                        "'. Settings go inside 'name { ... }', one to a line.");
        file_.namespaces_.emplace_back().name_ = name;
        blockLocation_ = location;
        expecting_ = opens ? Expecting::Entry : Expecting::Brace;
    }

    void readBrace(const std::string& line, const std::string& location) {
        if (line != "{")
            throw Error(location + ": Expected '{' after '" + block().name_ + "', but found '" + line + "'.");
        expecting_ = Expecting::Entry;
    }

    void readEntry(const std::string& line, const std::string& location) {
        if (line == "}") {
            expecting_ = Expecting::Name;
            return;
        }
        // Splits at the first '=', so "a = b = c" has the key "a" and the value "b = c". "title ="
        // is accepted, with an empty value.
        const size_t equals = line.find('=');
        const std::string key = trim(line.substr(0, equals));
        if (equals == std::string::npos || !isName(key))
            throw Error(location + ": Expected 'key = value' or '}', but found '" + line + "'.");
        block().entries_.push_back({key, trim(line.substr(equals + 1)), location});
    }

    Properties file_;
    Expecting expecting_ = Expecting::Name;
    // Where the latest block began, for the message if the text ends inside it.
    std::string blockLocation_;
};

Properties Properties::load(const std::string& path) {
    std::istringstream text(readTextFile(path));
    Parser parser;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number)
        parser.readLine(trim(line), path + ':' + std::to_string(number));
    return parser.finish();
}

Properties Properties::getNamespace(std::string_view name) const {
    // Searches from the back, so that a later block hides an earlier one of the same name. The
    // result is a copy and may outlive this object.
    const auto found = std::find_if(namespaces_.rbegin(), namespaces_.rend(),
                                    [&](const Properties& block) { return block.name_ == name; });
    return found == namespaces_.rend() ? Properties() : *found;
}

const Properties::Entry* Properties::find(std::string_view key) const {
    const auto found =
        std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& entry) { return entry.key == key; });
    // Points into entries_, so it is valid only while this object exists unchanged.
    return found == entries_.rend() ? nullptr : &*found;
}

std::string Properties::getString(std::string_view key, const std::string& fallback) const {
    const Entry* entry = find(key);
    return entry ? entry->value : fallback;
}

int Properties::getInt(std::string_view key, int fallback, int lowest, int highest) const {
    const Entry* entry = find(key);
    // The fallback is returned as it is, without a check against the range.
    if (!entry)
        return fallback;
    int value = 0;
    const char* const end = entry->value.data() + entry->value.size();
    const auto [stop, error] = std::from_chars(entry->value.data(), end, value);
    // Parsing stops at the first character that doesn't fit, so "12px" leaves stop short of end.
    // An empty value or one too big for an int sets error.
    if (error != std::errc() || stop != end || value < lowest || value > highest)
        throw Error(entry->location + ": '" + entry->key + "' must be a whole number from " + std::to_string(lowest) +
                    " to " + std::to_string(highest) + ", not '" + entry->value + "'.");
    return value;
}

} // namespace gameplay
