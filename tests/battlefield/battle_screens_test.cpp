// The battle tutorial's pages and the three results panels, driven through the booted scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationScene.h"
#include "battlefield/CombatTutoral.h"
#include "battlefield/MessageText.h"
#include "battlefield/ResultsWindow.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "shell/MusicClass.h"
#include "windows/ItemInfoWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using Menu = MenuClass::MenuType;

class ScreensTest : public PresentationScene {
protected:
    void TearDown() override {
        // The input is one shared object that outlives the scene. The tutorial tests leave a mouse
        // button or the space key down, which would otherwise still be held when the next test
        // starts.
        platform::Input::shared().reset();
        PresentationScene::TearDown();
    }
    // Counts the confirm sounds recorded so far. The total keeps growing during a test, so callers
    // take a count before a step and compare the difference afterwards.
    int Clicks() {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/Confirm"));
    }
    static std::string Text(platform::Object* o) { return o->get<platform::Label>()->text; }
};

class TutorialTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Both sides stand, so the end-of-turn check the tutorial hands over to finds the battle on.
        for (PartyAlignment side : {PartyAlignment::ally, PartyAlignment::enemy}) {
            auto u = std::make_shared<CombatUnitClass>();
            u->alignment = side;
            u->Ptr_ShapeShift = std::make_shared<UnitClass>();
            u->Ptr_ShapeShift->SetFlag(UnitClass::FLAG_IS_ALIVE);
            combat().Units.push_back(u);
        }
        // The panel is switched on before BeginTutorial, which puts up the yes/no question. SetUp
        // ends with that question still open, so a test has to answer it through ask before any
        // page shows.
        tutorial = combat().Ptr_Tutorial->get<CombatTutoral>();
        combat().Ptr_Tutorial->setActive(true);
        tutorial->BeginTutorial();
        ask = menu().Window_YesNo->get<YesNoWindow>();
    }
    // The nine buttons, with whether each is shown and lit.
    std::vector<std::pair<bool, bool>> Buttons() {
        std::vector<std::pair<bool, bool>> out;
        CombatEngine& c = combat();
        for (platform::Object* b : {c.Btn_Done, c.Btn_Info, c.Btn_Defend, c.Btn_Auto, c.Btn_Cancel, c.Btn_Item,
                                    c.Btn_Options, c.Btn_Run, c.Btn_Spell}) {
            // Lit means that the image's red is exactly 1.0; a greyed button has another value.
            // The order of the list is fixed and tests index into it: 1 is Info, 6 is Options.
            out.emplace_back(b->activeSelf(), b->get<platform::Image>()->color.r == 1.0f);
        }
        return out;
    }
    // Pages count from 1 while P counts from 0, so P[4] is page 5. The first active page wins, and
    // 0 means that none is shown.
    int ShownPage() {
        for (int i = 0; i < 9; ++i) {
            if (tutorial->P[static_cast<std::size_t>(i)]->activeSelf()) return i + 1;
        }
        return 0;
    }
    CombatTutoral* tutorial = nullptr;
    YesNoWindow* ask = nullptr;
};

// Refusing must not leave the battle waiting: the tutorial closes itself and moves the phase on,
// just as it does after its last page.
TEST_F(TutorialTest, AsksFirstAndNoCarriesOnWithTheEndOfTurn) {
    EXPECT_TRUE(menu().Window_YesNo->activeSelf());
    EXPECT_EQ(Text(ask->Ptr_Text), "SHOW THE COMBAT TUTORIAL?");
    EXPECT_TRUE(menu().Window_CombatTutorial->activeSelf());
    EXPECT_TRUE(tutorial->P[0]->get<platform::Button>()->enabled);
    ask->No();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_ENDUNITTURN);
    EXPECT_FALSE(combat().Ptr_Tutorial->activeSelf());
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(tutorial->IsActive());
}

TEST_F(TutorialTest, PagesLightTheirButtonAndTurnOnATapAfterTheGuard) {
    ask->Yes();
    EXPECT_EQ(ShownPage(), 1);
    using B = std::vector<std::pair<bool, bool>>;
    // Done, Info, Defend, Auto, Cancel, Item, Options, Run, Spell.
    EXPECT_EQ(Buttons(), (B{{false, false}, {true, false}, {true, false}, {true, false}, {false, false},
                            {true, false}, {true, false}, {true, false}, {true, false}}));
    platform::Object& prompt = *combat().Ptr_Message;
    EXPECT_TRUE(prompt.activeSelf());
    EXPECT_EQ(Text(&prompt), "CLICK TO CONTINUE...");

    // The button goes down once and is never released. Four frames of 0.125 make 0.5 seconds and
    // page 1 still stands; the fifth, at 0.625, turns it. An eighth is exact in binary, so the sum
    // has no rounding to blur the limit.
    platform::Input::shared().mouseDown(platform::PointerButton::Left);
    for (int i = 0; i < 4; ++i) Frame(0.125f);
    EXPECT_EQ(ShownPage(), 1) << "a tap inside the guard does nothing";
    Frame(0.125f);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Buttons(), (B{{false, false}, {true, true}, {true, false}, {true, false}, {false, false},
                            {true, false}, {true, false}, {true, false}, {true, false}}));
    // Part jumps straight to a page without waiting for the guard. Going from page 2 to page 5
    // also shows that the button lit earlier is greyed again, not only that the new one is lit.
    tutorial->Part(5);
    EXPECT_EQ(ShownPage(), 5);
    EXPECT_EQ(Buttons()[6], std::make_pair(true, true)) << "options lit";
    EXPECT_EQ(Buttons()[1], std::make_pair(true, false)) << "info grey again";
}

TEST_F(TutorialTest, HeldKeyTurnsEveryPageAndEndsWithAClick) {
    ask->Yes();
    // One press held throughout is enough: the guard starts again with each page, so the same key
    // turns all nine in succession.
    platform::Input::shared().keyDown(SDLK_SPACE);
    int frames = 0;
    std::vector<int> pages{ShownPage()};
    // Stays at -1 until page nine first shows, so the count is taken once and the closing click
    // can be told from those of the earlier page turns.
    int clicksAtNine = -1;
    // The limit of 200 frames, 10 seconds of game time, ends the loop if a page never turns; the
    // checks below then fail instead of the test hanging.
    while (tutorial->IsActive() && frames < 200) {
        Frame(0.05f);
        ++frames;
        // Only a change of page is recorded, and 0 is left out because the tutorial shows no page
        // once it has ended.
        if (ShownPage() != pages.back() && ShownPage() != 0) pages.push_back(ShownPage());
        if (ShownPage() == 9 && clicksAtNine < 0) {
            clicksAtNine = Clicks();
            // The last page hides all nine buttons but gives them back their full colour, so none
            // is still grey when the battle shows it again.
            for (auto [shown, lit] : Buttons()) {
                EXPECT_FALSE(shown);
                EXPECT_TRUE(lit);
            }
        }
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Nine pages of about half a second make 4.5 seconds. Rounding in the sum of 0.05 steps can
    // cost a page an extra frame: 9 x 11 frames is 4.95 seconds, still within the tolerance.
    EXPECT_NEAR(frames * 0.05f, 4.5f, 0.5f);
    EXPECT_EQ(Clicks(), clicksAtNine + 1);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_ENDUNITTURN);
    EXPECT_FALSE(combat().Ptr_Tutorial->activeSelf());
}

class ResultsTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        menu().OpenWindow(Menu::WINDOW_COMBAT, true);
        results = combat().Ptr_Results->get<ResultsWindow>();
        // Starting from an empty purse makes the balance after a victory equal to the gold paid,
        // and the high maximum leaves room for it.
        save().Gold.amount = 0;
        save().Gold.max = 1000000;
    }
    SaveDataClass& save() { return *GameEngine::Ptr_MapEngine->SaveData; }
    void Open() { combat().Ptr_Results->setActive(true); }
    // Frame steps only the scene, so the input frame is opened and closed by hand. The key goes
    // down after beginFrame so that the press belongs to the frame the windows see, and it is
    // released afterwards so that a second call is a new press.
    void PressReturn() {
        platform::Input::shared().beginFrame();
        platform::Input::shared().keyDown(SDLK_RETURN);
        Frame(kFrame);
        platform::Input::shared().keyUp(SDLK_RETURN);
        platform::Input::shared().endFrame();
    }
    // Builds a slot with its own item. The icon is an index into the item window's IconGFX, and
    // the base cost is not set here; a test that needs a price sets it itself.
    static std::shared_ptr<ItemSlotClass> Stack(const std::string& name, int count, std::uint8_t icon) {
        auto s = std::make_shared<ItemSlotClass>();
        s->item = std::make_unique<ItemClass>();
        s->item->name = name;
        s->item->icon = icon;
        s->number = count;
        return s;
    }
    // Parents count too: a button under a closed panel reads as not shown whatever its own state,
    // so the panel must be open before a true result can be expected.
    static bool Shown(platform::Object* o) { return o->activeInHierarchy(); }
    ResultsWindow* results = nullptr;
};

TEST_F(ResultsTest, VictoryPaysTheLootGoldAndHandsOverOneStackPerPress) {
    // One fallen enemy wearing 349 worth: 349 + 250 = 599, paid as 599 / 60.
    auto fallen = std::make_shared<CombatUnitClass>();
    fallen->alignment = PartyAlignment::enemy;
    fallen->Ptr_ShapeShift = std::make_shared<UnitClass>();
    fallen->Ptr_ShapeShift->Head->CopyItem(*Stack("Hat", 1, 0), 1);
    // The price goes on the fallen unit's own copy, after CopyItem has filled the slot.
    fallen->Ptr_ShapeShift->Head->item->basecost = 349;
    combat().Graveyard = {fallen};
    combat().MapMusic = 10;
    combat().DroppedItemList = {Stack("Tonic", 3, 12), Stack("Rope", 1, 9)};
    results->SetResultsWon(4, 300, 100);
    Open();
    EXPECT_EQ(Text(results->Ptr_WhatHappened), "VICTORY!");
    EXPECT_EQ(Text(results->Ptr_Enemies_Number), "ENEMIES: 4");
    EXPECT_EQ(Text(results->Ptr_Experience_Number), "EXPERIENCE: 300");
    // The division drops the remainder: 599 / 60 gives 9, on the label and in the purse alike.
    EXPECT_EQ(Text(results->Ptr_GoldWon_Number), "9");
    EXPECT_EQ(save().Gold.amount, 9) << "no wealth in an empty party";
    // Track 0 plays while the panel is up; the map's track, 10, is not taken up yet.
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 0);
    EXPECT_TRUE(Shown(results->Ptr_VictoryOKBtn));
    EXPECT_FALSE(Shown(results->Ptr_FledBtn));
    EXPECT_FALSE(Shown(results->Ptr_DefeatOKBtn));
    EXPECT_FALSE(Shown(results->Ptr_GoldLost_Box));

    PressReturn();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_COMBAT) << "the victory panel has no key";

    auto& bag = save().PlayerParty->Backpack;
    const int clicks = Clicks();
    results->Ptr_VictoryOKBtn->get<platform::Button>()->click();
    EXPECT_TRUE(Shown(results->Ptr_Gains));
    EXPECT_EQ(Text(results->Ptr_Item_Name), "Tonic");
    EXPECT_EQ(Text(results->Ptr_Item_Number), "3");
    // Tonic has icon 12, so the picture must be IconGFX[12]. Where the list is too short for that
    // index, the expected sprite is null.
    EXPECT_EQ(results->Ptr_Item_Icon->get<platform::Image>()->sprite,
              menu().Window_ItemInfo->get<ItemInfoWindow>()->IconGFX.size() > 12
                  ? menu().Window_ItemInfo->get<ItemInfoWindow>()->IconGFX[12]
                  : nullptr);
    results->GainsOK();
    EXPECT_EQ(Text(results->Ptr_Item_Name), "Rope");
    // Rope is still on the panel, yet both stacks are in the bag and the dropped list is empty. A
    // stack is therefore handed over when it is shown, and the last press only closes the window.
    EXPECT_EQ(bag.itemlist.size(), 2u);
    EXPECT_TRUE(combat().DroppedItemList.empty());
    results->GainsOK();
    // Three clicks: the victory button and two presses of GainsOK.
    EXPECT_EQ(Clicks(), clicks + 3);
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
}

TEST_F(ResultsTest, DefeatReturnFadesToBlackAndEndsTheGame) {
    results->SetResultsLost();
    Open();
    EXPECT_EQ(Text(results->Ptr_WhatHappened), "DEFEAT!");
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 17);
    EXPECT_FALSE(Shown(results->Ptr_VictoryOKBtn));
    EXPECT_FALSE(Shown(results->Ptr_FledBtn));
    // The queue is measured first because only the growth matters: the press must add exactly one
    // event to whatever the booted scene already holds.
    const auto queued = GameEngine::Ptr_MapEngine->EventEngine.Events.size();
    PressReturn();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    ASSERT_EQ(GameEngine::Ptr_MapEngine->EventEngine.Events.size(), queued + 1) << "the fade to black";
    // The map shows at once, and the main menu follows only when the queued fade has run. The loop
    // stops after 120 frames if it never comes.
    for (int i = 0; i < 120 && menu().currentMenu != Menu::WINDOW_MAIN_MENU; ++i) Frame(kFrame);
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAIN_MENU);
}

TEST_F(ResultsTest, RetreatShowsTheLossAndReturnGoesStraightBackToTheMapMusic) {
    combat().MapMusic = 10;
    combat().DroppedItemList = {Stack("Tonic", 1, 12)};
    results->SetResultsFled(250);
    Open();
    EXPECT_EQ(Text(results->Ptr_WhatHappened), "RETREATED!");
    EXPECT_TRUE(Shown(results->Ptr_GoldLost_Box));
    EXPECT_EQ(Text(results->Ptr_GoldLost_Number), "250");
    for (platform::Object* o : {results->Ptr_Enemies_Box, results->Ptr_Experience_Box, results->Ptr_GoldWon_Box,
                                results->Ptr_VictoryOKBtn, results->Ptr_DefeatOKBtn}) {
        EXPECT_FALSE(Shown(o)) << o->name();
    }
    ASSERT_TRUE(Shown(results->Ptr_FledBtn));
    // Emptying the record here means that a stop found below can only come from the press of
    // Return.
    platform::Audio::shared().clearCalls();
    PressReturn();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), 10);
    const auto& calls = platform::Audio::shared().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stop Music/18_ZK3_Defeat"), calls.end())
        << "stopped, not paused: the next defeat plays from the top";
    // The stack is still in the dropped list, so a retreat neither hands it over nor throws it
    // away at this point.
    EXPECT_EQ(combat().DroppedItemList.size(), 1u) << "no loot after a retreat";

    // A later victory hides the retreat button again.
    menu().OpenWindow(Menu::WINDOW_COMBAT, true);
    results->SetResultsWon(1, 10, 10);
    EXPECT_FALSE(Shown(results->Ptr_FledBtn));
}

}  // namespace
