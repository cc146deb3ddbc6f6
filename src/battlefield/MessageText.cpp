/*
 * Drives two label texts from per-frame updates. GUITextClass is started by PutText and then moves
 * through fade-in, stay and fade-out on one timer that restarts at each change, ending by
 * destroying its own object. CombatMessage has no end: it swaps between rising and falling alpha
 * until something else hides it.
 */
#include "battlefield/MessageText.h"

#include "platform/Label.h"

void GUITextClass::PutText(const std::string& text, platform::Color color, float fin, float st, float fout,
                           int fsize) {
    phase = PHASE_FADEIN;
    if (auto* l = object().get<platform::Label>()) {
        l->text = text;
        // Starts fully transparent; the alpha passed in color is ignored, since Update drives it
        // from here on.
        l->color = platform::Color(color.r, color.g, color.b, 0.0f);
        l->fontSize = fsize;
    }
    fadeintime = fin;
    staytime = st;
    fadeouttime = fout;
}

void GUITextClass::DestroySelf() { object().destroy(); }

void GUITextClass::SetAlpha(float a) {
    if (auto* l = object().get<platform::Label>()) l->color.a = a;
}

void GUITextClass::Update(float dt) {
    timer += dt;
    switch (phase) {
        case PHASE_FADEIN:
            // A fade of no length would divide by zero, so it goes straight to full alpha. With
            // fadeintime 0.5 and timer 0.25 the alpha is 0.5.
            SetAlpha(fadeintime > 0.0f ? timer / fadeintime : 1.0f);
            if (timer >= fadeintime) {
                phase = PHASE_STAY;
                timer = 0.0f;
            }
            break;
        case PHASE_STAY:
            if (timer >= staytime) {
                phase = PHASE_FADEOUT;
                timer = 0.0f;
            }
            break;
        case PHASE_FADEOUT:
            SetAlpha(fadeouttime > 0.0f ? 1.0f - timer / fadeouttime : 0.0f);
            if (timer >= fadeouttime) {
                // Phase 0 matches no case, so a further Update would do nothing.
                phase = 0;
                timer = 0.0f;
                DestroySelf();
            }
            break;
        default: break;
    }
}

void CombatMessage::SetMessage(const std::string& message, platform::Color c) {
    if (auto* l = object().get<platform::Label>()) {
        l->text = message;
        l->color = c;
    }
}

void CombatMessage::Update(float dt) {
    timer += dt;
    auto* l = object().get<platform::Label>();
    // At the default speed of 0.5 the text rises for half a second and falls for half a second.
    // The alpha given to SetMessage therefore lasts only until the next update.
    if (l != nullptr && speed > 0.0f) {
        if (phase == 0) l->color.a = timer / speed;
        else if (phase == 1) l->color.a = 1.0f - timer / speed;
    }
    if (timer >= speed) {
        timer = 0.0f;
        if (phase == 0) phase = 1;
        else if (phase == 1) phase = 0;
    }
}
