#pragma once
// A unit in battle. For now the two things the battlefield asks of it: where it stands and its side.
#include "model/Coords.h"
#include "model/PartyAlignment.h"

class CombatUnitClass {
public:
    PartyAlignment alignment = PartyAlignment::ally;
    Coords hex{-1, -1, 0};
};
