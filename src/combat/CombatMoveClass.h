#pragma once
// One action a battle unit may take: a candidate the combat AI scores, or the cast a player's
// skill or item use is carried out with. Lives for one decision.
#include <memory>

#include "model/Coords.h"

class SpellInfoClass;

class CombatMoveDefs {
public:
    static constexpr int TYPE_MOVE = 1;
    static constexpr int TYPE_ATTACK = 2;
    static constexpr int TYPE_DEFEND = 3;
    static constexpr int TYPE_SKILL = 4;
    static constexpr int TYPE_ITEM = 5;
};

class CombatMoveClass {
public:
    int type = 0;  // a CombatMoveDefs value
    // The simulated attack also struck a unit of the mover's own side.
    bool hitsally = false;
    // Skill and item moves: the cast, its x and y set to the aimed hex.
    std::shared_ptr<SpellInfoClass> spell;
    Coords hex{-1, -1, 0};     // where the unit acts from (it moves there first)
    Coords target{-1, -1, 0};  // the attacked hex
    // Candidates are ordered by rating, then positioning, highest first; -1 marks a useless move.
    int rating = 0;
    int positioning = 0;
    float distancefromtarget = 0.0f;
    bool useless = false;
};
