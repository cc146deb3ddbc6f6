// Pictures of the backpack on the map and in battle, the equipment window, a shop with its
// comparison, the church and the post office.
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "windows/BackpackWindow.h"
#include "windows/ChurchWindow.h"
#include "windows/EquipWindow.h"
#include "windows/MailWindow.h"
#include "windows/ShopWindow.h"

namespace {

using A = ItemClass::AttackTypes;
using Sl = ItemClass::Slots;

// Each test dresses the shared trade fixture, loads one or two windows straight through their Load
// calls and saves the frame the game draws. The checks cover only that the picture could be saved;
// whether it looks right is left to the person who opens it. The state has to be in place before
// Load, and Snap has to follow it, because the saved frame shows whatever the window was last
// given.
class TradePictures : public TradeTest {
public:
    std::shared_ptr<ItemSlotClass> Icon(std::shared_ptr<ItemSlotClass> s, int icon) {
        s->item->icon = static_cast<std::uint8_t>(icon);  // the icon of the item's own family
        return s;
    }
    // Assigning the whole list replaces what the bag held, so the picture shows these five slots
    // and nothing left over. Icon changes the slot's item in place and hands the same pointer
    // back, which is why it can wrap each factory call.
    void Fill() {
        Bag().itemlist = {Icon(Potion(3), 1), Icon(Stack("Wolf Pelt", 2, T::Trash, 12), 20),
                          Icon(Worn(T::Hat, Sl::Head, "Fur Cap"), 36), Icon(Stack("Lucky Stone", 1, T::Rock, 1), 40),
                          Icon(Stack("Old Letter", 1, T::Trash, 0, ItemClass::Flags::Quest_Item), 25)};
    }
    void Snap(const char* name) {
        game.Frames(3);
        // The check is not fatal, so a picture that fails to save does not stop the ones after it.
        EXPECT_TRUE(game.Save(name));
    }
};

TEST_F(TradePictures, BackpackOnTheMapAndInBattle) {
    Fill();
    auto& bp = *menu->Window_Backpack->get<BackpackWindow>();
    bp.SetPos({0.0f, 0.0f});
    bp.Load(Sl::None, true, "BACKPACK", false, true, true, false, true, false, false, nullptr, nullptr, [] {});
    Snap("backpack_map.png");
    // Only the fourth argument differs from the load above: false on the map, true in battle.
    bp.Load(Sl::None, true, "BACKPACK", true, true, true, false, true, false, false, nullptr, nullptr, [] {});
    Snap("backpack_battle.png");
}

TEST_F(TradePictures, EquipmentWindow) {
    Jo().Head->CopyItem(*Icon(Worn(T::Hat, Sl::Head, "Cowboy Hat"), 36), 1);
    Jo().RHand->CopyItem(*Icon(Worn(T::Rifle, Sl::Hands, "Long Rifle", A::Rifle, ItemClass::Flags::Two_Handed), 30), 1);
    Jo().Feet->CopyItem(*Icon(Worn(T::Boots, Sl::Feet, "Riding Boots"), 15), 1);
    // These go in after the copies, on the items the unit now holds.
    Jo().Head->item->speedreduce = 5;
    Jo().Feet->item->speedreduce = 10;
    Jo().Feet->item->defense = 4;
    MenuClass::SetWindowEnabled(*menu->Window_Equip, true, true);
    menu->Window_Equip->get<EquipWindow>()->Load(party->members[0], [] {}, true);
    Snap("equip_window.png");
}

TEST_F(TradePictures, ShopWithItsComparison) {
    Jo().RHand->CopyItem(*Icon(Worn(T::Pistol, Sl::Hands, "Derringer", A::Pistol), 29), 1);
    ShopsClass::Shop shop;
    shop.cansell = true;
    // The longest weapon name of the tables among them, to show it fits its row.
    for (auto [type, kind] : {std::pair{T::Pistol, 0}, std::pair{T::Shotgun, 2}, std::pair{T::Vest, 0}, std::pair{T::Potion, 0}}) {
        auto s = std::make_shared<ItemSlotClass>();
        s->Put_Item(type, kind, 5, 2);
        shop.bag.itemlist.push_back(s);
    }
    menu->Window_Shop->get<ShopWindow>()->Load(shop);
    Snap("shop_compare.png");
}

TEST_F(TradePictures, ChurchAndPostOffice) {
    Jo().Skill(S::HEALTH)->SetDamage(120);
    Jo().Skill(S::ENERGY)->SetDamage(60);
    state->Gold.amount = 30;
    menu->Window_Church->get<ChurchWindow>()->Load(0);
    Snap("church.png");
    menu->Window_Church->get<ChurchWindow>()->Close();
    menu->Window_Mail->get<MailWindow>()->Load();
    Snap("post_office.png");
}

}  // namespace
