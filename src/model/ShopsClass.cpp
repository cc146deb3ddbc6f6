/*
 * Builds the shops of a new game and offers two small helpers, a name for a shop type and a random
 * item level. Init empties every slot, sets up slots 1 to 4 and only then adds the stock, since
 * replacing a slot would throw its bag away. The stock table fills slots 1 and 2 only.
 */
#include "model/ShopsClass.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using T = ItemClass::Types;

// One line of a new game's stock: one item made, then added in this many copies.
struct StockLine {
    // Index into ShopList, not a shop type.
    int shop;
    T type;
    int category;
    int level;
    int copies;
};

constexpr StockLine kNewGameStock[] = {
    {1, T::Medkit, 0, 1, 50},
    {1, T::Canteen, 0, 1, 50},
    {1, T::Hat, 2, 1, 5},
    {1, T::Hat, 2, 2, 5},
    {1, T::Vest, 5, 1, 5},
    {1, T::Boots, 0, 1, 5},
    {1, T::Boots, 0, 2, 5},
    {1, T::Ring, 0, 1, 5},
    {2, T::Pistol, 3, 1, 5},
    {2, T::Pistol, 3, 2, 5},
    {2, T::Rifle, 3, 1, 5},
    {2, T::Rifle, 3, 2, 5},
    {2, T::Rifle, 1, 1, 5},
    {2, T::Rifle, 1, 2, 5},
    {2, T::Shotgun, 0, 1, 5},
    {2, T::Shotgun, 0, 2, 5},
    {2, T::Bow, 1, 1, 5},
    {2, T::Bow, 1, 2, 5},
    {2, T::Arrow, 2, 1, 5},
    {2, T::Arrow, 2, 2, 5},
    {2, T::Axe, 3, 1, 5},
    {2, T::Axe, 3, 2, 5},
    {2, T::Explosive, 3, 1, 50},
    {2, T::Explosive, 3, 2, 50},
};

short ClassNamed(const char* name) {
    const UnitClassLUTClass* lut = GameEngine::Ptr_UnitTemplates;
    // Without the class templates the answer is class 0.
    return lut ? lut->FindClass(name) : 0;
}

// The markup stays 0, so goods sell at base cost, and maxitems stays 0, which means no restocking
// unless the caller raises it.
ShopsClass::Shop NewShop(const char* ownername, std::uint8_t type) {
    ShopsClass::Shop s;
    s.owner.Create(ownername, ClassNamed("Cowboy"), 0);
    s.type = type;
    s.level = 1;
    return s;
}

}  // namespace

void ShopsClass::Init() {
    for (Shop& s : ShopList) s = Shop{};

    ShopList[1] = NewShop("PAWNBROKER", ShopDefs::TYPE_PAWNBROKER);
    ShopList[1].cansell = true;
    ShopList[1].maxitems = 100;
    ShopList[2] = NewShop("BLACKSMITH", ShopDefs::TYPE_BLACKSMITH);
    ShopList[2].cansell = false;
    ShopList[2].maxitems = 100;
    ShopList[3] = NewShop("Hospital", ShopDefs::TYPE_CHURCH);
    ShopList[4] = NewShop("Mail", ShopDefs::TYPE_POSTOFFICE);

    for (const StockLine& line : kNewGameStock) {
        ItemSlotClass made;
        made.Put_Item(line.type, line.category, line.level, 1, false, 5);
        ShopList[static_cast<std::size_t>(line.shop)].bag.AddItem(made, line.copies, true);
    }
    platform::Log::line("Shop List Initialized.");
}

std::string ShopsClass::GetShopName(int type) {
    // Types without a case, such as the 0 of an empty slot, give BLANK.
    switch (type) {
        case ShopDefs::TYPE_CHURCH: return "CHURCH";
        case ShopDefs::TYPE_TAVERN: return "TAVERN";
        case ShopDefs::TYPE_BLACKSMITH: return "BLACKSMITH";
        case ShopDefs::TYPE_ARMORER: return "ARMORER";
        case ShopDefs::TYPE_JEWELER: return "JEWELER";
        case ShopDefs::TYPE_ALCHEMIST: return "ALCHEMIST";
        case ShopDefs::TYPE_ENCHANTER: return "ENCHANTER";
        case ShopDefs::TYPE_PAWNBROKER: return "PAWNBROKER";
        default: return "BLANK";
    }
}

int ShopsClass::GetRandomItemLevel(int shoplevel, int upperlimit) {
    int level = shoplevel;
    // Five separate rolls against 10, 9, 8, 7 and 6, each adding a level when it succeeds. From
    // shop level 3 the sum is 3 to 8; with upperlimit 5, an 8 comes back as 5.
    for (int t = 10; t >= 6; --t)
        if (platform::Random::shared().range(1, 101) <= t) ++level;
    // The limit also lowers a shop level that starts above it.
    return std::min(level, upperlimit);
}
