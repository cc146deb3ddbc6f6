#pragma once
// A panel that slides sideways between an open and a closed place, linearly over timer_max.
#include "platform/Object.h"

class ExtraWindow : public platform::Behaviour {
public:
    static constexpr int IDLE = -1;
    static constexpr int CLOSING = 1;
    static constexpr int OPENING = 2;
    static constexpr float Y = -70.0f;

    bool is_Open = true;
    int animate = IDLE;
    float timer = 0.0f;
    float timer_max = 0.3f;
    float xbase = 115.0f;  // local x when open
    float xup = 100.0f;    // from open to closed

    void Open(bool instant);
    void Close(bool instant);
    bool CheckIsOpen() const { return is_Open; }
    void Update(float dt) override;

private:
    void Place(float x);
};
