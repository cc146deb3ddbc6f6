// Deep copies of battle units for the AI's look-ahead: what a copy carries, what it leaves at its
// constructor value, and that nothing done to a copy reaches the field.
#include <gtest/gtest.h>

#include <algorithm>

#include "SpellUnits.h"
#include "battlefield/GridFixture.h"
#include "combat/LookAheadField.h"
#include "model/PartyClass.h"
#include "platform/nrbf/Nrbf.h"

namespace {

using UnitPtr = std::shared_ptr<CombatUnitClass>;

// Compares copies of a unit with their source and with each other, for the three ways of making
// them: GetCopyOfUnit for a new copy, CopyOnto for reusing an old one, and LookAheadField for a
// list of copies that can be put back after each trial. Source builds a unit whose values differ
// from the defaults, so a field that was copied can be told from one that was not. StateOf turns a
// whole unit into a string, which lets the reuse tests compare everything at once with a copy
// fresh from the same source.
class UnitCopyTest : public GridTest, public SpellUnits {
protected:
    void SetUp() override { Build(6, 6); }

    // A unit with a bit of everything: wounds, an effect, a stack of knives and a stance.
    UnitPtr Source() {
        auto body = Body(800, 300, "Source");
        body->level = 4;
        body->SetFlag(UnitClass::FLAG_AI_ON);
        body->Skill(S::HEALTH)->SetDamage(120);
        body->Skill(S::HEALTH)->SetPlus(40);
        body->Effects->WriteEffect(E::TYPE_HASTE, 30, 5);
        body->RHand->item = std::make_unique<ItemClass>();
        body->RHand->item->name = "Knife";
        body->RHand->number = 20;
        // A record the body never had stays missing on the copy.
        body->Skills[S::ALCHEMY].reset();
        auto u = std::make_shared<CombatUnitClass>();
        u->Create(false, body, PartyAlignment::enemy, nullptr, nullptr, std::make_shared<PartyClass>());
        u->SetOnHex(2, 3, *grid);
        u->initiative = 4321;
        u->isdefending = true;
        // This flag, the experience, the summon mark and the summon count are set away from their
        // defaults because a copy is expected to drop them.
        u->hasappeared = true;
        u->bonusexperience = 77;
        u->is_summoned = true;
        u->summonedunitcount = 2;
        u->AIData.physicaldamage = 12;
        u->AIData.magicalrange = 3;
        return u;
    }
};

// The fighting state comes over by value into a body of its own. The item is cloned too, as the
// differing pointers show, and the stack of 20 knives turns up as a single knife. The missing
// ALCHEMY record must stay null instead of being filled with a default.
TEST_F(UnitCopyTest, ACopyCarriesTheFightingStateAndAStackBecomesOne) {
    UnitPtr s = Source();
    UnitPtr c = s->GetCopyOfUnit();
    EXPECT_EQ(c->initiative, 4321);
    EXPECT_EQ(c->alignment, PartyAlignment::enemy);
    EXPECT_TRUE(c->hex.SameCell(Coords(2, 3)));
    EXPECT_TRUE(c->isdefending);
    // The party is the exception to the deep copy: both units hold the same record.
    EXPECT_EQ(c->Ref_PartyPtr, s->Ref_PartyPtr);
    EXPECT_EQ(c->AIData.physicaldamage, 12);
    EXPECT_EQ(c->AIData.magicalrange, 3);
    const UnitClass& b = *c->Ptr_ShapeShift;
    EXPECT_NE(&b, s->Ptr_ShapeShift.get());
    EXPECT_EQ(b.level, 4);
    EXPECT_TRUE(b.IsFlagOn(UnitClass::FLAG_AI_ON));
    EXPECT_TRUE(b.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_EQ(b.SkillCurrent(S::HEALTH), s->Ptr_ShapeShift->SkillCurrent(S::HEALTH));
    EXPECT_EQ(b.Skill(S::HEALTH)->GetPlus(), 40);
    EXPECT_EQ(b.Skills[S::ALCHEMY], nullptr);
    EXPECT_EQ(b.Effects->GetEffectStrength(E::TYPE_HASTE), 30);
    EXPECT_EQ(b.Effects->GetEffectTime(E::TYPE_HASTE), 5);
    ASSERT_FALSE(b.RHand->IsEmpty());
    EXPECT_EQ(b.RHand->number, 1);
    EXPECT_EQ(b.RHand->item->name, "Knife");
    EXPECT_NE(b.RHand->item.get(), s->Ptr_ShapeShift->RHand->item.get());
    EXPECT_TRUE(b.LHand->IsEmpty());
}

TEST_F(UnitCopyTest, WhatIsNotCopiedKeepsItsConstructorValueAndTheCopyIsASimulationUnit) {
    UnitPtr s = Source();
    UnitPtr c = s->GetCopyOfUnit();
    EXPECT_FALSE(c->hasappeared);
    EXPECT_EQ(c->bonusexperience, 0);
    EXPECT_FALSE(c->is_summoned);
    EXPECT_EQ(c->summonedunitcount, 0);
    EXPECT_EQ(c->Ptr_OriginalUnit, nullptr);
    EXPECT_FALSE(c->needsshapeshiftanim);
    EXPECT_FALSE(c->GetUnitGFXClassObject());
    // The body is compared with a default UnitClass, since the name "Source" is not carried over.
    EXPECT_EQ(c->Ptr_ShapeShift->name, UnitClass().name);
    EXPECT_EQ(c->Ptr_ShapeShift->unitclass, 0);
    // A copy has no graphic; marked as a simulation unit, it never reaches for one.
    EXPECT_TRUE(c->IsSimulation());
    EXPECT_FALSE(s->IsSimulation());
}

// Spoils the copy in its skills, effects, hand, position and figures, then reads the same places
// on the source. A pointer shared by mistake in one of them would show there as a changed value.
TEST_F(UnitCopyTest, ChangingACopyLeavesTheSourceAsItWas) {
    UnitPtr s = Source();
    const int health = s->Ptr_ShapeShift->SkillCurrent(S::HEALTH);
    UnitPtr c = s->GetCopyOfUnit();
    c->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(700);
    c->Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_HASTE, 0, 0);
    c->Ptr_ShapeShift->Effects->WriteEffect(E::TYPE_POISON, 10, 3);
    c->Ptr_ShapeShift->RHand->Clear();
    c->SetOnHex(4, 4, *grid);
    c->AIData.physicaldamage = 99;
    EXPECT_TRUE(c->hex.SameCell(Coords(4, 4)));
    EXPECT_EQ(s->Ptr_ShapeShift->SkillCurrent(S::HEALTH), health);
    EXPECT_EQ(s->Ptr_ShapeShift->Effects->GetEffectStrength(E::TYPE_HASTE), 30);
    // Poison was written to the copy alone, so a strength other than 0 here would mean a shared
    // effect table.
    EXPECT_EQ(s->Ptr_ShapeShift->Effects->GetEffectStrength(E::TYPE_POISON), 0);
    EXPECT_EQ(s->Ptr_ShapeShift->RHand->number, 20);
    EXPECT_TRUE(s->hex.SameCell(Coords(2, 3)));
    EXPECT_EQ(s->AIData.physicaldamage, 12);
    // The party record is the one thing both share.
    c->Ref_PartyPtr->Dialog = 5;
    EXPECT_EQ(s->Ref_PartyPtr->Dialog, 5);
}

TEST_F(UnitCopyTest, TheFieldIsCopiedIndexForIndexAndStaysOutOfTheLists) {
    engine.Units.push_back(Source());
    engine.Units.push_back(Source());
    // The two sources start out on the same hex; moving one apart makes a swapped order visible in
    // the loop below.
    engine.Units[1]->SetOnHex(0, 0, *grid);
    // Copies the list of pointers, so comparing it later shows that the engine still holds the
    // same units in the same order.
    const CombatEngine::UnitList before = engine.Units;
    CombatEngine::UnitList copies = engine.MakeCopyOfUnits();
    ASSERT_EQ(copies.size(), 2u);
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_NE(copies[i], engine.Units[i]);
        EXPECT_TRUE(copies[i]->hex.SameCell(engine.Units[i]->hex));
    }
    EXPECT_EQ(engine.Units, before);
    EXPECT_TRUE(engine.Graveyard.empty());
}

// Everything of a copy: its own fields and its body's bytes as saved.
std::string StateOf(const CombatUnitClass& c) {
    const CombatUnitClass::AIDataClass& d = c.AIData;
    std::string s = std::to_string(c.initiative) + " " + std::to_string(static_cast<int>(c.alignment)) + " " +
                    std::to_string(c.hex.x) + "," + std::to_string(c.hex.y) + "," + std::to_string(c.hex.r) + " " +
                    std::to_string(c.isdefending) + std::to_string(c.hasappeared) + std::to_string(c.is_summoned) +
                    std::to_string(c.needsshapeshiftanim) + std::to_string(c.IsSimulation()) + " " +
                    std::to_string(c.summonedunitcount) + " " + std::to_string(c.bonusexperience) + " " +
                    std::to_string(c.Ptr_OriginalUnit != nullptr) + " " +
                    std::to_string(reinterpret_cast<std::uintptr_t>(c.Ref_PartyPtr.get())) + " " +
                    std::to_string(d.physicaldefense) + " " + std::to_string(d.magicaldefense) + " " +
                    std::to_string(d.physicaldamage) + " " + std::to_string(d.magicaldamage) + " " +
                    std::to_string(d.physicalrange) + " " + std::to_string(d.magicalrange) + " ";
    // Copies in a LookAheadField have no body until they are marked, so their state ends with the
    // figures.
    if (c.Ptr_ShapeShift) {
        const auto bytes = platform::nrbf::write(*c.Ptr_ShapeShift);
        s.append(bytes.begin(), bytes.end());
    }
    return s;
}

// CopyOnto has to undo whatever a trial left behind. The used copy is therefore changed in both
// directions, with records and items added that the source lacks and others removed, and must then
// match a fresh copy in every part that StateOf writes.
TEST_F(UnitCopyTest, ACopyMadeAgainOverAUsedOneIsANewCopy) {
    UnitPtr s = Source();
    const UnitPtr fresh = s->GetCopyOfUnit();
    UnitPtr used = s->GetCopyOfUnit();
    // Keeps the copy's first body alive while another is put in its place, so that it can be
    // handed to CopyOnto for reuse.
    const std::shared_ptr<UnitClass> body = used->Ptr_ShapeShift;
    // What a look-ahead may leave on a copy, and more.
    body->Skill(S::HEALTH)->SetDamage(700);
    body->Skill(S::HEALTH)->placed = 9;
    body->Skill(S::HEALTH)->AI = 0;
    body->Skill(S::FIRE)->SetLevelUpRange(1, 2);
    body->Skills[S::ALCHEMY] = std::make_shared<SkillClass>();
    body->Skills[S::LUCK].reset();
    body->Effects->WriteEffect(E::TYPE_POISON, 10, 3);
    body->RHand->Clear();
    body->LHand->item = std::make_unique<ItemClass>();
    body->LHand->number = 3;
    body->name = "Wolf";
    body->unitclass = 3;
    body->level = 9;
    body->kills = 2;
    body->experience = 40;
    body->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    used->Ptr_ShapeShift = std::make_shared<UnitClass>();  // a borrowed body
    used->hex = Coords(5, 5, 2);
    used->alignment = PartyAlignment::ally;
    used->initiative = 1;
    used->isdefending = false;
    used->hasappeared = true;
    used->is_summoned = true;
    used->summonedunitcount = 4;
    used->bonusexperience = 9;
    used->AIData.physicaldefense = -40;

    s->CopyOnto(*used, body, nullptr);
    // The borrowed body has to go and the one passed in must be taken up again, not replaced by a
    // new allocation.
    EXPECT_EQ(used->Ptr_ShapeShift, body);
    EXPECT_EQ(StateOf(*used), StateOf(*fresh));
}

// Begin makes light copies, Touch(i) completes one and marks it, and Restore brings the marked
// ones back and clears the marks. A trial must therefore mark a unit before changing it.
TEST_F(UnitCopyTest, TheScratchFieldCopiesMarkedUnitsWholePutsThemBackAndDropsAddedUnits) {
    engine.Units.push_back(Source());
    engine.Units.push_back(Source());
    engine.Units[1]->SetOnHex(0, 0, *grid);
    // Taken before the field exists, as the measure for what a marked copy must look like and
    // return to.
    const std::string whole = StateOf(*engine.Units[0]->GetCopyOfUnit());
    LookAheadField field;
    field.Begin(engine.Units, true);
    ASSERT_EQ(field.Units().size(), 2u);
    // Unmarked, a copy is only where the unit stands, its side, stance and figures.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(field.Units()[i]->Ptr_ShapeShift, nullptr);
        EXPECT_TRUE(field.Units()[i]->hex.SameCell(engine.Units[i]->hex));
        EXPECT_EQ(field.Units()[i]->AIData.physicaldamage, 12);
    }
    EXPECT_TRUE(field.StandsAsMade());

    // Only unit 0 is marked; unit 1 has to stay without a body through all that follows.
    field.Touch(0);
    EXPECT_EQ(StateOf(*field.Units()[0]), whole) << "marked, a whole copy";
    field.Units()[0]->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(900);
    field.Units()[0]->hex = Coords(4, 4);
    // A unit added during a trial makes the list longer than it was made, and Restore cuts it back
    // to two.
    field.Units().push_back(std::make_shared<CombatUnitClass>());
    EXPECT_FALSE(field.StandsAsMade());
    field.Restore();
    ASSERT_EQ(field.Units().size(), 2u);
    // The restored copy keeps its body, now as new, while its mark is gone. Touching it again is
    // thus needed before the next change.
    EXPECT_EQ(StateOf(*field.Units()[0]), whole);
    EXPECT_EQ(field.Units()[1]->Ptr_ShapeShift, nullptr);
    EXPECT_TRUE(field.StandsAsMade());
    EXPECT_FALSE(field.Touched(0));

    // A change to a copy the candidate did not mark stays.
    field.Units()[0]->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(900);
    field.Restore();
    EXPECT_NE(StateOf(*field.Units()[0]), whole);
    // Marking the unit late still lets Restore clear the stray wound, so the swap case below
    // starts from a whole copy.
    field.Touch(0);
    field.Restore();

    // An entry swapped for another unit is put back with its copy.
    const UnitPtr made = field.Units()[0];
    field.Units()[0] = std::make_shared<CombatUnitClass>();
    // The list still has two entries, so the check has to notice that one is a different unit and
    // not just count them.
    EXPECT_FALSE(field.StandsAsMade());
    field.Restore();
    EXPECT_EQ(field.Units()[0], made);
    EXPECT_EQ(StateOf(*made), whole);
    // The strength as made is a new copy's; working it out refreshes nothing that stays.
    EXPECT_EQ(field.StrengthAsMade(0), engine.Units[0]->GetCopyOfUnit()->GetCurrentStrength());
    EXPECT_EQ(StateOf(*made), whole);
}

TEST_F(UnitCopyTest, TheDumpNamesTheHexAndEverySkillWithItsValue) {
    UnitPtr s = Source();
    log.clear();
    s->PrintUnitInfo(skills);
    ASSERT_GE(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "hex.x = 2 hex.y = 3");
    const std::string health = skills.Row(S::HEALTH).name + " = " + std::to_string(s->Ptr_ShapeShift->SkillCurrent(S::HEALTH));
    // Searches the whole log for the HEALTH line, so the test does not depend on the order in
    // which skills are printed.
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), health), log.lines().end());
}

}  // namespace
