#pragma once

#include <stdexcept>

namespace gameplay {

/// A mistake in a game's files or scripts, with a message for its author: where it is, and what to do.
/// Inside a script call it becomes a Lua error; anywhere else it ends the program.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace gameplay
