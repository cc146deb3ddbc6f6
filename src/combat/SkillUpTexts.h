#pragma once
// Battle training of one party member: each skill that rises a step shows its name and " UP!"
// over a hex, half a second after the text before it.
#include "model/Coords.h"

class UnitClass;

class SkillUpTexts {
public:
    // member may be empty (a unit with no party member behind it trains nothing).
    SkillUpTexts(UnitClass* member, Coords hex, bool displaytext) : member(member), hex(hex), show(displaytext) {}
    void Train(int skill);

private:
    UnitClass* member;
    Coords hex;
    bool show;
    float delay = 0.0f;
};
