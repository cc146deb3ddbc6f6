// Deep copies of battle units for the AI's look-ahead: what a copy carries, what it leaves at its
// constructor value, and that nothing done to a copy reaches the field.
#include <gtest/gtest.h>

#include <algorithm>

#include "SpellUnits.h"
#include "battlefield/GridFixture.h"
#include "model/PartyClass.h"

namespace {

using UnitPtr = std::shared_ptr<CombatUnitClass>;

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
        u->hasappeared = true;
        u->bonusexperience = 77;
        u->is_summoned = true;
        u->summonedunitcount = 2;
        u->AIData.physicaldamage = 12;
        u->AIData.magicalrange = 3;
        return u;
    }
};

TEST_F(UnitCopyTest, ACopyCarriesTheFightingStateAndAStackBecomesOne) {
    UnitPtr s = Source();
    UnitPtr c = s->GetCopyOfUnit();
    EXPECT_EQ(c->initiative, 4321);
    EXPECT_EQ(c->alignment, PartyAlignment::enemy);
    EXPECT_TRUE(c->hex.SameCell(Coords(2, 3)));
    EXPECT_TRUE(c->isdefending);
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
    EXPECT_EQ(c->Ptr_ShapeShift->name, UnitClass().name);
    EXPECT_EQ(c->Ptr_ShapeShift->unitclass, 0);
    // A copy has no graphic; marked as a simulation unit, it never reaches for one.
    EXPECT_TRUE(c->IsSimulation());
    EXPECT_FALSE(s->IsSimulation());
}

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
    engine.Units[1]->SetOnHex(0, 0, *grid);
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

TEST_F(UnitCopyTest, TheDumpNamesTheHexAndEverySkillWithItsValue) {
    UnitPtr s = Source();
    log.clear();
    s->PrintUnitInfo(skills);
    ASSERT_GE(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "hex.x = 2 hex.y = 3");
    const std::string health = skills.Row(S::HEALTH).name + " = " + std::to_string(s->Ptr_ShapeShift->SkillCurrent(S::HEALTH));
    EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), health), log.lines().end());
}

}  // namespace
