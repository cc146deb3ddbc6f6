#include "combat/CombatUnitMakers.h"

#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

using S = SkillLUTClass;

namespace {

// A new body of a class row, equipped at one item level and levelled a number of times. Made
// bodies always grow as on the hardest difficulty, whatever the game's.
std::shared_ptr<UnitClass> MakeBody(const std::string& name, const char* classname, int itemlevel, bool keepcharms,
                                    int levelups) {
    auto body = std::make_shared<UnitClass>();
    const UnitClassLUTClass* lut = GameEngine::Ptr_UnitTemplates;
    body->Create(name, lut ? lut->FindClass(classname) : 0, 0);
    if (lut != nullptr) {
        lut->AutoEquipUnit(*body, itemlevel, itemlevel, true, false);
        if (!keepcharms) {
            body->Charm1->Clear();
            body->Charm2->Clear();
        }
        lut->AutoLevelUnit(*body, levelups, SaveDataClassDifficulty::hard);
    }
    return body;
}

}  // namespace

int SummonItemLevel(int strength) {
    return strength <= 139 ? 1 : std::min(strength / S::SUMMON_ITEM_DIVIDER, 5);
}

std::shared_ptr<UnitClass> MakeBorrowedBody(const UnitClass& target, int amount, int magic) {
    auto body = MakeBody(target.name, "Wolf", SummonItemLevel(amount), false, amount / S::SUMMON_LEVEL_DIVIDER);
    for (auto& s : body->Skills) {
        if (!s) continue;
        const SkillClass* t = target.Skill(s->type);
        if (t == nullptr || !t->Has(true) || s->type == S::MOBILITY || s->type == S::SHAPESHIFT_BEAR) continue;
        s->AddToFloor(static_cast<std::int16_t>(t->GetCurrent() / 2));
    }
    if (target.Effects) target.Effects->CopyEffectsList(*body->Effects, false);
    // The cost is already paid in battle: this is the energy the target had before casting.
    if (SkillClass* h = body->Skill(S::HEALTH))
        h->SetFloor(static_cast<std::int16_t>(target.SkillCurrent(S::ENERGY) + magic));
    return body;
}

CombatUnitClass::SpellResultClass MakeSummonedUnit(bool simulation, const SpellInfoClass& cast,
                                                   const CombatUnitClass& caster, CombatEngine::UnitList& list) {
    std::shared_ptr<UnitClass> body;
    int summontime = cast.duration;
    if (cast.spell && cast.spell->type == S::REANIMATE) {
        int itemlevel = cast.bonus >= 1200 ? 5 : cast.bonus / 200;
        body = MakeBody("Raised", "Skeleton", itemlevel, true, cast.bonus / 100);
        summontime = SpellInfoClass::GetDuration(cast.spell->GetCurrent());
    } else {
        int a = SkillClass::CalcSkillEffect(cast.skillpower, cast.bonus, 0);
        body = MakeBody("Onaki", "Onaki", SummonItemLevel(a), false, a / S::SUMMON_LEVEL_DIVIDER);
    }

    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    const MapUnitGFXEngine* sheets = MapEngine::Ptr_MapUnitGFXEngine;
    auto unit = std::make_shared<CombatUnitClass>();
    unit->Create(simulation, body, caster.alignment, sheets ? sheets->UMapGFXObj : nullptr,
                 engine ? engine->Ptr_Units : nullptr, nullptr);
    if (engine != nullptr && engine->Grid != nullptr) unit->SetOnHex(cast.x, cast.y, *engine->Grid);

    // Summoned units are moved by the AI on either side, and leave when their summon runs out.
    body->SetFlag(UnitClass::FLAG_AI_ON);
    unit->is_summoned = true;
    body->Effects->AddEffect(EffectsClass::TYPE_SUMMON, 100, summontime);
    // Shown by the cast's own presentation.
    if (!simulation) unit->SetVisibility(false);

    list.push_back(unit);
    CombatUnitClass::SpellResultClass result;
    result.unit = unit;
    return result;
}

bool ReviveNamedUnit(const SpellInfoClass& cast, int ring, const std::shared_ptr<CombatUnitClass>& caster,
                     CombatUnitClass::SpellResultClass& result) {
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    if (engine == nullptr || cast.Ptr_CombatUnit == nullptr || !caster) return false;
    // Only a fallen unit can come back: a living one, or one already revived, would stand twice.
    auto fallen = std::find_if(engine->Graveyard.begin(), engine->Graveyard.end(),
                               [&](const auto& u) { return u.get() == cast.Ptr_CombatUnit; });
    if (fallen == engine->Graveyard.end() || !(*fallen)->Ptr_ShapeShift || !caster->Ptr_ShapeShift) return false;
    std::shared_ptr<CombatUnitClass> P = *fallen;
    engine->ResurrectUnit(P);
    if (engine->Grid != nullptr) P->SetOnHex(cast.x, cast.y, *engine->Grid);
    result = CombatUnitClass::EffectWithSpell(true, ring, cast, *caster->Ptr_ShapeShift, *P->Ptr_ShapeShift, caster, P);
    return true;
}
