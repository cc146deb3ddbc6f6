// The battle buttons and their keys: a key presses its button only while the button is shown and
// enabled, the first key that fires ends the frame, and a click on each scene button reaches its
// handler.
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "model/SpellInfoClass.h"
#include "platform/Button.h"
#include "tables/SkillLUTClass.h"

namespace {

// Two enemies (0, 1) and two allies (2, 3); ally 2 is the acting unit.
class ButtonsTest : public ControllerFixture {
protected:
    // The frame runs before the queue is cleared, so whatever the start of the battle queued
    // cannot play into a case. The acting unit is then set by hand, which keeps the cases
    // independent of the turn order.
    void SetUp() override {
        ControllerFixture::SetUp();
        StartBattle(2, 2);
        Frame();
        combat().CombatEventHandler->ClearEvents();
        combat().Status.Unit = 2;
    }
    // Each case starts with no window left open over the battle.
    void Enter(int phase) {
        for (platform::Object* w : {menu().Window_YesNo, menu().Window_Settings, menu().Window_Spells,
                                    menu().Window_Backpack, menu().Window_Unit}) {
            MenuClass::SetWindowEnabled(*w, false, false);
        }
        // The disabled case below leaves this window shown but not enabled, so both flags are set
        // again. Buttons are hidden before the phase is set, so that none shown for the previous
        // phase can still answer a key.
        MenuClass::SetWindowEnabled(*menu().Window_Combat, true, true);
        combat().HideAllButtons();
        combat().SetPhase(phase, -1);
    }
};

// A row whose next phase equals its starting phase states that the key must do nothing there.
struct KeyRow {
    const char* name;
    int phase;
    const char* key;
    int next;
};

TEST_F(ButtonsTest, KeysPressTheirShownButtonsAndEndTheFrame) {
    using C = CombatEngine;
    // The same key can lead to different places depending on the buttons shown: "d" defends in the
    // move phase but confirms in the confirmation phase, and "return" does nothing in the first
    // and ends the turn in the second.
    const KeyRow rows[] = {
        {"info", C::PHASE_MOVEUNIT, "i", C::PHASE_INFOUNITSELECT},
        {"defend", C::PHASE_MOVEUNIT, "d", C::PHASE_EXECUTEEVENTS},
        {"auto", C::PHASE_MOVEUNIT, "a", C::PHASE_EXECUTEEVENTS},
        {"run", C::PHASE_MOVEUNIT, "r", C::PHASE_RUNYESNO},
        {"options by m", C::PHASE_MOVEUNIT, "m", C::PHASE_SETTINGS},
        {"options by o", C::PHASE_MOVEUNIT, "o", C::PHASE_SETTINGS},
        {"spell by s", C::PHASE_MOVEUNIT, "s", C::PHASE_SELECTSPELL},
        {"spell by tab", C::PHASE_MOVEUNIT, "tab", C::PHASE_SELECTSPELL},
        {"item by u", C::PHASE_MOVEUNIT, "u", C::PHASE_OPENBACKPACK},
        {"item by b", C::PHASE_MOVEUNIT, "b", C::PHASE_OPENBACKPACK},
        {"no done button in the move", C::PHASE_MOVEUNIT, "return", C::PHASE_MOVEUNIT},
        {"no cancel button in the move", C::PHASE_MOVEUNIT, "escape", C::PHASE_MOVEUNIT},
        // The confirmation ends the turn; the frame ends with the key, before phase 3's work.
        {"confirm by return", C::PHASE_CONFIRMMOVE, "return", C::PHASE_ENDUNITTURN},
        {"confirm by space", C::PHASE_CONFIRMMOVE, "space", C::PHASE_ENDUNITTURN},
        {"confirm by d without a defend button", C::PHASE_CONFIRMMOVE, "d", C::PHASE_ENDUNITTURN},
        {"undo the move", C::PHASE_CONFIRMMOVE, "escape", C::PHASE_BEFOREUNITTURN},
        {"undo by left shift", C::PHASE_CONFIRMMOVE, "left shift", C::PHASE_BEFOREUNITTURN},
        {"leave unit picking", C::PHASE_INFOUNITSELECT, "right shift", C::PHASE_BEFOREUNITTURN},
        {"no info button while picking", C::PHASE_INFOUNITSELECT, "i", C::PHASE_INFOUNITSELECT},
        {"leave aiming", C::PHASE_SELECTCASTRANGE, "escape", C::PHASE_BEFOREUNITTURN},
        {"buttons are hidden behind settings", C::PHASE_SETTINGS, "return", C::PHASE_SETTINGS},
        {"arranging: done", C::PHASE_PLAYERSETUNITS, "return", C::PHASE_ENDUNITTURN},
    };
    // The rows share one battle, so Enter has to undo what the previous key opened or changed. The
    // row name in the message tells which key failed, and the remaining rows still run.
    for (const KeyRow& row : rows) {
        Enter(row.phase);
        Press(row.key);
        EXPECT_EQ(combat().Status.Phase, row.next) << row.name;
    }
}

TEST_F(ButtonsTest, AKeyDoesNothingWhileItsButtonIsDisabled) {
    Enter(CombatEngine::PHASE_MOVEUNIT);
    // The button stays shown and just its enabled flag is cleared, so this separates being
    // disabled from being hidden.
    combat().Btn_Info->get<platform::Button>()->enabled = false;
    Press("i");
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_MOVEUNIT);

    // A window opened over the battle disables every button of it.
    MenuClass::SetWindowEnabled(*menu().Window_Combat, true, false);
    Press("r");
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_MOVEUNIT);
}

TEST_F(ButtonsTest, NoRunInABossBattle) {
    // The flag is set before the phase is entered, so it is in place both when the phase sets up
    // its buttons and when the key arrives.
    combat().isbossbattle = true;
    Enter(CombatEngine::PHASE_MOVEUNIT);
    Press("r");
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_MOVEUNIT);
}

TEST_F(ButtonsTest, ArrangementEndsOnlyWithNoUnitPickedUpAndKeepsEachAllysHex) {
    Enter(CombatEngine::PHASE_PLAYERSETUNITS);
    // A value of 0 or more is the index of the unit picked up, and -1 means none. With unit 2 in
    // hand the done key must leave the phase alone.
    combat().pressedunit = 2;
    Press("return");
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_PLAYERSETUNITS);

    combat().pressedunit = -1;
    Press("space");
    // Ending the arrangement copies each ally's hex into its own unit record, where -1 stands for
    // no stored place. Ally 3 was not touched here, so a unit that was not moved is stored as
    // well.
    const auto& ally = *combat().Units[3];
    EXPECT_EQ(ally.Ptr_ShapeShift->combatposx, ally.hex.x);
    EXPECT_EQ(ally.Ptr_ShapeShift->combatposy, ally.hex.y);
    EXPECT_EQ(combat().Units[0]->Ptr_ShapeShift->combatposx, -1);  // enemies keep none
}

TEST_F(ButtonsTest, CancelPutsAMovedUnitBack) {
    auto& unit = *combat().Units[2];
    const Coords home = unit.hex;
    // Status.hex is the place Cancel returns the unit to, so it must hold the starting hex before
    // the unit is shifted by one.
    combat().Status.hex = home;
    unit.SetOnHex(home.x, home.y + 1, grid());
    Enter(CombatEngine::PHASE_CONFIRMMOVE);
    Press("escape");
    EXPECT_EQ(unit.hex.x, home.x);
    EXPECT_EQ(unit.hex.y, home.y);
}

TEST_F(ButtonsTest, CancelWhileConfirmingASpellAreaAimsAgainOrRestartsTheTurn) {
    auto cast = std::make_shared<SpellInfoClass>();
    cast->spell = std::make_shared<SkillClass>();
    cast->spell->type = SkillLUTClass::HEAL;  // a spell the player aims
    combat().Status.spellinfo = cast;
    // With range 0 there is nothing to aim, so cancelling restarts the turn; with range 300 it
    // goes back to choosing the target. Status shares this spell object, so changing the range
    // here is enough for both passes.
    for (const auto& [range, next] : {std::pair{0, CombatEngine::PHASE_BEFOREUNITTURN},
                                      std::pair{300, CombatEngine::PHASE_SELECTCASTRANGE}}) {
        cast->range = range;
        Enter(CombatEngine::PHASE_CONFIRMCASTAREA);
        combat().Cancel_Btn();
        EXPECT_EQ(combat().Status.Phase, next) << range;
    }
}

TEST_F(ButtonsTest, DebugKeyWinsTheMoveButSparesUnitsTheBattleMustNotLose) {
    // Foe1 is the unit the battle must not lose, so the debug key may remove Foe0 but has to leave
    // Foe1 standing.
    combat().Units[1]->Ptr_ShapeShift->SetFlag(UnitClass::FLAG_LOSE_IF_KILLED);
    Enter(CombatEngine::PHASE_CONFIRMMOVE);
    Press("w");  // only in the move phase
    EXPECT_TRUE(combat().Units[0]->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE));

    Enter(CombatEngine::PHASE_MOVEUNIT);
    Press("w");
    // This has to stop the test on failure, since the next line reads the first grave. With Foe1
    // still on the field the result stays undecided.
    ASSERT_EQ(combat().Graveyard.size(), 1u);
    EXPECT_EQ(combat().Graveyard[0]->Ptr_ShapeShift->name, "Foe0");
    EXPECT_EQ(combat().Combat_Result, CombatEngine::BATTLERESULT_UNDECIDED);

    // Foe0 has left the list, so every index has moved down by one: Units[0] is now Foe1 and the
    // acting ally went from 2 to 1. Without its flag Foe1 falls too, and no enemy is left.
    combat().Units[0]->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_LOSE_IF_KILLED);
    combat().Status.Unit = 1;
    Enter(CombatEngine::PHASE_MOVEUNIT);
    Press("w");
    EXPECT_EQ(combat().Combat_Result, CombatEngine::BATTLERESULT_WIN);
}

struct ClickRow {
    // A pointer to member lets the table name a button without a battle at hand; it is resolved
    // against the running combat inside the loop.
    platform::Object* CombatEngine::*button;
    int phase;
    int next;
};

TEST_F(ButtonsTest, EachSceneButtonReachesItsHandler) {
    using C = CombatEngine;
    const ClickRow rows[] = {
        {&C::Btn_Info, C::PHASE_MOVEUNIT, C::PHASE_INFOUNITSELECT},
        {&C::Btn_Defend, C::PHASE_MOVEUNIT, C::PHASE_EXECUTEEVENTS},
        {&C::Btn_Auto, C::PHASE_MOVEUNIT, C::PHASE_EXECUTEEVENTS},
        {&C::Btn_Run, C::PHASE_MOVEUNIT, C::PHASE_RUNYESNO},
        {&C::Btn_Options, C::PHASE_MOVEUNIT, C::PHASE_SETTINGS},
        {&C::Btn_Spell, C::PHASE_MOVEUNIT, C::PHASE_SELECTSPELL},
        {&C::Btn_Item, C::PHASE_MOVEUNIT, C::PHASE_OPENBACKPACK},
        {&C::Btn_Cancel, C::PHASE_INFOUNITSELECT, C::PHASE_BEFOREUNITTURN},
        {&C::Btn_Done, C::PHASE_CONFIRMMOVE, C::PHASE_ENDUNITTURN},
    };
    // The click is raised on the button itself, with no key involved, so this checks the wiring of
    // each button apart from the key table above. Cancel and Done start from other phases because
    // the move phase does not offer them.
    for (const ClickRow& row : rows) {
        Enter(row.phase);
        (combat().*row.button)->get<platform::Button>()->click();
        EXPECT_EQ(combat().Status.Phase, row.next) << (combat().*row.button)->name();
    }
}

}  // namespace
