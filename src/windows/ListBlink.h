#pragma once
// The blink of a list's selected row: a half-period timer and the colour between the row's own
// colour and the flash colour at that point of the half.
#include "model/ByteColor.h"
#include "platform/Color.h"

namespace windows {

struct ListBlink {
    ByteColor& flash;
    bool& updown;
    float& timer;
    float timerMAX;

    platform::Color Step(float dt, platform::Color rowcolor) {
        timer += dt;
        if (timer >= timerMAX) {
            timer = 0.0f;
            updown = !updown;
        }
        const platform::Color32 base = rowcolor.toColor32();
        const platform::Color32 f = flash.ToColor32();
        const float t = timer * 5.0f;
        return (updown ? platform::Color32::lerp(f, base, t) : platform::Color32::lerp(base, f, t)).toColor();
    }
};

}  // namespace windows
