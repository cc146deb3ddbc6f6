#pragma once
// Skill growth templates: for each skill, the unit level at which a class offers it and the
// bounds of its growth roll at each level-up.
#include <array>
#include <vector>

#include "tables/UnitClassLUTClassDecl.h"

class UnitClassLUTClass::ClassSkT {
public:
    class SK {
    public:
        int level = 0;
        int high = 70;
        int low = 30;
    };

    static constexpr int TYPE_DEFAULT = 0;
    static constexpr int TYPE_WARRIOR = 1;
    static constexpr int TYPE_ARCHER = 2;
    static constexpr int TYPE_HEALER = 3;
    static constexpr int TYPE_MAGE = 4;
    static constexpr int TYPE_DRAGON = 5;

    static constexpr int STAT_TINY = 0;
    static constexpr int STAT_LOW = 1;
    static constexpr int STAT_AVERAGE = 2;
    static constexpr int STAT_HIGH = 3;
    static constexpr int STAT_SUPER = 4;
    static constexpr int STAT_EXTREME = 5;

    static constexpr int SKILL_COUNT = 150;

    void Create(int type);
    void ChangeSkill(int s, int level, int range);

    // Reads of an id outside the table answer with a default entry.
    int GetSkillLow(int s) const { return Entry(s).low; }
    int GetSkillHigh(int s) const { return Entry(s).high; }
    int GetSkillLevel(int s) const { return Entry(s).level; }

    std::vector<int> GetNewSkillsListForLevelUp(const UnitClass& Ptr_Unit) const;
    std::vector<int> GetFullSkillListForLevelUp(const UnitClass& Ptr_Unit) const;

private:
    const SK& Entry(int s) const {
        static const SK none{};
        return (s >= 0 && s < SKILL_COUNT) ? Skills[static_cast<std::size_t>(s)] : none;
    }

    // Every entry starts at the defaults, so a template that was never filled still reads defined.
    std::array<SK, SKILL_COUNT> Skills{};
};
