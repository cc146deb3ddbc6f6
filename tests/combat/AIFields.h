#pragma once
// Battles the combat AI decides on, shared by its tests and its benchmark. The deciding unit is
// the engine's first; every unit is a living body of no class holding every skill record.
#include <memory>
#include <string>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/UnitClass.h"
#include "tables/SkillLUTClass.h"

namespace aifields {

using S = SkillLUTClass;
using UnitPtr = std::shared_ptr<CombatUnitClass>;

class Field {
public:
    CombatEngine& engine;
    CombatGridClass& grid;
    std::shared_ptr<PartyClass> party;
};

// A living body of no class with every skill record.
inline std::shared_ptr<UnitClass> BareBody(const std::string& name, int level) {
    auto u = std::make_shared<UnitClass>();
    for (int i = 0; i < UnitClass::SKILL_COUNT; ++i) {
        auto s = std::make_shared<SkillClass>();
        s->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
        u->Skills[static_cast<std::size_t>(i)] = s;
    }
    u->name = name;
    u->level = static_cast<std::int16_t>(level);
    u->SetFlag(UnitClass::FLAG_IS_ALIVE);
    u->Effects->Init();
    return u;
}

inline std::shared_ptr<UnitClass> Body(int health, int energy, const std::string& name, int level = 1) {
    auto u = BareBody(name, level);
    u->Skill(S::HEALTH)->SetFloor(static_cast<std::int16_t>(health));
    u->Skill(S::ENERGY)->SetFloor(static_cast<std::int16_t>(energy));
    return u;
}

inline UnitPtr Put(Field& f, int x, int y, PartyAlignment side, std::shared_ptr<UnitClass> body) {
    auto u = std::make_shared<CombatUnitClass>();
    u->Create(false, body, side, nullptr, nullptr, f.party);
    u->SetOnHex(x, y, f.grid);
    f.engine.Units.push_back(u);
    return u;
}
inline UnitPtr Put(Field& f, int x, int y, PartyAlignment side, const char* name = "Body") {
    return Put(f, x, y, side, Body(1000, 500, name));
}

// A one-item weapon stack.
inline std::shared_ptr<ItemSlotClass> Weapon(ItemClass::Types type, ItemClass::AttackTypes attack, int range,
                                             bool melee) {
    auto slot = std::make_shared<ItemSlotClass>();
    slot->item = std::make_unique<ItemClass>();
    slot->item->type = type;
    slot->item->attacktype = attack;
    if (melee) slot->item->SetFlag(ItemClass::Flags::Is_Melee);
    slot->item->damage = 60;
    slot->item->accuracy = 80;
    slot->item->range = static_cast<std::uint8_t>(range);
    slot->number = 1;
    return slot;
}

inline void Learn(const UnitPtr& u, int skill, int value, int ai = 1) {
    u->Ptr_ShapeShift->IncreaseOrLearnSkill(skill, 0);
    u->Ptr_ShapeShift->Skill(skill)->SetFloor(static_cast<std::int16_t>(value));
    u->Ptr_ShapeShift->Skill(skill)->AI = static_cast<std::uint8_t>(ai);
}
inline void SetSkill(const UnitPtr& u, int skill, int value) {
    u->Ptr_ShapeShift->Skill(skill)->SetFloor(static_cast<std::int16_t>(value));
}

// Obstacles on every hex around c.
inline void Surround(Field& f, Coords c) {
    for (const Coords& n : f.grid.FindHexesForRange(c.x, c.y, 1, false, false, PartyAlignment::none, false, false, true))
        f.grid.HexAt(n.x, n.y).PutObject(0, {0.0f, 0.25f}, nullptr);
}

// --- small battles on a 7 x 7 grid ---

// Walled in, with a foe out of reach: nothing to do but defend.
inline void Hemmed(Field& f) {
    Put(f, 3, 3, PartyAlignment::enemy, "Hemmed");
    Put(f, 0, 0, PartyAlignment::ally);
    Surround(f, {3, 3});
}

// Walled in with a revive to cast on nobody.
inline void HemmedReviver(Field& f) {
    auto me = Put(f, 3, 3, PartyAlignment::enemy);
    Put(f, 0, 0, PartyAlignment::ally);
    Surround(f, {3, 3});
    Learn(me, S::REVIVE, 200);
}

// Moves, attacks from here and from there, a fire spell and a fire potion in the party's pack.
inline std::shared_ptr<ItemSlotClass> EveryKindOfCandidate(Field& f) {
    auto me = Put(f, 3, 3, PartyAlignment::enemy);
    SetSkill(me, S::MOBILITY, 300);
    Learn(me, S::FIRE, 200);
    me->Ptr_ShapeShift->SetFlag(UnitClass::FLAG_CAN_USE_ITEMS);
    auto potion = std::make_shared<ItemSlotClass>();
    potion->item = std::make_unique<ItemClass>();
    potion->item->type = ItemClass::Types::Potion;
    potion->item->SetFlag(ItemClass::Flags::Usable);
    potion->item->skills[0].type = S::FIRE;
    potion->item->skills[0].level = 250;
    potion->number = 2;
    f.party->Backpack.itemlist.push_back(potion);
    Put(f, 3, 2, PartyAlignment::ally);
    Put(f, 5, 5, PartyAlignment::ally);
    return potion;
}

// A caster two hexes from a badly wounded foe.
inline UnitPtr WoundedFoe(Field& f) {
    auto me = Put(f, 3, 3, PartyAlignment::enemy);
    SetSkill(me, S::MOBILITY, 300);
    Learn(me, S::FIRE, 200);
    auto foe = Put(f, 3, 1, PartyAlignment::ally);
    foe->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(900);
    return foe;
}

// A summoner that can take a bear's shape, among foes (one with a sword) and a wounded, well-defended
// friend: simulated summons and borrowed bodies draw from the shared random source.
inline void SummonerAndBear(Field& f) {
    auto me = Put(f, 3, 3, PartyAlignment::enemy);
    SetSkill(me, S::MOBILITY, 200);
    Learn(me, S::SUMMON, 300);
    Learn(me, S::SHAPESHIFT_BEAR, 300);
    Learn(me, S::FIRE, 200);
    auto brute = Put(f, 3, 1, PartyAlignment::ally);
    brute->Ptr_ShapeShift->RHand = Weapon(ItemClass::Types::Sword, ItemClass::AttackTypes::Sword, 1, true);
    Put(f, 5, 2, PartyAlignment::ally);
    auto friendly = Put(f, 2, 4, PartyAlignment::enemy);
    friendly->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(600);
    SetSkill(friendly, S::DEFENSE, 300);
}

// A gunner of the given kind near the top, foes down its column and beside it, and a friend
// beside the column: one shot strikes several units, some shots its own side's too.
inline void Gunner(Field& f, ItemClass::Types type, ItemClass::AttackTypes gun) {
    auto me = Put(f, 3, 0, PartyAlignment::enemy, "Gunner");
    SetSkill(me, S::MOBILITY, 200);
    me->Ptr_ShapeShift->RHand = Weapon(type, gun, 6, false);
    Put(f, 3, 2, PartyAlignment::ally);
    Put(f, 3, 4, PartyAlignment::ally);
    Put(f, 2, 4, PartyAlignment::ally);
    Put(f, 4, 2, PartyAlignment::enemy, "Friend");
    Put(f, 4, 5, PartyAlignment::ally);
}

// --- the benchmark's battles on the full 13 x 12 grid ---

// perside units a side, the deciding unit a caster whose fire, ice and lightning are at
// spellpower (300: a few hexes; 14000: the whole grid). Fewer than 11 a side stand in two loose
// lines four rows apart, a hex between neighbours; more fill the top and bottom rows.
inline void Lines(Field& f, int perside, int spellpower) {
    const bool full = perside > 10;
    const int width = f.grid.Width, height = f.grid.Height;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perside; ++i) {
            auto body = BareBody("Bench", 3);
            for (auto [skill, value] : {std::pair{S::HEALTH, 1000}, {S::ENERGY, 2000}, {S::MOBILITY, 300},
                                        {S::STRENGTH, 100}, {S::AGILITY, 100}, {S::DEFENSE, 100}}) {
                body->IncreaseOrLearnSkill(skill, 0);
                body->Skill(skill)->SetFloor(static_cast<std::int16_t>(value));
            }
            const int x = full ? (i + 3) % width : 2 + 2 * i;
            const int row = full ? (i + 3) / width : 0;
            const int y = full ? (side == 0 ? row : height - 1 - row) : (side == 0 ? 3 : 7);
            Put(f, x, y, side == 0 ? PartyAlignment::enemy : PartyAlignment::ally, body);
        }
    }
    UnitClass& caster = *f.engine.Units[0]->Ptr_ShapeShift;
    for (int spell : {S::FIRE, S::ICE, S::LIGHTNING}) {
        caster.IncreaseOrLearnSkill(spell, 0);
        caster.Skill(spell)->SetFloor(static_cast<std::int16_t>(spellpower));
    }
}

}  // namespace aifields
