/*
 * Steps two full-screen colour layers by the time passed to their update methods. Flash and
 * TintEnter set the colour and the phase, and the updates then switch or fade the sprite until the
 * phase returns to none. The helpers reach the sprite through the layer's object and do nothing
 * when it has no renderer.
 */
#include "battlefield/ScreenLayers.h"

#include "platform/SpriteRenderer.h"

namespace {

void Colour(const platform::Object& o, ByteColor c) {
    if (auto* r = o.get<platform::SpriteRenderer>()) r->setColor(c.ToColor32());
}

void Show(const platform::Object& o, bool on) {
    if (auto* r = o.get<platform::SpriteRenderer>()) r->enabled = on;
}

bool Shown(const platform::Object& o) {
    auto* r = o.get<platform::SpriteRenderer>();
    return r != nullptr && r->enabled;
}

// An alpha of a fade: elapsed of length times the colour's alpha, truncated.
std::uint8_t FadeAlpha(float elapsed, float length, int alpha) {
    // With 0.25 elapsed of 0.5 and an alpha of 128 this gives 64. Callers come here only while the
    // timer is below the length, so the length is above zero and the result stays within the
    // colour's alpha.
    return static_cast<std::uint8_t>(static_cast<int>(elapsed * static_cast<float>(alpha) / length));
}

}  // namespace

void FlashLayerClass::Flash(float wait, float duration, float total, ByteColor color) {
    phase = PHASE_STAY;
    Total_Timer = 0.0f;
    Timer = 0.0f;
    totaltime = total;
    waittime = wait;
    durationtime = duration;
    SetColor(color);
    SetVisibility(false);
}

void FlashLayerClass::SetColor(ByteColor c) { Colour(object(), c); }
void FlashLayerClass::SetVisibility(bool visibility) { Show(object(), visibility); }
bool FlashLayerClass::IsVisible() const { return Shown(object()); }

void FlashLayerClass::UpdateFlashLayer(float time) {
    if (phase == PHASE_NONE) return;
    Total_Timer += time;
    // The total is tested before the phases, so the flash ends hidden wherever the blink stands.
    if (Total_Timer >= totaltime) {
        phase = PHASE_NONE;
        SetVisibility(false);
        return;
    }
    // PHASE_STAY runs for durationtime and ends by hiding the layer; PHASE_WAIT runs for waittime
    // and ends by showing it. At most one switch happens per call, however large the step.
    if (phase == PHASE_STAY) {
        Timer += time;
        if (Timer >= durationtime) {
            phase = PHASE_WAIT;
            Timer = 0.0f;
            SetVisibility(false);
        }
    } else if (phase == PHASE_WAIT) {
        Timer += time;
        if (Timer >= waittime) {
            phase = PHASE_STAY;
            Timer = 0.0f;
            SetVisibility(true);
        }
    }
}

void TintLayerClass::TintEnter(float fintime, ByteColor color) {
    fadeintime = fintime;
    phase = PHASE_FADEIN;
    // The full colour is kept apart from the sprite, whose alpha changes during the fades; both
    // fades scale from this copy.
    desiredcolor = color;
    SetColor(ByteColor(color.red, color.green, color.blue, 0));
    SetVisibility(true);
}

void TintLayerClass::TintExit(float fouttime) {
    fadeouttime = fouttime;
    phase = PHASE_FADEOUT;
}

void TintLayerClass::SetColor(ByteColor c) { Colour(object(), c); }
void TintLayerClass::SetVisibility(bool visibility) { Show(object(), visibility); }
bool TintLayerClass::IsVisible() const { return Shown(object()); }

void TintLayerClass::UpdateTintLayer(float time) {
    const ByteColor& c = desiredcolor;
    if (phase == PHASE_FADEIN) {
        Timer += time;
        // A length of zero finishes here on the first step and never reaches the division in
        // FadeAlpha.
        if (Timer >= fadeintime) {
            phase = PHASE_STAY;
            Timer = 0.0f;
            SetColor(c);
        } else {
            SetColor(ByteColor(c.red, c.green, c.blue, FadeAlpha(Timer, fadeintime, c.alpha)));
        }
    } else if (phase == PHASE_FADEOUT) {
        Timer += time;
        if (Timer >= fadeouttime) {
            phase = PHASE_NONE;
            Timer = 0.0f;
            SetVisibility(false);
        } else {
            // Passes the time left instead of the time gone: with 0.25 of 1.0 elapsed, an alpha of
            // 200 drops to 150.
            SetColor(ByteColor(c.red, c.green, c.blue, FadeAlpha(fadeouttime - Timer, fadeouttime, c.alpha)));
        }
    }
}
