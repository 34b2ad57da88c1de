/*
 * Wraps each piece of Lua in a script whose `initialize` runs the prelude, then the code, then
 * prints a word and exits. `runLua` starts the program on it, waits, and returns the exit status
 * and the error text for the tests to compare. Most tests run a whole Lua file through
 * `expectToPass`; the last two pass short snippets and check the exact warnings, or the status and
 * last words of a fatal error.
 */
#include "Program.h"

#include <gtest/gtest.h>

// Runs the Lua files beside this one in the real program. Each asserts for itself.
namespace orvalis {
namespace {

std::string luaFile(const std::string& name) {
    return std::string(ORVALIS_SOURCE_DIR) + "/tests/lua/" + name + ".lua";
}

/// Runs `code` after prelude.lua, as the whole game. Returns the exit status and what went to standard error.
std::pair<int, std::string> runLua(const std::string& code) {
    // Declared before the program, so it is destroyed only after it.
    const GameFolder folder;
    // The word is printed only if the code before it raised no error. Double brackets keep
    // backslashes in the path as they are.
    folder.useScript("function initialize() dofile[[" + luaFile("prelude") + "]] " + code +
                         " print('finished') Game.getInstance():exit() end",
                     {"initialize"});
    Program program(folder);
    const int status = program.wait();
    // A run that ends with another status must not have got as far as printing.
    EXPECT_EQ(program.output(), status == 0 ? "finished\n" : "");
    return {status, program.errors()};
}

void expectToPass(const std::string& name) {
    // Warnings are switched off before the file runs, so standard error has to stay empty.
    EXPECT_EQ(runLua("Logger.setEnabled(Logger.LEVEL_WARN, false) dofile[[" + luaFile(name) + "]]"),
              std::pair(0, std::string()));
}

TEST(Scripts, WrongCallsRaiseTheirExactTextsAndChangeNothing) {
    expectToPass("wrong_calls");
}

TEST(Scripts, CanLoadEditAndCastRays) {
    expectToPass("editing");
}

TEST(Scripts, CannotOutliveOrDoubleFreeAnObject) {
    expectToPass("collection");
}

TEST(Scripts, SeeEveryClassAndAreToldWhichAreNotAvailable) {
    expectToPass("classes");
}

TEST(Scripts, RandomCallsNeverCrash) {
    expectToPass("random_calls");
}

TEST(Scripts, WarningsAreLoggedExactlyAndTheCallGoesOn) {
    const auto material = [](const std::string& method) {
        return "gameplay::lua_GameplaySmoothTerrainVolumeEditor_" + method +
               " -- Attempting to get parameter 3 with unrecognized type uint32_t as an unsigned integer.\n";
    };
    // The index is that of the parameter, not of the element, so `loadData` logs the same text
    // twice for the two elements of its second argument.
    const auto element = [](const std::string& index) {
        return "gameplay::ScriptUtil::getObjectPointer -- Invalid type passed for an array element for parameter "
               "index " +
               index + ".\n";
    };
    // The second case must log nothing at all.
    const std::pair<std::string, std::string> cases[] = {
        {"editor:addMaterial(origin, 1, 0, 1, 1) editor:applyPaint(origin, 1, 0, 1, 1)",
         material("addMaterial") + material("applyPaint")},
        {"editor:smooth(origin, 1, 1, 1, 0) editor:subtractMaterial(origin, 1, 1, 1)"
         " pcall(editor.addMaterial, editor, origin, 1, '0', 1, 1) Editor.new{terrain, 5} raycast({cubes}, ray, 1, "
         "origin)",
         ""},
        {"pcall(editor.addMaterial, editor, nil, 1, 0, 1, 1)",
         "gameplay::ScriptUtil::getObjectPointer -- An object is required, but NULL (nil) was passed for parameter "
         "index 2.\n"},
        {"raycast({terrain}, ray, 1, origin) loadData(zeros(), {terrain, terrain})",
         element("1") + element("2") + element("2")},
        {"pcall(Editor.new, {cubes, terrain, cubes:getVolumeForLua(0)})", element("1") + element("1")},
    };
    // The whole error text is compared, so an extra, missing or reordered warning fails.
    for (const auto& [code, warnings] : cases)
        EXPECT_EQ(runLua(code), std::pair(0, warnings)) << code;
}

TEST(Scripts, FatalCallsEndTheProgramCleanlyWithTheirTextEvenUnderPcall) {
    // Each call is written as arguments for `pcall`, the function first. Only the end of the error
    // text is given, since a report may have more before it.
    const std::pair<std::string, std::string> cases[] = {
        {"loadData, 'missing.vol', cubes", "loadData -- Failed to open volume file\n"},
        {"loadData, nil, terrain", "loadData -- Failed to open volume file\n"},
        {"loadData, writeFile('short.vol', 'header' .. ('ab'):rep(16)), cubes",
         "loadData -- Failed to read voxel 1, 1, 0\n"},
        {"raycast, cubes, Ray.new(origin, origin), 1, origin",
         "gameplay::Ray::normalize -- Invalid ray object; a ray's direction must be non-zero.\n"},
        {"Cubes.create, 0, 0, 0, 14, 14, 14, 0, 32", "    Message: Cannot compute the log of zero.\n\n"},
        {"Smooth.create, 0, 0, 0, 14, -1, 14, 0, 4", "is below its lower corner.\n\n"},
    };
    for (const auto& [call, ending] : cases) {
        // With models, bodies and a draw in flight, for the exit to trip over.
        const auto [status, errors] = runLua("showBall() pcall(" + call + ")");
        EXPECT_EQ(status, 255) << call;
        EXPECT_TRUE(errors.ends_with(ending)) << errors;
    }
}

} // namespace
} // namespace orvalis
