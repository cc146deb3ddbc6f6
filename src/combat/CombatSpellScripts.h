#pragma once
// The sounds, effects, flashes and shakes that show one kind of spell, queued between a cast's
// casting pose and its hit or heal script. They only show what the cast already did.
#include <array>
#include <memory>
#include <vector>

#include "combat/CombatEventClass.h"
#include "combat/CombatUnitClass.h"
#include "model/Coords.h"
#include "platform/Vec.h"

class CombatEventSystem;

class SpellScriptClass {
public:
    // Every effect number a cast plays, the casting sparkle included.
    static constexpr std::array<int, 25> EFFECTS = {8,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                    23, 25, 26, 31, 32, 33, 34, 35, 36, 38, 39, 40, 42};
    int skill = 0;
    Coords target{-1, -1, 0};
    platform::Vector2 targetpos{0.0f, 0.0f};
    platform::Vector2 casterpos{0.0f, 0.0f};
    std::shared_ptr<CombatUnitClass> caster;
    // The area as shown: empty hexes are already left out where the row asks for it.
    std::vector<Coords> area;
    // The cast's area in hundredths of a hex.
    int castarea = 0;
    // Prepared with the units and colours; a kind that shows it sets its time and queues it.
    std::shared_ptr<CombatEventClass> flash;
    const std::vector<CombatUnitClass::SpellResultClass>* results = nullptr;

    // Half a second of flash per whole hex of area.
    float RadiusFactor() const { return static_cast<float>(castarea / 100) * 0.5f; }
    // Turns an effect so that it points along its path from start to the target.
    float BeamAngle(platform::Vector2 start) const;

    void Queue(CombatEventSystem& events) const;
};
