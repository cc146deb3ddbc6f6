// The backpack window: its modes by opener, using, selling and dropping through the amount
// dialog, the keys, drag and drop through pointer events and the equipment choice.
#include <gtest/gtest.h>

#include <functional>

#include "TradeFixture.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "windows/BackpackWindow.h"
#include "windows/EquipWindow.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/PartyWindow.h"
#include "windows/ShopWindow.h"

namespace {

// Adds short ways to the backpack window, its list and the amount dialog, two openers that differ
// only in the battle argument, and readers for what the window shows.
class BackpackTest : public TradeTest {
public:
    BackpackWindow& Bp() { return *menu->Window_Backpack->get<BackpackWindow>(); }
    ItemsWindow& List() { return *Bp().Items(); }
    ItemConfirmWindow& Dialog() { return *menu->Window_ItemConfirm->get<ItemConfirmWindow>(); }

    // The map button's opening.
    void OpenOnMap() {
        // The position is set on each opening, because the window keeps the place given by an
        // earlier opener.
        Bp().SetPos({0.0f, 0.0f});
        Bp().Load(ItemClass::Slots::None, true, "BACKPACK", false, true, true, false, true, false, false, nullptr,
                  nullptr, [this] { ++closed; });
    }
    void OpenInBattle() {
        Bp().SetPos({0.0f, 0.0f});
        Bp().Load(ItemClass::Slots::None, true, "BACKPACK", true, true, true, false, true, false, false, nullptr,
                  nullptr, [this] { ++closed; });
    }
    // The action buttons shown, in a fixed order.
    std::string Buttons() {
        // Joins the names with single spaces in the order of the table below, not the order on
        // screen, so one string comparison covers both the buttons that must show and those that
        // must not.
        std::string out;
        const std::pair<const char*, platform::Object*> all[] = {
            {"Use", Bp().Use_Btn},   {"Sell", Bp().Sell_Btn}, {"Equip", Bp().Equip_Btn}, {"Drop", Bp().Drop_Btn},
            {"None", Bp().None_Btn}, {"Sort", Bp().Sort_Btn}, {"Exit", Bp().Exit_Btn},   {"Back", Bp().Back_Btn}};
        for (const auto& [name, o] : all) {
            if (Shown(o)) out += std::string(out.empty() ? "" : " ") + name;
        }
        return out;
    }
    platform::Vector2 PanelPos() {
        const auto p = Bp().Ptr_BackgroundObj->localPosition();
        return {p.x, p.y};
    }

    // The shop window works on this very object: stacks sold in a test turn up in shop.bag.
    ShopsClass::Shop shop;
    // How often the window ran the close callback given by the openers above.
    int closed = 0;
};

// Runs five openers against four selections: a usable potion, a plain sellable stack, a quest item
// and an empty bag. Each pair refills the bag, opens the window and checks title, place, buttons
// and counter.
TEST_F(BackpackTest, EachOpenerSetsTitlePlaceAndTheButtonsForEachKindOfSelection) {
    shop.cansell = true;
    const std::function<void()> map = [this] {
        menu->Window_Party->get<PartyWindow>()->Open(true, false, -1);
        GameEngine::Ptr_MapEngine->OpenBackPack();
    };
    const std::function<void()> unitWindow = [this] {
        Bp().SetPos({70.0f, 0.0f});
        Bp().Load(ItemClass::Slots::None, true, "BACKPACK", false, true, true, false, true, false, false, nullptr,
                  nullptr, [] {});
    };
    const std::function<void()> battle = [this] { OpenInBattle(); };
    // The panel is put at 33 beforehand and expected to stay there, so selling must leave the
    // position alone.
    const std::function<void()> selling = [this] {
        Bp().SetPos({33.0f, 0.0f});
        menu->Window_Shop->get<ShopWindow>()->Load(shop);
        menu->Window_Shop->get<ShopWindow>()->SellPlayerItems();
    };
    // The panel is put at 33 but expected at 0, which shows that the equipment choice places it
    // itself.
    const std::function<void()> equipping = [this] {
        Bp().SetPos({33.0f, 0.0f});
        menu->Window_Equip->get<EquipWindow>()->Load(party->members[0], [] {}, true);
        menu->Window_Equip->get<EquipWindow>()->EquipHead();
    };
    // The last three fields are the button strings expected while a potion, a pelt or a quest
    // letter is in the bag.
    struct Row {
        const char* opener;
        // A pointer, so that the check below can tell the equipment opener apart by address.
        const std::function<void()>* open;
        const char* title;
        float x;
        const char* usable;
        const char* sellable;
        const char* quest;
    };
    const Row rows[] = {
        {"map", &map, "BACKPACK", 0.0f, "Use Drop Sort Exit", "Drop Sort Exit", "Sort Exit"},
        {"unit window", &unitWindow, "BACKPACK", 70.0f, "Use Drop Sort Exit", "Drop Sort Exit", "Sort Exit"},
        // Only items usable in battle are listed there.
        {"battle", &battle, "BACKPACK", 0.0f, "Use Drop Sort Exit", "Exit", "Exit"},
        {"shop", &selling, "SELL", 33.0f, "Sell Sort Exit", "Sell Sort Exit", "Sort Exit"},
        {"equipment", &equipping, "EQUIP HEAD", 0.0f, "Equip None Back", "Equip None Back", "Equip None Back"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.opener);
        // Pairs the expected buttons with the stack to put in the bag; the null pair stands for
        // the empty bag, whose buttons are chosen at the check.
        const std::pair<const char*, std::shared_ptr<ItemSlotClass>> selections[] = {
            {r.usable, Potion()},
            {r.sellable, Stack("Pelt", 2, T::Trash, 10)},
            {r.quest, Stack("Letter", 1, T::Trash, 10, ItemClass::Flags::Quest_Item)},
            {nullptr, nullptr},
        };
        for (const auto& [expected, stack] : selections) {
            Bag().itemlist.clear();
            if (stack) {
                stack->item->slot = ItemClass::Slots::Head;  // listed for the head choice too
                Bag().itemlist.push_back(stack);
            }
            (*r.open)();
            game.Frames(1);
            EXPECT_EQ(Text(Bp().Ptr_Title), r.title);
            EXPECT_FLOAT_EQ(PanelPos().x, r.x);
            // Not the same as a filled bag: in battle the pelt is in the bag but left out of the
            // list, so the counter must read 0/ 0.
            const bool listed = List().CountItems() > 0;
            EXPECT_EQ(Buttons(), expected ? expected : (r.open == &equipping ? "None Back" : "Exit"))
                << (stack ? stack->item->name : "empty");
            EXPECT_EQ(Text(Bp().Ptr_Count), listed ? "1/ 1" : "0/ 0");
            // Switched off directly, so that the next selection does not begin with these windows
            // still open.
            MenuClass::SetWindowEnabled(*menu->Window_Backpack, false, false);
            MenuClass::SetWindowEnabled(*menu->Window_Shop, false, false);
            MenuClass::SetWindowEnabled(*menu->Window_Equip, false, false);
        }
    }
}

TEST_F(BackpackTest, TheCounterReadsPositionSlashSpaceCount) {
    for (int i = 0; i < 12; ++i) Bag().itemlist.push_back(Stack("S" + std::to_string(i), 1));
    OpenOnMap();
    // Opening selects the first row, so two steps down reach the third of twelve: "3/ 12".
    List().DownButton();
    List().DownButton();
    EXPECT_EQ(Text(Bp().Ptr_Count), "3/ 12");
}

TEST_F(BackpackTest, UsingInBattleCastsAsTheFightingBodyWithTheMembersAlchemyAndTrainsIt) {
    // Second in the bag, so it has to be selected before it can be used; the potion covers the row
    // already selected at opening.
    auto bomb = Stack("Bomb", 1, T::Explosive, 20, ItemClass::Flags::Usable);
    bomb->item->skills[0].type = S::ATTACK_EXPLOSIVE;
    bomb->item->skills[0].level = 100;
    Bag().itemlist = {Potion(), bomb};
    testunits::Give(Jo(), S::ALCHEMY, 300);
    CombatEngine& battle = *GameEngine::Ptr_CombatEngine;
    auto unit = std::make_shared<CombatUnitClass>();
    unit->Ptr_OriginalUnit = party->members[0];
    // The fighting body is a separate unit from the member, so the checks can tell which of the
    // two a value came from.
    unit->Ptr_ShapeShift = std::make_shared<UnitClass>(testunits::MakeUnit());
    // Only the fighting body throws well: its skill, not the member's, lengthens the throw.
    testunits::Give(*unit->Ptr_ShapeShift, S::THROWING, 500);
    battle.Units = {unit};
    battle.Status.Unit = 0;
    OpenInBattle();
    // The potion in the first row is selected at opening, so the key uses it without a click.
    Key(SDLK_u);
    ASSERT_TRUE(battle.Status.spellinfo);
    EXPECT_EQ(battle.Status.spellinfo->spell->GetFloor(), 130);  // 100 raised by 300 / 1000 of itself
    // The member behind the fighting body is the one who gains the experience.
    EXPECT_GT(Jo().Skill(S::ALCHEMY)->GetExperience(), 0);
    EXPECT_FALSE(Shown(menu->Window_Backpack));
    EXPECT_EQ(Bag().itemlist.size(), 2u);  // the cast, not the window, spends the item

    OpenInBattle();
    // The first click selects the bomb, the second one uses it.
    List().ClickButton(1);
    List().ClickButton(1);
    ASSERT_EQ(battle.Status.spellinfo->item, bomb);
    // The 200 on top of the base range comes from the body's throwing skill of 500.
    EXPECT_EQ(battle.Status.spellinfo->range, GameEngine::Ptr_SkillLUT->Row(S::ATTACK_EXPLOSIVE).rangebase + 200);
}

TEST_F(BackpackTest, UsingOnTheMapTakesThePartysBestAlchemyAndAsksForAMember) {
    Bag().itemlist.push_back(Potion());
    // The two skills differ so that the level tells whose was taken: Jo's 100 would give 110,
    // Ann's 500 gives 150.
    testunits::Give(Jo(), S::ALCHEMY, 100);
    testunits::Give(Ann(), S::ALCHEMY, 500);
    OpenOnMap();
    // The first row is selected at opening: one click on it uses the item.
    List().ClickButton(0);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_SELECTPARTYUNIT);
    const auto& info = menu->Window_Party->get<PartyWindow>()->spellinfo;
    ASSERT_TRUE(info);
    // No unit is set as the caster, although Ann's alchemy has already been counted in.
    EXPECT_EQ(info->Ptr_Unit, nullptr);
    EXPECT_EQ(info->spell->GetFloor(), 150);
    EXPECT_GT(Ann().Skill(S::ALCHEMY)->GetExperience(), 0);
    // Only the member whose skill was used is trained.
    EXPECT_EQ(Jo().Skill(S::ALCHEMY)->GetExperience(), 0);
}

TEST_F(BackpackTest, ASaleShowsAndPaysTheSellPriceOfTheWholeAmount) {
    shop.cansell = true;
    auto pelts = Stack("Pelt", 3, T::Trash, 10);
    Bag().itemlist.push_back(pelts);
    menu->Window_Shop->get<ShopWindow>()->Load(shop);
    menu->Window_Shop->get<ShopWindow>()->SellPlayerItems();
    Key(SDLK_s);
    ASSERT_TRUE(Shown(menu->Window_ItemConfirm));
    EXPECT_EQ(Text(Dialog().Ptr_Action), "SELL");
    // Raises the amount from one to the whole stack of 3.
    Dialog().Max();
    // A quarter of 30, fractions dropped once: the dialog shows the 7 the sale pays, not 3 x 2.
    EXPECT_EQ(Text(Dialog().Ptr_Cost), "7");
    // Drops the sounds of opening and of the key, so that only those of the sale are counted.
    platform::Audio::shared().clearCalls();
    Dialog().Yes();
    // The starting 500 plus the 7 shown.
    EXPECT_EQ(state->Gold.amount, 507);
    EXPECT_EQ(Sounds("Coins"), 1);
    // The emptied stack left the bag while the dialog still held it.
    EXPECT_TRUE(Bag().itemlist.empty());
    EXPECT_EQ(Dialog().Ptr_Item, pelts);
    EXPECT_EQ(Names(shop.bag), std::vector<std::string>{"Pelt:3"});
    EXPECT_FALSE(Shown(menu->Window_ItemConfirm));
    // The backpack's buttons work again once the dialog has closed.
    EXPECT_TRUE(windows::ButtonReady(Bp().Exit_Btn));
    EXPECT_EQ(Text(Bp().Ptr_Count), "0/ 0");
}

TEST_F(BackpackTest, TheSaleTotalStaysAtTheGoldCeiling) {
    shop.cansell = true;
    // A quarter of 100 is 25, which would make 1000020; the total must stop at 1000000.
    state->Gold.amount = 999995;
    Bag().itemlist.push_back(Stack("Nugget", 1, T::Trash, 100));
    menu->Window_Shop->get<ShopWindow>()->Load(shop);
    menu->Window_Shop->get<ShopWindow>()->SellPlayerItems();
    // The only row is already selected, so one click opens the dialog, which starts with an amount
    // of one.
    List().ClickButton(0);
    Dialog().Yes();
    EXPECT_EQ(state->Gold.amount, 1000000);
}

TEST_F(BackpackTest, DroppingAllOfAStackRemovesItAndMovesTheCounter) {
    Bag().itemlist.push_back(Stack("Rock", 5));
    Bag().itemlist.push_back(Stack("Bone", 2));
    OpenOnMap();
    // Acts on the selected first row, the five rocks.
    Key(SDLK_d);
    ASSERT_TRUE(Shown(menu->Window_ItemConfirm));
    EXPECT_EQ(Text(Dialog().Ptr_Action), "DROP");
    // Dropping pays nothing, so the price box is hidden.
    EXPECT_FALSE(Shown(Dialog().Ptr_GoldBox));
    // The backpack under the dialog takes no keys and its list no clicks.
    EXPECT_TRUE(List().freezeinput);
    Dialog().Max();
    Dialog().Yes();
    // With the rocks gone the bones move up and become the selected row, hence the counter of 1/ 1
    // below.
    EXPECT_EQ(Names(Bag()), std::vector<std::string>{"Bone:2"});
    EXPECT_EQ(Text(Bp().Ptr_Count), "1/ 1");
    EXPECT_FALSE(List().freezeinput);
    // The same path again, but refused: the bag stays as it was and the window takes input again.
    Key(SDLK_d);
    Dialog().No();
    EXPECT_EQ(Names(Bag()), std::vector<std::string>{"Bone:2"});
    EXPECT_TRUE(windows::ButtonReady(Bp().Exit_Btn));
}

TEST_F(BackpackTest, KeysActOnlyWhenTheirButtonIsShown) {
    // `filled` puts one stack in the bag. After the key, `dialog` and `closes` say whether the
    // amount dialog is open and the backpack closed, and `clicks` how many confirm sounds were
    // played.
    struct Row {
        const char* what;
        bool filled;
        SDL_Keycode key;
        bool dialog;
        bool closes;
        int clicks;
    };
    // An ignored key must also be silent, so the rows that do nothing expect 0 clicks. The "none"
    // key is among them even with a filled bag, since its button belongs to the equipment choice.
    const Row rows[] = {
        {"empty: return", false, SDLK_RETURN, false, false, 0}, {"empty: use", false, SDLK_u, false, false, 0},
        {"empty: drop", false, SDLK_d, false, false, 0},        {"empty: equip", false, SDLK_e, false, false, 0},
        {"empty: row 1", false, SDLK_1, false, false, 0},       {"empty: sort", false, SDLK_o, false, false, 0},
        {"drop", true, SDLK_d, true, false, 1},                 {"sort", true, SDLK_o, false, false, 1},
        {"none outside the choice", true, SDLK_n, false, false, 0},
        {"escape", true, SDLK_ESCAPE, false, true, 1},          {"space", true, SDLK_SPACE, false, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Bag().itemlist.clear();
        if (r.filled) Bag().itemlist.push_back(Stack("Rock", 5));
        closed = 0;
        OpenOnMap();
        // Cleared after opening, so that only the key's own sound is counted.
        platform::Audio::shared().clearCalls();
        Key(r.key);
        EXPECT_EQ(Shown(menu->Window_ItemConfirm), r.dialog);
        EXPECT_EQ(closed, r.closes ? 1 : 0);
        EXPECT_EQ(Shown(menu->Window_Backpack), !r.closes);
        EXPECT_EQ(Sounds("Confirm"), r.clicks);
        // The drop row leaves the dialog open; it would lie over the backpack in the next row.
        MenuClass::SetWindowEnabled(*menu->Window_ItemConfirm, false, false);
    }
}

TEST_F(BackpackTest, ASecondClickOnAStackThatCannotBeUsedIsRefused) {
    Bag().itemlist.push_back(Stack("Rock", 1));
    OpenOnMap();
    // Taken after opening, to show that the refused click leads to no other menu.
    const auto mode = menu->currentMenu;
    // Opening has already selected this row, so a single call counts as the second click.
    List().ClickButton(0);
    EXPECT_EQ(Sounds("Error"), 1);
    EXPECT_EQ(menu->currentMenu, mode);
}

// Rows 0 and 1 hold "A" and "B"; in battle a rock the list leaves out sits between them in the bag.
TEST_F(BackpackTest, DraggingARowOntoAnotherSwapsOrMergesTheirStacksInBothDirections) {
    // `from` and `to` are rows of the list, while `bag` is the expected order of the whole bag,
    // unlisted stacks included.
    struct Row {
        const char* what;
        bool battle;
        bool same;
        int from;
        int to;
        std::vector<std::string> bag;
    };
    const Row rows[] = {
        {"map, lower onto upper", false, false, 1, 0, {"B:2", "A:1"}},
        {"map, upper onto lower", false, false, 0, 1, {"B:2", "A:1"}},
        {"map, merging", false, true, 1, 0, {"A:3"}},
        {"battle, lower onto upper", true, false, 1, 0, {"B:2", "Rock:1", "A:1"}},
        {"battle, upper onto lower", true, false, 0, 1, {"B:2", "Rock:1", "A:1"}},
        {"battle, merging", true, true, 0, 1, {"A:3", "Rock:1"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Bag().itemlist.clear();
        // Both are potions because the battle list shows only items usable there.
        auto a = Potion(1);
        a->item->name = "A";
        auto b = Potion(2);
        b->item->name = r.same ? "A" : "B";
        // Merging needs a shared id as well as the Stackable flag set below; the shared name only
        // makes the result readable.
        if (r.same) b->item->SetID(a->item->GetID());
        if (r.same) {
            a->item->SetFlag(ItemClass::Flags::Stackable);
            b->item->SetFlag(ItemClass::Flags::Stackable);
        }
        Bag().itemlist.push_back(a);
        // With the rock between them, list row 1 is bag place 2. A swap that took row numbers for
        // bag places would move the rock instead of leaving it in the middle.
        if (r.battle) Bag().itemlist.push_back(Stack("Rock", 1));
        Bag().itemlist.push_back(b);
        if (r.battle) {
            OpenInBattle();
        } else {
            OpenOnMap();
        }
        // Lets the rows take their places before RowAt reads them.
        game.Frames(1);
        Drag(RowAt(List(), r.from), RowAt(List(), r.to));
        // A merged stack holds 1 + 2 = 3 and sits in the upper place whichever way it was dragged.
        EXPECT_EQ(Names(Bag()), r.bag);
        MenuClass::SetWindowEnabled(*menu->Window_Backpack, false, false);
    }
}

TEST_F(BackpackTest, TheHeadChoiceListsHeadItemsAndEquipsBySecondClickOrKey) {
    auto hat = Worn(T::Hat, ItemClass::Slots::Head, "Hat");
    auto boots = Worn(T::Boots, ItemClass::Slots::Feet, "Boots");
    auto helm = Worn(T::Helm, ItemClass::Slots::Head, "Helm");
    Bag().itemlist = {hat, boots, helm};
    EquipWindow& eq = *menu->Window_Equip->get<EquipWindow>();
    MenuClass::SetWindowEnabled(*menu->Window_Equip, true, true);
    eq.Load(party->members[0], [] {}, true);
    eq.EquipHead();
    // The boots are for the feet and are left out.
    ASSERT_EQ(List().CountItems(), 2);
    // The hat is selected at opening, so one click equips it and closes the backpack.
    List().ClickButton(0);
    EXPECT_EQ(Jo().Head->item->name, "Hat");
    EXPECT_FALSE(Shown(menu->Window_Backpack));
    EXPECT_TRUE(windows::ButtonReady(eq.Done_Btn));
    eq.EquipHead();
    List().ClickButton(1);
    Key(SDLK_e);
    EXPECT_EQ(Jo().Head->item->name, "Helm");
    // The hat taken off goes back to the end of the bag, behind the boots.
    EXPECT_EQ(Names(Bag()), (std::vector<std::string>{"Boots:1", "Hat:1"}));
    eq.EquipHead();
    Key(SDLK_n);
    // Choosing none leaves an empty slot object on the unit, not a null pointer, and the helm
    // returns to the bag as the third stack.
    EXPECT_TRUE(Jo().Head->IsEmpty());
    EXPECT_EQ(Names(Bag()).size(), 3u);
}

}  // namespace
