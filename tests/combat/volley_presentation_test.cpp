// What a volley of a weapon skill or a gun queues: its sound, flash and animations by kind, the
// texts of every outcome, the hit reactions, and who learns from it.
#include <gmock/gmock.h>

#include "combat/CombatFixture.h"
#include "combat/UnitAttackClass.h"
#include "model/SpellInfoClass.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Defs = CombatEventDefs;

// Each test puts targets near the attacker, pins the random draws, fires one volley and reads the
// queue through the helpers below, which filter it by kind but keep its order.
class VolleyTest : public CombatTest {
protected:
    void SetUp() override {
        Field(7, 7);
        engine.PhysicalHitFlash = {ByteColor(255, 0, 0, 255), ByteColor(255, 255, 255, 255)};
        // Must be the first fighter made: a test that clears its targets shrinks engine.Units to
        // one entry and relies on that entry being the attacker.
        attacker = Fighter(3, 1, PartyAlignment::ally);
        Wield(Body(attacker), Hand::right, T::Sword, AT::Sword, true).damage = 30;
    }

    // The aim point and the hexes struck are separate arguments: a cleave swings at the first
    // while its blows fall on the second. The skill's type is stored in one byte, so an id above
    // 255 would be cut.
    void Volley(int skilltype, Coords from, std::vector<Coords> hexes) {
        SpellInfoClass skill;
        skill.spell = std::make_shared<SkillClass>();
        skill.spell->type = static_cast<std::uint8_t>(skilltype);
        skill.bonus = 40;
        UnitAttackClass::AttackUnitsWithSkill(false, skill, *attacker, from, hexes, engine.Units,
                                              UnitGFXClass::Direction::down);
    }

    // Returns shared pointers, so the events stay valid even after the queue is cleared.
    std::vector<std::shared_ptr<CombatEventClass>> OfKind(int kind) const {
        std::vector<std::shared_ptr<CombatEventClass>> out;
        for (const auto& e : Queue())
            if (e->type == kind) out.push_back(e);
        return out;
    }
    std::vector<int> Sounds() const {
        std::vector<int> out;
        for (const auto& e : OfKind(Defs::TYPE_PLAYSOUND)) out.push_back(e->intvars.at(0));
        return out;
    }
    // Every floating text but the white damage numbers, with its colour's green byte, which tells
    // the kinds apart.
    std::vector<std::string> TextsByColour() const {
        // Gives one entry per string, not per event. An event that was queued with no strings adds
        // nothing here but still counts in OfKind.
        std::vector<std::string> out;
        for (const auto& e : OfKind(Defs::TYPE_FLOATHEXTEXT))
            if (e->colors.at(0) != ByteColor(255, 255, 255, 255))
            for (const auto& s : e->strings) out.push_back(s + "/" + std::to_string(e->colors.at(0).green));
        return out;
    }
    // Spreads each event over its hexes, one pair per hex, so the size counts hexes animated and
    // not events queued.
    std::vector<std::pair<int, Coords>> HexAnims() const {
        std::vector<std::pair<int, Coords>> out;
        for (const auto& e : OfKind(Defs::TYPE_HEXANIMATION))
            for (const auto& h : e->hexes) out.emplace_back(e->intvars.at(0), h.Get());
        return out;
    }

    std::shared_ptr<CombatUnitClass> attacker;
};

// Each blow draws hit, critical and counter: 1, 100, 100 lands without a critical.
TEST_F(VolleyTest, EachKindOpensWithItsSoundFlashAndAnimations) {
    struct Case {
        const char* name;
        int skill;
        std::vector<int> firstkinds;
        int sound;
        std::vector<std::pair<int, Coords>> anims;  // hex animations before the hit reactions
    } const cases[] = {
        {"cleave", S::CLEAVE,
         {Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_HEXANIMATION}, 52, {{37, {3, 3}}}},
        {"pierce", S::PIERCE,
         {Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_MOVINGSPELLEFFECT}, 53, {}},
        {"rifle", S::ATTACK_RIFLE, {Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSPRITECOLOR}, 55, {}},
        {"shotgun", S::ATTACK_SHOTGUN, {Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSPRITECOLOR}, 56, {}},
        {"artillery blasts each listed hex, twice where listed twice", S::ATTACK_ARTILLERY,
         {Defs::TYPE_PLAYSOUND, Defs::TYPE_FLASHSPRITECOLOR, Defs::TYPE_HEXANIMATION, Defs::TYPE_HEXANIMATION,
          Defs::TYPE_HEXANIMATION},
         57, {{40, {3, 2}}, {40, {3, 2}}, {40, {4, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine.CombatEventHandler->ClearEvents();
        // Drops the targets of the previous case and keeps the attacker. Otherwise fighters would
        // pile up on the same two hexes.
        engine.Units.resize(1);
        Fighter(3, 2);
        Fighter(4, 2);
        // Three draws for each of up to three blows. Artillery with its three listed hexes needs
        // all nine, the other kinds strike two hexes and need six.
        platform::ScopedPins pins({1, 100, 100, 1, 100, 100, 1, 100, 100});
        const std::vector<Coords> hexes = c.skill == S::ATTACK_ARTILLERY
                                              ? std::vector<Coords>{{3, 2}, {3, 2}, {4, 2}}
                                              : std::vector<Coords>{{3, 2}, {4, 2}};
        Volley(c.skill, {3, 3}, hexes);
        const auto kinds = Kinds();
        // Guards the range built next, which would run past the end of a shorter queue.
        ASSERT_GE(kinds.size(), c.firstkinds.size());
        EXPECT_EQ(std::vector<int>(kinds.begin(), kinds.begin() + static_cast<long>(c.firstkinds.size())),
                  c.firstkinds);
        EXPECT_EQ(Sounds().at(0), c.sound);
        // The sound of the blows follows the opening one. It is 27 without a critical; with one,
        // 14 takes its place.
        EXPECT_EQ(Sounds().at(1), 27) << "a blow landed without a critical";
        EXPECT_EQ(HexAnims().size(), c.anims.size()) << "nothing absorbed";
        for (std::size_t i = 0; i < c.anims.size(); ++i) EXPECT_EQ(HexAnims()[i], c.anims[i]);
        const auto flash = OfKind(Defs::TYPE_FLASHSPRITECOLOR).at(0);
        EXPECT_EQ(flash->colors, engine.PhysicalHitFlash);
        EXPECT_FLOAT_EQ(flash->time, 1.0f);
        // Counted by blow: artillery lists (3,2) twice, so its two targets give three objects.
        EXPECT_EQ(flash->objects.size(), hexes.size())
            << "one object per unit hit, filled after the flash was queued";
        EXPECT_EQ(kinds.back(), Defs::TYPE_RESETALLUNITSPRITEREND);
    }
}

TEST_F(VolleyTest, APierceFliesABladeOrAThrowingStarFromTheAttackerToTheAimPoint) {
    // The blade has to come first. The star replaces the sword from SetUp in the same hand, and
    // nothing puts the sword back.
    for (bool star : {false, true}) {
        SCOPED_TRACE(star ? "star" : "blade");
        engine.CombatEventHandler->ClearEvents();
        if (star) Wield(Body(attacker), Hand::right, T::Ninja_Star, AT::Ninja_Star, false, 3);
        // No hexes are struck, which shows that the flight depends only on the attacker and the
        // aim point.
        Volley(S::PIERCE, {3, 4}, {});
        const auto fly = OfKind(Defs::TYPE_MOVINGSPELLEFFECT).at(0);
        EXPECT_THAT(fly->intvars, ElementsAre(star ? 6 : 5));
        EXPECT_TRUE(fly->truefalse);
        EXPECT_TRUE(fly->setangle);
        EXPECT_FLOAT_EQ(fly->time, 0.3f);
        EXPECT_THAT(fly->floatvars, ElementsAre(20.0f));
        ASSERT_EQ(fly->positions.size(), 2u);
        EXPECT_EQ(fly->positions[0], grid->GetPosForHex({3, 1}));
        EXPECT_EQ(fly->positions[1], grid->GetPosForHex({3, 4}));
    }
}

TEST_F(VolleyTest, AVolleyThatMissesEveryUnitShowsOnlyDodges) {
    Fighter(3, 2);
    Fighter(4, 2);
    // A miss uses up one draw, since critical and counter are rolled only for a blow that lands.
    // Two fighters need two draws; the empty third hex needs none.
    platform::ScopedPins pins({100, 100});
    Volley(S::CLEAVE, {3, 3}, {{3, 2}, {4, 2}, {2, 2}});
    EXPECT_THAT(Sounds(), ElementsAre(52)) << "no hit sound";
    // The flash is still queued, but with nobody to colour.
    EXPECT_THAT(OfKind(Defs::TYPE_FLASHSPRITECOLOR).at(0)->objects, IsEmpty());
    const auto texts = TextsByColour();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_THAT(texts[0], ::testing::StartsWith("DODGE! "));
    EXPECT_THAT(texts[0], ::testing::EndsWith("%/255"));
    // Three text events (dodges, empty poisons, empty leeches), no hit reactions, the pause, reset.
    EXPECT_EQ(OfKind(Defs::TYPE_FLOATHEXTEXT).size(), 3u);
    const auto kinds = Kinds();
    EXPECT_THAT(std::vector<int>(kinds.end() - 2, kinds.end()), ElementsAre(0, Defs::TYPE_RESETALLUNITSPRITEREND));
    EXPECT_FLOAT_EQ(Queue()[Queue().size() - 2]->time, 0.5f);
}

TEST_F(VolleyTest, ACriticalTintsTheScreenAndAWallOnAHitUnitShowsItsBlock) {
    auto walled = Fighter(3, 2);
    // The wall stands on the hit unit itself, and its block shows as animation 27 on that unit's
    // hex.
    Body(walled).Effects->WriteEffect(E::TYPE_WALL, 500, 100);
    Fighter(4, 2);
    platform::ScopedPins pins({1, 1, 1, 100});
    Volley(S::CLEAVE, {3, 3}, {{3, 2}, {4, 2}});
    const auto sounds = Sounds();
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_THAT(std::vector<int>(sounds.begin(), sounds.begin() + 3), ElementsAre(52, 14, 1));
    auto kinds = Kinds();
    auto tint = std::find(kinds.begin(), kinds.end(), Defs::TYPE_TINTSCREENENTER);
    ASSERT_NE(tint, kinds.end());
    // The critical text and a pause sit between the two tint events, so the text is read while the
    // screen is still red.
    EXPECT_THAT(std::vector<int>(tint, tint + 4),
                ElementsAre(Defs::TYPE_TINTSCREENENTER, Defs::TYPE_FLOATHEXTEXT, 0, Defs::TYPE_TINTSCREENEXIT));
    EXPECT_EQ(OfKind(Defs::TYPE_TINTSCREENENTER).at(0)->colors.at(0), ByteColor(255, 0, 0, 150));
    const auto texts = TextsByColour();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The count of one shows that only one of the two blows was critical.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.rfind("CRITICAL! ", 0) == 0 && t.ends_with("%/160"); }),
              1);
    EXPECT_EQ(HexAnims().at(1), std::make_pair(27, Coords(3, 2))) << "the wall list, after the cleave's swing";
}

TEST_F(VolleyTest, ABlowThatNeverFellIsNeitherShownNorLearnedFrom) {
    // The artillery's second blow on the hex finds its unit already fallen.
    Wield(Body(attacker), Hand::right, T::Artillery, AT::Artillery, false, 6).damage = 5000;
    auto target = Fighter(3, 4);
    // Makes agility ready to rise, so that a dodge wrongly credited to the target would change the
    // value read on the next line.
    Eager(Body(target), S::AGILITY);
    const int agility = Body(target).SkillCurrent(S::AGILITY);
    platform::ScopedPins pins({1, 100, 9999, 9999, 9999, 9999, 9999, 9999});
    Volley(S::ATTACK_ARTILLERY, {3, 4}, {{3, 4}, {3, 4}});
    // The rest has meaning only if the first blow killed: that is what keeps the second from
    // falling.
    ASSERT_FALSE(Body(target).IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_THAT(TextsByColour(), IsEmpty()) << "no dodge of 0 %";
    EXPECT_EQ(Body(target).SkillCurrent(S::AGILITY), agility) << "a dodge never made trains nothing";
    // The hex was listed twice, but only the blow that landed adds an object.
    EXPECT_EQ(OfKind(Defs::TYPE_FLASHSPRITECOLOR).at(0)->objects.size(), 1u);
}

TEST_F(VolleyTest, AnotherWeaponSkillHasNoSoundAndNoFlash) {
    Fighter(3, 2);
    platform::ScopedPins pins({1, 100});
    // Any skill without a presentation of its own would do here. The blow still lands, so the hit
    // sound 27 is the only one, with no opening sound before it.
    Volley(S::HEALTH, {3, 3}, {{3, 2}});
    EXPECT_THAT(OfKind(Defs::TYPE_FLASHSPRITECOLOR), IsEmpty());
    EXPECT_THAT(Sounds(), ElementsAre(27));
}

}  // namespace
