#pragma once

#include <string>
#include <string_view>

namespace gameplay {

/// The contents of a file, without any byte-order mark. Throws `Error` if it can't be read.
std::string readTextFile(const std::string& path);

/// One spelling for "a.lua", "./a.lua" and the like, to know a file by.
std::string normalisePath(const std::string& path);

/// `text` without the white space at its ends.
std::string trim(std::string_view text);

} // namespace gameplay
