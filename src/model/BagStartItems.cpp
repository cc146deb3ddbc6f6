// The items a new game puts into the player's backpack.
#include <array>

#include "model/BagClass.h"

namespace {

using T = ItemClass::Types;

// The category is a plain int because each item type has its own category enum; the number has
// meaning only together with type.
struct StartKind {
    T type;
    int category;
};

// A test start carries one of every kind, at levels 1 and 2, three copies each.
constexpr std::array<StartKind, 27> kTestModeKinds{{
    {T::Explosive, static_cast<int>(ItemClass::Explosive_Category::Grenade)},
    {T::Brass_Knuckles, static_cast<int>(ItemClass::Hand_Category::BrassKnuckles)},
    {T::Dagger, static_cast<int>(ItemClass::Knife_Category::Knife)},
    {T::Dagger, static_cast<int>(ItemClass::Knife_Category::HuntingKnife)},
    {T::Axe, static_cast<int>(ItemClass::Axe_Category::WoodAxe)},
    {T::Axe, static_cast<int>(ItemClass::Axe_Category::Tomahawk)},
    {T::Axe, static_cast<int>(ItemClass::Axe_Category::BattleAxe)},
    {T::Bow, static_cast<int>(ItemClass::Bow_Category::Bow)},
    {T::Bow, static_cast<int>(ItemClass::Bow_Category::Arrow)},
    {T::Pistol, static_cast<int>(ItemClass::Pistol_Category::Derringer)},
    {T::Pistol, static_cast<int>(ItemClass::Pistol_Category::Revolver)},
    {T::Pistol, static_cast<int>(ItemClass::Pistol_Category::Derringer)},
    {T::Rifle, static_cast<int>(ItemClass::Rifle_Category::Musket)},
    {T::Rifle, static_cast<int>(ItemClass::Rifle_Category::ShortRifle)},
    {T::Rifle, static_cast<int>(ItemClass::Rifle_Category::LongRifle)},
    {T::Shotgun, static_cast<int>(ItemClass::Shotgun_Category::Shotgun)},
    {T::Shotgun, static_cast<int>(ItemClass::Shotgun_Category::DoubleBarrelShotgun)},
    {T::Hat, static_cast<int>(ItemClass::Hat_Category::CowboyHat)},
    {T::Hat, static_cast<int>(ItemClass::Hat_Category::FurCap)},
    {T::Vest, static_cast<int>(ItemClass::Vest_Category::WoolVest)},
    {T::Vest, static_cast<int>(ItemClass::Vest_Category::LeatherVest)},
    {T::Vest, static_cast<int>(ItemClass::Vest_Category::IronVest)},
    {T::Vest, static_cast<int>(ItemClass::Vest_Category::TitaniumVest)},
    {T::Vest, static_cast<int>(ItemClass::Vest_Category::VelkorranVest)},
    {T::Boots, static_cast<int>(ItemClass::Footware_Category::LeatherShoes)},
    {T::Boots, static_cast<int>(ItemClass::Footware_Category::Moccasins)},
    {T::Boots, static_cast<int>(ItemClass::Footware_Category::CowboyBoots)},
}};

}  // namespace

// Adds to whatever the bag already holds, since nothing is cleared first. The order of the calls
// sets the order of new stacks, because no sort follows.
void BagClass::SetPlayerStartItems(bool testmode) {
    // The stack is a temporary source that AddItem copies from. Its count is set on the stack
    // itself, so 0 is passed to mean all of it, and false switches off the cap on the total.
    auto add = [this](T type, int category, int lvl, int count) {
        ItemSlotClass stack;
        stack.Put_Item(type, category, lvl, count);
        AddItem(stack, 0, false);
    };
    // A normal start ends after these two lines with five medkits and one canteen, both level 1.
    add(T::Medkit, 0, 1, 5);
    add(T::Canteen, 0, 1, 1);
    if (!testmode) {
        return;
    }
    // 27 rows at two levels make 54 calls of three copies each, 162 items in all. They come on top
    // of the medkits and canteen. A new row needs the array size raised to match.
    for (const StartKind& k : kTestModeKinds) {
        for (int lvl = 1; lvl <= 2; ++lvl) {
            add(k.type, k.category, lvl, 3);
        }
    }
}
