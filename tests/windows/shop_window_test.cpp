// The shop: stock with buy prices, description and comparison, buying with its maximum, selling
// through the backpack, leaving, the keys, and the shop with no member picked.
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "model/ItemLUTClass.h"
#include "shell/MusicClass.h"
#include "windows/BackpackWindow.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemDrag.h"
#include "windows/PartyWindow.h"
#include "windows/ShopWindow.h"

namespace {

using A = ItemClass::AttackTypes;
using F = ItemClass::Flags;
using Sl = ItemClass::Slots;

// Fills a shop record and a backpack, loads them into the shop window and reads the result from
// labels, gold and both bags. The window works on the record it is given, so purchases and sales
// show up in shop.bag, and stock must be in place before Load is called. Buying leads from a list
// row through the confirm dialog; selling opens the backpack over the shop and returns to a
// refreshed list. The member selected in the party bar decides whose equipment the comparison
// panels show.
class ShopTest : public TradeTest {
public:
    void SetUp() override {
        TradeTest::SetUp();
        // Selling is allowed by default here; the test of a shop that does not buy turns it off
        // again before loading.
        shop.cansell = true;
    }
    ShopWindow& Sh() { return *menu->Window_Shop->get<ShopWindow>(); }
    ItemsWindow& List() { return *Sh().Items(); }
    ItemConfirmWindow& Dialog() { return *menu->Window_ItemConfirm->get<ItemConfirmWindow>(); }
    PartyWindow& PartyBar() { return *menu->Window_Party->get<PartyWindow>(); }
    // Shares the slot with the caller instead of copying it, so a test may keep its own pointer to
    // compare with later.
    void Stock(std::shared_ptr<ItemSlotClass> s) { shop.bag.itemlist.push_back(std::move(s)); }
    ShopEquipSlot& Panel(int n) { return *(n == 1 ? Sh().Ptr_EquipSlot1 : Sh().Ptr_EquipSlot2)->get<ShopEquipSlot>(); }
    // "label: name" of a shown comparison panel, "-" for a hidden one.
    std::string Compared(int n) {
        platform::Object* o = n == 1 ? Sh().Ptr_EquipSlot1 : Sh().Ptr_EquipSlot2;
        if (!Shown(o)) return "-";
        // A visible panel whose slot is empty has its name label hidden and gives the label with
        // nothing behind it, as in "Jo - FEET: ". That keeps an empty slot distinct from a hidden
        // panel.
        return Text(Panel(n).BPart) + ": " + (Shown(Panel(n).Name) ? Text(Panel(n).Name) : "");
    }
    ShopsClass::Shop shop;
};

TEST_F(ShopTest, TheStockIsListedWithBuyPricesAndTheFirstRowDescribedWithTheBackpackCount) {
    auto pelt = Stack("Pelt", 4, T::Trash, 60, F::None, 7);
    Stock(pelt);
    Stock(Stack("Rope", 1, T::Trash, 15));
    // Two pelts go into the backpack while the shop holds four, so the sentence checked below must
    // count the backpack and not the stock.
    Bag().AddItem(*pelt, 2, false);
    Sh().Load(shop);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_SHOP);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 19);
    ASSERT_EQ(List().CountItems(), 2);
    EXPECT_EQ(Text(List().ItemButtons[0]->get<ItemDrag>()->Ptr_Cost), "60");
    EXPECT_EQ(Text(List().ItemButtons[1]->get<ItemDrag>()->Ptr_Cost), "15");
    EXPECT_EQ(Text(Sh().Ptr_Dialog),
              ItemLUTClass::GetDescriptionString(*pelt->item) + " You currently have 2 of this item.");
    EXPECT_EQ(Text(Sh().Ptr_PlayerGold), "500");
    EXPECT_TRUE(Shown(Sh().Ptr_Sell_Btn));
}

TEST_F(ShopTest, AnEmptyStockIsOutOfStockWithoutBuyOrComparison) {
    Sh().Load(shop);
    EXPECT_EQ(Text(Sh().Ptr_Dialog), "Sorry, we're out of stock for now.");
    EXPECT_FALSE(Shown(Sh().Ptr_Buy_Btn));
    // Two hidden panels give one dash each, joined into a single string.
    EXPECT_EQ(Compared(1) + Compared(2), "--");
}

TEST_F(ShopTest, TheComparisonShowsWhatTheMemberWearsForTheItemsKind) {
    // Only the right hand receives the rifle. As it is two-handed, the left-hand panel is expected
    // to show it too.
    Jo().RHand->CopyItem(*Worn(T::Rifle, Sl::Hands, "Long Rifle", A::Rifle, F::Two_Handed), 1);
    Jo().Head->CopyItem(*Worn(T::Hat, Sl::Head, "Fur Cap"), 1);
    Jo().Body->CopyItem(*Worn(T::Vest, Sl::Body, "Vest"), 1);
    Jo().Charm1->CopyItem(*Worn(T::Ring, Sl::Charm, "Gold Ring"), 1);
    struct Row {
        const char* what;
        std::shared_ptr<ItemSlotClass> item;
        std::string panel1, panel2;
        // Whether the description must end with the line that introduces the worn equipment; of
        // these rows only the helm has it.
        bool headLine;
    };
    // Hand items are compared with both hands and a ring with both charm slots, even if one is
    // empty. Body, head and feet use one panel, and an item that cannot be worn uses none. Jo
    // wears no boots, so the feet row expects a label without a name.
    const Row rows[] = {
        {"a weapon beside a two-handed rifle", Worn(T::Sword, Sl::Hands, "Sword", A::Sword),
         "Jo - RIGHT HAND: Long Rifle", "Jo - LEFT HAND: Long Rifle", false},
        {"a shield", Worn(T::Shield, Sl::Hands, "Shield"), "Jo - RIGHT HAND: Long Rifle", "Jo - LEFT HAND: Long Rifle",
         false},
        {"body", Worn(T::Vest, Sl::Body, "Duster"), "Jo - BODY: Vest", "-", false},
        {"head", Worn(T::Helm, Sl::Head, "Helm"), "Jo - HEAD: Fur Cap", "-", true},
        {"feet", Worn(T::Boots, Sl::Feet, "Boots"), "Jo - FEET: ", "-", false},
        {"charm", Worn(T::Ring, Sl::Charm, "Silver Ring"), "Jo - CHARM 1: Gold Ring", "Jo - CHARM 2: ", false},
        {"nothing to wear", Stack("Rope", 1, T::Trash, 5), "-", "-", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Replaces the whole stock, which makes the row's item the first one and therefore the one
        // described after loading.
        shop.bag.itemlist = {r.item};
        Sh().Load(shop);
        EXPECT_EQ(Compared(1), r.panel1);
        EXPECT_EQ(Compared(2), r.panel2);
        const std::string text = Text(Sh().Ptr_Dialog);
        const std::string line = "\nJo currently has equipped:";
        // Tests whether the text ends with the line. The length comes first because the
        // subtraction is unsigned and would wrap around for a shorter text.
        EXPECT_EQ(text.size() > line.size() && text.compare(text.size() - line.size(), line.size(), line) == 0,
                  r.headLine);
    }
    // The left panel of the rifle is the faded copy.
    shop.bag.itemlist = {Worn(T::Sword, Sl::Hands, "Sword", A::Sword)};
    Sh().Load(shop);
    // The copy for the occupied left hand is drawn at an alpha of 150/255, about 0.59, while the
    // real one on the right stays opaque.
    EXPECT_NEAR(Panel(2).Name->get<platform::Label>()->color.a, 150.0f / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(Panel(1).Name->get<platform::Label>()->color.a, 1.0f);
}

TEST_F(ShopTest, PickingAnotherMemberInThePartyBarComparesWithThatMember) {
    Ann().Head->CopyItem(*Worn(T::Hat, Sl::Head, "Cowboy Hat"), 1);
    Stock(Worn(T::Helm, Sl::Head, "Helm"));
    Sh().Load(shop);
    EXPECT_EQ(Compared(1), "Jo - HEAD: ");
    // Sets what a pick in the bar leaves behind: the new index and a flag. The shop reacts in its
    // next frame, not at once, hence the single frame below.
    PartyBar().selectedunit = 1;
    PartyBar().updateselection = true;
    game.Frames(1);
    EXPECT_EQ(Compared(1), "Ann - HEAD: Cowboy Hat");
    // The shop clears the flag once it has used it, so one pick causes one update.
    EXPECT_FALSE(PartyBar().updateselection);
}

TEST_F(ShopTest, WithNoMemberPickedTheItemIsStillDescribedAndForSale) {
    Stock(Worn(T::Helm, Sl::Head, "Helm", A::None));
    Sh().Load(shop);
    // A downward swipe on the bar leaves no member selected.
    PartyBar().selectedunit = -1;
    // With -1 there is no member to look up. The description, the backpack count and the buy
    // button must still appear, and only the comparison is left out.
    Sh().UpdateItemInfo();
    EXPECT_TRUE(Shown(Sh().Ptr_Buy_Btn));
    EXPECT_NE(Text(Sh().Ptr_Dialog).find("You currently have 0 of this item."), std::string::npos);
    EXPECT_EQ(Compared(1) + Compared(2), "--");
}

TEST_F(ShopTest, BuyingStopsAtWhatTheGoldCoversAndGreysBuyWhenItNoLongerCoversOne) {
    state->Gold.amount = 250;
    Stock(Stack("Pelt", 5, T::Trash, 60));
    Sh().Load(shop);
    List().ClickButton(0);  // the first row is selected: one click buys
    ASSERT_TRUE(Shown(menu->Window_ItemConfirm));
    // 250 gold at 60 each covers four pelts with 10 left over, so gold sets the limit and not the
    // stock of five.
    EXPECT_EQ(Dialog().maximum, 4);
    // While the dialog is open the list ignores input and the party bar is hidden; answering
    // brings the bar back.
    EXPECT_TRUE(List().freezeinput);
    EXPECT_FALSE(Shown(menu->Window_Party));
    Dialog().Max();
    // Forgets the sounds made so far, so the count below covers the purchase alone.
    platform::Audio::shared().clearCalls();
    Dialog().Yes();
    EXPECT_EQ(Sounds("Coins"), 1);
    // Four pelts cost 240, leaving 10 of the 250. One stays in the shop and four are in the
    // backpack.
    EXPECT_EQ(state->Gold.amount, 10);
    EXPECT_EQ(Names(shop.bag), std::vector<std::string>{"Pelt:1"});
    EXPECT_EQ(Names(Bag()), std::vector<std::string>{"Pelt:4"});
    EXPECT_FALSE(Shown(menu->Window_ItemConfirm));
    EXPECT_TRUE(Shown(menu->Window_Party));
    // The remaining 10 no longer pay for one pelt at 60, so the button stops being ready and its
    // text turns grey.
    EXPECT_FALSE(windows::ButtonReady(Sh().Ptr_Buy_Btn));
    EXPECT_FLOAT_EQ(Sh().Ptr_Buy_Btn->findChild("Text")->get<platform::Label>()->color.r, 0.5f);
    EXPECT_NE(Text(Sh().Ptr_Dialog).find("You currently have 4"), std::string::npos);
    // Too poor now: a second click on the row and the keys are refused.
    platform::Audio::shared().clearCalls();
    List().ClickButton(0);
    Key(SDLK_b);
    // Two refused attempts, the click and the key, but just one error sound between them.
    EXPECT_EQ(Sounds("Error"), 1);
    EXPECT_FALSE(Shown(menu->Window_ItemConfirm));
}

TEST_F(ShopTest, AFreeItemCanBeBoughtUpToTheWholeStack) {
    state->Gold.amount = 0;
    Stock(Stack("Rock", 6, T::Rock, 0));
    Sh().Load(shop);
    Key(SDLK_RETURN);
    ASSERT_TRUE(Shown(menu->Window_ItemConfirm));
    // At a price of zero the gold sets no limit, and it cannot be divided by the price. The stack
    // of six is the maximum, even with no gold at all.
    EXPECT_EQ(Dialog().maximum, 6);
}

TEST_F(ShopTest, SoldItemsJoinTheStockShownWhenTheBackpackCloses) {
    Bag().itemlist.push_back(Stack("Pelt", 2, T::Trash, 40));
    Sh().Load(shop);
    Key(SDLK_s);
    BackpackWindow& bp = *menu->Window_Backpack->get<BackpackWindow>();
    ASSERT_TRUE(Shown(menu->Window_Backpack));
    EXPECT_EQ(Text(bp.Ptr_Title), "SELL");
    // With the backpack on top, the shop's close button is not ready and the party bar is hidden.
    // Both come back when the backpack closes.
    EXPECT_FALSE(windows::ButtonReady(Sh().Ptr_Close_Btn));
    EXPECT_FALSE(Shown(menu->Window_Party));
    Key(SDLK_RETURN);
    menu->Window_ItemConfirm->get<ItemConfirmWindow>()->Max();
    menu->Window_ItemConfirm->get<ItemConfirmWindow>()->Yes();
    // Two pelts with a value of 40 bring 20 gold in all, so a sale pays 10 for each, well below
    // the value.
    EXPECT_EQ(state->Gold.amount, 520);
    // Escape goes to the backpack on top and closes only that; the shop stays open and shows its
    // list anew.
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Shown(menu->Window_Backpack));
    EXPECT_TRUE(windows::ButtonReady(Sh().Ptr_Close_Btn));
    EXPECT_TRUE(Shown(menu->Window_Party));
    // The shop began with no stock, so this single row can only be the pelts just sold.
    ASSERT_EQ(List().CountItems(), 1);
    EXPECT_EQ(Text(List().ItemButtons[0]->get<ItemDrag>()->Ptr_Name), "Pelt");
}

// The backpack opened for a sale lies over the shop: a tap on its second row picks that row.
TEST_F(ShopTest, TheSaleBackpackTakesTapsOverTheShop) {
    Bag().itemlist.push_back(Stack("Pelt", 2, T::Trash, 40));
    Bag().itemlist.push_back(Stack("Bone", 1, T::Trash, 10));
    // The shop's list has one row and the backpack two, so the tapped second row exists only in
    // the backpack.
    Stock(Stack("Rope", 5, T::Trash, 60));
    Sh().Load(shop);
    ASSERT_TRUE(game.Press("Ptr_Sell_Btn", menu->Window_Shop));
    ItemsWindow& bag = *menu->Window_Backpack->get<BackpackWindow>()->Items();
    // Presses through the scene instead of calling the row directly, so a shop lying in front of
    // the backpack would make this fail.
    ASSERT_TRUE(game.Press("Ptr_Button", bag.ItemButtons[1]));
    EXPECT_EQ(bag.GetItemIndex(), 1);
}

TEST_F(ShopTest, AShopThatDoesNotBuyHasNoSellButtonAndIgnoresS) {
    // Has to be set before Load, which decides whether the sell button is shown. The S key then
    // follows the button.
    shop.cansell = false;
    Sh().Load(shop);
    EXPECT_FALSE(Shown(Sh().Ptr_Sell_Btn));
    Key(SDLK_s);
    EXPECT_FALSE(Shown(menu->Window_Backpack));
}

TEST_F(ShopTest, LeavingPutsThePartyOneCellDownWithTheMapsMusic) {
    Stock(Stack("Pelt", 5, T::Trash, 60));
    Sh().Load(shop);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_FALSE(Shown(Sh().Ptr_ShopBG));
    // Leaving places the party below the shop's entrance, so it does not stand on the cell that
    // leads inside.
    EXPECT_DOUBLE_EQ(party->GetMapPos().x, 5.5);
    EXPECT_DOUBLE_EQ(party->GetMapPos().y, 6.0);
    // The shop's own track must give way to the one belonging to the map the party returns to.
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), MapClass::GetMusicForMap(4));
    // The stock is the shop's own: nothing was restocked.
    EXPECT_EQ(Names(shop.bag), std::vector<std::string>{"Pelt:5"});
}

}  // namespace
