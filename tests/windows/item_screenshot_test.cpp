// Pictures of the item list, the details and the amount dialog over real items.
#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemInfoWindow.h"

namespace {

// Saves three pictures from one scene, each window opened over the state the previous one left.
// Only the saving is checked, so a picture with the wrong contents does not fail the test.
TEST_F(ItemListTest, PicturesOfTheListTheDetailsAndTheAmountDialog) {
    // Seeded before the bag is filled, so that random draws repeat and the pictures can be
    // compared between runs.
    platform::Random::shared().seed(25);
    Bag().itemlist.clear();
    Bag().SetPlayerStartItems(false);
    for (auto type : {T::Pistol, T::Hat, T::Rifle, T::Boots}) {
        ItemSlotClass s;
        s.Put_Item(type, 0, 3, 1);
        Bag().AddItem(s, 1, true);
    }
    ShopsClass::Shop shop;
    items->Load(4, true, ItemClass::Slots::None, false, true, false, true, true, &Bag(), &shop, nullptr, nullptr,
                nullptr, nullptr, nullptr);
    items->DownButton();
    game.Frames(2);
    EXPECT_TRUE(game.Save("item_list.png"));

    MenuClass::SetWindowEnabled(*menu->Window_ItemInfo, true, true);
    items->ItemInfoButton(2);
    game.Frames(2);
    EXPECT_TRUE(game.Save("item_details.png"));

    auto& confirm = *menu->Window_ItemConfirm->get<ItemConfirmWindow>();
    MenuClass::SetWindowEnabled(*menu->Window_ItemConfirm, true, true);
    // Uses the stack that the step down selected, with its full count as the upper figure.
    confirm.Load("SELL", items->ItemList[1], 12, items->ItemList[1]->number, true, nullptr, nullptr);
    confirm.More();
    game.Frames(2);
    EXPECT_TRUE(game.Save("item_amount.png"));
}

}  // namespace
