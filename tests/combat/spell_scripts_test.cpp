// The script each kind of spell shows, by its shape: a bolt along a line, bombs over an area, a
// glow, a falling meteor with its screen flashes, a reveal, a shape change, a kind with none.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "battlefield/GridFixture.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatSpellScripts.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Defs = CombatEventDefs;
using Result = CombatUnitClass::SpellResultClass;

// Each test fills in a script through Aim, lets it queue its events, and reads the queue back by
// position. Nothing is played, so the times and numbers are those the script wrote.
class SpellScriptTest : public GridTest {
protected:
    void SetUp() override {
        Build(6, 6);
        engine.Grid = grid;
        engine.CombatEventHandler->Init();
        caster = Stand(1, 1, PartyAlignment::ally);
        script.caster = caster;
        script.casterpos = grid->GetPosForHex(caster->hex);
        // The flash is one shared event, made before the script runs. The script sets its time and
        // queues this very object, or leaves it out, so FlashShown can look for it by pointer
        // instead of by type.
        script.flash = std::make_shared<CombatEventClass>();
        script.flash->type = Defs::TYPE_FLASHSPRITECOLOR;
        // The script keeps only a pointer to the vector. A test may assign new results later and
        // the next Queue sees them, but the vector has to outlive each use of the script.
        script.results = &results;
    }

    void Aim(int skill, Coords target, std::vector<Coords> area, int castarea) {
        script.skill = skill;
        script.target = target;
        script.targetpos = grid->HexAt(target.x, target.y).GetPos();
        script.area = std::move(area);
        script.castarea = castarea;
        // Queue adds to whatever the handler already holds. A test that aims more than once clears
        // the events first, or the positions read by At and the list from Kinds would include the
        // earlier cast.
        script.Queue(*engine.CombatEventHandler);
    }
    std::vector<int> Kinds() const {
        std::vector<int> k;
        for (const auto& e : engine.CombatEventHandler->Queued()) k.push_back(e->type);
        return k;
    }
    // The checked access throws when a script queued too few events, so the test fails there
    // instead of reading past the end.
    const CombatEventClass& At(std::size_t i) const { return *engine.CombatEventHandler->Queued().at(i); }
    bool FlashShown() const {
        for (const auto& e : engine.CombatEventHandler->Queued())
            if (e == script.flash) return true;
        return false;
    }

    SpellScriptClass script;
    std::vector<Result> results;
    std::shared_ptr<CombatUnitClass> caster;
};

TEST_F(SpellScriptTest, ABoltFlashesForItsTravelAndLightsTheLineHexByHex) {
    const std::vector<Coords> line{Coords(1, 2), Coords(1, 3), Coords(1, 4)};
    Aim(S::BOLT, Coords(1, 4), line, 100);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_HEXANIMATION,
                                         Defs::TYPE_HEXANIMATION, Defs::TYPE_HEXANIMATION,
                                         Defs::TYPE_MOVINGSPELLEFFECT}));
    // Travel time is the distance in world units divided by 20, and the flash on the caster lasts
    // exactly as long as the bolt is under way.
    const float travel = (script.targetpos - script.casterpos).length() / 20.0f;
    EXPECT_EQ(At(0).intvars, std::vector<int>{34});
    EXPECT_FLOAT_EQ(script.flash->time, travel);
    for (std::size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(i);
        // Positions 0 and 1 hold the sound and the flash, so the hexes of the line begin at 2 and
        // the bolt itself comes at 5.
        const CombatEventClass& e = At(2 + i);
        EXPECT_EQ(e.intvars, (std::vector<int>{33, 5}));
        ASSERT_EQ(e.hexes.size(), 1u);
        EXPECT_TRUE(e.hexes[0].Get().SameCell(line[i]));
        // The hexes light up at even steps of the travel, 0.1 late: with three of them at a third,
        // two thirds and the whole of it. The last hex, the target, thus starts 0.1 after the
        // bolt's travel time.
        EXPECT_FLOAT_EQ(e.floatvars.at(0), 0.1f + static_cast<float>(i + 1) * travel / 3.0f);
    }
    const CombatEventClass& bolt = At(5);
    EXPECT_EQ(bolt.intvars, std::vector<int>{32});
    EXPECT_FLOAT_EQ(bolt.time, travel);
    EXPECT_TRUE(bolt.truefalse);
    EXPECT_TRUE(bolt.setangle);
    // Straight up the column: the bolt points along its path.
    EXPECT_NEAR(bolt.angle, 360.0f, 0.01f);
}

TEST_F(SpellScriptTest, ABoltOneHexAwayStartsThatHexAtItsTravel) {
    Aim(S::BOLT, Coords(1, 2), {Coords(1, 2)}, 100);
    const float travel = (script.targetpos - script.casterpos).length() / 20.0f;
    // With a line of one hex the step is the whole travel, (0 + 1) * travel / 1, so the only hex
    // waits the full time plus 0.1.
    EXPECT_FLOAT_EQ(At(2).floatvars.at(0), 0.1f + travel);
}

TEST_F(SpellScriptTest, FireBlastsItsTargetAndBombsTheArea) {
    const std::vector<Coords> area{Coords(3, 3), Coords(3, 4), Coords(2, 3)};
    Aim(S::FIRE, Coords(3, 3), area, 250);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_CENTERVIEWONPOS, Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_FLASHSCREEN,
                                         Defs::TYPE_HEXANIMATION, Defs::TYPE_PLAYSOUND, Defs::TYPE_HEXBOMBANIM}));
    // The last value follows from the cast area: 250 holds two whole hundreds, at half a second
    // each, which makes 1.0.
    EXPECT_EQ(At(2).floatvars, (std::vector<float>{0.05f, 0.02f, 1.0f}));
    EXPECT_EQ(At(2).colors, (std::vector<ByteColor>{{255, 255, 150, 100}}));
    EXPECT_EQ(At(3).intvars, std::vector<int>{12});
    // The blast animation plays on the target hex alone, while the bombs at the end take all three
    // hexes of the area.
    EXPECT_TRUE(At(3).hexes.at(0).Get().SameCell(Coords(3, 3)));
    EXPECT_EQ(At(4).intvars, std::vector<int>{30});
    const CombatEventClass& bombs = At(5);
    EXPECT_EQ(bombs.intvars, (std::vector<int>{40, 0, 0}));
    EXPECT_EQ(bombs.floatvars, (std::vector<float>{0.0f, 0.01f, 0.05f}));
    EXPECT_EQ(bombs.hexes.size(), area.size());
    EXPECT_FALSE(bombs.truefalse);
}

TEST_F(SpellScriptTest, AreaBlastsFlashTheScreenHalfASecondPerWholeHundredOfArea) {
    for (int skill : {S::FIRE, S::ICE, S::LIGHTNING, S::HOLY, S::ATTACK_EXPLOSIVE}) {
        // The cast area decides the length, not the number of hexes shown, which is two in both
        // cases. 250 gives 2 * 0.5 = 1.0, and 99 has no whole hundred, so the screen flash is
        // still queued but with a length of 0.
        for (auto [castarea, radius] : {std::pair{250, 1.0f}, std::pair{99, 0.0f}}) {
            SCOPED_TRACE(::testing::Message() << skill << " area " << castarea);
            engine.CombatEventHandler->ClearEvents();
            Aim(skill, Coords(3, 3), {Coords(3, 3), Coords(3, 4)}, castarea);
            auto flash = std::find_if(engine.CombatEventHandler->Queued().begin(),
                                      engine.CombatEventHandler->Queued().end(),
                                      [](const auto& e) { return e->type == Defs::TYPE_FLASHSCREEN; });
            ASSERT_NE(flash, engine.CombatEventHandler->Queued().end());
            EXPECT_FLOAT_EQ((*flash)->floatvars.at(2), radius);
            // The caster's flash, unlike that of the screen, stays at one second whatever the
            // area.
            EXPECT_FLOAT_EQ(script.flash->time, 1.0f);
            EXPECT_EQ(Kinds().back(), Defs::TYPE_HEXBOMBANIM);
        }
    }
}

TEST_F(SpellScriptTest, AMeteorFallsFromUpAndRightOfItsTarget) {
    Aim(S::METEOR, Coords(3, 3), {Coords(3, 3)}, 200);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_MOVINGSPELLEFFECT, Defs::TYPE_FLASHSPRITECOLOR,
                                         Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSCREEN, 0, Defs::TYPE_FLASHSCREEN,
                                         Defs::TYPE_HEXANIMATION, Defs::TYPE_PLAYSOUND, Defs::TYPE_SHAKECOMBATSCREEN,
                                         Defs::TYPE_HEXBOMBANIM}));
    // The meteor starts 2 to the right of and 5 above its target, so it covers the square root of
    // 4 + 25, about 5.39, and at 10 units a second falls for about 0.54. That is half the speed of
    // a bolt.
    const float fall = std::sqrt(29.0f) / 10.0f;
    const CombatEventClass& meteor = At(0);
    EXPECT_EQ(meteor.positions.at(0), script.targetpos + platform::Vector2(2.0f, 5.0f));
    EXPECT_NEAR(meteor.time, fall, 1e-5f);
    EXPECT_FALSE(meteor.truefalse);
    // The moments within the fall are shares of its time, so they move with it: 0.3 of it is about
    // 0.16 for the first screen flash, and 0.6 is about 0.32 for the timed event of type 0 that
    // stands before the second flash.
    EXPECT_NEAR(At(3).floatvars.at(0), fall * 0.3f, 1e-5f);
    EXPECT_TRUE(At(4).timed);
    EXPECT_NEAR(At(4).time, fall * 0.6f, 1e-5f);
    EXPECT_EQ(At(5).floatvars, (std::vector<float>{0.0f, 0.005f, 1.0f}));
    EXPECT_EQ(At(8).intvars, std::vector<int>{20});
}

TEST_F(SpellScriptTest, AGlowCoversTheShownAreaEvenWhenItIsEmpty) {
    Aim(S::HEAL, Coords(2, 2), {Coords(2, 2), Coords(2, 3)}, 200);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_PLAYSOUND, Defs::TYPE_HEXANIMATION}));
    EXPECT_FLOAT_EQ(script.flash->time, 1.0f);
    EXPECT_EQ(At(1).intvars, std::vector<int>{26});
    EXPECT_EQ(At(2).intvars, std::vector<int>{13});
    EXPECT_EQ(At(2).hexes.size(), 2u);
    engine.CombatEventHandler->ClearEvents();
    // An empty area does not drop the animation: the event is queued with no hexes, so the three
    // kinds stay the same and whatever plays it has to cope with an empty list.
    Aim(S::CURSE, Coords(2, 2), {}, 200);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_PLAYSOUND, Defs::TYPE_HEXANIMATION}));
    EXPECT_TRUE(At(2).hexes.empty());
}

TEST_F(SpellScriptTest, MadeUnitsAreRevealedAfterTheGlowAndOnlyWhenThereIsOne) {
    Aim(S::SUMMON, Coords(3, 3), {Coords(3, 3)}, 100);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_PLAYSOUND, Defs::TYPE_HEXANIMATION}));
    EXPECT_FALSE(FlashShown());

    engine.CombatEventHandler->ClearEvents();
    Result made;
    made.unit = Stand(3, 3, PartyAlignment::ally);
    // Without a unit in the results the summon above queued no reveal. Here the result names one,
    // and a visibility event for that unit follows the glow, so it appears only after the effect
    // has been queued.
    results = {made};
    Aim(S::REVIVE, Coords(3, 3), {Coords(3, 3)}, 100);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_PLAYSOUND, Defs::TYPE_HEXANIMATION, Defs::TYPE_SETUNITVISIBILITY}));
    EXPECT_EQ(At(0).intvars, std::vector<int>{42});
    EXPECT_TRUE(At(2).truefalse);
    EXPECT_EQ(At(2).units, CombatEventClass::UnitList{made.unit});
    EXPECT_FALSE(FlashShown());
}

TEST_F(SpellScriptTest, AShapeChangePlaysOnTheCasterAndOtherKindsShowNothing) {
    caster->needsshapeshiftanim = true;
    Aim(S::SHAPESHIFT_BEAR, caster->hex, {caster->hex}, 100);
    EXPECT_EQ(Kinds(), (std::vector<int>{Defs::TYPE_PLAYSOUND, Defs::TYPE_SHAPESHIFTANIMATION}));
    EXPECT_EQ(At(0).intvars, std::vector<int>{51});
    EXPECT_EQ(At(1).units, CombatEventClass::UnitList{caster});
    EXPECT_FALSE(FlashShown());
    // These kinds queue nothing at all, not even the caster's flash or a sound.
    for (int skill : {S::PARALYZE, S::POISON, S::CLEAVE, S::ATTACK_ROCK}) {
        engine.CombatEventHandler->ClearEvents();
        Aim(skill, Coords(2, 2), {Coords(2, 2)}, 200);
        EXPECT_TRUE(Kinds().empty()) << skill;
    }
}

TEST_F(SpellScriptTest, EveryEffectAKindPlaysIsOneTheGameChecksForAtStartUp) {
    // The loop runs over each skill number in the table, so a script that starts to play a new
    // effect fails here until that effect is also listed in EFFECTS.
    for (int skill = 0; skill < S::TABLE_MAX; ++skill) {
        engine.CombatEventHandler->ClearEvents();
        Aim(skill, Coords(3, 3), {Coords(3, 3)}, 200);
        for (const auto& e : engine.CombatEventHandler->Queued()) {
            // Only these three kinds carry an effect number as their first value. Others use that
            // place for something else, such as the sound number in a sound event, and would be
            // looked up wrongly.
            if (e->type != Defs::TYPE_HEXANIMATION && e->type != Defs::TYPE_MOVINGSPELLEFFECT &&
                e->type != Defs::TYPE_HEXBOMBANIM)
                continue;
            const auto& known = SpellScriptClass::EFFECTS;
            EXPECT_NE(std::find(known.begin(), known.end(), e->intvars.at(0)), known.end())
                << "skill " << skill << " effect " << e->intvars[0];
        }
    }
}

}  // namespace
