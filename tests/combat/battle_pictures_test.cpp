// Pictures of a running battle: a move phase with its area, target flashes and swords, a spell's
// range and then its area with the name popup, and a unit's level-up glow.
#include <gtest/gtest.h>

#include "../shell/HeadlessGame.h"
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

namespace {

using C = CombatEngine;

class BattlePictures : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Random::shared().seed(5);
        platform::Input::shared().reset();
        game.Frames(1);
        GameEngine::Ptr_MapEngine->SaveData = std::make_shared<SaveDataClass>();
        save().currentmap = 1;
        save().showbattletutorial = false;
        save().PlayerParty->alignment = PartyAlignment::ally;
        for (const char* name : {"Hank", "Dolores"}) save().PlayerParty->members.push_back(Member(name, 2));
        auto party = std::make_shared<PartyClass>();
        party->alignment = PartyAlignment::enemy;
        for (int i = 0; i < 3; ++i) party->members.push_back(Member("Outlaw" + std::to_string(i), 5));
        combat().AddToCombatCue(party, UnitGFXDirection::up);
        ASSERT_TRUE(combat().DoWaitingCombat());
        ASSERT_TRUE(FramesUntil(C::PHASE_PLAYERSETUNITS));
        combat().OK_Btn();
        for (int i = 0; i < 6000; ++i) {
            const auto u = combat().GetCurrentMovingUnit();
            if (combat().Status.Phase == C::PHASE_MOVEUNIT && u && combat().IsPlayerControlled(*u)) break;
            game.Frames(1);
        }
        ASSERT_EQ(combat().Status.Phase, C::PHASE_MOVEUNIT);
        acting = combat().GetCurrentMovingUnit();
        // An outlaw steps up beside the acting unit, another two hexes off.
        int placed = 0;
        for (const auto& u : combat().Units) {
            if (u->alignment != PartyAlignment::enemy || placed == 2) continue;
            const Coords h(acting->hex.x, acting->hex.y + (placed == 0 ? 1 : 3));
            if (!grid().CanPutUnitOnHex(h.x, h.y) || combat().CheckHexForUnit(h.x, h.y) != -1) continue;
            u->SetOnHex(h.x, h.y, grid());
            foe[placed++] = h;
        }
    }
    void TearDown() override { platform::Input::shared().reset(); }

    static std::shared_ptr<UnitClass> Member(const std::string& name, short unitclass) {
        auto u = std::make_shared<UnitClass>();
        u->Create(name, unitclass, 0);
        return u;
    }
    SaveDataClass& save() { return *GameEngine::Ptr_MapEngine->SaveData; }
    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }
    CombatGridClass& grid() { return *combat().Grid; }
    bool FramesUntil(int phase, int max = 3000) {
        for (int i = 0; i < max && combat().Status.Phase != phase; ++i) game.Frames(1);
        return combat().Status.Phase == phase;
    }

    HeadlessGame game;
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

    ASSERT_TRUE(CombatEngine::IsValidHexInList(foe[0].x, foe[0].y, combat().ValidRange));
    combat().ClickAndSelectCastArea(foe[0].x, foe[0].y, false);
    ASSERT_TRUE(FramesUntil(C::PHASE_CONFIRMCASTAREA));
    game.Frames(6);
    EXPECT_TRUE(combat().Ptr_SpellNamePopup->activeInHierarchy());
    EXPECT_TRUE(game.Save("spell_area.png"));
}

TEST_F(BattlePictures, ALevelUpMidGlow) {
    acting->Ptr_ShapeShift->experience = 100000;
    combat().SetPhase(C::PHASE_CHECKFORLEVELUP, -1);
    // Through the lens move and the glow's start to the risen text.
    for (int i = 0; i < 600; ++i) {
        game.Frames(1);
        if (combat().CombatEventHandler->GetCurrentEventType() == CombatEventDefs::TYPE_RESETALLUNITSPRITEREND) break;
        if (combat().CombatEventHandler->CountEvents() == 3) break;  // the text is up, the long wait plays
    }
    game.Frames(4);
    EXPECT_TRUE(game.Save("levelup_glow.png"));
}

}  // namespace
