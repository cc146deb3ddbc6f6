// The shops of a new game, buying and selling, and restocking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ShopsClass.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "tables/unit_tables_fixture.h"

namespace {

// GoogleTest builds a new fixture for each test, so stock never carries over. The shops start
// blank, and a test that wants the stock of a new game has to call Init itself.
class Shops : public UnitTablesFixture {
protected:
    ShopsClass shops;

    // Makes a slot that owns a new item. The cost is the base from which both buying and selling
    // prices are worked out, and count is the number of copies in the stack.
    static std::shared_ptr<ItemSlotClass> Stack(T type, int cost, int count, int id = 0) {
        auto s = std::make_shared<ItemSlotClass>();
        s->item = std::make_unique<ItemClass>();
        s->item->type = type;
        s->item->basecost = cost;
        s->item->SetID(id);
        s->number = count;
        return s;
    }
};

// name nullptr: a kind the maker drew at random.
struct StockLine {
    ItemClass::Types type;
    const char* name;
    int level;
    int copies;
};

// Compares the bag line by line in its own order, so a changed sequence fails as well as changed
// goods. The ASSERT on the size protects the indexing below, but it leaves only this helper; the
// calling test goes on.
void ExpectStock(const BagClass& bag, const std::vector<StockLine>& want, int shop) {
    ASSERT_EQ(bag.itemlist.size(), want.size()) << "shop " << shop;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const ItemSlotClass& s = *bag.itemlist[i];
        EXPECT_EQ(s.item->type, want[i].type) << shop << ":" << i;
        // A kind drawn at random has no fixed name, but its type, level and copies are still
        // compared.
        if (want[i].name) {
            EXPECT_EQ(s.item->name, want[i].name) << shop << ":" << i;
        }
        EXPECT_EQ(s.item->level, want[i].level) << shop << ":" << i;
        EXPECT_EQ(s.number, want[i].copies) << shop << ":" << i;
    }
}

TEST_F(Shops, ANewGameFillsFourSlotsWithTheirKindOwnerAndStock) {
    // The capture has to exist before Init, or the message would be gone by the time it is looked
    // for.
    platform::Log::Capture log;
    shops.Init();
    EXPECT_TRUE(log.contains("Shop List Initialized."));

    struct Slot {
        // Position in ShopList, which is independent of the type: the blacksmith sits in slot 2
        // here and in slot 5 in the restocking test.
        int index;
        std::uint8_t type;
        const char* owner;
        bool cansell;
        int maxitems;
    };
    const Slot filled[] = {
        {1, ShopDefs::TYPE_PAWNBROKER, "PAWNBROKER", true, 100},
        {2, ShopDefs::TYPE_BLACKSMITH, "BLACKSMITH", false, 100},
        {3, ShopDefs::TYPE_CHURCH, "Hospital", false, 0},
        {4, ShopDefs::TYPE_POSTOFFICE, "Mail", false, 0},
    };
    for (const Slot& f : filled) {
        const ShopsClass::Shop& s = shops.ShopList[static_cast<std::size_t>(f.index)];
        EXPECT_EQ(s.type, f.type) << f.index;
        EXPECT_EQ(s.owner.name, f.owner) << f.index;
        EXPECT_EQ(s.owner.unitclass, classes.FindClass("Cowboy")) << f.index;
        EXPECT_EQ(s.owner.UnitID, 0) << f.index;
        EXPECT_EQ(s.cansell, f.cansell) << f.index;
        EXPECT_EQ(s.maxitems, f.maxitems) << f.index;
        EXPECT_EQ(s.level, 1) << f.index;
        EXPECT_EQ(s.markup, 0) << f.index;
        EXPECT_FALSE(s.doorislocked) << f.index;
    }
    // Slot 0 stays blank because the filled slots begin at 1. Slot 5 is the first one after them,
    // and 50 and 99 are samples up to the end of the range tested.
    for (int i : {0, 5, 50, 99}) {
        const ShopsClass::Shop& s = shops.ShopList[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.type, 0) << i;
        EXPECT_EQ(s.owner.name, "NO NAME") << i;
        EXPECT_TRUE(s.bag.itemlist.empty()) << i;
    }
    // The hospital's maxitems is 0, so it starts without goods.
    EXPECT_TRUE(shops.ShopList[3].bag.itemlist.empty());
    EXPECT_TRUE(shops.Mercenaries.empty());

    // Levels are separate stacks, with level 1 directly before level 2, and the level is also part
    // of the name. The boots and the ring leave the name open.
    ExpectStock(shops.ShopList[1].bag,
                {{T::Medkit, "Medkit L1", 1, 50},
                 {T::Canteen, "Canteen L1", 1, 50},
                 {T::Hat, "Cowboy Hat L1", 1, 5},
                 {T::Hat, "Cowboy Hat L2", 2, 5},
                 {T::Vest, "Iron Vest L1", 1, 5},
                 {T::Boots, nullptr, 1, 5},
                 {T::Boots, nullptr, 2, 5},
                 {T::Ring, nullptr, 1, 5}},
                1);
    // Only the shotguns leave the name open here. Explosives come in stacks of 50, the other goods
    // in stacks of 5.
    ExpectStock(shops.ShopList[2].bag,
                {{T::Pistol, "Revolver L1", 1, 5},
                 {T::Pistol, "Revolver L2", 2, 5},
                 {T::Rifle, "Long Rifle L1", 1, 5},
                 {T::Rifle, "Long Rifle L2", 2, 5},
                 {T::Rifle, "Short Rifle L1", 1, 5},
                 {T::Rifle, "Short Rifle L2", 2, 5},
                 {T::Shotgun, nullptr, 1, 5},
                 {T::Shotgun, nullptr, 2, 5},
                 {T::Bow, "Bow L1", 1, 5},
                 {T::Bow, "Bow L2", 2, 5},
                 {T::Arrow, "Arrow L1", 1, 5},
                 {T::Arrow, "Arrow L2", 2, 5},
                 {T::Axe, "Tomahawk L1", 1, 5},
                 {T::Axe, "Tomahawk L2", 2, 5},
                 {T::Explosive, "Grenade L1", 1, 50},
                 {T::Explosive, "Grenade L2", 2, 50}},
                2);

    // Prices follow the base cost: the full cost to buy, a quarter back when selling.
    const ShopsClass::Shop& pawn = shops.ShopList[1];
    for (const auto& stack : pawn.bag.itemlist) {
        int cost = stack->item->basecost;
        EXPECT_GT(cost, 0) << stack->item->name;
        EXPECT_EQ(pawn.GetItemBuyPrice(cost, 2), 2 * cost) << stack->item->name;
        // Four copies at a quarter each must give back the full cost, so the division has to come
        // after the multiplication. With a cost of 35, dividing first would give 4 x 8 = 32.
        EXPECT_EQ(ShopsClass::Shop::GetItemSellPrice(cost, 4), cost) << stack->item->name;
    }
}

TEST_F(Shops, BuyingPaysTheMarkedUpPriceAndMovesTheCopies) {
    struct Case {
        const char* what;
        int cost, markup, stock, gold, num;
        bool ok;
        int goldAfter, stockAfter, bought;
    };
    // At a markup of 50, a cost of 35 becomes 52.5 and is cut to 52. Three copies then cost 156
    // and 500 falls to 344; truncating only the total of 157.5 would leave 343.
    const Case cases[] = {
        {"three at 35", 35, 0, 5, 500, 3, true, 395, 2, 3},
        {"exactly the price", 35, 0, 5, 105, 3, true, 0, 2, 3},
        {"one short of the price", 35, 0, 5, 104, 3, false, 104, 5, 0},
        {"unit price truncated before the count", 35, 50, 5, 500, 3, true, 344, 2, 3},
        {"more than the stack", 35, 0, 2, 500, 3, false, 500, 2, 0},
        {"the whole stack leaves the bag", 35, 0, 3, 500, 3, true, 395, 0, 3},
        {"zero copies", 35, 0, 5, 500, 0, false, 500, 5, 0},
        {"a negative count", 35, 0, 5, 500, -2, false, 500, 5, 0},
    };
    for (const Case& c : cases) {
        ShopsClass::Shop shop;
        shop.markup = c.markup;
        shop.bag.itemlist.push_back(Stack(T::Medkit, c.cost, c.stock));
        // Refers to the slot itself, which may be gone once the whole stack is bought. For that
        // reason the count is read through the bag after the call.
        ItemSlotClass& stack = *shop.bag.itemlist[0];
        CurrencyClass gold;
        // A high limit keeps the purse's maximum from affecting the amounts.
        gold.SetMax(1000000);
        gold.amount = c.gold;
        BagClass buyer;

        EXPECT_EQ(shop.BuyItemFromShop(stack, c.num, gold, buyer), c.ok) << c.what;
        EXPECT_EQ(gold.amount, c.goldAfter) << c.what;
        // A stack that was sold out is no longer in the bag, so an empty bag counts as 0.
        int left = shop.bag.itemlist.empty() ? 0 : shop.bag.itemlist[0]->number;
        EXPECT_EQ(left, c.stockAfter) << c.what;
        int got = buyer.itemlist.empty() ? 0 : buyer.itemlist[0]->number;
        EXPECT_EQ(got, c.bought) << c.what;
        if (c.ok) {
            EXPECT_EQ(buyer.itemlist[0]->item->type, T::Medkit) << c.what;
        }
    }
}

TEST_F(Shops, SellingPaysAQuarterAndAnyShopTakesIt) {
    struct Case {
        const char* what;
        int cost, stock, num;
        bool ok;
        int goldAfter, stockAfter, shopGot;
    };
    // Three at 35 make 105, and a quarter of that is 26, so 100 becomes 126. Quartering each copy
    // first would pay 3 x 8 = 24 and end at 124.
    const Case cases[] = {
        {"three at 35", 35, 5, 3, true, 126, 2, 3},
        {"all of the stack", 35, 3, 3, true, 126, 0, 3},
        {"more than the stack", 35, 2, 3, false, 100, 2, 0},
        {"zero copies", 35, 5, 0, false, 100, 5, 0},
        {"a negative count", 35, 5, -1, false, 100, 5, 0},
    };
    shops.Init();
    for (const Case& c : cases) {
        // The blacksmith does not buy from the player, but the operation itself accepts a sale.
        ShopsClass::Shop& smith = shops.ShopList[2];
        // Removes the stock from Init or the previous case, so that the first stack found below
        // can only be the pelts just sold.
        smith.bag.itemlist.clear();
        BagClass seller;
        seller.itemlist.push_back(Stack(T::Pelt, c.cost, c.stock, 7));
        ItemSlotClass& stack = *seller.itemlist[0];
        CurrencyClass gold;
        gold.SetMax(1000000);
        gold.amount = 100;

        // A refused sale must leave the purse and both bags as they were.
        EXPECT_EQ(smith.SellItemToShop(stack, c.num, gold, seller), c.ok) << c.what;
        EXPECT_EQ(gold.amount, c.goldAfter) << c.what;
        int left = seller.itemlist.empty() ? 0 : seller.itemlist[0]->number;
        EXPECT_EQ(left, c.stockAfter) << c.what;
        int got = smith.bag.itemlist.empty() ? 0 : smith.bag.itemlist[0]->number;
        EXPECT_EQ(got, c.shopGot) << c.what;
    }
}

TEST_F(Shops, NamesAndRandomItemLevels) {
    // Types 3 to 10 have names of their own. The others tested, including -1 and 200, fall back to
    // BLANK, so the lookup has to accept values outside its range.
    const std::pair<int, const char*> names[] = {
        {0, "BLANK"},         {3, "CHURCH"},    {4, "TAVERN"},     {5, "BLACKSMITH"},
        {6, "ARMORER"},       {7, "JEWELER"},   {8, "ALCHEMIST"},  {9, "ENCHANTER"},
        {10, "PAWNBROKER"},   {11, "BLANK"},    {-1, "BLANK"},     {200, "BLANK"},
    };
    for (const auto& [type, name] : names) EXPECT_EQ(ShopsClass::GetShopName(type), name) << type;

    // Five rolls against 10, 9, 8, 7 and 6 percent, each adding a level, then the upper limit.
    struct Case {
        std::vector<int> rolls;
        int shoplevel, upperlimit, want;
    };
    // A roll succeeds when it is at most its percentage. From level 2, the rolls 10, 10, 8, 8, 6
    // against 10, 9, 8, 7, 6 succeed three times and give 5. Five successes from level 1 give 6,
    // which a limit of 3 cuts to 3.
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, 1, 3, 3},
        {{1, 1, 1, 1, 1}, 1, 10, 6},
        {{100, 100, 100, 100, 100}, 1, 3, 1},
        {{10, 10, 8, 8, 6}, 2, 10, 5},
        {{10, 9, 8, 7, 6}, 1, 10, 6},
        {{11, 10, 9, 8, 7}, 1, 10, 1},
    };
    for (const Case& c : cases) {
        platform::ScopedPins pins(c.rolls);
        EXPECT_EQ(ShopsClass::GetRandomItemLevel(c.shoplevel, c.upperlimit), c.want) << c.rolls[0];
    }
}

TEST_F(Shops, RestockingSellsOffOnlyInTradingShopsAndSortsEveryBag) {
    ShopsClass::Shop& smith = shops.ShopList[5];
    smith.type = ShopDefs::TYPE_BLACKSMITH;
    // The rolls of 1 and 5 each sell one copy, so the single rifle disappears and the axes drop
    // from 5 to 4. The roll of 100 leaves the 5 daggers alone. The bag starts unsorted so that the
    // final order proves the sort.
    smith.bag.itemlist = {Stack(T::Rifle, 10, 1, 3), Stack(T::Dagger, 10, 5, 1), Stack(T::Axe, 10, 5, 2)};
    ShopsClass::Shop& church = shops.ShopList[6];
    church.type = ShopDefs::TYPE_CHURCH;
    // The same rifle and daggers, unsorted, in a shop that doesn't trade: they must be put in
    // order without losing a copy.
    church.bag.itemlist = {Stack(T::Rifle, 10, 1, 3), Stack(T::Dagger, 10, 5, 1)};

    // maxitems 0 everywhere: no restocking, so the three pins are the three sell-off rolls.
    platform::ScopedPins pins({1, 100, 5});
    shops.PassTime();
    // No pins left means that the three sell-off rolls really took place.
    EXPECT_EQ(platform::Random::shared().pinsLeft(), 0u);

    ASSERT_EQ(smith.bag.itemlist.size(), 2u);
    EXPECT_EQ(smith.bag.itemlist[0]->item->type, T::Dagger);
    EXPECT_EQ(smith.bag.itemlist[0]->number, 5);
    EXPECT_EQ(smith.bag.itemlist[1]->item->type, T::Axe);
    EXPECT_EQ(smith.bag.itemlist[1]->number, 4);
    ASSERT_EQ(church.bag.itemlist.size(), 2u);
    EXPECT_EQ(church.bag.itemlist[0]->item->type, T::Dagger);
    EXPECT_EQ(church.bag.itemlist[1]->number, 1);
}

TEST_F(Shops, AnEnchanterWhoseRollsAllFailStillTakesInOneScrollOfLevelThree) {
    ShopsClass::Shop& enchanter = shops.ShopList[7];
    enchanter.type = ShopDefs::TYPE_ENCHANTER;
    // With maxitems at 0 the shop would not restock at all.
    enchanter.maxitems = 10;
    // A roll of 100 is above the chances, so nothing comes in by luck and only the fixed scroll
    // remains.
    std::vector<int> fails(60, 100);
    platform::ScopedPins pins(fails);
    shops.PassTime();
    ASSERT_EQ(enchanter.bag.itemlist.size(), 1u);
    EXPECT_EQ(enchanter.bag.itemlist[0]->item->type, T::Scroll);
    EXPECT_EQ(enchanter.bag.itemlist[0]->number, 1);
}

TEST_F(Shops, AnEnchanterOffersOnlySpellsUpToItsLevel) {
    const std::uint8_t spells[] = {S::BOLT, S::FIRE,  S::ICE,    S::LIGHTNING, S::EARTHQUAKE,
                                   S::METEOR, S::HOLY, S::DRAIN, S::SYPHON,   S::MASSHEAL,
                                   S::DISPEL, S::CURSE, S::BLESS, S::WALL,    S::SHIELD};
    struct Case {
        int spellLevel;
        bool lowScrolls;  // scrolls of the shop's level besides the fixed one of level 3
    };
    for (const Case& c : {Case{9, false}, Case{1, true}}) {
        // Level 9 puts the listed spells above the enchanter's own level, and level 1 puts them
        // within its reach.
        for (std::uint8_t id : spells) skills.Table[id].level = static_cast<std::uint8_t>(c.spellLevel);
        // A new set of shops for each case keeps the first case's scrolls out of the second.
        ShopsClass fresh;
        ShopsClass::Shop& enchanter = fresh.ShopList[7];
        enchanter.type = ShopDefs::TYPE_ENCHANTER;
        enchanter.maxitems = 10;
        // Pins of 1 let the percentage rolls succeed, so missing low scrolls can only be due to
        // the spell level.
        std::vector<int> hits(400, 1);
        platform::ScopedPins pins(hits);
        fresh.PassTime();
        bool low = false;
        int levelThree = 0;
        for (const auto& stack : enchanter.bag.itemlist) {
            EXPECT_EQ(stack->item->type, T::Scroll);
            if (stack->item->level == 1) low = true;
            // Adds up copies instead of stacks, so a second copy in the same stack would also be
            // noticed. The total must be 1 in both cases, even when the spells are at level 9.
            if (stack->item->level == 3) levelThree += stack->number;
        }
        EXPECT_EQ(low, c.lowScrolls) << c.spellLevel;
        EXPECT_EQ(levelThree, 1) << c.spellLevel;
    }
}

TEST_F(Shops, ASeededRestockKeepsTradingStockWithinItsCaps) {
    shops.Init();
    // No pins are set here, so the rounds draw from the shared generator and the checks below hold
    // for whatever stock results.
    for (int round = 0; round < 20; ++round) shops.PassTime();
    for (int i : {1, 2}) {
        const BagClass& bag = shops.ShopList[static_cast<std::size_t>(i)].bag;
        for (const auto& s : bag.itemlist) {
            // A sold-out stack must have left the bag. The ASSERT comes first because the lines
            // below read the item.
            ASSERT_FALSE(s->IsEmpty()) << i;
            // The cap applies to the total of the same item in the bag, not to a single stack.
            EXPECT_LE(bag.CountItemsOfSameType(*s), 99) << s->item->name;
        }
        // Compares neighbours, starting at 1 so that k - 1 is valid; items with equal sort order
        // may stand in either sequence.
        for (std::size_t k = 1; k < bag.itemlist.size(); ++k)
            EXPECT_LE(bag.itemlist[k - 1]->item->GetSortOrder(), bag.itemlist[k]->item->GetSortOrder()) << i;
    }
    // Twenty rounds bring nothing into a shop whose maxitems is 0.
    EXPECT_TRUE(shops.ShopList[3].bag.itemlist.empty());
}

}  // namespace
