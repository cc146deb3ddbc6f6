// A revive cast from the spell list in battle: the fallen ally picked from the list of the fallen,
// aimed at a free hex and back in the fight; cancelling back to the spell list; nobody to revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BattleGridFixture.h"
#include "battlefield/UnitGFXClass.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"
#include "tables/SkillLUTClass.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitListWindow.h"

namespace {

using S = SkillLUTClass;

class BattleReviveTest : public BattleGridFixture {
protected:
    void SetUp() override {
        BattleGridFixture::SetUp();
        Put(FOE, Coords(2, 10));
        Put(ALLY, Coords(6, 6));
        Put(OTHER, Coords(6, 5));
        caster = combat().Units[ALLY];
        friendUnit = combat().Units[OTHER];
        UnitClass& body = *caster->Ptr_ShapeShift;
        body.IncreaseOrLearnSkill(S::REVIVE, 0);
        body.Skill(S::REVIVE)->SetFloor(300);
        for (const auto& skill : body.Skills) {
            if (skill) skill->order = 1;
        }
        body.Skill(S::REVIVE)->order = 0;  // first in the list, under key 1
        body.Skill(S::ENERGY)->SetFloor(1000);
        spells = menu().Window_Spells->get<SpellsWindow>();
        listWindow = spells->Window_UnitList;
        ASSERT_NE(listWindow, nullptr);
        list = listWindow->get<UnitListWindow>();
    }

    // The friend falls the way a battle buries its dead.
    void FriendFalls() {
        UnitClass& body = *friendUnit->Ptr_ShapeShift;
        body.Skill(S::HEALTH)->SetDamage(body.Skill(S::HEALTH)->GetMax());
        body.RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        combat().BuryUnit(friendUnit);
    }
    // The caster's turn, its spell list opened by the Spell button, and REVIVE chosen by key.
    void ChooseRevive() {
        TurnOf(combat().FindUnitByName(caster->Ptr_ShapeShift->name));
        combat().Spell_Btn();
        ASSERT_TRUE(menu().Window_Spells->activeSelf());
        ASSERT_FALSE(spells->SpellList.empty());
        ASSERT_EQ(spells->SpellList[0]->type, S::REVIVE);
        platform::Audio::shared().clearCalls();
        PressKey(SDLK_1);
    }
    bool SpellListTakesInput() { return spells->Done_Btn->get<platform::Button>()->enabled; }
    int Refusals() {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/Error"));
    }
    bool OnField(const std::shared_ptr<CombatUnitClass>& u) {
        return std::find(combat().Units.begin(), combat().Units.end(), u) != combat().Units.end();
    }

    std::shared_ptr<CombatUnitClass> caster, friendUnit;
    SpellsWindow* spells = nullptr;
    platform::Object* listWindow = nullptr;
    UnitListWindow* list = nullptr;
};

TEST_F(BattleReviveTest, AFallenAllyPickedFromTheListComesBackOnAFreeHexAndActsLater) {
    FriendFalls();
    ChooseRevive();
    ASSERT_TRUE(listWindow->activeSelf()) << "the list of the fallen opens over the spell list";
    EXPECT_TRUE(menu().Window_Spells->activeSelf());
    EXPECT_FALSE(SpellListTakesInput());
    EXPECT_EQ(list->DeadUnitList, (std::vector<std::shared_ptr<CombatUnitClass>>{friendUnit}));
    ASSERT_TRUE(spells->revivespellinfo);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTSPELL) << "the key that cast picked nobody";

    PressKey(SDLK_1);
    EXPECT_FALSE(listWindow->activeSelf());
    EXPECT_FALSE(menu().Window_Spells->activeSelf());
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTCASTRANGE);
    ASSERT_TRUE(combat().Status.spellinfo);
    EXPECT_EQ(combat().Status.spellinfo->Ptr_CombatUnit, friendUnit.get());
    EXPECT_FALSE(spells->revivespellinfo);

    const Coords target(7, 6);
    ASSERT_TRUE(CombatEngine::IsValidHexInList(target.x, target.y, combat().ValidRange));
    Tap(target);
    PlayEvents();
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMCASTAREA);
    Tap(target);
    PlayEvents();
    ASSERT_TRUE(OnField(friendUnit));
    EXPECT_TRUE(combat().Graveyard.empty());
    EXPECT_TRUE(friendUnit->hex.SameCell(target));
    EXPECT_TRUE(friendUnit->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_GT(friendUnit->Ptr_ShapeShift->SkillCurrent(S::HEALTH), 0);
    EXPECT_TRUE(friendUnit->Ref_UnitGFX->GetSpriteRend()->enabled) << "seen on the field";

    // The battle goes on until the revived ally's own turn: the fixture's set-up is ended with
    // Done, and the others wait their turns out.
    bool acted = false;
    for (int i = 0; i < 20000 && !acted; ++i) {
        Frame();
        if (combat().Status.Phase == CombatEngine::PHASE_PLAYERSETUNITS) combat().OK_Btn();
        if (combat().Status.Phase != CombatEngine::PHASE_MOVEUNIT) continue;
        if (combat().GetCurrentMovingUnit() == friendUnit) acted = true;
        else combat().Defend_Btn();
    }
    EXPECT_TRUE(acted);
}

TEST_F(BattleReviveTest, CancellingTheListGoesBackToTheSpellList) {
    FriendFalls();
    ChooseRevive();
    ASSERT_TRUE(listWindow->activeSelf());
    // Escape closes the list only: the spell list under it stays open for another choice.
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(listWindow->activeSelf());
    EXPECT_TRUE(menu().Window_Spells->activeSelf());
    EXPECT_TRUE(SpellListTakesInput());
    EXPECT_FALSE(spells->revivespellinfo);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTSPELL);
    EXPECT_EQ(combat().Graveyard.size(), 1u);

    // The spell list works again: the same cast reopens the list, and its Cancel button cancels too.
    PressKey(SDLK_1);
    ASSERT_TRUE(listWindow->activeSelf());
    list->Cancel_Btn->get<platform::Button>()->click();
    EXPECT_FALSE(listWindow->activeSelf());
    EXPECT_TRUE(SpellListTakesInput());
    PressKey(SDLK_ESCAPE);
    EXPECT_FALSE(menu().Window_Spells->activeSelf()) << "a second Escape closes the spell list";
    EXPECT_TRUE(RunUntilPhase(CombatEngine::PHASE_MOVEUNIT, 5));
}

TEST_F(BattleReviveTest, WithNobodyFallenTheReviveIsRefused) {
    // A fallen enemy is nobody to revive.
    combat().BuryUnit(combat().Units[FOE]);
    ChooseRevive();
    EXPECT_EQ(Refusals(), 1);
    EXPECT_FALSE(listWindow->activeSelf());
    EXPECT_TRUE(menu().Window_Spells->activeSelf());
    EXPECT_TRUE(SpellListTakesInput());
    EXPECT_FALSE(spells->revivespellinfo);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTSPELL);
}

}  // namespace
