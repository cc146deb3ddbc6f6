/*
 * Writes model records to bytes with nrbf::write, reads them back with nrbf::read or
 * nrbf::readInto, and compares the results through the records' public members. The layout test
 * inspects the schema instead, so a renamed or reordered member fails there even if a round trip
 * would still succeed. Round trips also write the record just read and compare both byte vectors,
 * which can catch a difference that the getters don't show. A second record type under the same
 * class name supplies lists of other lengths, and a shortened stream checks that a failed read
 * leaves its target unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <string>

#include "model/Coords.h"
#include "model/CurrencyClass.h"
#include "model/DVec2.h"
#include "model/EffectsClass.h"
#include "model/SkillClass.h"
#include "platform/Random.h"
#include "platform/nrbf/Nrbf.h"

namespace {

using E = EffectsClass;
namespace nrbf = platform::nrbf;

// Searches the schema of T by name, so a nested record such as EffectsClass+Effect is reached
// through the type that contains it. A missing name fails the test but still yields an empty
// static layout, so callers can keep reading without a null pointer.
template <class T>
const nrbf::ClassLayout& layoutOf(const std::string& name) {
    const nrbf::ClassLayout* l = nrbf::schemaOf<T>().find(name);
    EXPECT_NE(l, nullptr) << name;
    static const nrbf::ClassLayout none;
    return l ? *l : none;
}

// Other programs read these files: names, order and kinds of the members are part of the format.
TEST(SavedRecordsTest, RecordedLayouts) {
    using P = nrbf::PrimitiveType;
    struct Case {
        const nrbf::ClassLayout& layout;
        std::vector<std::string> names;
        P kind;  // of the first member
    };
    const Case cases[] = {
        {layoutOf<SkillClass>("SkillClass"),
         {"placed", "AI", "order", "type", "floor", "damage", "plus", "levelup", "rng_low", "rng_high", "boredom",
          "experience"},
         P::Byte},
        {layoutOf<EffectsClass>("EffectsClass+Effect"), {"time", "strength"}, P::Int32},
        {layoutOf<Coords>("Coords"), {"x", "y", "r"}, P::Int32},
        {layoutOf<DVec2>("DVec2"), {"x", "y"}, P::Double},
        {layoutOf<CurrencyClass>("CurrencyClass"), {"amount", "max"}, P::Int32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.layout.memberNames, c.names) << c.layout.name;
        // front() on an empty vector is undefined, so an empty layout has to end the test here.
        ASSERT_FALSE(c.layout.memberTypes.empty()) << c.layout.name;
        EXPECT_EQ(c.layout.memberTypes.front().primitive, c.kind) << c.layout.name;
    }
    const nrbf::ClassLayout& skill = layoutOf<SkillClass>("SkillClass");
    // Index 4 is floor, the first member after placed, AI, order and type; from there on the
    // members are 16 bits wide.
    for (std::size_t i = 4; i < skill.memberTypes.size(); ++i) EXPECT_EQ(skill.memberTypes[i].primitive, P::Int16);

    const nrbf::ClassLayout& fx = layoutOf<EffectsClass>("EffectsClass");
    EXPECT_EQ(fx.memberNames, std::vector<std::string>{"EffectList"});
    ASSERT_EQ(fx.memberTypes.size(), 1u);
    EXPECT_EQ(fx.memberTypes[0].className, "EffectsClass+Effect[]");
}

// Gives each field a value different from the others, so two swapped fields can't pass unnoticed.
// Floor 4321 and plus -250 also don't fit in one byte, which exposes a member stored too narrowly.
SkillClass everyFieldSet() {
    SkillClass s;
    s.Create(23, 9, 4321);
    s.placed = 4;
    s.AI = 0;
    s.SetPlus(-250);
    s.SetDamage(77);
    {
        // The pins are used in order: 55 by SetLevelUpRange, then 160 and 40 by Train. The gain of
        // 160 stays below the 1000 needed for a training step, so the floor remains 4321.
        platform::ScopedPins pins({55, 160, 40});
        s.SetLevelUpRange(35, 60);  // levelup 55
        s.Train(0);                 // the top gain 160, boredom 40
    }
    return s;
}

TEST(SavedRecordsTest, SkillRoundTripKeepsEveryField) {
    const SkillClass s = everyFieldSet();
    const std::vector<std::uint8_t> bytes = nrbf::write(s);
    auto r = nrbf::read<SkillClass>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    const SkillClass& back = *r.value;
    EXPECT_EQ(back.placed, 4);
    EXPECT_EQ(back.AI, 0);
    EXPECT_EQ(back.order, 9);
    EXPECT_EQ(back.type, 23);
    EXPECT_EQ(back.GetFloor(), 4321);
    EXPECT_EQ(back.GetPlus(), -250);
    EXPECT_EQ(back.GetDamage(), 77);
    EXPECT_EQ(back.levelup, 55);
    EXPECT_EQ(back.GetLevelLow(), 35);
    EXPECT_EQ(back.GetLevelHigh(), 60);
    EXPECT_EQ(back.GetExperience(), 160);
    EXPECT_EQ(back.GetBoredom(), 40);
    EXPECT_EQ(nrbf::write(back), bytes);
}

TEST(SavedRecordsTest, EffectsRoundTripWithAndWithoutTheirList) {
    EffectsClass fx;
    fx.Init();
    fx.WriteEffect(E::TYPE_POISON, 150, 250);
    fx.WriteEffect(E::TYPE_SHAPESHIFT, 50, -3);
    fx.WriteEffect(E::TYPE_HASTE, 10000, 1);

    const std::vector<std::uint8_t> bytes = nrbf::write(fx);
    auto r = nrbf::read<EffectsClass>(bytes);
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_TRUE(r.value->HasList());
    // Goes over each slot, so those never written are compared too.
    for (int e = 0; e < E::MAX_EFFECTS; ++e) {
        EXPECT_EQ(r.value->GetEffectStrength(e), fx.GetEffectStrength(e)) << e;
        EXPECT_EQ(r.value->GetEffectTime(e), fx.GetEffectTime(e)) << e;
    }
    EXPECT_EQ(nrbf::write(*r.value), bytes);

    // A unit that never had Init (a shop owner) is saved with a null list and comes back so.
    const EffectsClass none;
    const std::vector<std::uint8_t> noneBytes = nrbf::write(none);
    auto n = nrbf::read<EffectsClass>(noneBytes);
    ASSERT_TRUE(n.ok()) << n.error;
    EXPECT_FALSE(n.value->HasList());
    EXPECT_FALSE(n.value->HasEffect(E::TYPE_POISON));
    EXPECT_EQ(nrbf::write(*n.value), noneBytes);
    // A list that came back null must not stop the unit from gaining effects later.
    n.value->AddEffect(E::TYPE_BLESS, 30, 40);
    EXPECT_TRUE(n.value->HasEffect(E::TYPE_BLESS));
}

// The same record as another program could write it, with any number of slots.
struct AnyEffectList {
    // Writing under the name EffectsClass is what lets these bytes be read as that type.
    static constexpr const char* nrbfName = "EffectsClass";
    std::optional<std::vector<EffectsClass::Effect>> EffectList;
    template <class V>
    void nrbfMembers(V& v) {
        v("EffectList", EffectList, nrbf::AsArray{1000});
    }
};

TEST(SavedRecordsTest, ListsOfOtherLengthsFromAFile) {
    AnyEffectList three;
    // Each entry holds time 70 and strength 20.
    three.EffectList.emplace(3, EffectsClass::Effect{70, 20});
    auto r = nrbf::read<EffectsClass>(nrbf::write(three));
    ASSERT_TRUE(r.ok()) << r.error;
    EffectsClass& fx = *r.value;
    EXPECT_EQ(fx.GetEffectStrength(E::TYPE_POISON), 20);
    EXPECT_FALSE(fx.HasEffect(E::TYPE_HASTE));  // beyond the list: clear
    // These calls must cope with a slot that the three-entry list lacks. Afterwards haste reads as
    // zero, while poison from the file keeps its strength of 20.
    fx.AddEffect(E::TYPE_HASTE, 50, 50);
    fx.AdvanceTimeOnEffects(1);
    fx.ClearAllBattleEffects();
    EXPECT_FALSE(fx.HasEffect(E::TYPE_HASTE));
    EXPECT_EQ(fx.GetStringForEffect(E::TYPE_HASTE).text, "HASTE 0 / 0");
    EXPECT_EQ(fx.GetEffectStrength(E::TYPE_POISON), 20);

    AnyEffectList sixteen;
    // Sixteen entries make the whole read fail; the list is not cut to fit.
    sixteen.EffectList.emplace(16);
    EXPECT_FALSE(nrbf::read<EffectsClass>(nrbf::write(sixteen)).ok());
}

TEST(SavedRecordsTest, DamagedStreamLeavesTheRecordAlone) {
    EffectsClass fx;
    fx.Init();
    fx.WriteEffect(E::TYPE_CURSE, 60, 600);
    std::vector<std::uint8_t> bytes = nrbf::write(fx);
    bytes.resize(bytes.size() / 2);

    // The target holds a different effect from the stream, so both a lost old value and a partly
    // copied new one would show.
    EffectsClass target;
    target.Init();
    target.WriteEffect(E::TYPE_WALL, 5, 5);
    // readInto reports failure through its return value, which is then not empty.
    EXPECT_FALSE(nrbf::readInto(bytes, target).empty());
    EXPECT_EQ(target.GetEffectStrength(E::TYPE_WALL), 5);
    EXPECT_FALSE(target.HasEffect(E::TYPE_CURSE));
}

}  // namespace
