#pragma once
// The skill-table row of a skill id through the registry; an id outside the table, or no table,
// reads a row with the table's constructor values.
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

inline const SkillLUTClass::SkillInfo& SkillRowOf(int id) {
    static const SkillLUTClass::SkillInfo none{};
    const SkillLUTClass* lut = GameEngine::Ptr_SkillLUT;
    if (!lut || id < 0 || id >= SkillLUTClass::TABLE_MAX) return none;
    return lut->Table[static_cast<std::size_t>(id)];
}
