// Restocking of the trading shops.
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "model/ShopsClass.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using T = ItemClass::Types;
using S = SkillLUTClass;

constexpr T kWeapons[] = {T::Throwing_Knives, T::Dagger, T::Axe, T::Arrow, T::Bow,
                          T::Pistol, T::Rifle, T::Shotgun, T::Brass_Knuckles};
constexpr T kClothing[] = {T::Hat, T::Vest, T::Boots};
constexpr T kRings[] = {T::Ring};
constexpr T kPawnGoods[] = {T::Throwing_Knives, T::Dagger, T::Axe, T::Arrow, T::Bow, T::Pistol, T::Rifle,
                            T::Shotgun, T::Brass_Knuckles, T::Ring, T::Hat, T::Vest, T::Boots};
constexpr std::uint8_t kScrollSpells[] = {S::BOLT, S::FIRE,  S::ICE,    S::LIGHTNING, S::EARTHQUAKE,
                                          S::METEOR, S::HOLY, S::DRAIN, S::SYPHON,   S::MASSHEAL,
                                          S::DISPEL, S::CURSE, S::BLESS, S::WALL,    S::SHIELD};
constexpr int kRestockChance = 20;
constexpr int kSellOffChance = 5;

// Succeeds when the roll is chance or less; sides sets how fine the odds are, so 75 of 1000 means
// 7.5 percent.
bool Roll(int chance, int sides = 100) { return platform::Random::shared().range(1, sides + 1) <= chance; }

// Made with a random kind at lvl; copies added under the 99 cap.
void MakeAndAdd(BagClass& bag, T type, int lvl, int copies, bool rareOK = false, int rarechance = 0) {
    // The bag is touched only when Put_Item reports success.
    ItemSlotClass made;
    if (made.Put_Item(type, 0, lvl, 1, rareOK, rarechance)) bag.AddItem(made, copies, true);
}

// Each pass rolls once per type: nine weapons over three passes make 27 rolls at 20 percent,
// between five and six successes on average.
void RestockEachWithChance(ShopsClass::Shop& s, std::span<const T> list, int times) {
    for (int k = 0; k < times; ++k)
        for (T type : list)
            if (Roll(kRestockChance)) MakeAndAdd(s.bag, type, s.level, 1);
}

void RestockEnchanter(ShopsClass::Shop& s) {
    const SkillLUTClass* table = GameEngine::Ptr_SkillLUT;
    for (std::uint8_t spell : kScrollSpells) {
        // Spells above the shop's level get no roll; without the skill table none are held back.
        if (table && table->Row(spell).level > s.level) continue;
        if (!Roll(kRestockChance)) continue;
        ItemSlotClass made;
        if (!made.Put_Item(T::Scroll, 0, s.level, 1)) continue;
        s.bag.AddItem(made, platform::Random::shared().range(1, 4), true);
    }
    // Tried on every restock, apart from the rolls and whatever the shop's level.
    MakeAndAdd(s.bag, T::Scroll, 3, 1);
}

void RestockPawnbroker(ShopsClass::Shop& s) {
    for (T type : kPawnGoods) {
        if (!Roll(75, 1000)) continue;
        int lvl = 1;
        // Each of the five rolls has 15 percent per shop level, so a level 2 shop raises lvl with
        // 30 percent each time. Five successes give 6, which the std::min below brings back to 5.
        for (int k = 0; k < 5; ++k)
            if (Roll(s.level * 150, 1000)) ++lvl;
        MakeAndAdd(s.bag, type, std::min(lvl, 5), 1, true, 100);
    }
    if (Roll(200, 1000)) MakeAndAdd(s.bag, T::Book, s.level, 1);
}

}  // namespace

// Selling off comes before the room check, so a stack that leaves now can make space for new goods
// in the same call.
void ShopsClass::PassTime() {
    for (Shop& s : ShopList) {
        // The test relies on the trading types being numbered in a row, from blacksmith 5 to
        // pawnbroker 10.
        if (s.type >= ShopDefs::TYPE_BLACKSMITH && s.type <= ShopDefs::TYPE_PAWNBROKER) {
            // Only the stacks present now get a chance; the copy keeps each alive while it leaves.
            std::vector<std::shared_ptr<ItemSlotClass>> present = s.bag.itemlist;
            for (const auto& stack : present)
                if (stack && Roll(kSellOffChance)) s.bag.RemoveItem(*stack, 1);
        }
        // Checked once per shop, before restocking, so a bag with 99 of 100 stacks still gets the
        // full round and may end above maxitems. With maxitems 0 a shop takes in nothing.
        if (static_cast<int>(s.bag.itemlist.size()) < s.maxitems) {
            switch (s.type) {
                case ShopDefs::TYPE_BLACKSMITH: RestockEachWithChance(s, kWeapons, 3); break;
                case ShopDefs::TYPE_ARMORER: RestockEachWithChance(s, kClothing, 3); break;
                case ShopDefs::TYPE_JEWELER: RestockEachWithChance(s, kRings, 10); break;
                case ShopDefs::TYPE_ENCHANTER: RestockEnchanter(s); break;
                case ShopDefs::TYPE_PAWNBROKER: RestockPawnbroker(s); break;
                default: break;
            }
        }
        s.bag.Sort();
    }
}
