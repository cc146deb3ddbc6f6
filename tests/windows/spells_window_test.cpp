// The spell list: its contents by mode, selection and scrolling, casting and refusal, reordering
// by drag, sorting, the AI switch, the blink and the keys.
#include "windows/CastingFixture.h"

#include "model/EffectsClass.h"

using SpellListTest = CastingTest;

namespace {
// Nine spells a unit may cast in battle.
const std::vector<int> SPELLS = {CastingTest::S::HEAL, CastingTest::S::PURIFY, CastingTest::S::MASSHEAL,
                                 CastingTest::S::REVIVE, CastingTest::S::DISPEL, CastingTest::S::CURSE,
                                 CastingTest::S::BLESS, CastingTest::S::SHIELD, CastingTest::S::HASTE};
}  // namespace

// One unit is listed three times: on the map, in battle, and in battle while shape-shifted. The
// revert spell is absent from the first two lists and appears once the effect is active.
TEST_F(SpellListTest, ListsBySkillOrderAndModeWithTheRevertSpellLast) {
    auto u = Member("Ann", {S::TOWN_GATE, S::FIRE, S::HEAL});
    u->Skill(S::HEAL)->order = 1;
    u->Skill(S::FIRE)->order = 2;
    u->Skill(S::TOWN_GATE)->order = 3;
    // Zero is below the orders 1 to 3 of the other spells, so plain sorting by order would put it
    // first.
    u->Skill(S::REVERT_FORM)->order = 0;  // the revert spell comes last whatever its order
    OpenList(u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"HEAL", "TOWN GATE"})) << "the map leaves out battle spells";
    OpenList(u, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"HEAL", "FIRE"})) << "a battle leaves out map spells";
    u->Effects->AddEffect(EffectsClass::TYPE_SHAPESHIFT, 100, 3);
    OpenList(u, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"HEAL", "FIRE", GameEngine::Ptr_SkillLUT->Row(S::REVERT_FORM).name}));
}

// The selected spell is index, the first visible list position, plus selectedbutton, the row. Keys
// move the row until it reaches an edge and then move index, which stops at the spell count minus
// four. The slider shows index divided by that limit.
TEST_F(SpellListTest, DownAndUpMoveTheSelectionAndScrollAtTheEdges) {
    struct Case {
        int spells, downs, ups, selected, index;
        float slider;
    };
    // With nine spells the limit is 5. Eight downs spend three on reaching row 3 and five on
    // scrolling, giving index 5. Four ups then spend three on returning to row 0, and the fourth
    // lowers index to 4, so the slider reads 4 / 5 = 0.8.
    const Case cases[] = {
        {3, 5, 0, 2, 0, 0.0f},  // fewer than four rows: no scrolling, the last row stays selected
        {6, 5, 0, 3, 2, 1.0f},  // index 2 of 2
        {9, 5, 0, 3, 2, 0.4f},  // 2 of 5
        {9, 8, 0, 3, 5, 1.0f},
        {9, 8, 4, 0, 4, 0.8f},  // back up past the top row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spells << " spells, " << c.downs << " down, " << c.ups << " up");
        // Each case starts with an empty party, so units from earlier cases do not pile up in it.
        Party().members.clear();
        auto u = Member("Ann", std::vector<int>(SPELLS.begin(), SPELLS.begin() + c.spells));
        OpenList(u, true);
        for (int i = 0; i < c.downs; ++i) Key(SDLK_DOWN);
        for (int i = 0; i < c.ups; ++i) Key(SDLK_UP);
        EXPECT_EQ(spells->selectedbutton, c.selected);
        EXPECT_EQ(spells->index, c.index);
        EXPECT_EQ(spells->Slider->activeSelf(), c.spells > 4);
        EXPECT_NEAR(spells->Slider->get<platform::ValueBar>()->value(), c.slider, 1e-5);
        ASSERT_EQ(static_cast<int>(Shown().size()), std::min(4, c.spells));
    }
}

TEST_F(SpellListTest, TheScrollbarIsReadBackAsTheFirstVisibleSpell) {
    auto u = Member("Ann", SPELLS);  // nine spells: five places to scroll
    OpenList(u, true);
    // Setting the bar is the only input here: its change must update index and refill the rows
    // without a key or a further call. A value of 0.4 gives index 2, so the third spell heads the
    // list.
    for (int index = 0; index <= 5; ++index) {
        spells->Slider->get<platform::ValueBar>()->setValue(static_cast<float>(index) / 5.0f);
        EXPECT_EQ(spells->index, index);
        EXPECT_EQ(Shown().front(), GameEngine::Ptr_SkillLUT->Row(spells->SpellList[static_cast<std::size_t>(index)]->type).name);
    }
}

// The same row is tapped three times: to select it, to be refused without energy, and to cast once
// the energy is back. An empty event queue is the proof that nothing was cast.
TEST_F(SpellListTest, FirstTapSelectsSecondCastsAndAGreyedSpellIsRefused) {
    auto u = Member("Ann", {S::HEAL, S::MASSHEAL});
    OpenList(u);
    Tap(RowAt(1));
    EXPECT_EQ(spells->selectedbutton, 1);
    EXPECT_TRUE(Map().EventEngine.Events.empty()) << "a first tap only selects";
    u->Skill(S::ENERGY)->AddToDamage(1000, true);  // no energy left
    // Changing the energy directly does not go through the window, so the Cast button is brought
    // up to date by hand.
    spells->RefreshButtons();
    EXPECT_FALSE(spells->Cast_Btn->get<platform::Button>()->enabled);
    EXPECT_EQ(spells->Cast_Btn->get<platform::Image>()->color, platform::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Earlier sounds are dropped so that the count of one belongs to the refused tap alone.
    platform::Audio::shared().clearCalls();
    Tap(RowAt(1));
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_TRUE(Map().EventEngine.Events.empty());
    // Negative damage gives the energy back. Row 1 has stayed selected through the refusal, so the
    // next tap counts as a second one.
    u->Skill(S::ENERGY)->AddToDamage(-1000, true);
    spells->RefreshButtons();
    EXPECT_TRUE(spells->Cast_Btn->get<platform::Button>()->enabled);
    Tap(RowAt(1));
    EXPECT_FALSE(Map().EventEngine.Events.empty()) << "the second tap casts the mass heal at once";
}

TEST_F(SpellListTest, DraggingARowOntoAnotherSwapsTheirOrderBothWaysAndSortRestoresIt) {
    auto u = Member("Ann", {S::HEAL, S::PURIFY, S::MASSHEAL});
    OpenList(u, true);
    // The pointer leaves the starting point by 30 before it heads for the target, so the gesture
    // has an intermediate move like a real drag, not just a press and a release elsewhere.
    auto drag = [this](int from, int to) {
        Down(RowAt(from));
        Move(RowAt(from) + platform::Vector2(0.0f, 30.0f));
        Move(RowAt(to));
        Up(RowAt(to));
    };
    // This tells a swap from an insertion: a swap leaves PURIFY in the middle, while inserting
    // MASSHEAL at the top would push HEAL there.
    drag(2, 0);  // a lower row onto an upper one
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MASSHEAL", "PURIFY", "HEAL"}));
    drag(0, 1);  // and an upper onto a lower one
    EXPECT_EQ(Shown(), (std::vector<std::string>{"PURIFY", "MASSHEAL", "HEAL"}));
    // The value -1 means that no row is being dragged, so the release has ended the drag.
    EXPECT_EQ(spells->draggingitem, -1);
    Key(SDLK_s);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"HEAL", "PURIFY", "MASSHEAL"}));
}

TEST_F(SpellListTest, TheAISwitchFlipsTheSelectedSpellOnEveryRowWithItsMessage) {
    auto u = Member("Ann", SPELLS);
    OpenList(u, true);
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);
    Key(SDLK_DOWN);  // index 1, slot 3: list position 4
    // SpellList covers the whole list and not just the visible rows, so it takes index 1 plus row
    // 3.
    SkillClass& fifth = *spells->SpellList[4];
    ASSERT_EQ(fifth.AI, 1);
    Key(SDLK_a);
    EXPECT_EQ(fifth.AI, 0);
    const auto* text = GameEngine::Ptr_GameEngine->Global_Message_Text->get<platform::Label>();
    EXPECT_EQ(text->text, "The AI CAN'T use " + GameEngine::Ptr_SkillLUT->Row(fifth.type).name);
    // The fourth row's own switch works like the others.
    auto* ai = spells->SpellButtons[3]->get<ItemDrag>()->Ptr_AIButton;
    // The switch has to add the scroll offset to its own row: without it, the tap would change the
    // spell at position 3 instead of 4.
    Tap(platform::RectTransform::of(*ai).screenRect().center());
    EXPECT_EQ(fifth.AI, 1);
    EXPECT_EQ(text->text, "The AI CAN use " + GameEngine::Ptr_SkillLUT->Row(fifth.type).name);
}

TEST_F(SpellListTest, TheSelectedRowBlinksAndTheKeysCloseAndSelect) {
    auto u = Member("Ann", {S::HEAL, S::PURIFY, S::MASSHEAL});
    OpenList(u, true);
    ItemDrag* row = spells->SpellButtons[0]->get<ItemDrag>();
    std::vector<platform::Color> seen;
    // The blink is sampled over 30 frames because its phase at a given frame is not fixed here.
    // One sample near the flash colour and one near the row's own colour show that it goes both
    // ways.
    for (int i = 0; i < 30; ++i) {
        game.Frames(1);
        seen.push_back(row->Ptr_Button->get<platform::Image>()->color);
    }
    // The round trip through 8-bit channels gives the flash colour the same rounding as a colour
    // stored in bytes.
    const platform::Color flash = spells->BflashColor.ToColor32().toColor();
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](platform::Color c) { return std::abs(c.r - flash.r) < 0.05f && std::abs(c.b - flash.b) < 0.05f; }));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](platform::Color c) { return std::abs(c.r - row->origcolor.r) < 0.05f; }));
    // Number keys count rows from one, so 2 selects row 1.
    Key(SDLK_2);
    EXPECT_EQ(spells->selectedbutton, 1);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(menu->Window_Spells->activeSelf());
}

TEST_F(SpellListTest, ReopeningAScrolledListForAnotherUnitListsOnlyTheNewUnit) {
    auto ann = Member("Ann", SPELLS);
    auto bob = Member("Bob", {S::HEAL});
    OpenList(ann, true);
    // Three presses reach the bottom row and five scroll, which leaves the slider at its end.
    // Opening a list of one spell therefore has to move it back, and that fires its change
    // handlers.
    for (int i = 0; i < 8; ++i) Key(SDLK_DOWN);
    ASSERT_EQ(spells->index, 5);
    // The refresh the scrollbar's reset fires must already list the new unit.
    std::vector<std::string> listedAtReset;
    // The handler notes whose list is set at the moment of the reset. If OpenList moved the slider
    // before it replaced the unit, this would record Ann. The single entry also shows that the
    // reset fires just once.
    spells->Slider->get<platform::ValueBar>()->addChangeHandler([&](float) {
        listedAtReset.push_back(spells->Ptr_Unit ? spells->Ptr_Unit->name : "none");
    });
    OpenList(bob, true);
    EXPECT_EQ(listedAtReset, (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"HEAL"}));
    EXPECT_EQ(spells->index, 0);
}

TEST_F(SpellListTest, RowsDragAgainAfterATownGateWasCancelled) {
    auto u = Member("Ann", {S::HEAL, S::MASSHEAL, S::TOWN_GATE});
    OpenList(u);
    Tap(RowAt(2));
    Tap(RowAt(2));  // the town list opens over the spell list, which freezes its rows
    ASSERT_TRUE(menu->Window_TownListWindow->activeSelf());
    spells->CancelTownGate();
    // Opening the list again has to lift the freeze, otherwise the drag below would leave the
    // order unchanged.
    OpenList(u);
    Down(RowAt(1));
    Move(RowAt(1) + platform::Vector2(0.0f, 30.0f));
    Move(RowAt(0));
    Up(RowAt(0));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"MASSHEAL", "HEAL", "TOWN GATE"}));
}
