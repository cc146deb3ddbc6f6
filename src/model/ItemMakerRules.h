#pragma once
// The steps that every weapon and clothing maker shares, and the level rules of prices and
// thrown-item strengths.
#include <cstdint>
#include <span>
#include <string_view>

#include "model/ItemClass.h"
#include "model/UsefulFunctions.h"

// Values a maker sets before it looks at the category.
struct ItemFamily {
    ItemClass::Types type;
    ItemClass::Slots slot;
    std::uint8_t icon;
    ItemClass::AttackTypes attacktype;
    ItemClass::Flags flags;
};

// The kind a maker builds: `cat` itself, or for 0 a value drawn among all memberCount values of
// the category enumeration (Random included), where a drawn 0 is the first kind.
template <class Cat>
int ResolveCategory(Cat cat, int memberCount) {
    int c = static_cast<int>(cat);
    if (c == 0) {
        c = static_cast<int>(UsefulFunctions::GetRandomEnumValue<Cat>(memberCount));
    }
    return c == 0 ? 1 : c;
}

// The fixed values of a weapon or clothing maker: flags, family values, level and the identity
// level + category + type.
void StartFamilyItem(ItemClass& item, const ItemFamily& family, int cat, int lvl, bool stackable);

// The kind row of a category in a family table, or null for a category the table lacks.
template <class Row>
const Row* FindKind(std::span<const Row> rows, int cat) {
    for (const Row& r : rows) {
        if (r.category == cat) {
            return &r;
        }
    }
    return nullptr;
}

// Strength of the one skill of an explosive or scroll (growth 75 %) or a rock (first 50, growth 25 %).
int ThrownStrength(int level, int firstLevelBase, int growthPercent);
int ExplosiveStrength(int level);
int RockStrength(int level);

// Name of a levelled item: a label ending in " L" and the level.
std::string LevelledName(std::string_view label, int level);
