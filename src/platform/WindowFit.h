#pragma once
// Where the play window opens: the largest rectangle of the game's portrait shape that fits the
// display's usable area (its frame counted), centred there, and never larger than the display.
#include "platform/Rect.h"

namespace platform {

// What the window manager puts around a window's inside: the title bar, the borders.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// usable: the display's area left by panels and docks; display: the whole display; frame: the
// window's frame (zero when not known). Screen pixels, y down; the result is the window's inside.
RectInt FitPortraitWindow(RectInt usable, RectInt display, WindowFrame frame = {});

}  // namespace platform
