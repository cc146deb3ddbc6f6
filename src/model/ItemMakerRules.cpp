/*
 * Fills in the values an item family shares and computes the level-based strengths and names, so
 * that the makers add only what differs by kind.
 */
#include "model/ItemMakerRules.h"

#include <algorithm>
#include <string>

void StartFamilyItem(ItemClass& item, const ItemFamily& family, int cat, int lvl, bool stackable) {
    if (stackable) {
        item.SetFlag(ItemClass::Flags::Stackable);
    }
    item.type = family.type;
    item.slot = family.slot;
    item.icon = family.icon;
    item.attacktype = family.attacktype;
    item.SetFlag(family.flags);
    item.level = static_cast<std::uint8_t>(lvl);
    // Uses the level already narrowed to 8 bits, so the ID agrees with the stored level.
    item.SetID(item.level + cat + static_cast<int>(family.type));
}

// Grows the base from level 2 on, adds 100 per level and rounds down to a multiple of ten. A level
// 3 explosive goes 100, 175, 306, then 606 becomes 600; level 0 gives 10.
int ThrownStrength(int level, int firstLevelBase, int growthPercent) {
    // Wide and capped: the strength is clamped to the skill scale by AddSkill anyway.
    long long a = level <= 0 ? 10 : firstLevelBase;
    for (int l = 2; l <= level && a < 1000000000LL; ++l) {
        a += a * growthPercent / 100;
    }
    long long s = (a + 100LL * level) / 10 * 10;
    return static_cast<int>(std::min<long long>(s, 1000000000LL));
}

int ExplosiveStrength(int level) { return ThrownStrength(level, 100, 75); }
int RockStrength(int level) { return ThrownStrength(level, 50, 25); }

std::string LevelledName(std::string_view label, int level) {
    return std::string(label) + std::to_string(level);
}
