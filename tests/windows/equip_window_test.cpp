// The equipment window: panels by class row, two-handed items in both hands, the totals, refused
// changes, the choice coming back through EquipItem, and statistics left as they were.
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/BackpackWindow.h"
#include "windows/EquipWindow.h"

namespace {

using A = ItemClass::AttackTypes;
using F = ItemClass::Flags;
using Sl = ItemClass::Slots;

// Dresses the party's first unit, opens the equipment window on it, and compares labels,
// visibility, worn slots and the backpack with expected values. The tests fill the unit's slots
// before they call Open, because Load is what hands the unit to the window. Changes are then made
// through the window's own methods or a key press, and the results are read back from the unit,
// the bag and the panels. The counter done grows each time the window runs the callback it was
// given, so a test can tell how many openings were properly closed.
class EquipTest : public TradeTest {
public:
    EquipWindow& Eq() { return *menu->Window_Equip->get<EquipWindow>(); }
    void Open(bool canequip = true) {
        MenuClass::SetWindowEnabled(*menu->Window_Equip, true, true);
        Eq().Load(party->members[0], [this] { ++done; }, canequip);
    }
    static platform::Object* ItemName(platform::Object* panel) { return panel->findChild("Item")->findChild("Name"); }
    static float NameAlpha(platform::Object* panel) { return ItemName(panel)->get<platform::Label>()->color.a; }
    int done = 0;
};

TEST_F(EquipTest, PanelsFollowTheClassRowAndATwoHandedItemShowsFadedInTheEmptyHand) {
    // A reference into the shared template table, so these edits count for the unit's whole class
    // and must be made before Open.
    auto& row = GameEngine::Ptr_UnitTemplates->Row(Jo().unitclass);
    row.canequip_head = false;
    row.canequip_charm2 = false;
    // Only the right hand gets the rifle. The left slot stays empty, yet its panel is expected to
    // name the same item.
    Jo().RHand->CopyItem(*Worn(T::Rifle, Sl::Hands, "Long Rifle", A::Rifle, F::Two_Handed), 1);
    Open();
    EXPECT_FALSE(Shown(Eq().Ptr_Head));
    EXPECT_FALSE(Shown(Eq().Ptr_Charm2));
    for (platform::Object* p : {Eq().Ptr_RHand, Eq().Ptr_LHand, Eq().Ptr_Body, Eq().Ptr_Feet, Eq().Ptr_Charm1}) {
        EXPECT_TRUE(Shown(p));
    }
    EXPECT_EQ(Text(Eq().Ptr_LHand->findChild("Part")), "LEFT HAND");
    EXPECT_EQ(Text(ItemName(Eq().Ptr_LHand)), "Long Rifle");
    // The faded name has alpha 150/255, about 0.588, against 1.0 for the hand that really holds
    // the rifle.
    EXPECT_NEAR(NameAlpha(Eq().Ptr_LHand), 150.0f / 255.0f, 1e-4);
    EXPECT_FALSE(Shown(Eq().Ptr_LHand->findChild("Info")));
    EXPECT_FLOAT_EQ(NameAlpha(Eq().Ptr_RHand), 1.0f);
    EXPECT_TRUE(Shown(Eq().Ptr_RHand->findChild("Info")));
    // An allowed but empty slot keeps its panel and hides only the item name.
    EXPECT_FALSE(Shown(ItemName(Eq().Ptr_Body)));
}

TEST_F(EquipTest, TotalsAddTheWornItemsSpeedLossAndDefence) {
    auto helm = Worn(T::Helm, Sl::Head, "Helm");
    helm->item->speedreduce = 5;
    helm->item->defense = 3;
    auto boots = Worn(T::Boots, Sl::Feet, "Boots");
    boots->item->speedreduce = 10;
    boots->item->defense = 4;
    Jo().Head->CopyItem(*helm, 1);
    Jo().Feet->CopyItem(*boots, 1);
    Open();
    // 5 + 10 gives the speed loss and 3 + 4 the defence.
    EXPECT_EQ(Text(Eq().Ptr_SpeedPenalty), "15%");
    EXPECT_EQ(Text(Eq().Ptr_Defense), "7");
}

TEST_F(EquipTest, ChangesAreRefusedWhereTheOpenerForbidsThemOrTheItemCannotComeOff) {
    struct Row {
        const char* what;
        bool canequip;
        F flags;
        bool opens;
    };
    const Row rows[] = {
        {"in battle or outside the party", false, F::None, false},
        {"an item that cannot be taken off", true, F::Cant_Unequip, false},
        {"allowed", true, F::None, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Jo().Head->CopyItem(*Worn(T::Helm, Sl::Head, "Helm", A::None, r.flags), 1);
        // Hidden again for each row, so a backpack left showing earlier cannot pass for one opened
        // by EquipHead.
        MenuClass::SetWindowEnabled(*menu->Window_Backpack, false, false);
        Open(r.canequip);
        // Cleared after Open, so that only sounds made by EquipHead are counted: one Error for a
        // refusal, none for a change that is allowed.
        platform::Audio::shared().clearCalls();
        Eq().EquipHead();
        EXPECT_EQ(Shown(menu->Window_Backpack), r.opens);
        EXPECT_EQ(Sounds("Error"), r.opens ? 0 : 1);
        // The details still open for a worn item.
        Eq().HeadInfo();
        EXPECT_TRUE(Shown(menu->Window_ItemInfo));
        Eq().CloseItemInfo();
    }
}

TEST_F(EquipTest, EquipItemMovesItemsBetweenTheUnitAndTheBackpack) {
    struct Row {
        const char* what;
        std::shared_ptr<ItemSlotClass> right, left, other;  // worn before
        // A pointer to member names the slot without a unit; u.*(r.slot) finds it on Jo when the
        // row runs.
        std::shared_ptr<ItemSlotClass> UnitClass::*slot;
        std::shared_ptr<ItemSlotClass> chosen;              // none for the None button
        std::string wornRight, wornLeft, wornSlot;
        std::vector<std::string> bag;
    };
    // Lambdas, so each row that needs a sword calls Worn again instead of sharing one item with
    // another row.
    auto sword = [this] { return Worn(T::Sword, Sl::Hands, "Sword", A::Sword); };
    auto pistol = [this] { return Worn(T::Pistol, Sl::Hands, "Pistol", A::Pistol); };
    auto bow = [this] { return Worn(T::Bow, Sl::Hands, "Bow", A::Arrow); };
    auto arrows = [this] { return Worn(T::Arrow, Sl::Hands, "Arrows", A::Arrow); };
    auto axe = [this] { return Worn(T::Double_Axe, Sl::Hands, "Great Axe", A::Axe, F::Two_Handed); };
    auto helm = [this] { return Worn(T::Helm, Sl::Head, "Helm"); };
    auto hats = Worn(T::Hat, Sl::Head, "Hat");
    hats->number = 3;
    hats->item->SetFlag(F::Stackable);
    // In the stack row one of three hats is worn, so the bag keeps Hat:2 and takes back Helm:1.
    // The bag lists are written in sorted order to match the sorted names below.
    const Row rows[] = {
        {"two-handed into the left sends the right away", sword(), nullptr, nullptr, &UnitClass::LHand, axe(), "",
         "Great Axe", "Great Axe", {"Sword:1"}},
        {"arrows beside a bow", bow(), nullptr, nullptr, &UnitClass::LHand, arrows(), "Bow", "Arrows", "Arrows", {}},
        {"a sword beside a pistol", pistol(), nullptr, nullptr, &UnitClass::LHand, sword(), "", "Sword", "Sword",
         {"Pistol:1"}},
        {"two pistols", pistol(), nullptr, nullptr, &UnitClass::LHand, pistol(), "Pistol", "Pistol", "Pistol", {}},
        {"the hand's own item goes back", sword(), nullptr, nullptr, &UnitClass::RHand, pistol(), "Pistol", "",
         "Pistol", {"Sword:1"}},
        {"one of a stack of three", nullptr, nullptr, helm(), &UnitClass::Head, hats, "", "", "Hat",
         {"Hat:2", "Helm:1"}},
        {"none on a helmet", nullptr, nullptr, helm(), &UnitClass::Head, nullptr, "", "", "", {"Helm:1"}},
        {"none on an empty slot", nullptr, nullptr, nullptr, &UnitClass::Head, nullptr, "", "", "", {}},
        {"none on a hand", sword(), nullptr, nullptr, &UnitClass::RHand, nullptr, "", "", "", {"Sword:1"}},
    };
    auto name = [](const ItemSlotClass& s) { return s.IsEmpty() ? std::string() : s.item->name; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        UnitClass& u = Jo();
        // The same unit serves all rows, so what the previous row left in these three slots has to
        // go first.
        for (auto* s : {&u.RHand, &u.LHand, &u.Head}) (*s)->Clear();
        if (r.right) u.RHand->CopyItem(*r.right, 1);
        if (r.left) u.LHand->CopyItem(*r.left, 1);
        if (r.other) u.Head->CopyItem(*r.other, 1);
        Bag().itemlist.clear();
        // The bag holds the very stack that EquipItem receives, not a copy, so its lowered count
        // or removal shows in the bag.
        if (r.chosen) Bag().itemlist.push_back(r.chosen);
        Open();
        Eq().EquipItem(r.chosen, u.*(r.slot));
        EXPECT_EQ(name(*u.RHand), r.wornRight);
        EXPECT_EQ(name(*u.LHand), r.wornLeft);
        EXPECT_EQ(name(*(u.*(r.slot))), r.wornSlot);
        if (!r.wornSlot.empty()) {
            EXPECT_EQ((u.*(r.slot))->number, 1);
        }
        std::vector<std::string> bag = Names(Bag());
        std::sort(bag.begin(), bag.end());
        EXPECT_EQ(bag, r.bag);
        EXPECT_TRUE(windows::ButtonReady(Eq().Done_Btn));
    }
}

TEST_F(EquipTest, OpeningAndClosingAgainAndAgainLeavesTheStatisticsAsTheyWere) {
    auto helm = Worn(T::Helm, Sl::Head, "Helm");
    helm->item->speedreduce = 5;
    helm->item->AddSkill(S::HEALTH, 40);
    Jo().Head->CopyItem(*helm, 1);
    // The helmet's 40 health must be in the statistics before the first reading, or the comparison
    // would start from stale values.
    Jo().RefreshStats();
    auto values = [this] {
        std::vector<int> v;
        // A missing skill counts as 0, which keeps both lists the same length and in the same
        // order.
        for (const auto& s : Jo().Skills) v.push_back(s ? s->GetCurrent() : 0);
        return v;
    };
    const std::vector<int> before = values();
    for (int i = 0; i < 5; ++i) {
        Open();
        Key(SDLK_ESCAPE);
    }
    EXPECT_EQ(done, 5);
    EXPECT_EQ(values(), before);
}

}  // namespace
