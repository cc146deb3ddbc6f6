// Makers of clothing: hats, vests and footwear.
#include <span>

#include "model/ItemClass.h"
#include "model/ItemClothingTables.h"

namespace {

using namespace clothing_tables;

template <class Cat, std::size_t N>
void MakeClothing(ItemClass& item, const ItemFamily& family, const std::array<ClothingKind, N>& kinds, Cat category,
                  int lvl, bool stackable) {
    // N + 1 is one above the last category number: the two hats give 3, which leaves room for 0,
    // Random.
    const int cat = ResolveCategory(category, static_cast<int>(N) + 1);
    StartFamilyItem(item, family, cat, lvl, stackable);
    const ClothingKind* k = FindKind(std::span<const ClothingKind>(kinds), cat);
    if (k == nullptr) {
        return;  // unknown kind: the item stays half made
    }
    // Read back from the item instead of using lvl, so name, defence and price all agree with the
    // level actually stored.
    const int L = item.level;
    item.name = LevelledName(k->label, L);
    // Grows linearly, unlike the price: an Iron Vest at level 3 gets 720 * 3 = 2160. The speed
    // penalty stays the same at every level.
    item.defense = static_cast<std::int16_t>(k->defensePerLevel * L);
    item.speedreduce = k->speedreduce;
    item.description = k->description;
    item.basecost = ItemClass::CalculateCostForLevel(L, k->baseprice, kClothingRamp);
    // Rows without a skill pass 0, which AddSkill ignores, so their skill slots stay untouched.
    item.AddSkill(k->skill, k->skillLevel);
}

}  // namespace

void ItemClass::MakeHat(Hat_Category cat, int lvl, bool stackable) {
    MakeClothing(*this, kHatFamily, kHats, cat, lvl, stackable);
}

void ItemClass::MakeVest(Vest_Category cat, int lvl, bool stackable) {
    MakeClothing(*this, kVestFamily, kVests, cat, lvl, stackable);
}

void ItemClass::MakeFootware(Footware_Category cat, int lvl, bool stackable) {
    MakeClothing(*this, kFootwareFamily, kFootware, cat, lvl, stackable);
}
