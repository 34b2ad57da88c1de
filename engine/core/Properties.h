#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

/// A configuration or material file, or one named block (a *namespace*) of such a file:
///
///     // A comment.
///     window
///     {
///         title = Hills
///     }
///
/// Blocks don't nest. Where a name is repeated, the last one counts.
class Properties {
public:
    struct Entry {
        std::string key;
        std::string value;
        std::string location; ///< "file:line", to begin a message with.
    };

    /// Throws `Error`, naming the file and the line, if the file is missing or malformed.
    static Properties load(const std::string& path);

    /// The block of that name; an empty one if there is none.
    Properties getNamespace(std::string_view name) const;

    const std::vector<Entry>& entries() const { return entries_; }

    /// Null if the block has no such key.
    const Entry* find(std::string_view key) const;

    std::string getString(std::string_view key, const std::string& fallback) const;

    /// Throws `Error` if the value is anything but a whole number from `lowest` to `highest`.
    int getInt(std::string_view key, int fallback, int lowest, int highest) const;

private:
    class Parser;

    std::string name_;
    std::vector<Entry> entries_;
    std::vector<Properties> namespaces_;
};

} // namespace gameplay
