#pragma once
// One member box of the party bar: the portrait, the name and the two bars. Filling the box
// comes with the party-bar work.
#include "platform/Object.h"

class UnitBoxClass : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* Graphic = nullptr;
    platform::Object* Name = nullptr;
    platform::Object* HealthBar = nullptr;
    platform::Object* EnergyBar = nullptr;

    // Redraws the bars for the unit shown; the box shows no unit yet.
    void UpdateBars() {}
};
