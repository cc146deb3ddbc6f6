#pragma once
// One member box of the party bar: the portrait, the name and the health and energy bars, each
// bar moved down behind its mask as the skill empties.
#include <memory>

#include "platform/Object.h"

class UnitClass;

class UnitBoxClass : public platform::Behaviour {
public:
    // How far a bar moves down from full to empty, in world units.
    static constexpr float BAR_TRAVEL = -2.8f;

    // Set in the scene.
    platform::Object* Graphic = nullptr;
    platform::Object* Name = nullptr;
    platform::Object* HealthBar = nullptr;
    platform::Object* EnergyBar = nullptr;
    float nameWidth = 0.0f;  // the widest a name may be drawn, in world units; 0 for no limit

    std::shared_ptr<UnitClass> Ptr_Unit;

    void SetUnit(std::shared_ptr<UnitClass> Ptr_U);
    // Redraws the bars for the unit shown; a box with no unit keeps its bars.
    void UpdateBars();

private:
    float baseCharacterSize = -1.0f;  // the name's own size, before a long name is shrunk to fit
};
