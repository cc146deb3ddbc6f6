// Deep copies of battle units for the AI's look-ahead, and a log dump of one unit.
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

std::shared_ptr<CombatUnitClass> CombatUnitClass::GetCopyOfUnit() const {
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

    auto body = std::make_shared<UnitClass>();
    if (const UnitClass* s = Ptr_ShapeShift.get()) {
        body->CopyFlags(s->GetFlags());
        body->level = s->level;
        for (std::size_t i = 0; i < s->Skills.size(); ++i) {
            const SkillClass* from = s->Skills[i].get();
            if (from == nullptr) continue;
            auto sk = std::make_shared<SkillClass>();
            sk->type = from->type;
            sk->SetFloor(static_cast<std::int16_t>(from->GetFloor()));
            sk->SetDamage(static_cast<std::int16_t>(from->GetDamage()));
            sk->SetPlus(static_cast<std::int16_t>(from->GetPlus()));
            body->Skills[i] = std::move(sk);
        }
        if (s->Effects) s->Effects->CopyEffectsList(*body->Effects, true);
        CopySlot(s->Head, body->Head);
        CopySlot(s->Body, body->Body);
        CopySlot(s->Feet, body->Feet);
        CopySlot(s->RHand, body->RHand);
        CopySlot(s->LHand, body->LHand);
        CopySlot(s->Charm1, body->Charm1);
        CopySlot(s->Charm2, body->Charm2);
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

CombatEngine::UnitList CombatEngine::MakeCopyOfUnits() const {
    UnitList copies;
    copies.reserve(Units.size());
    for (const auto& u : Units) copies.push_back(u ? u->GetCopyOfUnit() : std::make_shared<CombatUnitClass>());
    return copies;
}
