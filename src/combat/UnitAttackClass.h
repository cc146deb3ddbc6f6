#pragma once
// Attacks that strike several units with one swing: the weapon skills and the gun volleys. Each
// listed hex gets one blow of the attacker's special-attack hand, never countered.
#include <memory>
#include <vector>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatUnitClass.h"
#include "model/Coords.h"

class SpellInfoClass;

class UnitAttackClass {
public:
    // One attacked hex's unit and the outcome of the blow on it.
    class AttackInfoClass {
    public:
        std::shared_ptr<CombatUnitClass> unit;
        CombatUnitClass::AttackResultClass result;
    };

    // A hex listed twice is struck twice; a hex with no unit of the list is passed over.
    static void AttackUnitsWithSkill(bool simulation, const SpellInfoClass& skill, CombatUnitClass& attacker,
                                     Coords fromhex, const std::vector<Coords>& targethexes,
                                     const CombatUnitClass::UnitList& Ptr_UnitList, UnitGFXClass::Direction d);

private:
    // Queues the sound, flash, animations, texts and hit reactions of a resolved volley, and
    // trains the defences of every unit a blow reached (UnitAttackVolley.cpp).
    static void PresentVolley(const SpellInfoClass& skill, const CombatUnitClass& attacker, Coords fromhex,
                              const std::vector<Coords>& targethexes, const std::vector<AttackInfoClass>& infos,
                              UnitGFXClass::Direction d);
};
