#pragma once
// A tinted marker on one map cell that follows the scrolling view and removes itself after its
// time. The path display puts them down.
#include "model/DVec2.h"
#include "platform/Color.h"
#include "platform/Object.h"

class MapTileEffectClass : public platform::Behaviour {
public:
    bool initialized = false;
    DVec2 mappos{0.0, 0.0};
    float life_timer = 0.0f;

    void Init(DVec2 pos, float time, platform::Color col);
    void Update(float dt) override;

private:
    void Place();
};
