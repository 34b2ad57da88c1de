/*
 * Tests the life of a game from its start to its exit. The first test runs a game inside the test
 * process to record the order of the callbacks. The others start the real program on a temporary
 * game folder and judge it by its exit status and by what it prints. Scripts and config files are
 * written into the folder before the program starts, since it reads them from there.
 */
#include "platform/Game.h"
#include "Program.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace orvalis {
namespace {

// The C++ callbacks print in small letters and the script's in capitals, so one line of output
// shows both the order of the steps and who heard of each first.
TEST(Game, TheGameAndThenTheScriptHearOfEachStepInOrder) {
    struct Narrator : gameplay::Game {
        int frames = 0;

        void initialize() override { std::fputs("initialize ", stdout); }
        void finalize() override { std::fputs("finalize ", stdout); }
        void update(float /*elapsedTime*/) override {
            // The exit is asked for in the second update, yet the expected output still has a
            // render after it: a frame that has begun is finished before finalize.
            std::fputs("update ", stdout);
            if (++frames == 2)
                exit();
        }
        void render(float /*elapsedTime*/) override { std::fputs("render ", stdout); }
    } game;
    const GameFolder folder;
    // The global `kept` holds a table whose finalizer prints CLOSE. As the global keeps it alive,
    // the finalizer can't run before the script state is closed, which must come after both
    // finalize callbacks.
    folder.useScript(R"(
        io.write("LOAD ")
        for _, name in ipairs{"initialize", "update", "render", "finalize"} do
            _G[name] = function() io.write(name:upper(), " ") end
        end
        kept = setmetatable({}, {__gc = function() io.write("CLOSE") end}))",
                     {"initialize", "update", "render", "finalize"});
    // The game runs in this process, so the relative path "game.config" is looked up in the test's
    // own working directory.
    std::filesystem::current_path(folder.path());

    testing::internal::CaptureStdout();
    game.run(gameplay::Properties::load("game.config"), [] { std::fputs("register ", stdout); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "register LOAD initialize INITIALIZE "
                                                      "update UPDATE render RENDER update UPDATE render RENDER "
                                                      "finalize FINALIZE CLOSE");
}

// A ball falls until it is below 0, and the script pauses the game there. For 30 paused frames the
// elapsed time must be 0 and the ball must stay put; then the game resumes, and the script exits
// once the ball is lower still. If a pause stopped the frames too, update would never get to call
// resume.
TEST(Game, APauseStopsTimeAndPhysicsButNotTheFrames) {
    const GameFolder folder;
    // The list has three values for four names, so pausedAt starts as nil, which marks that the
    // pause is still to come.
    folder.useScript(R"(
        local game, ball, frames, pausedAt = Game.getInstance(), Node.create(), 0
        ball:setCollisionObject(PhysicsCollisionObject.RIGID_BODY, PhysicsCollisionShape.sphere(1),
                                PhysicsRigidBodyParameters.new(1))
        function update(seconds)
            local height = ball:getTranslation():y()
            if game:isPaused() then
                assert(seconds == 0 and height == pausedAt)
                frames = frames + 1
                if frames == 30 then game:resume() end
            elseif not pausedAt and height < 0 then
                pausedAt = height
                game:pause()
            elseif pausedAt and height < pausedAt then
                assert(seconds > 0)
                game:exit()
            end
        end)",
                     {"update"});
    Program program(folder);
    // An assert that fails in the script ends the program with another status, and its message is
    // shown here.
    EXPECT_EQ(program.wait(), 0) << program.errors();
}

TEST(Game, WithoutScriptsTheWindowRunsUntilItIsClosed) {
    const GameFolder folder;
    // The config begins with a UTF-8 byte order mark and has a comment, Windows line ends, tabs
    // and a value with an equals sign in it. None of them may cause an error.
    folder.write("game.config", "\xEF\xBB\xBF// Written on Windows.\r\nwindow\r\n{\r\n\ttitle = A = B\r\n}\r\n");
    Program program(folder);
    // The request is repeated until it succeeds, because the window takes a while to appear.
    ASSERT_TRUE(eventually(requestClose));
    EXPECT_EQ(program.wait(), 0);
    EXPECT_EQ(program.errors(), "");
}

TEST(Game, ABadFileEndsTheProgramWithAMessageThatSaysWhere) {
    const struct {
        const char* file;
        const char* contents; // Null removes the file.
        std::vector<std::string> message;
    } cases[] = {
        {"game.config", nullptr, {"Can't read 'game.config'"}},
        {"game.config", "window {\n\nwidth 3\n}", {"game.config:3: Expected 'key = value'"}},
        {"game.config", "width = 3", {"game.config:1: Expected the name of a block"}},
        {"game.config", "window\nwidth = 3", {"game.config:2: Expected '{'"}},
        {"game.config", "\nwindow {\nwidth = 3", {"game.config:2: The block 'window' is never closed"}},
        {"game.config", "window {\nwidth = 30px\n}", {"game.config:2: 'width' must be a whole number"}},
        {"game.config", "scripts {\nupdate = test.lua\n}", {"game.config:2: Expected 'update = file.lua#function'"}},
        {"game.config", "scripts {\nupdat = test.lua#f\n}", {"game.config:2: There is no callback 'updat'"}},
        {"test.lua", nullptr, {"game.config:6: Can't read 'test.lua'"}},
        {"test.lua", "", {"game.config:6: 'test.lua#initialize' names no global function"}},
        {"test.lua", "\nfunction (", {"test.lua:2:"}},
        {"test.lua",
         "function deep() error('oops') end\nfunction initialize() deep() end",
         {"test.lua:1: oops\nstack traceback:", "test.lua:2:"}},
        {"test.lua", "function initialize() error({}) end", {"table", "stack traceback:"}},
        {"res/Ball.material",
         nullptr,
         {"gameplay::Model::setMaterial -- Failed to create material for model.\n", "'res/Ball.material'"}},
        {"res/Ball.material", "material {\n}", {"res/Ball.material: Add the line 'vertexShader = FILE'"}},
        {"res/shaders/ball.frag", "#version 140\n\nnonsense;", {"'res/shaders/ball.frag' doesn't compile", ":3("}},
        {"res/shaders/ball.frag", "#version 140\nvoid notMain() {}", {"res/Ball.material: The shaders don't link"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new folder that works and then spoils one file, so errors can't carry
        // over from the case before.
        const GameFolder folder;
        folder.useScript("function initialize() Model.create(Mesh.createSphere(1)):setMaterial('res/Ball.material')"
                         " Game.getInstance():exit() end",
                         {"initialize"});
        if (c.contents)
            folder.write(c.file, c.contents);
        else
            std::filesystem::remove(folder.path() / c.file);
        Program program(folder);
        EXPECT_NE(program.wait(), 0) << c.message[0];
        for (const std::string& part : c.message)
            EXPECT_PRED2(contains, program.errors(), part);
    }
}

TEST(Game, TheCommandLineAndAMissingDisplayAreExplained) {
    const GameFolder folder;
    // The first three cases must give their own messages even without a display, so the arguments
    // and the folder have to be checked before a window is opened.
    unsetenv("DISPLAY");
    const std::tuple<std::string, int, std::string> cases[] = {
        {"--help", 0, "usage: orvalis [FOLDER]"},
        {"--fast", 1, "usage: orvalis [FOLDER]"},
        {"/no/such/folder", 1, "Can't open the folder '/no/such/folder'"},
        {folder.path(), 1, "xvfb-run"},
    };
    for (const auto& [argument, status, message] : cases) {
        Program program(folder, {argument});
        EXPECT_EQ(program.wait(), status);
        // Help that was asked for goes to the standard output, and errors go to the error output.
        EXPECT_PRED2(contains, status == 0 ? program.output() : program.errors(), message);
    }
}

} // namespace
} // namespace orvalis
