// Pictures of a running battle: a move phase with its area, target flashes and swords, a spell's
// range and then its area with the name popup, a unit's level-up glow, and the list of the fallen
// a revive opens over the spell list.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "HeadlessBattle.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "tables/SkillLUTClass.h"
#include "shell/MenuClass.h"
#include "windows/SpellsWindow.h"

namespace {

// Brings a headless battle to a player unit's move and stages it, so that the pictures show known
// units in known places. SetUp goes through the placing of units, keeps the moving unit in acting
// and stands two outlaws on hexes noted in foe. The tests start from that shared state, bring the
// battle to the moment wanted, let a few frames run and save a PNG. What they check is the
// battle's state and that the saving worked, not what the picture looks like.
class BattlePictures : public HeadlessBattle {
protected:
    void SetUp() override {
        HeadlessBattle::SetUp();
        Meet(3);
        ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
        combat().OK_Btn();
        ASSERT_TRUE(UntilPlayerMove());
        acting = combat().GetCurrentMovingUnit();
        // An outlaw steps up beside the acting unit, another two hexes beyond it.
        const Coords at = acting->hex;
        // One row for each outlaw to place, its hexes in order of preference. With the acting unit
        // on (5, 5) the first outlaw tries (5, 6), (6, 5), (4, 5) and (5, 4), while the second
        // starts at (5, 8).
        const std::vector<std::vector<Coords>> spots = {
            {{at.x, at.y + 1}, {at.x + 1, at.y}, {at.x - 1, at.y}, {at.x, at.y - 1}},
            {{at.x, at.y + 3}, {at.x + 1, at.y + 3}, {at.x - 1, at.y + 3}, {at.x, at.y - 3}}};
        std::size_t placed = 0;
        for (const auto& u : combat().Units) {
            // The test on placed also keeps spots[placed] below in range once both rows are used.
            // An outlaw that finds no free hex leaves placed unchanged, so the next one tries the
            // same row.
            if (u->alignment != PartyAlignment::enemy || placed == spots.size()) continue;
            for (const Coords& h : spots[placed]) {
                if (!grid().IsValidHex(h.x, h.y) || combat().CheckHexForUnit(h.x, h.y) != -1) continue;
                grid().ClearObjectsInArea({h});
                u->SetOnHex(h.x, h.y, grid());
                // The break must follow this step, or the same outlaw would be moved again and foe
                // could be overrun.
                foe[placed++] = h;
                break;
            }
        }
        ASSERT_EQ(placed, spots.size());
    }
    CombatGridClass& grid() { return *combat().Grid; }

    std::shared_ptr<CombatUnitClass> acting;
    Coords foe[2]{{-1, -1}, {-1, -1}};
};

TEST_F(BattlePictures, AMoveWithItsAreaAndTargets) {
    combat().HighLightMovementArea(*acting);
    combat().HighLightValidTargets(acting.get(), true);
    game.Frames(6);
    EXPECT_TRUE(combat().IsValidTarget(foe[0].x, foe[0].y));
    EXPECT_TRUE(game.Save("battle_move_targets.png"));
}

TEST_F(BattlePictures, ASpellsRangeThenItsArea) {
    UnitClass& body = *acting->Ptr_ShapeShift;
    body.IncreaseOrLearnSkill(SkillLUTClass::FIRE, 0);
    body.Skill(SkillLUTClass::FIRE)->SetFloor(400);
    auto fire = std::make_shared<SpellInfoClass>();
    fire->FromSpell(body.Skills[SkillLUTClass::FIRE], &body);
    combat().PlayerCastSpell(fire);
    ASSERT_EQ(combat().Status.Phase, C::PHASE_SELECTCASTRANGE);
    game.Frames(6);
    EXPECT_TRUE(game.Save("spell_range.png"));

    // Checked before the click, so that a target out of range fails here and not as a phase that
    // never comes.
    ASSERT_TRUE(CombatEngine::IsValidHexInList(foe[0].x, foe[0].y, combat().ValidRange));
    combat().ClickAndSelectCastArea(foe[0].x, foe[0].y, false);
    ASSERT_TRUE(FramesUntil(C::PHASE_CONFIRMCASTAREA));
    game.Frames(6);
    EXPECT_TRUE(combat().Ptr_SpellNamePopup->activeInHierarchy());
    EXPECT_TRUE(game.Save("spell_area.png"));
}

TEST_F(BattlePictures, ALevelUpMidGlow) {
    acting->Ptr_ShapeShift->experience = 100000;
    // Setting the phase by hand brings on the level-up check without a fight to earn the
    // experience.
    combat().SetPhase(C::PHASE_CHECKFORLEVELUP, -1);
    // Through the lens move and the glow's start to the risen text.
    for (int i = 0; i < 600; ++i) {
        // One frame at a time, so that the events are looked at after each and the moment wanted
        // is not stepped over.
        game.Frames(1);
        if (combat().CombatEventHandler->GetCurrentEventType() == CombatEventDefs::TYPE_RESETALLUNITSPRITEREND) break;
        if (combat().CombatEventHandler->CountEvents() == 3) break;  // the text is up, the long wait plays
    }
    game.Frames(4);
    EXPECT_TRUE(game.Save("levelup_glow.png"));
}

TEST_F(BattlePictures, TheFallenListOfARevive) {
    UnitClass& body = *acting->Ptr_ShapeShift;
    body.IncreaseOrLearnSkill(SkillLUTClass::REVIVE, 0);
    body.Skill(SkillLUTClass::REVIVE)->SetFloor(400);
    body.Skill(SkillLUTClass::ENERGY)->SetFloor(1000);
    // Gathered first and buried afterwards, because BuryUnit takes the unit out of Units, which
    // must not change under a loop running over it.
    std::vector<std::shared_ptr<CombatUnitClass>> fallen;
    for (const auto& u : combat().Units) {
        if (u->alignment == PartyAlignment::ally && u != acting) fallen.push_back(u);
    }
    ASSERT_EQ(fallen.size(), 2u);
    for (const auto& u : fallen) {
        u->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        combat().BuryUnit(u);
    }
    combat().Spell_Btn();
    auto& spells = *GameEngine::Ptr_MenuControl->Window_Spells->get<SpellsWindow>();
    const auto revive = std::find_if(spells.SpellList.begin(), spells.SpellList.end(),
                                     [](const auto& s) { return s->type == SkillLUTClass::REVIVE; });
    ASSERT_NE(revive, spells.SpellList.end());
    const int slot = static_cast<int>(revive - spells.SpellList.begin());
    // The slot is an index into the whole list, so it can stand for a row's button only while it
    // is below ROWS.
    ASSERT_LT(slot, SpellsWindow::ROWS);
    spells.ClickButton(slot);
    spells.ClickButton(slot);
    ASSERT_TRUE(spells.Window_UnitList->activeSelf());
    game.Frames(6);
    EXPECT_TRUE(game.Save("revive_fallen_list.png"));
}

}  // namespace
