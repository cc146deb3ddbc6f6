// A unit through the save format and back.
#include <gtest/gtest.h>

#include "model/UnitClass.h"
#include "platform/nrbf/Nrbf.h"
#include "unit_tables_fixture.h"

namespace {

// Sends units through write and read and compares what comes back, once for a fully equipped unit
// and once for one that was never created. Writing the result again must give the same bytes,
// which covers fields that are not checked by name. The last test cuts the bytes short and expects
// an error. A result's value is used only after ok() has been asserted.
class UnitSave : public UnitTablesFixture {};

TEST_F(UnitSave, ACreatedUnitWithEquipmentAndEffectsComesBackWhole) {
    UnitClass u;
    u.Create("Wes", classes.FindClass("Cowboy"), 1);
    // Minimum and maximum are both 2, which fixes the item levels without pins, so the pistol can
    // be checked for level 2 below.
    classes.AutoEquipUnit(u, 2, 2, true, true);
    // Three levels on top of level 1 give the 4 expected after reading. On the way the unit learns
    // LOCKS, whose floor is compared too.
    classes.AutoLevelUnit(u, 3, SaveDataClassDifficulty::normal);
    u.RefreshStats();
    u.Effects->AddEffect(EffectsClass::TYPE_POISON, 40, 300);
    u.Skill(S::HEALTH)->SetDamage(25);
    u.experience = 77;
    u.kills = 4;
    u.combatposx = 3;
    u.combatposy = 1;
    u.SetFlag(UnitClass::FLAG_AI_ON);

    std::vector<std::uint8_t> bytes = platform::nrbf::write(u);
    auto back = platform::nrbf::read<UnitClass>(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    const UnitClass& r = *back.value;
    EXPECT_EQ(platform::nrbf::write(r), bytes);

    // Equal bytes alone would not reveal a field that the writer leaves out both times, so values
    // set above are also checked one by one.
    EXPECT_EQ(r.name, "Wes");
    EXPECT_EQ(r.GetFlags(), u.GetFlags());
    EXPECT_EQ(r.level, 4);
    EXPECT_EQ(r.kills, 4);
    EXPECT_EQ(r.combatposx, 3);
    EXPECT_EQ(r.Skill(S::HEALTH)->GetDamage(), 25);
    EXPECT_EQ(r.Skill(S::PISTOLS)->placed, u.Skill(S::PISTOLS)->placed);
    EXPECT_EQ(r.Skill(S::LOCKS)->GetFloor(), u.Skill(S::LOCKS)->GetFloor());
    EXPECT_EQ(r.Effects->GetEffectTime(EffectsClass::TYPE_POISON), 300);
    ASSERT_FALSE(r.RHand->IsEmpty());
    EXPECT_EQ(r.RHand->item->type, ItemClass::Types::Pistol);
    EXPECT_EQ(r.RHand->item->level, 2);
    EXPECT_EQ(r.Feet->item->name, u.Feet->item->name);
    EXPECT_EQ(r.GetDefenseFromItems(), u.GetDefenseFromItems());
}

TEST_F(UnitSave, AUnitNeverCreatedKeepsItsEmptyRecords) {
    UnitClass u;
    std::vector<std::uint8_t> bytes = platform::nrbf::write(u);
    auto back = platform::nrbf::read<UnitClass>(bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    // Before Create the skill entries are null and the effects have no list. Reading must keep
    // that state instead of filling in fresh records.
    EXPECT_EQ(back.value->Skills[1], nullptr);
    EXPECT_FALSE(back.value->Effects->HasList());
    EXPECT_EQ(back.value->name, "NO NAME");
    EXPECT_EQ(back.value->fee, 10);
    EXPECT_TRUE(back.value->LHand->IsEmpty());
    EXPECT_EQ(platform::nrbf::write(*back.value), bytes);
}

TEST_F(UnitSave, DamagedBytesGiveAnErrorNotAUnit) {
    UnitClass u;
    u.Create("Wes", 2, 1);
    std::vector<std::uint8_t> bytes = platform::nrbf::write(u);
    // The last cut removes just two bytes, so even a stream that is nearly complete has to be
    // refused.
    for (std::size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        auto back = platform::nrbf::read<UnitClass>(part);
        EXPECT_FALSE(back.ok()) << cut;
        EXPECT_FALSE(back.error.empty()) << cut;
    }
}

}  // namespace
