// The item details and the amount dialog: the lines each kind of item shows, the value, dropping
// from the details, and every way of setting the amount.
#include <gtest/gtest.h>

#include "ItemListFixture.h"
#include "model/ItemLUTClass.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextInput.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemInfoWindow.h"

namespace {

using S = SkillLUTClass;

// Loads the item details and the amount dialog with small made-up stacks and compares the labels,
// buttons and bag contents they leave behind. Details are opened either straight through
// Info().Load, with no list behind them, or through a list row with OpenDetails, which needs the
// list loaded first. Dropping runs from the details into the amount dialog and back to the list,
// and closed counts the list's callback for closed details. AmountTest builds on this class but
// loads the dialog directly and records its answers.
class DetailsTest : public ItemListTest {
public:
    ItemInfoWindow& Info() { return *menu->Window_ItemInfo->get<ItemInfoWindow>(); }
    ItemConfirmWindow& Confirm() { return *menu->Window_ItemConfirm->get<ItemConfirmWindow>(); }
    static std::string Text(const platform::Object* o) { return o->get<platform::Label>()->text; }
    // Collects the visible lines in a fixed order, so one comparison catches a line that is
    // missing, extra or wrong. It asks activeSelf, which ignores the parents, so the lines count
    // even when the window itself is not active.
    std::vector<std::string> ShownStats() {
        std::vector<std::string> out;
        ItemInfoWindow& w = Info();
        for (platform::Object* o : {w.Ptr_Damage, w.Ptr_Range, w.Ptr_Defense, w.Ptr_Accuracy, w.Ptr_Critical,
                                    w.Ptr_Counter, w.Ptr_Weight}) {
            if (o->activeSelf()) out.push_back(Text(o));
        }
        return out;
    }
    // The window is made active before the list fills it. The row is an index into the list as it
    // is shown now.
    void OpenDetails(int row) {
        menu->Window_ItemInfo->setActive(true);
        items->ItemInfoButton(row);
    }
    // Taken from the skill table, so the expected lines follow the table's names.
    static std::string Name(int skill) { return GameEngine::Ptr_SkillLUT->Row(skill).name; }
    int closed = 0;
};

TEST_F(DetailsTest, StatisticLinesFollowTheKindOfItem) {
    auto gun = Stack("GUN", 1, T::Pistol);
    gun->item->attacktype = ItemClass::AttackTypes::Pistol;
    gun->item->damage = 12;
    gun->item->range = 5;
    // A zero is set on purpose: the pistol must still show DEFENSE: 0, because the kind of item
    // decides which lines appear, not their values.
    gun->item->defense = 0;
    gun->item->accuracy = 70;
    gun->item->critical = 9;
    gun->item->counter = 4;
    gun->item->speedreduce = 3;
    auto arrow = Stack("ARROW", 20, T::Arrow);
    arrow->item->damage = 4;
    arrow->item->range = 2;
    auto hat = Stack("HAT", 1, T::Hat);
    hat->item->slot = ItemClass::Slots::Head;
    hat->item->defense = 6;
    auto junk = Stack("JUNK", 1, T::Trash);
    struct Row {
        std::shared_ptr<ItemSlotClass> stack;
        std::vector<std::string> lines;
    };
    for (const Row& row : {
             Row{gun, {"DAMAGE: 12", "RANGE: 5", "DEFENSE: 0", "ACCURACY: 70%", "CRITICAL: 9%", "COUNTER: 4%",
                       "SPEED LOSS: 3%"}},
             Row{arrow, {"DAMAGE: 4", "RANGE: 2", "CRITICAL: 0%", "SPEED LOSS: 0%"}},
             Row{hat, {"DEFENSE: 6", "SPEED LOSS: 0%"}},
             Row{junk, {}},
         }) {
        SCOPED_TRACE(row.stack->item->name);
        // The same window is loaded for each row, so lines left from the row before must vanish:
        // seven for the pistol, then four for the arrow, two for the hat and none for the junk.
        Info().Load(0, row.stack, nullptr, nullptr, false);
        EXPECT_EQ(ShownStats(), row.lines);
        EXPECT_EQ(Text(Info().NameObj), row.stack->item->name);
        EXPECT_EQ(Text(Info().NumberObj), std::to_string(row.stack->number));
        EXPECT_EQ(Text(Info().DescObj), ItemLUTClass::GetDescriptionString(*row.stack->item));
    }
}

TEST_F(DetailsTest, SkillLinesShowTenthsOrHundredthsAndLeaveEmptySkillsOut) {
    auto ring = Stack("RING", 1, T::Ring);
    // The stored 150 reads as 15 for strength, in tenths, but as 1.5 for spell range, in
    // hundredths; mobility 25 reads as 0.25. The empty second entry hides its own line and the
    // later ones do not move up.
    ring->item->skills = {{{S::STRENGTH, 150}, {0, 0}, {S::SPELL_RANGE, 150}, {S::MOBILITY, 25}}};
    Info().Load(0, ring, nullptr, nullptr, false);
    const auto& lines = Info().Ptr_Skills;
    EXPECT_EQ(Text(lines[0]), "(S): " + Name(S::STRENGTH) + " 15");
    EXPECT_FALSE(lines[1]->activeSelf());
    EXPECT_EQ(Text(lines[2]), "(S): " + Name(S::SPELL_RANGE) + " 1.5");
    EXPECT_EQ(Text(lines[3]), "(S): " + Name(S::MOBILITY) + " 0.25");
    for (int i : {0, 2, 3}) EXPECT_TRUE(lines[static_cast<std::size_t>(i)]->activeSelf());
    // Loading again must replace the old lines: 305 keeps its inner zero as 3.05, and the third
    // line, visible a moment ago, goes away.
    ring->item->skills = {{{S::SPELL_AREA, 305}, {0, 0}, {0, 0}, {0, 0}}};
    Info().Load(0, ring, nullptr, nullptr, false);
    EXPECT_EQ(Text(lines[0]), "(S): " + Name(S::SPELL_AREA) + " 3.05");
    EXPECT_FALSE(lines[2]->activeSelf());
}

TEST_F(DetailsTest, TheValueBoxShowsTheShopsPriceOfOneItem) {
    ShopsClass::Shop shop;
    shop.markup = 25;
    auto hat = Stack("HAT", 4, T::Hat);
    hat->item->basecost = 80;
    Bag().itemlist = {hat};
    struct Row {
        const char* name;
        bool buy, sell;
        int value;
    };
    // The expected prices come from the shop's own functions, so the test checks which price is
    // picked, not the formula. The amount passed is 1 although the stack holds 4.
    for (const Row& row : {Row{"no shop", false, false, 0}, Row{"buying", true, false, shop.GetItemBuyPrice(80, 1)},
                           Row{"selling", false, true, ShopsClass::Shop::GetItemSellPrice(80, 1)}}) {
        SCOPED_TRACE(row.name);
        items->Load(4, true, ItemClass::Slots::None, false, true, row.buy, row.sell, row.buy || row.sell, &Bag(), &shop,
                    nullptr, nullptr, nullptr, nullptr, nullptr);
        OpenDetails(0);
        EXPECT_EQ(Info().GoldObj->activeSelf(), row.buy || row.sell);
        EXPECT_EQ(Text(Info().ValueObj), std::to_string(row.value));
        // Compares pointers: the details refer to the stack in the bag, not to a copy.
        EXPECT_EQ(Info().Ptr_Item, hat);
    }
}

TEST_F(DetailsTest, IconsComeFromTheIconListAndNumbersPastItGiveNone) {
    ASSERT_FALSE(Info().IconGFX.empty());
    ItemClass item;
    item.icon = 1;
    EXPECT_EQ(Info().GetIconForItem(item), Info().IconGFX[1]);
    item.icon = 255;
    // Makes sure that 255 really lies past the end of the list, or the next check would prove
    // nothing.
    ASSERT_LT(Info().IconGFX.size(), 256u);
    EXPECT_EQ(Info().GetIconForItem(item), nullptr);
    auto stack = Stack("ODD", 1);
    stack->item->icon = 255;
    Info().Load(0, stack, nullptr, nullptr, false);
    EXPECT_EQ(Info().IconObj->get<platform::Image>()->sprite, nullptr);
}

TEST_F(DetailsTest, DropIsOfferedOnlyForADroppableBackpackStackFromItsList) {
    auto quest = Stack("LETTER", 1);
    quest->item->SetFlag(ItemClass::Flags::Quest_Item);
    auto worn = Stack("WORN", 1);
    Bag().itemlist = {Stack("ROCK", 3), quest};
    ShopsClass::Shop shop;
    shop.bag.itemlist = {Stack("STOCK", 5)};
    struct Row {
        const char* name;
        // Each row opens the details in its own way, so the function gets the test object and
        // calls its helpers.
        std::function<void(DetailsTest&)> open;
        bool offered;
    };
    for (const Row& row : {
             Row{"a backpack stack", [](DetailsTest& t) { t.Open(); t.OpenDetails(0); }, true},
             Row{"a quest item", [](DetailsTest& t) { t.Open(); t.OpenDetails(1); }, false},
             Row{"a shop's stock",
                 [&shop](DetailsTest& t) {
                     t.items->Load(4, true, ItemClass::Slots::None, false, false, true, false, true, &shop.bag, &shop,
                                   nullptr, nullptr, nullptr, nullptr, nullptr);
                     t.OpenDetails(0);
                 },
                 false},
             Row{"a worn item without a list", [&worn](DetailsTest& t) { t.Info().Load(0, worn, nullptr, nullptr, false); },
                 false},
         }) {
        SCOPED_TRACE(row.name);
        row.open(*this);
        EXPECT_EQ(Info().Drop_Btn->activeSelf(), row.offered);
        const int before = Info().Ptr_Item->number;
        // Called directly, even where the button is hidden, so Drop itself has to refuse and not
        // rely on the button.
        Info().Drop();
        EXPECT_EQ(menu->Window_ItemConfirm->activeSelf(), row.offered);
        if (!row.offered) {
            EXPECT_EQ(Info().Ptr_Item->number, before);
        }
        // Closed after each row; a dialog left open by the first would look like an offer in the
        // rows that expect none.
        MenuClass::SetWindowEnabled(*menu->Window_ItemConfirm, false, false);
    }
    EXPECT_EQ(shop.bag.itemlist[0]->number, 5);
}

TEST_F(DetailsTest, DroppingAsksTheAmountLowersTheStackAndRedrawsTheList) {
    Bag().itemlist = {Stack("ROCK", 3), Stack("STICK", 2)};
    Open();
    items->Ptr_CloseItemInfoFunc = [this] { ++closed; };
    OpenDetails(0);
    Info().Drop();
    ASSERT_TRUE(menu->Window_ItemConfirm->activeSelf());
    EXPECT_FALSE(Info().Exit_Btn->get<platform::Button>()->enabled);
    EXPECT_EQ(Text(Confirm().Ptr_Action), "DROP");
    EXPECT_FALSE(Confirm().Ptr_GoldBox->activeSelf());
    // Max picks all 3 rocks, so the stack leaves the bag and the list completely, and only STICK:2
    // remains.
    Confirm().Max();
    Confirm().Yes();
    EXPECT_EQ(BagNames(), (std::vector<std::string>{"STICK:2"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"STICK"}));
    EXPECT_FALSE(menu->Window_ItemConfirm->activeSelf());
    EXPECT_EQ(closed, 1);

    // Cancelling gives the details their buttons back and drops nothing.
    OpenDetails(0);
    // Row 0 is the stick now that the rocks are gone.
    Info().Drop();
    Confirm().No();
    EXPECT_FALSE(menu->Window_ItemConfirm->activeSelf());
    EXPECT_TRUE(Info().Exit_Btn->get<platform::Button>()->enabled);
    EXPECT_EQ(BagNames(), (std::vector<std::string>{"STICK:2"}));
}

class AmountTest : public DetailsTest {
public:
    // The maximum is passed separately from the stack of 9. An accepted amount is recorded as
    // itself and a refusal as -1, which no amount can equal since amounts start at 1. Earlier
    // answers stay until the caller clears them.
    void Ask(int max, int price = 7) {
        MenuClass::SetWindowEnabled(*menu->Window_ItemConfirm, true, true);
        Confirm().Load("BUY", Stack("BEANS", 9), price, max, true,
                       [this](const std::shared_ptr<ItemSlotClass>&, int num) { answers.push_back(num); },
                       [this] { answers.push_back(-1); });
    }
    float Bar() { return Confirm().Ptr_ScrollBar->get<platform::ValueBar>()->value(); }
    platform::TextInput& Field() { return *Confirm().Ptr_InputField->get<platform::TextInput>(); }
    std::vector<int> answers;
};

TEST_F(AmountTest, KeysChangeTheAmountAndAnswer) {
    struct Row {
        std::vector<const char*> keys;
        int amount;
        std::vector<int> answers;
    };
    // Each row starts at 1 with a maximum of 5. Right twice gives 3, while right, left, left goes
    // 2, 1 and stays at 1. Keys that only change the amount record no answer.
    for (const Row& row : {
             Row{{"right", "right"}, 3, {}},
             Row{{"right", "left", "left"}, 1, {}},
             Row{{"up"}, 5, {}},
             Row{{"page up", "page down"}, 1, {}},
             Row{{"up", "down"}, 1, {}},
             Row{{"right", "y"}, 2, {2}},
             Row{{"up", "return"}, 5, {5}},
             Row{{"n"}, 1, {-1}},
             Row{{"space"}, 1, {-1}},
             Row{{"escape"}, 1, {-1}},
         }) {
        SCOPED_TRACE(row.keys.back());
        // Ask does not empty the list, so answers from the row before would be compared again.
        answers.clear();
        Ask(5);
        for (const char* k : row.keys) Key(k);
        EXPECT_EQ(Confirm().amount, row.amount);
        EXPECT_EQ(answers, row.answers);
    }
    // Behind another window (No disabled) the keys do nothing.
    answers.clear();
    Ask(5);
    MenuClass::SetWindowEnabled(*menu->Window_ItemConfirm, true, false);
    Key("y");
    EXPECT_TRUE(answers.empty());
}

TEST_F(AmountTest, ButtonsAndTheScrollbarAgreeBothWays) {
    Ask(5);
    EXPECT_EQ(Confirm().amount, 1);
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
    EXPECT_EQ(Text(Confirm().Ptr_Cost), "7");
    // Half of 5 is 2.5, which becomes 3; the bar then moves to 3/5 = 0.6 to match the amount, and
    // the cost is 3 * 7 = 21.
    Confirm().Ptr_ScrollBar->get<platform::ValueBar>()->setValue(0.5f);
    EXPECT_EQ(Confirm().amount, 3);
    EXPECT_FLOAT_EQ(Bar(), 0.6f);
    EXPECT_EQ(Field().text(), "3");
    EXPECT_EQ(Text(Confirm().Ptr_Cost), "21");
    menu->Window_ItemConfirm->findDescendant("More_Btn")->get<platform::Button>()->click();
    EXPECT_EQ(Confirm().amount, 4);
    EXPECT_FLOAT_EQ(Bar(), 0.8f);
    // Fractions such as 3/5 are not exact as floats, so each position must still return its own
    // amount and not a neighbour's.
    for (int k = 1; k <= 5; ++k) {
        Confirm().Ptr_ScrollBar->get<platform::ValueBar>()->setValue(static_cast<float>(k) / 5.0f);
        EXPECT_EQ(Confirm().amount, k);
    }
    // Clicked through the named buttons of the window, which also checks that each one is tied to
    // its method.
    menu->Window_ItemConfirm->findDescendant("Min_Btn")->get<platform::Button>()->click();
    EXPECT_EQ(Confirm().amount, 1);
    menu->Window_ItemConfirm->findDescendant("Max_Btn")->get<platform::Button>()->click();
    EXPECT_EQ(Confirm().amount, 5);
    menu->Window_ItemConfirm->findDescendant("Less_Btn")->get<platform::Button>()->click();
    EXPECT_EQ(Confirm().amount, 4);
    Confirm().Yes_Btn->get<platform::Button>()->click();
    EXPECT_EQ(answers, (std::vector<int>{4}));

    // A later opening starts over at 1, its scrollbar where 1 sits.
    Ask(8);
    EXPECT_EQ(Confirm().amount, 1);
    EXPECT_EQ(Field().text(), "1");
    // The bar shows amount over maximum, here 1/8.
    EXPECT_FLOAT_EQ(Bar(), 0.125f);

    // With a maximum of one every button leaves 1, the scrollbar full.
    Ask(1);
    // The methods are called through member pointers. With a maximum of one the bar stays at 1/1,
    // and no method may take the amount to 0 or 2.
    for (auto f : {&ItemConfirmWindow::Less, &ItemConfirmWindow::More, &ItemConfirmWindow::Min, &ItemConfirmWindow::Max}) {
        (Confirm().*f)();
        EXPECT_EQ(Confirm().amount, 1);
        EXPECT_FLOAT_EQ(Bar(), 1.0f);
    }
}

TEST_F(AmountTest, TypedAmountsAreReadAsWholeNumbersWithinOneToTheMaximum) {
    struct Row {
        const char* typed;
        int amount;
    };
    // With a maximum of 7, 250 is cut to 7 and costs 7 * 3 = 21. Zero, a negative number, letters
    // and an empty field all end as 1.
    for (const Row& row : {Row{"4", 4}, Row{"250", 7}, Row{"abc", 1}, Row{"0", 1}, Row{"-3", 1}, Row{"", 1}}) {
        SCOPED_TRACE(row.typed);
        Ask(7, 3);
        // Opening leaves "1" in the field, so it is emptied first to keep that digit out of the
        // typed text.
        Field().setText("");
        Field().focus();
        Field().type(row.typed);
        // The checks wait for the end of editing, when the field must show the corrected amount
        // and no longer the typed text.
        Field().endEdit();
        EXPECT_EQ(Confirm().amount, row.amount);
        EXPECT_EQ(Field().text(), std::to_string(row.amount));
        EXPECT_EQ(Text(Confirm().Ptr_Cost), std::to_string(row.amount * 3));
        EXPECT_FALSE(Field().isFocused());
    }
}

}  // namespace
