// Aiming a player's cast: the three ways a cast starts, the range and the area shown with the
// spell's name, taps inside and outside the range, the cast from the area, and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "BattleGridFixture.h"
#include "battlefield/BattlePopups.h"
#include "model/SpellInfoClass.h"
#include "platform/Label.h"
#include "platform/WorldText.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;

class SpellTargetingTest : public BattleGridFixture {
protected:
    // The ally to move and its neighbour are one hex apart, inside a heal's range, and the foe
    // stands far outside it. The turn is given last, once all three units are in place.
    void SetUp() override {
        BattleGridFixture::SetUp();
        Put(ALLY, Coords(6, 6));
        Put(OTHER, Coords(6, 5));
        Put(FOE, Coords(2, 10));
        TurnOf(ALLY);
    }
    // The skill is learned before its floor is set to 300, so a body that did not know it has an
    // entry to change. The cast is then filled in from that skill and body.
    std::shared_ptr<SpellInfoClass> CastOf(int id) {
        UnitClass& body = *U(ALLY).Ptr_ShapeShift;
        body.IncreaseOrLearnSkill(id, 0);
        body.Skill(id)->SetFloor(300);
        auto c = std::make_shared<SpellInfoClass>();
        c->FromSpell(std::shared_ptr<SkillClass>(body.Skills[static_cast<std::size_t>(id)]), &body);
        return c;
    }
    std::string PopupName() {
        // A hidden popup gives a text of its own, so a comparison with a spell's name fails even
        // if the old name is still in it. The name may be drawn by either of two components, and
        // both are tried.
        if (!combat().Ptr_SpellNamePopup->activeSelf()) return "(hidden)";
        platform::Object* name = combat().Ptr_SpellNamePopup->get<NamePopupClass>()->Ptr_Name;
        if (auto* l = name->get<platform::Label>()) return l->text;
        if (auto* w = name->get<platform::WorldText>()) return w->text;
        return "";
    }
    // Counts only the hexes in the list. When the count equals the size of the list, each of them
    // flashes as asked, but hexes outside the list are not looked at.
    int Flashing(const std::vector<Coords>& hexes, int flash) {
        int n = 0;
        for (const Coords& h : hexes) n += grid().HexAt(h.x, h.y).flash == flash ? 1 : 0;
        return n;
    }
    bool Has(const std::vector<Coords>& l, Coords h) { return CombatEngine::IsValidHexInList(h.x, h.y, l); }
};

TEST_F(SpellTargetingTest, AnAimedSpellShowsItsRangeWithItsName) {
    auto heal = CastOf(S::HEAL);
    // The base range chooses the way a cast starts. The test depends on it being above 0 in the
    // table, so it stops here if that row changes.
    ASSERT_GT(GameEngine::Ptr_SkillLUT->Row(S::HEAL).rangebase, 0);
    combat().PlayerCastSpell(heal);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTCASTRANGE);
    EXPECT_EQ(combat().Status.spellinfo, heal);
    EXPECT_EQ(PopupName(), GameEngine::Ptr_SkillLUT->Row(S::HEAL).name);
    EXPECT_TRUE(combat().Btn_Cancel->activeSelf());
    EXPECT_TRUE(Has(combat().ValidRange, Coords(6, 6)));
    EXPECT_TRUE(Has(combat().ValidRange, Coords(6, 5)));
    EXPECT_EQ(Flashing(combat().ValidRange, CombatGridClass::FLASH_RANGE), static_cast<int>(combat().ValidRange.size()));
    EXPECT_FALSE(Has(combat().ValidRange, Coords(2, 10))) << "far beyond a range of " << heal->range;
}

TEST_F(SpellTargetingTest, ACastAtTheCasterTakesEffectAtOnce) {
    auto rage = CastOf(S::BERSERK);
    ASSERT_EQ(GameEngine::Ptr_SkillLUT->Row(S::BERSERK).rangebase, 0);
    combat().PlayerCastSpell(rage);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    EXPECT_EQ(rage->x, 6);
    EXPECT_EQ(rage->y, 6);
    // The effect is already on the caster although no event has been played: the cast is worked
    // out at once and the queue only shows it.
    EXPECT_GT(U(ALLY).Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_BERZERK), 0);
    EXPECT_FALSE(Queues(CombatEventDefs::TYPE_TARGETAREAWITHSPELL)) << "nothing to confirm";
}

TEST_F(SpellTargetingTest, AnUnaimedAreaSpellShowsItsAreaAroundTheCasterForConfirmation) {
    auto quake = CastOf(S::EARTHQUAKE);
    ASSERT_EQ(GameEngine::Ptr_SkillLUT->Row(S::EARTHQUAKE).rangebase, 0);
    combat().PlayerCastSpell(quake);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    EXPECT_TRUE(Queues(CombatEventDefs::TYPE_TARGETAREAWITHSPELL));
    ASSERT_FALSE(events().Queued().empty());
    // The phase change has to be the last event, so the player can confirm only after the area has
    // been shown. Until the queue is played the phase remains PHASE_EXECUTEEVENTS.
    EXPECT_EQ(events().Queued().back()->type, CombatEventDefs::TYPE_SETPHASE);
    PlayEvents();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMCASTAREA);
    EXPECT_EQ(quake->x, 6);
    EXPECT_EQ(quake->y, 6);
    EXPECT_EQ(PopupName(), GameEngine::Ptr_SkillLUT->Row(S::EARTHQUAKE).name);
    EXPECT_FALSE(combat().ValidArea.empty());
    EXPECT_EQ(Flashing(combat().ValidArea, CombatGridClass::FLASH_AREA), static_cast<int>(combat().ValidArea.size()));
    // No range to aim again: Cancel goes back to the start of the turn.
    combat().Cancel_Btn();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_BEFOREUNITTURN);
}

TEST_F(SpellTargetingTest, ATapPicksATargetInsideTheRangeOnlyAndATapOnTheAreaCasts) {
    auto heal = CastOf(S::HEAL);
    combat().PlayerCastSpell(heal);
    ASSERT_FALSE(Has(combat().ValidRange, Coords(0, 0)));
    Tap(Coords(0, 0));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTCASTRANGE) << "outside the range";
    // A tap outside the range is ignored completely: the phase stays and nothing is queued.
    EXPECT_EQ(events().CountEvents(), 0);

    Tap(Coords(6, 5));
    // The target is written into the cast by the tap itself, while the move to the confirming
    // phase waits for the events to play.
    EXPECT_EQ(heal->x, 6);
    EXPECT_EQ(heal->y, 5);
    PlayEvents();
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMCASTAREA);
    EXPECT_TRUE(Has(combat().ValidArea, Coords(6, 5)));
    EXPECT_TRUE(combat().Btn_Done->activeSelf());

    // Cancel with a range re-aims.
    combat().Cancel_Btn();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_SELECTCASTRANGE);
    // The same target is picked again after the cancel, which shows that the range is still usable
    // and that the area can be shown a second time.
    Tap(Coords(6, 5));
    PlayEvents();
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMCASTAREA);

    SkillClass& health = *U(OTHER).Ptr_ShapeShift->Skill(S::HEALTH);
    // Half of the health is taken away so that the heal has something to restore. A unit at full
    // health could not show whether the cast took effect.
    health.SetDamage(static_cast<std::int16_t>(health.GetMax() / 2));
    const int wounded = U(OTHER).Ptr_ShapeShift->SkillCurrent(S::HEALTH);
    // While confirming, a tap off the area neither casts nor cancels. Only the tap on the area
    // that follows carries out the heal, and the health rises before its events are played.
    Tap(Coords(0, 0));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CONFIRMCASTAREA) << "off the area";
    Tap(Coords(6, 5));
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    EXPECT_GT(U(OTHER).Ptr_ShapeShift->SkillCurrent(S::HEALTH), wounded);
}

}  // namespace
