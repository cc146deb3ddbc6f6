#pragma once
// The unit-class table itself: its constants and operations. The nested records are defined in
// ClassSkT.h and UnitClassLUTClass.h; include UnitClassLUTClass.h to use the table.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Difficulty.h"
#include "model/ItemClass.h"

class UnitClass;

class UnitClassLUTClass {
public:
    class ClassSkT;
    class ClassEquipment;
    class ClassSkillLevelGuide;
    class DroppedItem;
    class UnitInfo;

    static constexpr int TABLE_MAX = 200;
    static constexpr int TYPE_HUMAN = 0;
    static constexpr int TYPE_ANIMAL = 1;
    static constexpr int CAT_MELEE = 1;
    static constexpr int CAT_RANGED = 2;
    static constexpr int CAT_MAGIC = 3;
    static constexpr int MAGIC = 3;

    std::vector<UnitInfo> Table;

    UnitClassLUTClass();
    ~UnitClassLUTClass();
    UnitClassLUTClass(const UnitClassLUTClass&) = delete;
    UnitClassLUTClass& operator=(const UnitClassLUTClass&) = delete;

    void Init();
    short FindClass(const std::string& name) const;

    // The row of a class index; an index from outside (a damaged save) outside 0..199 reads row 0.
    const UnitInfo& Row(int index) const;
    UnitInfo& Row(int index);

    static ClassEquipment EquipGeneric(ItemClass::Types type, std::uint8_t cat, std::uint8_t chance);
    static ClassEquipment EquipSpecial(short i, std::uint8_t c);
    void AddSkillLevelGuide(int index, int skill, int level);

    void AutoEquipUnit(UnitClass& Ptr_Unit, int itemmin, int itemmax, bool givecharms, bool rareok) const;
    void AutoLevelUnit(UnitClass& Ptr_Unit, int times, SaveDataClassDifficulty difficulty) const;

private:
    static int ClampIndex(int index);
};
