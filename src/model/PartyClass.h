#pragma once
// A group of units on an overworld map: the player's party and every roaming or standing party.
// The members share one backpack.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/BagClass.h"
#include "model/PartyAlignment.h"
#include "model/UnitClass.h"

class UnitGFXClass;

// The name the save format records for the enum.
constexpr const char* nrbfEnumName(PartyAlignment) { return "PartyClass+PartyAlignment"; }

class PartyClass {
public:
    enum class PartyType : std::uint8_t { noone = 0, player = 1, npc = 2, enemy = 3 };
    // Shared with battle units, which carry a side without a party.
    using PartyAlignment = ::PartyAlignment;

    // The map sprite, owned by the sprite registry; never saved, remade on every map load.
    UnitGFXClass* Ptr_MapGFX = nullptr;
    PartyType who = PartyType::noone;
    PartyAlignment alignment = PartyAlignment::friend_;
    std::int32_t UniqueID = -1;
    std::vector<std::shared_ptr<UnitClass>> members;
    BagClass Backpack;

    // The sum of a skill's current value over the living members that have it; with train each
    // of them trains it once.
    int GetCombinedPartySkill(std::uint8_t type, bool train) {
        int total = 0;
        for (const auto& m : members) {
            if (!m || !m->IsFlagOn(UnitClass::FLAG_IS_ALIVE) || !m->HasSkill(type, true)) continue;
            total += m->SkillCurrent(type);
            if (train) m->TrainSkill(type, 0);
        }
        return total;
    }

    static constexpr const char* nrbfName = "PartyClass";
    friend constexpr const char* nrbfEnumName(PartyType) { return "PartyClass+PartyType"; }
    template <class V>
    void nrbfMembers(V& v) {
        v("who", who);
        v("alignment", alignment);
        v("UniqueID", UniqueID);
        v("members", members);
        v("Backpack", Backpack);
    }
};
