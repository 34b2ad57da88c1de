/*
 * Reads whole text files, tidies paths and trims strings.
 */
#include "core/Text.h"

#include "core/Error.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace gameplay {

std::string readTextFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code ignored;
    // Opening a directory as a stream can succeed on some systems, so it is ruled out separately.
    // The error code keeps these file system calls from throwing exceptions of their own.
    if (!file || std::filesystem::is_directory(path, ignored))
        throw Error("Can't read '" + path + "'. Check that it is in the game's folder, " +
                    std::filesystem::current_path(ignored).string() + ".");
    std::ostringstream contents;
    contents << file.rdbuf();
    std::string text = contents.str();
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first line.
    if (text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return text;
}

std::string normalisePath(const std::string& path) {
    // Works on the spelling alone, so the file needn't exist and links aren't followed.
    return std::filesystem::path(path).lexically_normal().string();
}

std::string trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    // For " ab " first is 1 and the last match is 2, so the length is 2 + 1 - 1 = 2.
    return first == std::string_view::npos ? ""
                                           : std::string(text.substr(first, text.find_last_not_of(space) + 1 - first));
}

} // namespace gameplay
