// Deep copies of battle units for the AI's look-ahead, and a log dump of one unit.
#include <array>
#include <string>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Log.h"
#include "tables/SkillLUTClass.h"

namespace {

void CopySlot(const std::shared_ptr<ItemSlotClass>& from, std::shared_ptr<ItemSlotClass>& to) {
    to = std::make_shared<ItemSlotClass>();
    // A stack becomes one item: a simulated throw or cast never needs more, and it is a copy.
    if (from) to->CopyItem(*from, 1);
}

}  // namespace

std::shared_ptr<CombatUnitClass> CombatUnitClass::GetStandInOfUnit() const {
    auto c = std::make_shared<CombatUnitClass>();
    c->initiative = initiative;
    c->alignment = alignment;
    c->hex = Coords(hex.x, hex.y);
    // The AI compares strength before and after a move; both sides must stand as they do.
    c->isdefending = isdefending;
    // No graphic behind a copy: every operation that would show it must leave it alone.
    c->is_simulation = true;
    c->Ref_PartyPtr = Ref_PartyPtr;
    c->AIData = AIData;
    return c;
}

std::shared_ptr<CombatUnitClass> CombatUnitClass::GetCopyOfUnit(bool oneblock) const {
    auto c = GetStandInOfUnit();
    auto body = std::make_shared<UnitClass>();
    if (const UnitClass* s = Ptr_ShapeShift.get()) {
        body->CopyFlags(s->GetFlags());
        body->level = s->level;
        // A decision copies every unit once per candidate: 150 records in one allocation.
        std::shared_ptr<std::array<SkillClass, UnitClass::SKILL_COUNT>> block;
        if (oneblock) block = std::make_shared<std::array<SkillClass, UnitClass::SKILL_COUNT>>();
        for (std::size_t i = 0; i < s->Skills.size(); ++i) {
            const SkillClass* from = s->Skills[i].get();
            if (from == nullptr) continue;
            std::shared_ptr<SkillClass> sk = block ? std::shared_ptr<SkillClass>(block, &(*block)[i]) : std::make_shared<SkillClass>();
            sk->type = from->type;
            sk->SetFloor(static_cast<std::int16_t>(from->GetFloor()));
            sk->SetDamage(static_cast<std::int16_t>(from->GetDamage()));
            sk->SetPlus(static_cast<std::int16_t>(from->GetPlus()));
            body->Skills[i] = std::move(sk);
        }
        if (s->Effects) s->Effects->CopyEffectsList(*body->Effects, true);
        auto slot = [oneblock](const std::shared_ptr<ItemSlotClass>& from, std::shared_ptr<ItemSlotClass>& to) {
            // A new body's slots are fresh and empty already.
            if (oneblock) {
                if (from) to->CopyItem(*from, 1);
            } else {
                CopySlot(from, to);
            }
        };
        slot(s->Head, body->Head);
        slot(s->Body, body->Body);
        slot(s->Feet, body->Feet);
        slot(s->RHand, body->RHand);
        slot(s->LHand, body->LHand);
        slot(s->Charm1, body->Charm1);
        slot(s->Charm2, body->Charm2);
    }
    c->Ptr_ShapeShift = std::move(body);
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
