#pragma once
// Units with all 150 skill records and effect slots but no class, and hand-made items, for rule
// tests that must not depend on the class table.
#include <memory>

#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "model/UnitClass.h"

namespace testunits {

inline UnitClass MakeUnit() {
    UnitClass u;
    for (int i = 0; i < UnitClass::SKILL_COUNT; ++i) {
        auto s = std::make_shared<SkillClass>();
        s->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
        u.Skills[static_cast<std::size_t>(i)] = s;
    }
    u.SetFlag(UnitClass::FLAG_IS_ALIVE);
    u.level = 1;
    u.Effects->Init();
    return u;
}

// Learns a skill (into the next place) and sets its base exactly.
inline void Give(UnitClass& u, int id, int value) {
    u.IncreaseOrLearnSkill(id, 0);
    u.Skill(id)->SetFloor(static_cast<std::int16_t>(value));
}

inline std::shared_ptr<ItemSlotClass> Item(ItemClass::Types type, ItemClass::AttackTypes attack,
                                           ItemClass::Flags flags = ItemClass::Flags::None, int count = 1) {
    auto slot = std::make_shared<ItemSlotClass>();
    slot->item = std::make_unique<ItemClass>();
    slot->item->type = type;
    slot->item->attacktype = attack;
    slot->item->SetFlag(flags);
    slot->number = count;
    return slot;
}

inline void Put(std::shared_ptr<ItemSlotClass>& hand, const std::shared_ptr<ItemSlotClass>& item) {
    hand->CopyItem(*item, 1);
}

}  // namespace testunits
