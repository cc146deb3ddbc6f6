#pragma once
// Two screen texts: one that fades in, stays, fades out and removes its object, and the battle's
// prompt line, whose alpha pulses up and down for as long as it is shown. Both sit on a label.
#include <string>

#include "platform/Color.h"
#include "platform/Object.h"

class GUITextClass : public platform::Behaviour {
public:
    int phase = 0;
    float timer = 0.0f;
    float fadeintime = 0.0f;
    float staytime = 0.0f;
    float fadeouttime = 0.0f;

    void PutText(const std::string& text, platform::Color color, float fin, float st, float fout, int fsize);
    void DestroySelf();
    void Update(float dt) override;

private:
    static constexpr int PHASE_FADEIN = 1;
    static constexpr int PHASE_STAY = 2;
    static constexpr int PHASE_FADEOUT = 3;
    void SetAlpha(float a);
};

class CombatMessage : public platform::Behaviour {
public:
    float timer = 0.0f;
    int phase = 0;  // 0 rising, 1 falling
    float speed = 0.5f;

    void SetMessage(const std::string& message, platform::Color c);
    void Update(float dt) override;
};
