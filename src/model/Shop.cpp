#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/ShopsClass.h"

namespace {

// Prices are worked out wide: a stack or cost read from a save may be large.
int ClampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

std::int64_t BuyPrice(std::int64_t v, std::int64_t num, std::int64_t markup) { return num * (v * (markup + 100) / 100); }

std::int64_t SellPrice(std::int64_t v, std::int64_t num) { return v * num * 25 / 100; }

}  // namespace

int ShopsClass::Shop::GetItemBuyPrice(int v, int num) const { return ClampToInt(BuyPrice(v, num, markup)); }

int ShopsClass::Shop::GetItemSellPrice(int v, int num) { return ClampToInt(SellPrice(v, num)); }

bool ShopsClass::Shop::BuyItemFromShop(ItemSlotClass& Ptr_Item, int num, CurrencyClass& Ptr_buyergold,
                                       BagClass& buyerbag) {
    // A count of 0 would hand over the whole stack at a price of 0.
    if (num < 1 || Ptr_Item.IsEmpty() || Ptr_Item.number < num) return false;
    std::int64_t price = BuyPrice(Ptr_Item.item->basecost, num, markup);
    if (Ptr_buyergold.amount < price) return false;
    Ptr_buyergold.Give(ClampToInt(-price), 0);
    buyerbag.AddItem(Ptr_Item, num, false);
    // Last: an emptied stack leaves the bag and may be freed with it.
    bag.RemoveItem(Ptr_Item, num);
    return true;
}

bool ShopsClass::Shop::SellItemToShop(ItemSlotClass& Ptr_Item, int num, CurrencyClass& Ptr_sellergold,
                                      BagClass& sellerbag) {
    if (num < 1 || Ptr_Item.IsEmpty() || Ptr_Item.number < num) return false;
    Ptr_sellergold.Give(ClampToInt(SellPrice(Ptr_Item.item->basecost, num)), 0);
    bag.AddItem(Ptr_Item, num, false);
    sellerbag.RemoveItem(Ptr_Item, num);
    return true;
}
