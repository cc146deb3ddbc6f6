#pragma once
// Every shop, church, tavern and post office of the game, by the index that map entries name,
// and the units dismissed from the party. Part of the saved game state.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/BagClass.h"
#include "model/CurrencyClass.h"
#include "model/ShopDefs.h"
#include "model/UnitClass.h"

class ShopsClass {
public:
    class Shop {
    public:
        std::uint8_t type = 0;
        bool cansell = false;
        bool doorislocked = false;
        std::int32_t level = 1;
        std::int32_t maxitems = 0;
        std::int32_t markup = 0;
        UnitClass owner;
        BagClass bag;
        CurrencyClass Gold;

        // num copies at a unit price of v plus the markup; the unit price is truncated first.
        int GetItemBuyPrice(int v, int num) const;
        // A quarter of the base cost of num copies.
        static int GetItemSellPrice(int v, int num);

        // Ptr_Item is a stack of this shop's bag. False, with nothing changed, for a count below
        // 1, a stack holding fewer than num or a buyer who cannot pay.
        bool BuyItemFromShop(ItemSlotClass& Ptr_Item, int num, CurrencyClass& Ptr_buyergold, BagClass& buyerbag);
        // Ptr_Item is a stack of the seller's bag. False, with nothing changed, for a count below
        // 1 or a stack holding fewer than num.
        bool SellItemToShop(ItemSlotClass& Ptr_Item, int num, CurrencyClass& Ptr_sellergold, BagClass& sellerbag);

        static constexpr const char* nrbfName = "ShopsClass+Shop";
        template <class V>
        void nrbfMembers(V& v) {
            v("type", type);
            v("cansell", cansell);
            v("doorislocked", doorislocked);
            v("level", level);
            v("maxitems", maxitems);
            v("markup", markup);
            v("owner", owner);
            v("bag", bag);
            v("Gold", Gold);
        }
    };

    std::array<Shop, ShopDefs::MAX_SHOPS> ShopList{};
    std::vector<std::shared_ptr<UnitClass>> Mercenaries;

    // The shops of a new game with their stock.
    void Init();
    static std::string GetShopName(int type);
    static int GetRandomItemLevel(int shoplevel, int upperlimit);
    // Restocking: trading shops sell a little off and take in new goods.
    void PassTime();
    void AddMercsForMap(int /*map*/) {}

    static constexpr const char* nrbfName = "ShopsClass";
    template <class V>
    void nrbfMembers(V& v) {
        v("ShopList", ShopList);
        v("Mercenaries", Mercenaries);
    }
};
