/*
 * Turns the command line into a run of the game and its outcome into an exit status. A `Game` must
 * have been constructed before `runProgram` is called, since it is fetched with `getInstance`.
 */
#include "platform/EntryPoint.h"

#include "core/Error.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace gameplay {
namespace {

constexpr const char* usage = R"(usage: orvalis [FOLDER]

Runs the game in FOLDER (default: the current folder). FOLDER becomes the working
directory, and its game.config chooses the window and the Lua scripts.
)";

void enterFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error)
        throw Error("Can't open the folder '" + folder + "': " + error.message() +
                    ". Name a folder that holds a game.config.");
}

} // namespace

int runProgram(int argc, const char* const* argv, Game::RegisterClasses* registerClasses) {
    const std::string argument = argc > 1 ? argv[1] : ".";
    if (argument == "--help" || argument == "-h") {
        std::cout << usage;
        return EXIT_SUCCESS;
    }
    // A leading dash is taken for a mistyped option. A folder with such a name can still be given
    // as `./-name`.
    if (argc > 2 || argument.starts_with('-')) {
        std::cerr << usage;
        return EXIT_FAILURE;
    }
    try {
        // This must come first, because `game.config` is a relative path. Exceptions from here on
        // end as one line on the error stream.
        enterFolder(argument);
        Game::getInstance()->run(Properties::load("game.config"), registerClasses);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "orvalis: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace gameplay
