#include "platform/WindowFit.h"

#include <algorithm>

#include "platform/View.h"

namespace platform {

RectInt FitPortraitWindow(RectInt usable, RectInt display, WindowFrame frame) {
    // A usable area that lies partly off the display (a misreported one) is cut to the display.
    const int x0 = std::max(usable.x, display.x), y0 = std::max(usable.y, display.y);
    const int x1 = std::min(usable.x + usable.w, display.x + display.w);
    const int y1 = std::min(usable.y + usable.h, display.y + display.h);
    const RectInt area = x1 > x0 && y1 > y0 ? RectInt{x0, y0, x1 - x0, y1 - y0} : display;
    const int roomW = std::max(1, area.w - frame.left - frame.right);
    const int roomH = std::max(1, area.h - frame.top - frame.bottom);
    // Whole pixels of the 9:16 shape: the height a width allows, or the width a height allows.
    const auto refW = static_cast<long long>(View::kReferenceWidth), refH = static_cast<long long>(View::kReferenceHeight);
    int h = roomH;
    int w = static_cast<int>(h * refW / refH);
    if (w > roomW) {
        w = roomW;
        h = static_cast<int>(w * refH / refW);
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {area.x + frame.left + (roomW - w) / 2, area.y + frame.top + (roomH - h) / 2, w, h};
}

}  // namespace platform
