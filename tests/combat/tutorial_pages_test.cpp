// The battle tutorial's pages read against the buttons they explain: each promise a page makes
// is kept by its button, played with keys and taps in a battle on the first map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessBattle.h"
#include "battlefield/CombatGridClass.h"
#include "platform/Camera.h"
#include "battlefield/CombatTutoral.h"
#include "combat/CombatEventSystem.h"
#include "model/ItemSlotClass.h"
#include "platform/Label.h"
#include "shell/MenuClass.h"
#include "windows/SettingsWindow.h"

namespace {

// Holds the wording of the tutorial window against the live battle. Page reads a page's labels,
// ToPlayerMove brings a battle to a move the player steers, and Key and TapHex then play it as a
// player would. The main test walks a table of promises, looking for the phrases on the page
// before running the check that plays them. The checks share one battle, so a check that uses it
// has to hand it back at a player's move, except for the last, which ends it.
class TutorialPages : public HeadlessBattle {
protected:
    // The tutorial window's page n (1 to 9): its title and its text.
    std::string Page(int n) {
        // Pages count from 1 and the array from 0, hence the n - 1.
        const platform::Object& page = *combat().Ptr_Tutorial->get<CombatTutoral>()->P[static_cast<std::size_t>(n - 1)];
        return page.findChild("Title")->get<platform::Label>()->text + "\n" +
               page.findChild("Text")->get<platform::Label>()->text;
    }
    // The battle up to the first move of a unit the player steers.
    void ToPlayerMove() {
        Meet(2);
        ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
        Key(SDLK_RETURN);
        ASSERT_TRUE(UntilPlayerMove());
        acting = combat().GetCurrentMovingUnit();
    }
    // A tap on a hex of the battlefield, through the screen point it is drawn at.
    void TapHex(Coords h) {
        const CombatGridClass& grid = *combat().Grid;
        // GetPosForHex is relative to the grid, so the grid's own position is added before the
        // camera turns the sum into a screen point.
        const platform::Vector2 p = CombatGridClass::TouchCamera().worldToScreen(grid.GetPosForHex(h) + grid.GetPos());
        game.backend.mouseDown(p);
        // Press and release get a frame of their own, so the game sees the button go down before
        // it comes up.
        game.Frames(1);
        game.backend.mouseUp(p);
        game.Frames(1);
    }
    // Asks for activeInHierarchy, so a control inside a closed window counts as hidden even if it
    // is switched on itself.
    bool Shown(platform::Object* o) { return o != nullptr && o->activeInHierarchy(); }
    std::shared_ptr<CombatUnitClass> acting;
};

TEST_F(TutorialPages, TurnedByTapsWithTheirButtonsLit) {
    save().showbattletutorial = true;
    Meet(2);
    ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
    Key(SDLK_RETURN);
    ASSERT_TRUE(FramesUntil(C::PHASE_TUTORIAL));
    game.Frames(2);
    // The tutorial phase waits for a yes before the first page comes up.
    Key(SDLK_y);
    const CombatTutoral& tutorial = *combat().Ptr_Tutorial->get<CombatTutoral>();
    // With 0.1 seconds a frame, the six frames run before a tap let 0.6 seconds pass on the page.
    game.backend.setFrameTime(0.1f);
    for (int n = 1; n <= 9; ++n) {
        ASSERT_TRUE(tutorial.P[static_cast<std::size_t>(n - 1)]->activeSelf()) << n;
        if (n == 5) {
            EXPECT_TRUE(game.Save("tutorial_options.png"));
        }
        if (n == 6) {
            EXPECT_TRUE(game.Save("tutorial_auto.png"));
        }
        game.Frames(6);  // past the page guard
        // The same spot turns all nine pages, and the tap on the ninth closes the window.
        game.Tap(platform::Vector2(0.0f, 40.0f));
    }
    EXPECT_FALSE(combat().Ptr_Tutorial->activeSelf());
}

// What each page says, and the play that shows it true.
struct Promise {
    int page;
    std::vector<const char*> says;
    std::function<void()> check;
};

// The order of the table matters for page 4 alone: retreating leads to the results, and no
// player's move follows it. The other entries end back at a move or, like page 8, do not touch the
// battle.
TEST_F(TutorialPages, EachPageSaysWhatItsButtonDoes) {
    ToPlayerMove();
    const std::vector<Promise> promises = {
        {5, {"Music", "sound", "pad", "frame rate", "QUIT"},
         [this] {
             Key(SDLK_o);
             const SettingsWindow& w = *GameEngine::Ptr_MenuControl->Window_Settings->get<SettingsWindow>();
             EXPECT_TRUE(Shown(w.Ptr_MusicSlider) && Shown(w.Ptr_SoundSlider) && Shown(w.Ptr_ControllerSlider));
             EXPECT_TRUE(Shown(w.Ptr_FPS30Btn) && Shown(w.Ptr_QuitBtn));
             Key(SDLK_ESCAPE);
             EXPECT_TRUE(UntilPlayerMove());
         }},
        {2, {"Tap INFO, then any unit"},
         [this] {
             Key(SDLK_i);
             EXPECT_EQ(combat().Status.Phase, C::PHASE_INFOUNITSELECT);
             for (const auto& u : combat().Units) {
                 if (u->alignment == PartyAlignment::enemy) {
                     TapHex(u->hex);
                     // One enemy is enough, and a second tap would land on the unit window that
                     // the first one opened.
                     break;
                 }
             }
             EXPECT_TRUE(Shown(GameEngine::Ptr_MenuControl->Window_Unit));
             Key(SDLK_RETURN);
             Key(SDLK_ESCAPE);
             EXPECT_TRUE(UntilPlayerMove());
         }},
        {6, {"this unit's move", "this turn only"},
         [this] {
             // Holds on to the unit itself, because the battle may have moved on to another one by
             // the time the flags are checked.
             const auto unit = combat().GetCurrentMovingUnit();
             Key(SDLK_a);
             EXPECT_NE(combat().Status.Phase, C::PHASE_MOVEUNIT) << "AUTO carries the move out";
             // The unit stays the player's: its next turn shows the buttons again.
             EXPECT_FALSE(unit->Ptr_OriginalUnit->IsFlagOn(UnitClass::FLAG_AI_ON));
             EXPECT_TRUE(combat().IsPlayerControlled(*unit));
             EXPECT_TRUE(UntilPlayerMove());
         }},
        {3, {"End the turn", "less harm"},
         [this] {
             const auto unit = combat().GetCurrentMovingUnit();
             Key(SDLK_d);
             EXPECT_TRUE(unit->isdefending);
             // The stance is judged by its effect as well as its flag: a defence value of 100 must
             // come out higher.
             EXPECT_GT(unit->AddDefendingBonus(100), 100);
             EXPECT_TRUE(UntilPlayerMove());
         }},
        {1, {"Tap a lit hex to move there, then DONE"},
         [this] {
             // Takes a copy of the list, so the chosen hex does not depend on what the tap does to
             // ValidMoves.
             const auto moves = combat().ValidMoves;
             ASSERT_FALSE(moves.empty());
             TapHex(moves.back());
             EXPECT_TRUE(FramesUntil(C::PHASE_CONFIRMMOVE));
             EXPECT_TRUE(Shown(combat().Btn_Done));
             Key(SDLK_RETURN);
             EXPECT_TRUE(UntilPlayerMove());
         }},
        {8, {"medkit", "canteen", "bomb", "scroll"},
         [] {
             // Works on loose items in a slot of their own, so the page is tested without the
             // acting unit having to carry them.
             for (ItemClass::Types kind : {ItemClass::Types::Medkit, ItemClass::Types::Canteen,
                                           ItemClass::Types::Explosive, ItemClass::Types::Scroll}) {
                 ItemSlotClass slot;
                 ASSERT_TRUE(slot.Put_Item(kind, 0, 1, 1));
                 EXPECT_TRUE(slot.item->CheckFlag(ItemClass::Flags::Usable)) << slot.item->name;
             }
         }},
        {4, {"once you say yes", "a quarter of your gold"},
         [this] {
             // Raises the limit first so that 400 gold fits under it. A quarter of 400 is 100,
             // which leaves the 300 expected below.
             save().Gold.SetMax(1000000);
             save().Gold.amount = 400;
             Key(SDLK_r);
             Key(SDLK_y);
             EXPECT_TRUE(FramesUntil(C::PHASE_VIEWCOMBATRESULTS));
             EXPECT_EQ(save().Gold.amount, 300);
         }},
    };
    for (const Promise& p : promises) {
        const std::string text = Page(p.page);
        for (const char* words : p.says) EXPECT_NE(text.find(words), std::string::npos) << "page " << p.page << ": " << text;
        p.check();
    }
    // No control of the battle's options sets a battle speed, so no page may offer one.
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(Page(n).find("speed"), std::string::npos) << Page(n);
    EXPECT_EQ(Page(6).find("again"), std::string::npos) << "AUTO takes nothing back";
}

}  // namespace
