// Where the play window opens: the largest portrait window that fits the usable part of the
// display with its frame, centred there.
#include <gtest/gtest.h>

#include "platform/WindowFit.h"

namespace {

using platform::FitPortraitWindow;
using platform::RectInt;
using platform::WindowFrame;

// The expected sizes keep a 9:16 shape with fractions dropped: 768 high gives 432 wide, and 600
// wide gives 1066 high.
TEST(WindowFit, TheLargestPortraitWindowInTheUsableAreaCentredThere) {
    const struct {
        const char* name;
        // Usable may stick out of display: rows -100 to 800 are cut to 0 to 768.
        RectInt usable, display;
        // The second number is the top edge: 736 - 28 - 1 leaves 707 high, starting at y = 32 + 28
        // = 60.
        WindowFrame frame;
        // The area inside the frame, in desktop coordinates: 1920 + (1280 - 576) / 2 = 2272.
        RectInt expected;
    } rows[] = {
        {"1366x768, no panel, no frame", {0, 0, 1366, 768}, {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
        {"1366x768 under a 32-pixel top panel, with a title bar",
         {0, 32, 1366, 736}, {0, 0, 1366, 768}, {1, 28, 1, 1}, {484, 60, 397, 707}},
        {"1920x1080 with a dock at the bottom", {0, 0, 1920, 1040}, {0, 0, 1920, 1080}, {}, {667, 0, 585, 1040}},
        {"a tall narrow display: the width decides", {0, 0, 600, 1920}, {0, 0, 600, 1920}, {}, {0, 427, 600, 1066}},
        {"a second display to the right", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, {}, {2272, 0, 576, 1024}},
        {"a usable area reaching off the display is cut to it",
         {0, -100, 1366, 900}, {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
    };
    for (const auto& r : rows) {
        const RectInt got = FitPortraitWindow(r.usable, r.display, r.frame);
        EXPECT_EQ(got, r.expected) << r.name << ": got " << got.x << "," << got.y << " " << got.w << "x" << got.h;
        // Still checked after a mismatch above, so an oversized window shows apart from a
        // misplaced one.
        EXPECT_LE(got.w, r.display.w) << r.name;
        EXPECT_LE(got.h, r.display.h) << r.name;
    }
}

}  // namespace
