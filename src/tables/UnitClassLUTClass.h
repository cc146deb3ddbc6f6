/*
 * Completes the records a class row is made of and gives checked access to the rows. UnitInfo
 * comes after the other records because it holds them by value in its vectors, and the Row
 * functions follow it because indexing the table needs its full size. Both Row overloads go
 * through ClampIndex, so a bad index is logged and leads to row 0.
 */
#pragma once
// The unit-class table: per class its name, sprites, movement base, weighted equipment lists,
// growth template, the skills it learns by level and its loot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/ItemClass.h"
#include "platform/Log.h"
#include "tables/ClassSkT.h"
#include "tables/UnitClassLUTClassDecl.h"

class ItemSlotClass;

// The type decides which fields count: itemtype and cat for a generic entry, index for a unique
// one.
class UnitClassLUTClass::ClassEquipment {
public:
    static inline std::uint8_t TYPE_GENERIC = 0;
    static inline std::uint8_t TYPE_UNIQUE = 1;

    std::uint8_t type = 0;
    short index = 0;
    ItemClass::Types itemtype = ItemClass::Types::None;
    std::uint8_t cat = 0;
    std::uint8_t chances = 0;
};

class UnitClassLUTClass::ClassSkillLevelGuide {
public:
    std::uint8_t skill = 0;
    std::uint8_t leveltolearn = 0;
};

class UnitClassLUTClass::DroppedItem {
public:
    // The stack is shared, not cloned: copies of a DroppedItem point to the same ItemSlotClass, so
    // a change through one shows in the others.
    DroppedItem(std::shared_ptr<ItemSlotClass> i, int c) : item(std::move(i)), chance(c) {}
    std::shared_ptr<ItemSlotClass> item;
    int chance = 0;
};

class UnitClassLUTClass::UnitInfo {
public:
    // Init sets this for the rows it fills; it tells them from the gaps in the table.
    bool used = false;
    bool startingclass = false;
    std::vector<short> graphic;
    short playergraphic = 0;
    std::string unitclass = "DEFAULT";
    short race = 0;
    short mobility = 300;
    std::string desc = "NONE";
    float scale = 0.3f;
    int combattype = 1;
    bool dualwieldOK = false;
    // Init leaves the canequip flags alone, so they stay true for animal classes too.
    bool canequip_head = true;
    bool canequip_body = true;
    bool canequip_feet = true;
    bool canequip_charm1 = true;
    bool canequip_charm2 = true;
    bool Is_Flying = false;
    bool Is_Holy = false;
    std::vector<ClassEquipment> Weapons;
    std::vector<ClassEquipment> Helms;
    std::vector<ClassEquipment> Armor;
    std::vector<ClassEquipment> Boots;
    std::vector<ClassEquipment> Ring1;
    std::vector<ClassEquipment> Ring2;
    std::vector<ClassSkillLevelGuide> SkillLevelGuide;
    ClassSkT SkillTemplate;
    std::vector<DroppedItem> dropped_items;
};

// Accepts 0 to 199; both -1 and 200 become 0.
inline int UnitClassLUTClass::ClampIndex(int index) {
    if (index >= 0 && index < TABLE_MAX) return index;
    platform::Log::warning("UnitClassLUTClass: class index out of range " + std::to_string(index) + ", using row 0");
    return 0;
}

inline const UnitClassLUTClass::UnitInfo& UnitClassLUTClass::Row(int index) const {
    return Table[static_cast<std::size_t>(ClampIndex(index))];
}

// A write through this overload with a bad index changes row 0, the shared fallback.
inline UnitClassLUTClass::UnitInfo& UnitClassLUTClass::Row(int index) {
    return Table[static_cast<std::size_t>(ClampIndex(index))];
}
