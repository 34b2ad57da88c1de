#include "ScriptClasses.h"
#include "platform/EntryPoint.h"

namespace {

/// The game does nothing of its own. All behaviour comes from the scripts that game.config names.
class Main : public gameplay::Game {
    void initialize() override {}
    void finalize() override {}
    void update(float /*elapsedTime*/) override {}
    void render(float /*elapsedTime*/) override {}
};

Main game; // The engine finds it through Game::getInstance.

} // namespace

int main(int argc, char** argv) {
    return gameplay::runProgram(argc, argv, gameplay::lua_registerAllClasses);
}
