#pragma once
// The two full-screen layers over the battlefield, stepped by the battle controller once per
// battle frame: a flash that blinks one colour for a while, and a tint that fades a colour in,
// holds it and fades it out. Each sits on an object carrying the sprite it colours.
#include "model/ByteColor.h"
#include "platform/Object.h"

namespace platform {
class SpriteRenderer;
}

class FlashLayerClass : public platform::Component {
public:
    int phase = PHASE_NONE;
    float Total_Timer = 0.0f;
    float Timer = 0.0f;
    float totaltime = 0.0f;
    float waittime = 0.0f;
    float durationtime = 0.0f;

    void Flash(float wait, float duration, float total, ByteColor color);
    void SetColor(ByteColor c);
    void SetVisibility(bool visibility);
    bool IsVisible() const;
    void UpdateFlashLayer(float time);

private:
    static constexpr int PHASE_NONE = 0;
    static constexpr int PHASE_WAIT = 1;
    static constexpr int PHASE_STAY = 2;
};

class TintLayerClass : public platform::Component {
public:
    int phase = PHASE_NONE;
    float Timer = 0.0f;
    float fadeintime = 0.0f;
    float fadeouttime = 0.0f;
    ByteColor desiredcolor;

    void TintEnter(float fintime, ByteColor color);
    void TintExit(float fouttime);
    void SetColor(ByteColor c);
    void SetVisibility(bool visibility);
    bool IsVisible() const;
    void UpdateTintLayer(float time);

private:
    static constexpr int PHASE_NONE = 0;
    static constexpr int PHASE_FADEIN = 1;
    static constexpr int PHASE_STAY = 2;
    static constexpr int PHASE_FADEOUT = 3;
};
