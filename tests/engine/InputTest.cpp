/*
 * Tests that mouse and keyboard input reaches the script, and that a form keeps the input meant
 * for it. Each test starts the program on a folder with a script that prints its events, sends
 * simulated input to the window and compares the printed text. The program runs at its own pace,
 * so the tests wait for a known line or picture before they go on.
 */
#include "Program.h"
#include "Screen.h"

#include <gtest/gtest.h>

namespace orvalis {
namespace {

// Waits for the text to appear anywhere in the output so far. On failure it shows both the output
// and the errors of the program.
testing::AssertionResult prints(const Program& program, const std::string& text) {
    return eventually([&] { return contains(program.output(), text); })
               ? testing::AssertionSuccess()
               : testing::AssertionFailure() << program.output() << program.errors();
}

TEST(Input, ReachesTheScriptAndAMouseEventThatIsNotConsumedIsATouchToo) {
    const GameFolder folder;
    folder.useScript(R"(
        function initialize() print("ready") end
        function keyEvent(event, key)
            print(event .. " " .. key)
            if key == Keyboard.KEY_F2 and event == Keyboard.KEY_RELEASE then Game.getInstance():exit() end
        end
        function mouseEvent(event, x, y, wheel)
            print(table.concat({event, x, y, wheel}, " "))
            return x > 100
        end
        function touchEvent(event, x, y) print(table.concat({event, x, y}, " ")) end)",
                     {"initialize", "keyEvent", "mouseEvent", "touchEvent"});
    Program program(folder);
    // Input sent before the script is ready could be lost.
    ASSERT_TRUE(prints(program, "ready"));
    // The script consumes mouse events beyond x = 100, so the click at 200 gives no touch while
    // the press at 10 does. The right button and the wheel give none either, nor does a move while
    // no button is down.
    sendInput("mousemove 10 20 mousedown 1 mousemove 30 40 mouseup 1 click 3 click 4 mousemove 200 40 click 1 key F2");
    ASSERT_EQ(program.wait(), 0);
    EXPECT_EQ(program.output(), R"(ready
MOUSE_MOVE 10 20 0
MOUSE_PRESS_LEFT_BUTTON 10 20 0
TOUCH_PRESS 10 20
MOUSE_MOVE 30 40 0
TOUCH_MOVE 30 40
MOUSE_RELEASE_LEFT_BUTTON 30 40 0
TOUCH_RELEASE 30 40
MOUSE_PRESS_RIGHT_BUTTON 30 40 0
MOUSE_RELEASE_RIGHT_BUTTON 30 40 0
MOUSE_WHEEL 30 40 1
MOUSE_MOVE 200 40 0
MOUSE_PRESS_LEFT_BUTTON 200 40 0
MOUSE_RELEASE_LEFT_BUTTON 200 40 0
KEY_PRESS KEY_F2
KEY_RELEASE KEY_F2
)");
}

TEST(Input, DraggingASliderOrItsFormIsHiddenFromTheScript) {
    const GameFolder folder;
    folder.useScript(R"(
        local form, slider, value = Form.create("Title", 10, 10), Slider.create("size", "Size", 2, 9)
        form:addControl(slider)
        function render()
            form:draw()
            if slider:getValue() ~= value then value = slider:getValue() print("value " .. value) end
        end
        function mouseEvent(event, x, y) if event ~= Mouse.MOUSE_MOVE then print(event, x, y) end end)",
                     {"render", "mouseEvent"});
    Program program(folder);
    // True once each pixel of a patch 150 wide and 50 high has some blue in it.
    const auto showsForm = [](int x, int y) {
        return eventually([&] { return fractionOf({x, y, 150, 50}, [](Pixel p) { return p.blue > 0; }) == 1; });
    };
    ASSERT_TRUE(showsForm(20, 20));

    // The slider goes from 2 to 9. The drag ends far to the right and well below it, and must
    // still bring it to the top value.
    sendInput("mousemove 60 63 mousedown 1 mousemove 310 200 mouseup 1");
    ASSERT_TRUE(prints(program, "value 9\n"));
    // This drag takes the form by its title and moves it by (100, 120), so the patch first seen at
    // (20, 20) is then looked for at (120, 140).
    sendInput("mousemove 100 18 mousedown 1 mousemove 200 138 mouseup 1");
    ASSERT_TRUE(showsForm(120, 140));
    EXPECT_FALSE(contains(program.output(), "MOUSE")) << program.output();

    // A drag that begins where the form used to be stays the script's, even over the slider.
    sendInput("mousemove 60 63 mousedown 1 mousemove 130 183 mouseup 1");
    // The slider has moved down with the form, from y = 63 to 183, so the release happens over it.
    ASSERT_TRUE(prints(program, "value 9\nMOUSE_PRESS_LEFT_BUTTON\t60\t63\nMOUSE_RELEASE_LEFT_BUTTON\t130\t183\n"));
    requestClose();
    EXPECT_EQ(program.wait(), 0);
    // Nothing may follow the release: a further value line would mean that the drag had moved the
    // slider.
    EXPECT_TRUE(program.output().ends_with("183\n")) << program.output();
}

} // namespace
} // namespace orvalis
