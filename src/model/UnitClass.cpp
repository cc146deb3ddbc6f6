/*
 * Builds a unit and gives checked access to its parts. Create fills the identity, makes a record
 * for each skill id and hands over to ChangeClass, which applies the class row's graphic,
 * mobility, level-up ranges and first skills. Skill lookups share one bounds check, so a bad id or
 * an empty entry ends as nullptr, false or zero. The mutable accessors for effects and hand slots
 * create what is absent, while the const readers leave the unit untouched.
 */
#include "model/UnitClass.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

// A class row with an empty graphic list leaves the unit's graphic as it was.
void DrawGraphic(UnitClass& unit, const UnitClassLUTClass::UnitInfo& row) {
    if (row.graphic.empty()) {
        platform::Log::warning("UnitClass: class " + row.unitclass + " has no graphic, keeping " +
                            std::to_string(unit.graphic));
        return;
    }
    int pick = platform::Random::shared().range(0, static_cast<int>(row.graphic.size()));
    unit.graphic = row.graphic[static_cast<std::size_t>(pick)];
}

const UnitClassLUTClass::UnitInfo* ClassRow(int index) {
    const UnitClassLUTClass* lut = GameEngine::Ptr_UnitTemplates;
    return lut ? &lut->Row(index) : nullptr;
}

}  // namespace

void UnitClass::Create(const std::string& nm, short uclass, int ID) {
    UnitID = ID;
    Flags = FLAG_IS_ALIVE | FLAG_CAN_FIRE | FLAG_CAN_USE_ITEMS;
    name = nm;
    unitclass = uclass;
    const UnitClassLUTClass::UnitInfo* row = ClassRow(uclass);
    if (row) {
        DrawGraphic(*this, *row);
        scale = row->scale;
    }
    combatposx = -1;
    combatposy = -1;
    platform::Log::line("load graphic for " + name + " graphic = " + std::to_string(graphic));
    level = 1;
    for (int i = 0; i < SKILL_COUNT; ++i) {
        auto s = std::make_shared<SkillClass>();
        s->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
        Skills[static_cast<std::size_t>(i)] = std::move(s);
    }
    // Needs the records made above: ChangeClass passes over a missing one when it sets mobility
    // and ranges.
    ChangeClass(uclass);
    // Doubling has to follow ChangeClass, because before it these floors are still 0.
    for (int id : {static_cast<int>(SkillLUTClass::HEALTH), static_cast<int>(SkillLUTClass::ENERGY)}) {
        SkillClass& s = *Skills[static_cast<std::size_t>(id)];
        s.SetFloor(static_cast<short>(std::min(s.GetFloor() * 2, 10000)));
    }
    EnsureEffects().Init();
}

void UnitClass::ChangeClass(short newclass) {
    // The class id is kept even without a class table; everything after the row test is then left
    // out.
    unitclass = newclass;
    const UnitClassLUTClass::UnitInfo* row = ClassRow(newclass);
    if (!row) return;
    DrawGraphic(*this, *row);
    if (SkillClass* mob = Skill(SkillLUTClass::MOBILITY))
        mob->SetFloor(static_cast<short>(std::min(row->mobility + 100, 10000)));
    // Ranges come before the learning below, as SkillClass::Learn takes rng_high as the least
    // starting floor.
    for (int i = 0; i < SKILL_COUNT; ++i) {
        if (SkillClass* s = Skill(i))
            s->SetLevelUpRange(static_cast<short>(row->SkillTemplate.GetSkillLow(i)),
                               static_cast<short>(row->SkillTemplate.GetSkillHigh(i)));
    }
    ResetSkillTrainResistances();
    for (const auto& g : row->SkillLevelGuide)
        if (g.leveltolearn == 1) IncreaseOrLearnSkill(g.skill, 0);
}

// The pointer is borrowed: replacing the entry in Skills may destroy the record behind it.
SkillClass* UnitClass::Skill(int id) {
    if (id < 0 || id >= SKILL_COUNT) return nullptr;
    return Skills[static_cast<std::size_t>(id)].get();
}

const SkillClass* UnitClass::Skill(int id) const {
    if (id < 0 || id >= SKILL_COUNT) return nullptr;
    return Skills[static_cast<std::size_t>(id)].get();
}

bool UnitClass::HasSkill(int id, bool modifiedOK) const {
    const SkillClass* s = Skill(id);
    return s && s->Has(modifiedOK);
}

int UnitClass::SkillCurrent(int id) const {
    const SkillClass* s = Skill(id);
    return s ? s->GetCurrent() : 0;
}

int UnitClass::SkillMax(int id) const {
    const SkillClass* s = Skill(id);
    return s ? s->GetMax() : 0;
}

// The test matters for a record of type 0; any other that fails it has floor + plus of 0 or less
// and reads 0 anyway.
int UnitClass::KnownCurrent(int id) const { return HasSkill(id, true) ? SkillCurrent(id) : 0; }

int UnitClass::EffectStrength(int type) const { return Effects ? Effects->GetEffectStrength(type) : 0; }

EffectsClass& UnitClass::EnsureEffects() {
    if (!Effects) Effects = std::make_shared<EffectsClass>();
    return *Effects;
}

// Entries may be nullptr, so callers have to test each one, as GetDefenseFromItems does.
std::array<const ItemSlotClass*, 7> UnitClass::EquipmentSlots() const {
    return {Head.get(), RHand.get(), LHand.get(), Body.get(), Feet.get(), Charm1.get(), Charm2.get()};
}

ItemSlotClass& UnitClass::HandSlot(Hand hand) {
    // Hand::none falls to the left hand here, as in the const form below.
    std::shared_ptr<ItemSlotClass>& slot = (hand == Hand::right) ? RHand : LHand;
    if (!slot) slot = std::make_shared<ItemSlotClass>();
    return *slot;
}

const ItemSlotClass& UnitClass::HandSlot(Hand hand) const {
    // A shared empty slot stands in, so reading a missing one does not change the unit.
    static const ItemSlotClass empty;
    const std::shared_ptr<ItemSlotClass>& slot = (hand == Hand::right) ? RHand : LHand;
    return slot ? *slot : empty;
}
