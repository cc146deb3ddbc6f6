// The battle's phase machine: what each phase shows on entry, where the frames take it next, the
// end-of-turn decision, the turn start scripts, poison and regeneration, and the entrance.
#include <gtest/gtest.h>

#include <set>

#include "ControllerFixture.h"
#include "battlefield/CombatTutoral.h"
#include "battlefield/UnitGFXClass.h"
#include "tables/SkillLUTClass.h"
#include "shell/SoundClass.h"
#include "windows/BackpackWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using B = platform::Object* CombatEngine::*;
using Names = std::set<std::string>;

// The battle of every case: two enemies first, then two allies (indices 2 and 3).
class PhaseTest : public ControllerFixture {
protected:
    // The single frame after the start matters: it leaves the battle in the event phase with the
    // entrance queued but not yet played. A case that enters a phase by hand therefore starts with
    // those events still waiting, unless it plays or clears them first.
    void SetUp() override {
        ControllerFixture::SetUp();
        StartBattle(2, 2);
        Frame();
    }
    // Writes the acting unit's index straight into the status without entering any phase, so it
    // has to come before the SetPhase whose entry reads it.
    void ActAs(int unit) { combat().Status.Unit = unit; }
    // Collects the names of the button objects whose own active flag is set. activeSelf ignores
    // parents, so a button counts even if something above it is hidden. Returning a set makes the
    // comparison independent of the order in this list, and a button missing from the list would
    // go unnoticed.
    Names ShownButtons() {
        Names shown;
        for (B b : {&CombatEngine::Btn_Done, &CombatEngine::Btn_Info, &CombatEngine::Btn_Defend, &CombatEngine::Btn_Auto,
                    &CombatEngine::Btn_Cancel, &CombatEngine::Btn_Item, &CombatEngine::Btn_Options, &CombatEngine::Btn_Run,
                    &CombatEngine::Btn_Spell}) {
            if ((combat().*b)->activeSelf()) shown.insert((combat().*b)->name());
        }
        return shown;
    }
    Names ShownPopups() {
        Names shown;
        for (B b : {&CombatEngine::Ptr_SpellNamePopup, &CombatEngine::Ptr_CombatDialog, &CombatEngine::Ptr_Overlay,
                    &CombatEngine::Ptr_Message}) {
            if ((combat().*b)->activeSelf()) shown.insert((combat().*b)->name());
        }
        return shown;
    }
    // Plays the queue out: frames until the phase is no longer the event phase.
    void PlayEvents() {
        // The cap of 2000 frames turns a queue that never empties into a failed expectation in the
        // caller instead of a hang. If the battle is not in the event phase at the call, no frame
        // runs at all, so callers first bring it there.
        for (int i = 0; i < 2000 && combat().Status.Phase == CombatEngine::PHASE_EXECUTEEVENTS; ++i) Frame();
    }
};

// One phase entry and everything it should leave on screen. The sets are exact: a button or popup
// that shows without being listed fails the row just as a missing one does. The log line also
// labels the row's failures.
struct EntryRow {
    int phase;
    Names buttons;
    Names popups;
    const char* logline;
};

TEST_F(PhaseTest, EachEntryShowsItsButtonsPopupsAndLogLine) {
    const Names move{"Btn_Info", "Btn_Defend", "Btn_Auto", "Btn_Item", "Btn_Options", "Btn_Run", "Btn_Spell"};
    const EntryRow rows[] = {
        {CombatEngine::PHASE_PLAYERSETUNITS, {"Btn_Done"}, {"Ptr_Message"}, "PHASE_PLAYERSETUNITS"},
        {CombatEngine::PHASE_ADVANCETIMETILLUNITTURN, {}, {}, "PHASE_ADVANCETIMETILLUNITTURN"},
        {CombatEngine::PHASE_BEFOREUNITTURN, {}, {}, "PHASE_BEFOREUNITTURN"},
        {CombatEngine::PHASE_MOVEUNIT, move, {}, "PHASE_MOVEUNIT = 2 name = Ally0"},
        {CombatEngine::PHASE_EXECUTEEVENTS, {}, {}, "PHASE_EXECUTEEVENTS"},
        {CombatEngine::PHASE_CONFIRMMOVE, {"Btn_Done", "Btn_Cancel"}, {}, "PHASE_CONFIRMMOVE"},
        {CombatEngine::PHASE_INFOUNITSELECT, {"Btn_Cancel"}, {}, "PHASE_INFOUNITSELECT"},
        {CombatEngine::PHASE_SELECTCASTRANGE, {"Btn_Cancel"}, {}, "PHASE_SELECTCASTRANGE"},
        {CombatEngine::PHASE_CONFIRMCASTAREA, {"Btn_Done", "Btn_Cancel"}, {}, "PHASE_CONFIRMCASTAREA"},
        {CombatEngine::PHASE_LEVELUPUNIT, {}, {}, "PHASE_LEVELUPUNITS"},
        {CombatEngine::PHASE_UNITPRETURN, {}, {}, "PHASE_UNITPRETURN"},
        {CombatEngine::PHASE_DIALOG, {}, {"Ptr_CombatDialog", "Ptr_Overlay"}, "PHASE_DIALOG"},
        {CombatEngine::PHASE_ENTERENEMYUNITS, {}, {}, "PHASE_ENTERENEMYUNITS"},
    };
    // The move phase logs the acting unit's index and name, so unit 2 must be set before the loop
    // for the row expecting "2 name = Ally0".
    ActAs(2);
    for (const EntryRow& row : rows) {
        // Buttons, popups and log are wiped before each entry, so what is found afterwards comes
        // from this phase and not from the row before it.
        combat().HideAllButtons();
        combat().HideAllPopups();
        log.clear();
        combat().SetPhase(row.phase, -1);
        EXPECT_EQ(combat().Status.Phase, row.phase);
        EXPECT_EQ(ShownButtons(), row.buttons) << row.logline;
        EXPECT_EQ(ShownPopups(), row.popups) << row.logline;
        EXPECT_TRUE(log.contains(row.logline)) << row.logline;
    }

    // Only the popups' text and the lens change with them.
    combat().SetPhase(CombatEngine::PHASE_PLAYERSETUNITS, -1);
    EXPECT_EQ(combat().Ptr_Message->get<platform::Label>()->text, "CLICK AND DRAG TO ARRANGE YOUR UNITS");
    EXPECT_FALSE(grid().HexLense->activeSelf());
    // The flag is raised by hand so that the turn start has something to clear: a unit's defence
    // lasts only until its own next turn begins. The lens was just seen hidden in the arrangement
    // phase, so finding it active below shows that this entry turned it on.
    combat().Units[2]->isdefending = true;
    combat().SetPhase(CombatEngine::PHASE_BEFOREUNITTURN, -1);
    EXPECT_FALSE(combat().Units[2]->isdefending);
    EXPECT_TRUE(grid().HexLense->activeSelf());

    // A phase outside the table is only recorded.
    log.clear();
    combat().SetPhase(99, -1);
    EXPECT_EQ(combat().Status.Phase, 99);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PhaseTest, MoveButtonsLackRunInABossBattle) {
    ActAs(2);
    // The flag must be set before the phase is entered, since the buttons are chosen on entry. An
    // ordinary move shows seven buttons; without Btn_Run six remain, and the size check makes sure
    // no other one was lost with it.
    combat().isbossbattle = true;
    combat().SetPhase(CombatEngine::PHASE_MOVEUNIT, -1);
    EXPECT_EQ(ShownButtons().count("Btn_Run"), 0u);
    EXPECT_EQ(ShownButtons().size(), 6u);
}

TEST_F(PhaseTest, EntranceRevealsEnemiesThenArrangementBegins) {
    // The fixture's frame has already queued the entrance. The enemies are marked as appeared at
    // that point, before their events have played, while the allies are not, and the handler
    // already knows it must hand over to arrangement when the queue is empty.
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    EXPECT_TRUE(combat().Units[0]->hasappeared);
    EXPECT_FALSE(combat().Units[2]->hasappeared);
    EXPECT_EQ(combat().CombatEventHandler->return_to_phase, CombatEngine::PHASE_PLAYERSETUNITS);
    PlayEvents();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_PLAYERSETUNITS);
    EXPECT_TRUE(combat().Units[0]->Ref_UnitGFX->GetSpriteRend()->enabled);
    EXPECT_TRUE(combat().Units[0]->Ref_UnitGFX->HealthBarObj->activeSelf());
    EXPECT_EQ(ShownButtons(), Names{"Btn_Done"});

    // A second entrance finds nobody new and goes straight back to arrangement.
    combat().SetPhase(CombatEngine::PHASE_ENTERENEMYUNITS, -1);
    Frame();
    PlayEvents();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_PLAYERSETUNITS);
}

TEST_F(PhaseTest, TutorialRunsInTheFirstBattleOnly) {
    // Entering the tutorial phase uses up this saved flag, which is why the same call made twice
    // behaves differently: the first opens the tutorial and stays in its phase, the second passes
    // on within the call, with no frame in between.
    save().showbattletutorial = true;
    combat().SetPhase(CombatEngine::PHASE_TUTORIAL, -1);
    EXPECT_FALSE(save().showbattletutorial);
    EXPECT_TRUE(combat().Ptr_Tutorial->activeSelf());
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_TUTORIAL);

    combat().SetPhase(CombatEngine::PHASE_TUTORIAL, -1);
    // Seen already: straight to the end-of-turn check, which finds the battle undecided.
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_ENDUNITTURN);
}

// A unit to kill by its index in the starting list, with flags to give it first. Zero stands for
// an ordinary death.
struct Fallen {
    int unit;
    std::uint16_t flags;
};

// The deaths present when one turn ends and the battle result they must lead to.
struct DecisionRow {
    const char* name;
    std::vector<Fallen> fallen;
    int result;
};

// Units 0 and 1 are the enemies, 2 and 3 the allies.
TEST_F(PhaseTest, EndOfTurnBuriesEveryDeadUnitThenDecides) {
    using U = UnitClass;
    // The rows fix the order of precedence: any loss outweighs any win. With units 0, 1 and 3
    // dead, the empty enemy side alone would be a win, but unit 3 carries the losing flag, so the
    // result is a loss. Units 0 and 1 are neighbours in the list, so burying the first must not
    // make the walk skip the second.
    const DecisionRow rows[] = {
        {"one enemy of two", {{0, 0}}, CombatEngine::BATTLERESULT_UNDECIDED},
        {"all enemies, side by side", {{0, 0}, {1, 0}}, CombatEngine::BATTLERESULT_WIN},
        {"all allies", {{2, 0}, {3, 0}}, CombatEngine::BATTLERESULT_LOSS},
        {"a winning unit while others stand", {{1, U::FLAG_WIN_IF_KILLED}}, CombatEngine::BATTLERESULT_WIN},
        {"a losing unit beats a win", {{0, 0}, {1, 0}, {3, U::FLAG_LOSE_IF_KILLED}}, CombatEngine::BATTLERESULT_LOSS},
        {"a loss beats a winning unit", {{0, U::FLAG_WIN_IF_KILLED}, {2, 0}, {3, 0}}, CombatEngine::BATTLERESULT_LOSS},
        {"a losing flag on an enemy", {{1, U::FLAG_LOSE_IF_KILLED}}, CombatEngine::BATTLERESULT_LOSS},
    };
    for (const DecisionRow& row : rows) {
        // Burying changes the unit list and the result, so each row gets a new battle. The base
        // class versions are called because the fixture's own SetUp would also start a battle,
        // which is done here explicitly. The last battle is left for the framework to tear down.
        ControllerFixture::TearDown();
        ControllerFixture::SetUp();
        StartBattle(2, 2);
        Frame();
        for (const Fallen& f : row.fallen) {
            // Indices are good for the whole of this loop because clearing the alive flag removes
            // nobody from the list; the units leave it only when the end-of-turn phase is entered.
            combat().Units[static_cast<std::size_t>(f.unit)]->Ptr_ShapeShift->SetFlag(f.flags);
            combat().Units[static_cast<std::size_t>(f.unit)]->Ptr_ShapeShift->RemoveFlag(U::FLAG_IS_ALIVE);
        }
        // Burial and decision both happen inside this call. For the row with three dead, one unit
        // is left of four and three lie in the graveyard. A decided battle has already moved on to
        // the level-up check, while an undecided one waits here for the next frame.
        combat().SetPhase(CombatEngine::PHASE_ENDUNITTURN, -1);
        EXPECT_EQ(combat().Combat_Result, row.result) << row.name;
        EXPECT_EQ(combat().Units.size(), 4u - row.fallen.size()) << row.name;
        EXPECT_EQ(combat().Graveyard.size(), row.fallen.size()) << row.name;
        EXPECT_EQ(combat().CombatEventHandler->return_to_phase, CombatEngine::PHASE_ENDUNITTURN);
        const bool decided = row.result != CombatEngine::BATTLERESULT_UNDECIDED;
        EXPECT_EQ(combat().Status.Phase, decided ? CombatEngine::PHASE_CHECKFORLEVELUP : CombatEngine::PHASE_ENDUNITTURN)
            << row.name;
        // One frame takes either path a step further: the level-up check finds nothing to do and
        // opens the results, or the undecided battle goes on to the next unit's turn.
        Frame();
        EXPECT_EQ(combat().Status.Phase,
                  decided ? CombatEngine::PHASE_VIEWCOMBATRESULTS : CombatEngine::PHASE_ADVANCETIMETILLUNITTURN)
            << row.name;
        EXPECT_EQ(combat().Ptr_Results->activeSelf(), decided) << row.name;
    }
}

// One frame is enough to get from the turn start to the move, and the reachable hexes must already
// be filled in by then, since the move phase depends on them.
TEST_F(PhaseTest, TurnStartOfALivingPlayerUnitOpensTheMoveWithItsReach) {
    ActAs(2);
    combat().SetPhase(CombatEngine::PHASE_BEFOREUNITTURN, -1);
    Frame();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_MOVEUNIT);
    EXPECT_FALSE(combat().ValidMoves.empty());
    EXPECT_TRUE(combat().Btn_Defend->activeSelf());
}

TEST_F(PhaseTest, TurnStartOfADeadUnitPlaysItsDeathThenBuriesIt) {
    ActAs(2);
    // Taken as a separate pointer because burial removes the unit from the list, after which index
    // 2 would name another unit.
    auto unit = combat().Units[2];
    unit->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    // The entrance left the handler returning to arrangement. Sent to the end of the turn instead,
    // the battle buries the unit once its death has played, which is what the graveyard check
    // relies on.
    combat().CombatEventHandler->return_to_phase = CombatEngine::PHASE_ENDUNITTURN;
    platform::Audio::shared().clearCalls();
    combat().SetPhase(CombatEngine::PHASE_BEFOREUNITTURN, -1);
    Frame();
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    PlayEvents();
    EXPECT_FALSE(unit->Ref_UnitGFX->GetSpriteRend()->enabled);
    EXPECT_EQ(combat().Graveyard.back(), unit);
    // Audio records its calls as text, so the death sound is looked for under the name of the clip
    // in the sound table instead of a fixed string.
    EXPECT_NE(std::find(platform::Audio::shared().calls().begin(), platform::Audio::shared().calls().end(),
                        "play " + root->Sound->Sounds[16]->clip->name()),
              platform::Audio::shared().calls().end());
}

struct SummonRow {
    const char* name;
    bool dead;
};

TEST_F(PhaseTest, ExpiredSummonLeavesAtItsOwnTurn) {
    for (const SummonRow row : {SummonRow{"expired", false}, SummonRow{"dead and expired", true}}) {
        ControllerFixture::TearDown();
        ControllerFixture::SetUp();
        StartBattle(2, 2);
        Frame();
        // Drops the entrance events that the fixture's frame queued, so only the summon's
        // departure is left to play.
        combat().CombatEventHandler->ClearEvents();
        ActAs(3);
        auto summon = combat().Units[3];
        summon->is_summoned = true;  // its summon effect has run out
        // Even a dead summon has to leave as a summon: the expectations below are the same for
        // both rows, with an empty graveyard in each.
        if (row.dead) summon->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        // Saved now because the unit leaves the battle, and the rising text is looked up by the
        // hex it stood on.
        const Coords hex = summon->hex;
        combat().CombatEventHandler->return_to_phase = CombatEngine::PHASE_ENDUNITTURN;
        combat().SetPhase(CombatEngine::PHASE_BEFOREUNITTURN, -1);
        bool unsummoned = false;
        // The text is looked for after every frame because it may be gone by the time the queue is
        // empty. The loop stops at the first sighting, and PlayEvents then runs whatever is left.
        for (int i = 0; i < 300 && !unsummoned; ++i) {
            Frame();
            for (const auto& [text, color] : TextsOver(hex)) unsummoned = unsummoned || text == "UNSUMMONED";
        }
        EXPECT_TRUE(unsummoned) << row.name;
        PlayEvents();
        EXPECT_EQ(std::count(combat().Units.begin(), combat().Units.end(), summon), 0) << row.name;
        EXPECT_TRUE(combat().Graveyard.empty()) << row.name;
        EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_ENDUNITTURN) << row.name;
    }
}

TEST_F(PhaseTest, PreTurnPoisonsAndRegeneratesWithRisingTexts) {
    ActAs(2);
    UnitClass& body = *combat().Units[2]->Ptr_ShapeShift;
    body.Effects->AddEffect(EffectsClass::TYPE_POISON, 50, 10);
    body.IncreaseOrLearnSkill(SkillLUTClass::HEALTH_REGEN, 300);
    body.IncreaseOrLearnSkill(SkillLUTClass::MAGIC_REGEN, 300);
    // A floor of 1000 with 200 damage leaves 800 energy, so the 30 that comes back has room to
    // count. Health needs no such preparation, as the poison makes the room.
    body.Skill(SkillLUTClass::ENERGY)->SetFloor(1000);
    body.Skill(SkillLUTClass::ENERGY)->SetDamage(200);
    const int health = body.SkillCurrent(SkillLUTClass::HEALTH);
    combat().SetPhase(CombatEngine::PHASE_UNITPRETURN, -1);
    Frame();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_BEFOREUNITTURN);

    // Poison of 50 takes 50, then a tenth of each regeneration skill's 300 comes back.
    const std::vector<std::pair<std::string, platform::Color>> expected{
        {"5", ByteColor(255, 255, 255, 255).ToColor()},
        {"3", ByteColor(60, 255, 100, 255).ToColor()},
        {"3", ByteColor(60, 100, 255, 255).ToColor()},
    };
    // The texts show a tenth of the real amounts: 50 lost reads "5" and 30 regained reads "3". The
    // comparison also fixes their order, poison first, then health, then energy, and tells the
    // last two apart by colour.
    EXPECT_EQ(TextsOver(combat().Units[2]->hex), expected);
    EXPECT_EQ(body.SkillCurrent(SkillLUTClass::HEALTH), health - 50 + 30);
}

TEST_F(PhaseTest, WindowsOpenedFromBattleReportBack) {
    ActAs(2);
    // Closing the spell list or the backpack goes back to the turn start.
    combat().SetPhase(CombatEngine::PHASE_SELECTSPELL, 2);
    ASSERT_TRUE(menu().Window_Spells->activeSelf());
    menu().Window_Spells->get<SpellsWindow>()->Close();
    // The turn start is passed through within a frame for a living player unit, so the test waits
    // for the move phase that follows it.
    EXPECT_TRUE(RunUntilPhase(CombatEngine::PHASE_MOVEUNIT, 5));
    combat().SetPhase(CombatEngine::PHASE_OPENBACKPACK, 2);
    ASSERT_TRUE(menu().Window_Backpack->activeSelf());
    menu().Window_Backpack->get<BackpackWindow>()->Close();
    EXPECT_FALSE(menu().Window_Backpack->activeSelf());
    EXPECT_TRUE(RunUntilPhase(CombatEngine::PHASE_MOVEUNIT, 5));
    // The unit window's done returns to unit picking, or to the move when opened by the right button.
    UnitWindow& info = *menu().Window_Unit->get<UnitWindow>();
    // Both openings use the same window and the same Close(true); the phase that opened it decides
    // where the battle goes next. That is why the two are run one after the other here.
    combat().SetPhase(CombatEngine::PHASE_UNITINFOSCREEN, 0);
    EXPECT_TRUE(menu().Window_Unit->activeSelf());
    info.Close(true);
    EXPECT_TRUE(RunUntilPhase(CombatEngine::PHASE_INFOUNITSELECT, 5));
    EXPECT_FALSE(menu().Window_Unit->activeSelf());
    combat().SetPhase(CombatEngine::PHASE_UNITINFORCLICK, 1);
    info.Close(true);
    EXPECT_TRUE(RunUntilPhase(CombatEngine::PHASE_MOVEUNIT, 5));
    EXPECT_TRUE(combat().Btn_Defend->activeSelf());

    combat().SetPhase(CombatEngine::PHASE_SETTINGS, -1);
    EXPECT_TRUE(menu().Window_Settings->activeSelf());
    // Unlike the windows above, this one changes the phase inside the call, so the turn start is
    // still visible before any frame moves it on to the move.
    combat().CloseSettingsWindow();
    EXPECT_FALSE(menu().Window_Settings->activeSelf());
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_BEFOREUNITTURN);

    combat().SetPhase(CombatEngine::PHASE_RUNYESNO, -1);
    auto* ask = menu().Window_YesNo->get<YesNoWindow>();
    EXPECT_TRUE(menu().Window_YesNo->activeSelf());
    ask->No();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_BEFOREUNITTURN);
    // The question is asked again because No has already closed the first one. Fleeing then takes
    // the same way out as a win or a loss, through the level-up check, and only the result
    // differs.
    combat().SetPhase(CombatEngine::PHASE_RUNYESNO, -1);
    ask->Yes();
    EXPECT_EQ(combat().Combat_Result, CombatEngine::BATTLERESULT_FLED);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CHECKFORLEVELUP);
}

}  // namespace
