// The item list: gestures on its rows, scrolling, modes and the blink, all through the platform's
// own pointer, wheel and frame events.
#include <gtest/gtest.h>

#include <functional>

#include "ItemListFixture.h"
#include "model/ShopsClass.h"
#include "platform/ValueBar.h"
#include "model/unit_maker.h"
#include "tables/SkillLUTClass.h"
#include "windows/ListScroll.h"

namespace {

// Runs a four-row item list through its input and checks both what it holds (bag order, selected
// row, first shown entry, slider value) and what it reports (clicks and sounds). A test fills a
// bag, loads the list over it, sends input and reads the outcome. The scroll position exists
// twice, as an entry index and as a slider value from 0 to 1, and the ListScroll conversions tie
// the two together, so they are pinned first, without a scene. An entry is its row plus the first
// shown index, and its place in the bag can differ again when a filter hides stacks.
TEST(ListScroll, AValueSetFromAnIndexReadsBackAsThatIndex) {
    // k / n times n falls a hair short of k in floating point for many lengths (7 of 23 among them).
    for (int n = 0; n <= 300; ++n) {
        for (int k = 0; k <= n; ++k) {
            // The value is a fraction of the n scroll positions, n being entries minus rows, hence
            // n + 4 entries in 4 rows. At n = 0 the only position is 0, so the conversion has to
            // cope with a zero length as well.
            ASSERT_EQ(ListScroll::FirstVisibleEntry(ListScroll::ValueForIndex(k, n + 4, 4), n + 4, 4), k) << k << "/" << n;
        }
    }
    struct Row {
        float value;
        int entries;
        int expected;
    };
    // Between two positions the value rounds down: 0.5 of 6 positions is 3, but 0.99 gives 5.94
    // and reads 5. Values outside 0 to 1 are held to the ends, and a list that fits its rows, with
    // 3 entries or none, stays at 0.
    for (const Row& r : {Row{0.5f, 10, 3}, Row{0.99f, 10, 5}, Row{1.0f, 10, 6}, Row{1.5f, 10, 6}, Row{-0.2f, 10, 0},
                         Row{0.7f, 3, 0}, Row{1.0f, 0, 0}}) {
        EXPECT_EQ(ListScroll::FirstVisibleEntry(r.value, r.entries, 4), r.expected) << r.value << " " << r.entries;
    }
}

// In the clicks column true is a tap that newly selects a row and false a tap on the row already
// selected. A freshly opened list has row 0 selected, so a single tap there acts at once. An
// exchange reports no click and leaves the selection where it was.
TEST_F(ItemListTest, GesturesOnRows) {
    struct Row {
        const char* name;
        bool canswap;
        std::function<void(ItemListTest&)> act;
        std::vector<std::string> bag;
        std::vector<bool> clicks;
        int selected;
    };
    const std::vector<std::string> unchanged = {"A:1", "B:2", "C:3", "D:4", "E:5", "F:6"};
    const std::vector<Row> rows = {
        {"a tap selects", true, [](ItemListTest& t) { t.Tap(t.RowAt(1)); }, unchanged, {true}, 1},
        {"a tap on the selected row acts", true, [](ItemListTest& t) { t.Tap(t.RowAt(0)); }, unchanged, {false}, 0},
        {"a second tap acts", true, [](ItemListTest& t) { t.Tap(t.RowAt(2)); t.Tap(t.RowAt(2)); }, unchanged,
         {true, false}, 2},
        {"a drop on another row exchanges", true, [](ItemListTest& t) { t.Drag(t.RowAt(3), t.RowAt(1)); },
         {"A:1", "D:4", "C:3", "B:2", "E:5", "F:6"}, {}, 0},
        {"a drop outside changes nothing", true, [](ItemListTest& t) { t.Drag(t.RowAt(3), {20.0f, 20.0f}); },
         unchanged, {}, 0},
        {"a drop on its own row changes nothing", true,
         [](ItemListTest& t) { t.Drag(t.RowAt(2), t.RowAt(2) + platform::Vector2(40.0f, 0.0f)); }, unchanged, {}, 0},
        {"rows without dragging neither move nor click", false, [](ItemListTest& t) { t.Drag(t.RowAt(3), t.RowAt(1)); },
         unchanged, {}, 0},
        {"a drag begun on the info button drags the row, the next tap still selects", true,
         [](ItemListTest& t) {
             // Dragging from entry 2's info button to row 0 exchanges C and A. The tap that
             // follows shows that the drag left no press behind to swallow it.
             t.Drag(t.InfoAt(2), t.RowAt(0));
             t.Tap(t.RowAt(1));
         },
         {"C:3", "B:2", "A:1", "D:4", "E:5", "F:6"}, {true}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture and some of them exchange stacks, so each starts from a bag
        // filled afresh.
        Bag().itemlist.clear();
        Fill(6);
        Open(true, row.canswap);
        game.Frames(1);
        // Cleared after opening, so that the clicks and sounds counted below belong to the gesture
        // alone.
        clicks.clear();
        platform::Audio::shared().clearCalls();
        row.act(*this);
        EXPECT_EQ(BagNames(), row.bag);
        EXPECT_EQ(clicks, row.clicks);
        // Click reports and click sounds go together: one sound for each tap, none for a drag.
        EXPECT_EQ(Clicks(), static_cast<int>(row.clicks.size()));
        EXPECT_EQ(items->selectedbutton, row.selected);
        // -1 means that no entry is held or pressed. Every gesture has to end in this state,
        // whatever its outcome, because the next one starts from it.
        EXPECT_EQ(items->draggingitem, -1);
        EXPECT_EQ(items->presseditem, -1);
        for (platform::Object* r : items->ItemButtons) EXPECT_FALSE(r->get<ItemDrag>()->isdragging);
    }
}

// A merge fills the place nearer the top whichever way the drag went: 60 and 50 make 110, of which
// 99 stay in the first place and the remaining 11 in the third. Stacks that do not match trade
// places whole.
TEST_F(ItemListTest, DropsMergeIntoTheEarlierPlaceOrExchangeInBothDirections) {
    struct Row {
        const char* name;
        int from, to;
        bool merge;
    };
    for (const Row& row : {Row{"lower onto upper", 2, 0, true}, Row{"upper onto lower", 0, 2, true},
                           Row{"lower onto upper", 2, 0, false}, Row{"upper onto lower", 0, 2, false}}) {
        SCOPED_TRACE(std::string(row.name) + (row.merge ? " merging" : " exchanging"));
        // The outer stacks match only in the merging rows, by the same last argument and, through
        // the line below, the same name. Q between them has to stay put in all four rows.
        Bag().itemlist = {Stack("P", 60, T::Potion, row.merge ? 7 : -1), Stack("Q", 1),
                          Stack("R", 50, T::Potion, row.merge ? 7 : -1)};
        if (row.merge) Bag().itemlist[2]->item->name = "P";
        Open();
        game.Frames(1);
        Drag(RowAt(row.from), RowAt(row.to));
        EXPECT_EQ(BagNames(), row.merge ? (std::vector<std::string>{"P:99", "Q:1", "P:11"})
                                        : (std::vector<std::string>{"R:50", "Q:1", "P:60"}));
        EXPECT_EQ(Shown(), row.merge ? (std::vector<std::string>{"P", "Q", "P"}) : (std::vector<std::string>{"R", "Q", "P"}));
    }
}

// Eight stacks in four rows leave four steps of scrolling. Three steps take the selection from row
// 0 to row 3 and four more take the index from 0 to 4, so seven are enough and the time left over
// must change nothing.
TEST_F(ItemListTest, AStackHeldPastTheBottomScrollsTheListAndDropsOnTheRowThen) {
    Fill(8);
    Open();
    game.Frames(1);
    Down(RowAt(0));
    // The pointer first moves a little, to turn the press into a drag, and then goes below the
    // last row, where holding it makes the list step.
    Move(RowAt(0) + platform::Vector2(0.0f, -30.0f));
    Move(RowAt(3) + platform::Vector2(0.0f, -120.0f));
    game.Frames(60);  // a step every 0.1 s: the selection reaches the last row, then the list scrolls
    EXPECT_EQ(items->selectedbutton, 3);
    EXPECT_EQ(items->index, 4);
    EXPECT_FLOAT_EQ(SliderValue(), 1.0f);
    // Row 3 now shows entry 4 + 3 = 7, so A trades with H. Pairing by the row alone would have
    // traded A with D.
    Move(RowAt(3));
    Up(RowAt(3));
    EXPECT_EQ(BagNames(), (std::vector<std::string>{"H:8", "B:2", "C:3", "D:4", "E:5", "F:6", "G:7", "A:1"}));
}

// With T and the null place filtered out, rows 0 and 1 stand for bag places 0 and 3. The drop has
// to be translated back to those places, or U2 would end up trading with the wrong stack.
TEST_F(ItemListTest, InBattleOnlyUsableItemsAreListedAndDropsSwapTheRightStacks) {
    auto usable = [this](const char* name) {
        auto s = Stack(name, 1, T::Potion);
        s->item->SetFlag(ItemClass::Flags::Usable);
        return s;
    };
    Bag().itemlist = {usable("U1"), Stack("T", 1), nullptr, usable("U2")};
    items->Load(4, true, ItemClass::Slots::None, true, true, false, false, false, &Bag(), nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr);
    game.Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"U1", "U2"}));
    Drag(RowAt(1), RowAt(0));
    // The null place is skipped in the list but not removed from the bag, so the length stays 4.
    // It is asserted because the lines below index into the bag.
    ASSERT_EQ(Bag().itemlist.size(), 4u);
    EXPECT_EQ(Bag().itemlist[0]->item->name, "U2");
    EXPECT_EQ(Bag().itemlist[1]->item->name, "T");
    EXPECT_EQ(Bag().itemlist[3]->item->name, "U1");
}

// The selection moves first, through the visible rows, and the list scrolls only once the
// selection sits on the edge row. Ten stacks in 4 rows give 6 scroll positions, so five steps down
// are 3 moves of the selection and 2 of the list, with the slider at 2/6.
TEST_F(ItemListTest, ArrowsWheelAndScrollbarMoveTheSelectionThenTheList) {
    struct Row {
        const char* name;
        int stacks;
        std::function<void(ItemListTest&)> act;
        int selected, index;
        float slider;
        int sounds;
    };
    // An arrow sounds even where nothing can move: 20 presses make 20 sounds, though only 3 + 6 =
    // 9 of them have an effect. With three stacks the selection stops at the last stack, row 2,
    // and not at the last row. An empty bag has no selection, shown as -1.
    const std::vector<Row> rows = {
        {"down within the rows", 10, [](ItemListTest& t) { t.items->DownButton(); t.items->DownButton(); }, 2, 0, 0.0f, 2},
        {"down past the last row scrolls", 10, [](ItemListTest& t) { for (int i = 0; i < 5; ++i) t.items->DownButton(); },
         3, 2, 2.0f / 6.0f, 5},
        {"down stops at the end", 10, [](ItemListTest& t) { for (int i = 0; i < 20; ++i) t.items->DownButton(); }, 3, 6,
         1.0f, 20},
        {"up at the top stays", 10, [](ItemListTest& t) { t.items->UpButton(); }, 0, 0, 0.0f, 1},
        {"three stacks in four rows", 3, [](ItemListTest& t) { for (int i = 0; i < 5; ++i) t.items->DownButton(); }, 2, 0,
         0.0f, 5},
        {"an empty bag", 0, [](ItemListTest& t) { t.items->DownButton(); t.items->UpButton(); }, -1, 0, 0.0f, 2},
        {"the wheel moves without a sound", 10,
         [](ItemListTest& t) {
             // Four notches down bring the selection to row 3 and the list to index 1. The notch
             // up then moves only the selection, to row 2, because it is not at the top edge.
             for (float w : {-1.0f, -1.0f, -1.0f, -1.0f, 1.0f}) {
                 platform::InputEvent e;
                 e.kind = platform::InputEvent::Kind::Wheel;
                 e.wheel = w;
                 t.game.backend.inject(e);
                 t.game.Frames(1);
             }
         },
         2, 1, 1.0f / 6.0f, 0},
        {"the scrollbar maps onto the first row", 10,
         [](ItemListTest& t) { t.items->Slider->get<platform::ValueBar>()->setValue(0.5f); }, 0, 3, 0.5f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bag().itemlist.clear();
        Fill(row.stacks);
        Open();
        platform::Audio::shared().clearCalls();
        row.act(*this);
        EXPECT_EQ(items->selectedbutton, row.selected);
        EXPECT_EQ(items->index, row.index);
        EXPECT_FLOAT_EQ(SliderValue(), row.slider);
        EXPECT_EQ(Clicks(), row.sounds);
        if (row.selected == -1) {
            // With nothing selected the list still hands out an item, an empty one, so it can be
            // asked without a null test.
            EXPECT_TRUE(items->GetSelectedItem()->IsEmpty());
            EXPECT_TRUE(Shown().empty());
        }
    }
}

TEST_F(ItemListTest, StepsDownALongListOneEntryAtATime) {
    // 27 stacks in 4 rows: 7 of 23 is one of the values that read back short by truncation.
    Fill(26);
    Bag().itemlist.push_back(Stack("LAST", 1));
    Open();
    // Three steps bring the selection to the last row, and from there each step has to scroll by
    // exactly one. An index read back short would show as a step that stalls.
    for (int i = 0; i < 3; ++i) items->DownButton();
    for (int expected = 1; expected <= 23; ++expected) {
        items->DownButton();
        ASSERT_EQ(items->index, expected);
    }
    // Index 23 plus row 3 is entry 26, the last of the 27.
    EXPECT_EQ(Shown().back(), "LAST");
}

TEST_F(ItemListTest, FiltersAndPrices) {
    ShopsClass::Shop shop;
    // The markup can affect only the buy price, which is asked of this shop object. The sell price
    // comes from a static function of cost and count.
    shop.markup = 50;
    auto hat = Stack("HAT", 3, T::Hat);
    hat->item->slot = ItemClass::Slots::Head;
    hat->item->basecost = 40;
    auto boots = Stack("BOOTS", 2, T::Boots);
    boots->item->slot = ItemClass::Slots::Feet;
    boots->item->basecost = 100;
    Bag().itemlist = {hat, boots};
    struct Row {
        const char* name;
        ItemClass::Slots slot;
        bool buy, sell, gold;
        std::vector<std::string> shown;
        std::string firstCost;
    };
    // Buying prices one piece however many the stack holds, while selling prices all 3 hats.
    // Outside both modes the label reads 0, and whether the cost box shows depends on the gold
    // switch.
    for (const Row& row : {
             Row{"every slot, no prices", ItemClass::Slots::None, false, false, false, {"HAT", "BOOTS"}, "0"},
             Row{"head items only", ItemClass::Slots::Head, false, false, false, {"HAT"}, "0"},
             Row{"buy: one item", ItemClass::Slots::None, true, false, true, {"HAT", "BOOTS"},
                 std::to_string(shop.GetItemBuyPrice(40, 1))},
             Row{"sell: the whole stack", ItemClass::Slots::None, false, true, true, {"HAT", "BOOTS"},
                 std::to_string(ShopsClass::Shop::GetItemSellPrice(40, 3))},
         }) {
        SCOPED_TRACE(row.name);
        items->Load(4, true, row.slot, false, true, row.buy, row.sell, row.gold, &Bag(), &shop, nullptr, nullptr,
                    nullptr, nullptr, nullptr);
        EXPECT_EQ(Shown(), row.shown);
        const ItemDrag& first = *items->ItemButtons[0]->get<ItemDrag>();
        EXPECT_EQ(first.Ptr_Cost->get<platform::Label>()->text, row.firstCost);
        EXPECT_EQ(first.Ptr_CostBox->activeSelf(), row.gold);
        EXPECT_EQ(first.Ptr_Index->get<platform::Label>()->text, "1.");
    }
}

TEST_F(ItemListTest, AFrozenListIgnoresThePointerAndTheWheelUntilLoadedAgain) {
    Fill(6);
    Open();
    game.Frames(1);
    items->SetFreezeInput(true);
    Tap(RowAt(2));
    Drag(RowAt(3), RowAt(1));
    platform::InputEvent wheel;
    wheel.kind = platform::InputEvent::Kind::Wheel;
    wheel.wheel = -1.0f;
    game.backend.inject(wheel);
    game.Frames(1);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(items->selectedbutton, 0);
    EXPECT_EQ(BagNames(), (std::vector<std::string>{"A:1", "B:2", "C:3", "D:4", "E:5", "F:6"}));
    // Loading lifts the freeze. The frozen input was dropped and not kept for later, so the single
    // click below comes from this new tap.
    Open(false);
    Tap(RowAt(2));
    EXPECT_EQ(clicks, (std::vector<bool>{true}));
}

TEST_F(ItemListTest, TheSelectedRowBlinksUnderKeyboardControlAndStaysSteadyOtherwise) {
    Fill(3);
    Open();
    // A frame of 0.125 s covers 0.125 / 0.2 = 0.625 of a half-period, and two frames run past its
    // end.
    game.backend.setFrameTime(0.125f);
    const platform::Color base = items->GetOrigButtonColor(0);
    const platform::Color flash = items->BflashColor.ToColor();
    auto tint = [this] { return items->ItemButtons[0]->get<ItemDrag>()->Ptr_Button->get<platform::Graphic>()->color; };
    // The tolerance of 0.01 absorbs rounding in the blend. Alpha is not compared.
    auto near = [](platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };
    game.Frames(1);
    EXPECT_TRUE(near(tint(), items->BselectedColor.ToColor()));
    items->SelectWithController(true);
    // Timer and direction are set by hand so that the blink starts from a known phase. With the
    // direction true the colour runs from the blink colour to the base.
    items->bflash_timer = 0.0f;
    items->bflash_updown = true;
    game.Frames(1);  // 0.125 s into the half-period: 5/8 of the way from the blink colour back
    EXPECT_TRUE(near(tint(), platform::Color::lerp(flash, base, 0.625f)));
    game.Frames(1);  // past 0.2 s: the direction turns and the timer restarts
    EXPECT_TRUE(near(tint(), base));
    game.Frames(1);
    EXPECT_TRUE(near(tint(), platform::Color::lerp(base, flash, 0.625f)));
}

TEST_F(ItemListTest, ReopeningAScrolledListOverAnotherBag) {
    BagClass other;
    for (int i = 0; i < 5; ++i) other.itemlist.push_back(Stack("O" + std::to_string(i), 1));
    Fill(10);
    Open();
    for (int i = 0; i < 12; ++i) items->DownButton();
    ASSERT_EQ(items->index, 6);
    // With false as the second argument the old position is kept as far as the new bag allows:
    // index 6 becomes 1, the last position for 5 entries in 4 rows.
    items->Load(4, false, ItemClass::Slots::None, false, true, false, false, false, &other, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr);
    EXPECT_EQ(items->index, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"O1", "O2", "O3", "O4"}));

    // The shop of a replaced game state is gone when the list opens over the backpack again: the
    // refresh fired by the scrollbar reset must read the new bag only.
    auto gone = std::make_unique<BagClass>();
    for (int i = 0; i < 9; ++i) gone->itemlist.push_back(Stack("G", 1));
    items->Load(4, true, ItemClass::Slots::None, false, true, false, false, false, gone.get(), nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < 12; ++i) items->DownButton();
    // The list was loaded over this bag, so nothing may ask it to refresh between here and the
    // next load. The slider stands at its end, index 5 of 5, which makes the reset to 0 a real
    // change of value.
    gone.reset();
    Open();
    EXPECT_EQ(items->index, 0);
    EXPECT_FLOAT_EQ(SliderValue(), 0.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

}  // namespace

namespace {

// White marks a spell that can be cast. The unit has both the energy and the skill, and only the
// fourth argument differs between the two calls, so the change of colour comes from that argument.
TEST_F(ItemListTest, ASpellRowIsGreyedWhereItsUnitCannotCastIt) {
    Fill(1);
    Open();
    ItemDrag& row = *items->ItemButtons[0]->get<ItemDrag>();
    UnitClass caster = testunits::MakeUnit();
    testunits::Give(caster, SkillLUTClass::ENERGY, 5000);
    testunits::Give(caster, SkillLUTClass::FIRE, 300);
    const auto fire = caster.Skills[SkillLUTClass::FIRE];
    auto name = [&row] { return row.Ptr_Name->get<platform::Label>()->color; };
    row.SetSpell(2, fire, caster, true, *GameEngine::Ptr_SkillLUT);
    // Position 2 reads 3 because rows are numbered from 1. A spell row has no dot after its
    // number, unlike an item row.
    EXPECT_EQ(row.Ptr_Index->get<platform::Label>()->text, "3");
    EXPECT_EQ(row.Ptr_Name->get<platform::Label>()->text, GameEngine::Ptr_SkillLUT->Row(SkillLUTClass::FIRE).name);
    EXPECT_EQ(name(), platform::Color::white());
    row.SetSpell(2, fire, caster, false, *GameEngine::Ptr_SkillLUT);  // a battle spell on the map
    EXPECT_NE(name(), platform::Color::white());
}

}  // namespace
