#pragma once

#include "platform/Game.h"

namespace gameplay {

/// Runs `Game::getInstance()` on the folder that the command line names. Returns the process's exit status.
int runProgram(int argc, const char* const* argv, Game::RegisterClasses* registerClasses);

} // namespace gameplay
