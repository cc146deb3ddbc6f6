#pragma once
// The texts the skill window shows for one skill of one unit, made afresh on every call.
#include <string>

#include "tables/SkillLUTClass.h"

class SkillLUTClass::SkillDesc {
public:
    std::string desc = "BLANK";
    std::string power = "BLANK";
    std::string bonus = "BLANK";
    std::string cost = "BLANK";
    std::string add = "BLANK";
    bool showbonus = false;
    bool showpower = false;
    bool showcost = false;
};
