/*
 * Drives the shared input state by hand, as a window backend would, and reads it back through the
 * queries. Presses, releases, wheel movement and typed text last until endFrame, while held keys,
 * held buttons and the mouse position carry over. Calls between beginFrame and endFrame stand for
 * one frame, and several tests depend on that order. Two ways of silencing input are covered as
 * well: muting the axes until a new press, and spending the presses of the current frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Input.h"

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { in.reset(); }
    void TearDown() override { in.reset(); }
    // The state is one object shared by the whole process, so the fixture resets it on both sides
    // of a test; a key left down would leak into the next one.
    Input& in = Input::shared();
};

}  // namespace

TEST_F(InputTest, KeyEdgesLastOneFrameAndHoldLastsUntilRelease) {
    in.keyDown(SDLK_ESCAPE);
    EXPECT_TRUE(in.keyPressed(SDLK_ESCAPE));
    EXPECT_TRUE(in.keyPressed("escape"));
    EXPECT_TRUE(in.keyHeld(SDLK_ESCAPE));
    EXPECT_TRUE(in.anyKeyPressed());
    in.endFrame();
    in.beginFrame();
    // The key is already down, so this second keyDown must not count as a new press.
    in.keyDown(SDLK_ESCAPE);  // key repeat from the backend
    EXPECT_FALSE(in.keyPressed(SDLK_ESCAPE));
    EXPECT_TRUE(in.keyHeld("escape"));
    EXPECT_TRUE(in.anyKey());
    in.endFrame();
    // The release arrives after endFrame, and its edge stays readable until the following
    // endFrame.
    in.keyUp(SDLK_ESCAPE);
    EXPECT_TRUE(in.keyReleased("escape"));
    EXPECT_FALSE(in.keyHeld(SDLK_ESCAPE));
    EXPECT_FALSE(in.anyKey());
    in.endFrame();
    EXPECT_FALSE(in.keyReleased(SDLK_ESCAPE));
}

TEST_F(InputTest, KeyNames) {
    struct Case {
        const char* name;
        SDL_Keycode key;
    };
    // Names are lower case and may hold a space; an unknown or empty name gives SDLK_UNKNOWN
    // instead of an error.
    for (Case c : {Case{"a", SDLK_a}, Case{"z", SDLK_z}, Case{"7", SDLK_7}, Case{"space", SDLK_SPACE},
                   Case{"return", SDLK_RETURN}, Case{"left", SDLK_LEFT}, Case{"page down", SDLK_PAGEDOWN},
                   Case{"f1", SDLK_F1}, Case{"f12", SDLK_F12}, Case{".", SDLK_PERIOD}, Case{"caps lock", SDLK_CAPSLOCK},
                   Case{"no such key", SDLK_UNKNOWN}, Case{"", SDLK_UNKNOWN}}) {
        EXPECT_EQ(Input::keyFromName(c.name), c.key) << c.name;
    }
    EXPECT_FALSE(in.keyHeld("no such key"));
}

TEST_F(InputTest, AxesFromArrowsAndWasd) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel, so A with the right arrow gives -1 + 1 = 0. Two keys for the same
    // direction count once: the left arrow with A gives -1, not -2.
    const std::vector<Case> cases{
        {{}, 0, 0},
        {{SDLK_LEFT}, -1, 0},
        {{SDLK_d}, 1, 0},
        {{SDLK_a, SDLK_RIGHT}, 0, 0},
        {{SDLK_LEFT, SDLK_a}, -1, 0},
        {{SDLK_UP}, 0, 1},
        {{SDLK_s}, 0, -1},
        {{SDLK_w, SDLK_RIGHT}, 1, 1},
        {{SDLK_q}, 0, 0},
    };
    for (const Case& c : cases) {
        // The fixture resets only once per test, so without this the keys of the previous case
        // would still be held.
        in.reset();
        for (SDL_Keycode k : c.held) in.keyDown(k);
        EXPECT_EQ(in.axisRaw("Horizontal"), c.horizontal) << c.held.size();
        EXPECT_EQ(in.axisRaw("Vertical"), c.vertical) << c.held.size();
    }
    // An axis name that is not known reads as zero.
    EXPECT_EQ(in.axisRaw("Jump"), 0.0f);
}

TEST_F(InputTest, AxisResetHoldsZeroUntilTheKeyIsPressedAgain) {
    in.keyDown(SDLK_RIGHT);
    ASSERT_EQ(in.axisRaw("Horizontal"), 1.0f);
    // The reset mutes the keys that are down at this moment, not the axes as a whole, which is why
    // the up arrow below works at once.
    in.resetInputAxes();
    EXPECT_EQ(in.axisRaw("Horizontal"), 0.0f);
    in.endFrame();
    EXPECT_EQ(in.axisRaw("Horizontal"), 0.0f);  // still held, still muted
    EXPECT_TRUE(in.keyHeld(SDLK_RIGHT));          // the key itself still reads as held
    in.keyDown(SDLK_UP);                          // a key pressed after the reset counts
    EXPECT_EQ(in.axisRaw("Vertical"), 1.0f);
    // The mute ends with a real release and a new press.
    in.keyUp(SDLK_RIGHT);
    in.keyDown(SDLK_RIGHT);
    EXPECT_EQ(in.axisRaw("Horizontal"), 1.0f);
}

TEST_F(InputTest, MouseButtonsWheelAndTypedText) {
    // Window pixels count from the top and the mouse position from the bottom: 960 - 100 = 860.
    in.mouseMove(Input::fromWindowPixels(10, 100, 960));
    EXPECT_EQ(in.mousePosition(), Vector2(10, 860));
    in.mouseDown(PointerButton::Right);
    // Wheel steps and typed text add up within a frame: 1.0 + 0.5 = 1.5, and "ab" + "c" = "abc".
    in.scroll(1.0f);
    in.scroll(0.5f);
    in.typeText("ab");
    in.typeText("c");
    EXPECT_TRUE(in.mousePressed(PointerButton::Right));
    EXPECT_TRUE(in.mouseHeld(PointerButton::Right));
    EXPECT_FALSE(in.mouseHeld(PointerButton::Left));
    EXPECT_TRUE(in.anyKey());
    EXPECT_FLOAT_EQ(in.scrollDelta(), 1.5f);
    EXPECT_EQ(in.typedText(), "abc");
    in.endFrame();
    EXPECT_FALSE(in.mousePressed(PointerButton::Right));
    EXPECT_TRUE(in.mouseHeld(PointerButton::Right));
    EXPECT_EQ(in.scrollDelta(), 0.0f);
    EXPECT_EQ(in.typedText(), "");
    in.mouseUp(PointerButton::Right);
    EXPECT_TRUE(in.mouseReleased(PointerButton::Right));
    EXPECT_EQ(in.mousePosition(), Vector2(10, 860));  // the position stays after the frame
}

TEST_F(InputTest, SpentPressesAreGoneForTheRestOfTheFrameButNotTheNext) {
    in.beginFrame();
    in.keyDown(SDLK_SPACE);
    in.typeText(" ");
    ASSERT_TRUE(in.keyPressed(SDLK_SPACE));
    // Spending hides the press and the typed text from code that asks later in the frame, so one
    // key stroke is not acted on twice.
    in.spendPresses();
    EXPECT_FALSE(in.keyPressed(SDLK_SPACE));
    EXPECT_FALSE(in.keyPressed("space"));
    EXPECT_FALSE(in.anyKeyPressed());
    EXPECT_EQ(in.typedText(), "");
    EXPECT_TRUE(in.keyHeld(SDLK_SPACE)) << "a held key is still held";
    in.keyDown(SDLK_RETURN);  // a press later in the same frame is spent too
    EXPECT_FALSE(in.keyPressed(SDLK_RETURN));
    in.endFrame();

    // A spend made between frames (set-up code) does not reach into the next frame.
    in.spendPresses();
    // No endFrame runs between that spend and the next press, so clearing the spent state at
    // endFrame alone would not be enough.
    in.beginFrame();
    in.keyDown(SDLK_ESCAPE);
    EXPECT_TRUE(in.keyPressed(SDLK_ESCAPE));
    in.endFrame();
}
