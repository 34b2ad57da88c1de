/*
 * Runs the built game as a separate process and judges it from outside, by the pixels it shows,
 * the text it prints and its exit status. Predicates such as isGrass classify single pixels, and
 * comesToShow polls the screen until enough of an area passes one. Polling between inputs keeps
 * the steps in order, since the game draws in its own time. Each GameFolder is declared before its
 * Program, so the process is gone before the folder is deleted.
 */
#include "Program.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvalis {
namespace {

bool isGrass(Pixel p) {
    // The margins keep greys out: 60, 90, 40 passes, but 180, 180, 180 fails because its green
    // isn't 10 above its red.
    return p.green > p.red + 10 && p.green > p.blue + 30;
}
bool isSnow(Pixel p) {
    return std::min({p.red, p.green, p.blue}) > 170;
}
bool isRed(Pixel p) {
    // Black fails, as 0 isn't greater than 0.
    return p.red > 2 * p.green && p.red > 2 * p.blue;
}
bool isAutumnLeaf(Pixel p) {
    return p.red > 170 && p.green > 90 && p.red > p.green + 50 && p.blue < 70;
}
bool isNotGrass(Pixel p) {
    return !isGrass(p);
}

testing::AssertionResult comesToShow(const Rectangle& area, bool (*test)(Pixel), double fraction) {
    // A failure measures the area again, so the message tells the state after the deadline.
    return eventually([&] { return fractionOf(area, test) > fraction; })
               ? testing::AssertionSuccess()
               : testing::AssertionFailure() << "only " << fractionOf(area, test);
}

TEST(Sample, BothLandscapesAreDrawnAndCanBeEdited) {
    constexpr Rectangle island{300, 250, 700, 350};
    constexpr Rectangle meadow{490, 540, 20, 20};
    const GameFolder folder;
    Program program(folder);

    ASSERT_TRUE(comesToShow(island, isGrass, 0.3)) << program.errors();
    ASSERT_TRUE(comesToShow(meadow, isGrass, 0.9));
    // Of the island's 245,000 pixels this allows fewer than 49; after the switch to the cubes more
    // than 490 are wanted.
    ASSERT_LT(fractionOf(island, isAutumnLeaf), 0.0002);
    sendInput("mousemove 500 550 key 3 m m mousedown 1"); // Paints snow.
    ASSERT_TRUE(comesToShow(meadow, isSnow, 0.9));
    sendInput("mouseup 1 key 1 m m mousedown 1"); // Heaps rock on it, until that hides the grass behind.
    ASSERT_TRUE(comesToShow({490, 500, 20, 10}, isNotGrass, 0.9));

    // With no red at the start, the next check can't pass before the key has had its effect.
    ASSERT_EQ(fractionOf(island, isRed), 0);
    sendInput("mouseup 1 mousemove 800 480 key space");
    ASSERT_TRUE(comesToShow(island, isRed, 0.0001));

    sendInput("key Tab"); // Only the cubes have trees.
    ASSERT_TRUE(comesToShow(island, isAutumnLeaf, 0.002));
    ASSERT_TRUE(comesToShow(island, isGrass, 0.3));
    constexpr Rectangle middle{600, 320, 80, 80};
    sendInput("mousemove 500 550 key f click --repeat 14 --delay 1 4 mousemove 640 360 click 1");
    ASSERT_TRUE(comesToShow(middle, isRed, 0.02));

    sendInput("key Escape");
    EXPECT_EQ(program.wait(), 0);
    EXPECT_EQ(program.output() + program.errors(), "");
}

TEST(Sample, ABallRestsOnTheTerrainNearTheCameraAlsoAfterSculpting) {
    const GameFolder folder;
    // Each time the ball sleeps, update prints its height in steps of 4: 3 means from 12 to below
    // 16, and 1 from 4 to below 8. The first time, the hollow is still at 22, so it is dug again
    // at 14; the second time, the game exits. A ball that slept on above the new hollow would
    // print 3 twice.
    folder.useScript(R"(
        function initialize()
            Logger.setEnabled(Logger.LEVEL_WARN, false)
            terrain = require "scripts.terrain"
            editor = GameplaySmoothTerrainVolumeEditor.new(terrain.volume)
            hollow = Vector3.new(100, 22, 190)
            editor:subtractMaterial(hollow, 8, 100, 2)
            terrain.keyPressed(Keyboard.KEY_SPACE, function() return hollow end)
            ball = terrain.scene:getFirstChild():getNextSibling():getNextSibling()
        end
        function update(seconds)
            terrain.update(seconds, function() end, false, false)
            terrain.volume:performUpdate(hollow, 0.3)
            if not ball:getCollisionObject():isSleeping() then return end
            print(math.floor(ball:getTranslation():y() / 4))
            if hollow:y() < 22 then return Game.getInstance():exit() end
            hollow = Vector3.new(100, 14, 190)
            editor:subtractMaterial(hollow, 8, 100, 2)
            terrain.update(0, function() end, false, false)
        end)",
                     {"initialize", "update"});
    Program program(folder);
    EXPECT_EQ(program.wait(), 0) << program.errors();
    EXPECT_EQ(program.output(), "3\n1\n");
}

/// The first fenced block of that language.
std::string codeBlock(const std::string& markdown, const std::string& language) {
    // The block starts with the line break after the opening fence. If the language has no block,
    // both searches give npos and substr throws std::out_of_range.
    const size_t start = markdown.find('\n', markdown.find("```" + language + '\n'));
    return markdown.substr(start, markdown.find("```", start) - start);
}

TEST(Readme, TheFirstScriptDrawsItsCubes) {
    const std::string readme = readFile(ORVALIS_SOURCE_DIR "/README.md");
    const GameFolder folder;
    folder.write("game.config", codeBlock(readme, "ini"));
    // With a collection before each frame, which a longer run would bring sooner or later.
    folder.write("first.lua",
                 codeBlock(readme, "lua") + "local draw = render function render() collectgarbage() draw() end");
    Program program(folder);
    ASSERT_TRUE(comesToShow({0, 0, 1280, 720}, isRed, 0.01)) << program.errors();
    requestClose();
    EXPECT_EQ(program.wait(), 0);
    EXPECT_EQ(program.errors(), "");
}

} // namespace
} // namespace orvalis
