// Deep copies of battle units for the AI's look-ahead, made anew or over an earlier copy, and a
// log dump of one unit.
#include <array>
#include <string>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Log.h"
#include "tables/SkillLUTClass.h"

namespace {

// What a new body holds in the fields a copy does not carry.
void BlankBody(UnitClass& b) {
    static const UnitClass blank;
    b.UnitID = blank.UnitID;
    if (b.name != blank.name) b.name = blank.name;
    b.graphic = blank.graphic;
    b.scale = blank.scale;
    b.unitclass = blank.unitclass;
    b.fee = blank.fee;
    b.experience = blank.experience;
    b.kills = blank.kills;
    b.combatposx = blank.combatposx;
    b.combatposy = blank.combatposy;
}

void CopySlot(const std::shared_ptr<ItemSlotClass>& from, std::shared_ptr<ItemSlotClass>& to) {
    if (!to) to = std::make_shared<ItemSlotClass>();
    // A stack becomes one item: a simulated throw or cast never needs more, and it is a copy.
    if (from)
        to->CopyItem(*from, 1);
    else
        to->Clear();
}

}  // namespace

void CombatUnitClass::StandInOnto(CombatUnitClass& c) const {
    c = CombatUnitClass();
    c.initiative = initiative;
    c.alignment = alignment;
    c.hex = Coords(hex.x, hex.y);
    // The AI compares strength before and after a move; both sides must stand as they do.
    c.isdefending = isdefending;
    // No graphic behind a copy: every operation that would show it must leave it alone.
    c.is_simulation = true;
    c.Ref_PartyPtr = Ref_PartyPtr;
    c.AIData = AIData;
}

std::shared_ptr<CombatUnitClass> CombatUnitClass::GetStandInOfUnit() const {
    auto c = std::make_shared<CombatUnitClass>();
    StandInOnto(*c);
    return c;
}

void CombatUnitClass::CopyOnto(CombatUnitClass& c, const std::shared_ptr<UnitClass>& body,
                               const std::shared_ptr<SkillBlock>& block) const {
    StandInOnto(c);
    UnitClass& b = *body;
    BlankBody(b);
    const UnitClass* s = Ptr_ShapeShift.get();
    b.CopyFlags(s ? s->GetFlags() : 0);
    b.level = s ? s->level : 0;
    for (std::size_t i = 0; i < b.Skills.size(); ++i) {
        const SkillClass* from = s ? s->Skills[i].get() : nullptr;
        std::shared_ptr<SkillClass>& to = b.Skills[i];
        if (from == nullptr) {
            if (to) to.reset();
            continue;
        }
        if (!to) to = block ? std::shared_ptr<SkillClass>(block, &(*block)[i]) : std::make_shared<SkillClass>();
        to->CopyValuesOf(*from);
    }
    if (!b.Effects) b.Effects = std::make_shared<EffectsClass>();
    if (s && s->Effects)
        s->Effects->CopyEffectsList(*b.Effects, true);
    else
        *b.Effects = EffectsClass();
    const std::shared_ptr<ItemSlotClass> none;
    CopySlot(s ? s->Head : none, b.Head);
    CopySlot(s ? s->Body : none, b.Body);
    CopySlot(s ? s->Feet : none, b.Feet);
    CopySlot(s ? s->RHand : none, b.RHand);
    CopySlot(s ? s->LHand : none, b.LHand);
    CopySlot(s ? s->Charm1 : none, b.Charm1);
    CopySlot(s ? s->Charm2 : none, b.Charm2);
    c.Ptr_ShapeShift = body;
}

std::shared_ptr<CombatUnitClass> CombatUnitClass::GetCopyOfUnit(bool oneblock) const {
    auto c = std::make_shared<CombatUnitClass>();
    auto body = std::make_shared<UnitClass>();
    if (!oneblock) {
        // Every slot of its own, as a check of the shared block and the body's own empty slots.
        for (auto* slot : {&body->Head, &body->Body, &body->Feet, &body->RHand, &body->LHand, &body->Charm1, &body->Charm2})
            slot->reset();
    }
    // Copies are made by the field: 150 records in one allocation.
    CopyOnto(*c, body, oneblock && Ptr_ShapeShift ? std::make_shared<SkillBlock>() : nullptr);
    return c;
}

void CombatUnitClass::PrintUnitInfo(const SkillLUTClass& Ptr_SkillLUT) const {
    platform::Log::line("hex.x = " + std::to_string(hex.x) + " hex.y = " + std::to_string(hex.y));
    if (!Ptr_ShapeShift) return;
    for (const auto& s : Ptr_ShapeShift->Skills) {
        if (!s) continue;
        platform::Log::line(Ptr_SkillLUT.Row(s->type).name + " = " + std::to_string(s->GetCurrent()));
    }
}

CombatEngine::UnitList CombatEngine::MakeCopyOfUnits(bool oneblock) const {
    UnitList copies;
    copies.reserve(Units.size());
    for (const auto& u : Units) copies.push_back(u ? u->GetCopyOfUnit(oneblock) : std::make_shared<CombatUnitClass>());
    return copies;
}
