#pragma once
// The persistent unit: identity, class, level and experience, flags, 150 skills, status effects
// and seven equipment slots. Combat numbers are worked out on demand from these.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/EffectsClass.h"
#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "model/SkillClass.h"

class BagClass;
class SkillLUTClass;

class UnitClass {
public:
    static constexpr std::uint16_t FLAG_IS_BOSS = 1;
    static constexpr std::uint16_t FLAG_IS_ALIVE = 2;
    static constexpr std::uint16_t FLAG_CAN_FIRE = 4;
    static constexpr std::uint16_t FLAG_LOSE_IF_KILLED = 8;
    static constexpr std::uint16_t FLAG_WIN_IF_KILLED = 16;
    static constexpr std::uint16_t FLAG_AI_ON = 32;
    static constexpr std::uint16_t FLAG_CAN_USE_ITEMS = 64;

    static constexpr int SKILL_COUNT = 150;
    static constexpr short MAX_LEVEL = 1000;

    enum class Hand : std::int32_t { none = 0, right = 1, left = 2 };

private:
    std::uint16_t Flags = 0;

public:
    std::int32_t UnitID = 0;
    std::string name = "NO NAME";
    std::int16_t graphic = 0;
    float scale = 0.0f;
    std::int16_t unitclass = 0;
    std::int16_t level = 0;
    std::uint8_t fee = 10;
    std::int32_t experience = 0;
    std::int32_t kills = 0;
    std::int16_t combatposx = -1;
    std::int16_t combatposy = -1;
    // Empty until Create; every reader below treats a missing record as a skill at zero.
    std::array<std::shared_ptr<SkillClass>, SKILL_COUNT> Skills{};
    std::shared_ptr<EffectsClass> Effects = std::make_shared<EffectsClass>();
    std::shared_ptr<ItemSlotClass> Head = std::make_shared<ItemSlotClass>();
    std::shared_ptr<ItemSlotClass> RHand = std::make_shared<ItemSlotClass>();
    std::shared_ptr<ItemSlotClass> LHand = std::make_shared<ItemSlotClass>();
    std::shared_ptr<ItemSlotClass> Body = std::make_shared<ItemSlotClass>();
    std::shared_ptr<ItemSlotClass> Feet = std::make_shared<ItemSlotClass>();
    std::shared_ptr<ItemSlotClass> Charm1 = std::make_shared<ItemSlotClass>();
    std::shared_ptr<ItemSlotClass> Charm2 = std::make_shared<ItemSlotClass>();

    UnitClass() = default;
    // A copy would share the skill, effect and slot records; copies of units are made field by field.
    UnitClass(const UnitClass&) = delete;
    UnitClass& operator=(const UnitClass&) = delete;
    UnitClass(UnitClass&&) = default;
    UnitClass& operator=(UnitClass&&) = default;

    // --- record, class and flags (UnitClass.cpp) ---
    void Create(const std::string& nm, short uclass, int ID);
    void ChangeClass(short newclass);
    void SetFlag(std::uint16_t f) { Flags = static_cast<std::uint16_t>(Flags | f); }
    void RemoveFlag(std::uint16_t f) { Flags = static_cast<std::uint16_t>(Flags & ~f); }
    bool IsFlagOn(std::uint16_t f) const { return (Flags & f) != 0; }
    std::uint16_t GetFlags() const { return Flags; }
    void CopyFlags(std::uint16_t newflags) { Flags = newflags; }

    // Skill access: nullptr (or zero) for an id outside 0..149 or a record not yet made.
    SkillClass* Skill(int id);
    const SkillClass* Skill(int id) const;
    bool HasSkill(int id, bool modifiedOK) const;
    int SkillCurrent(int id) const;
    int SkillMax(int id) const;
    // The current value when the unit knows the skill (Has with true), else 0.
    int KnownCurrent(int id) const;
    int EffectStrength(int type) const;

    // The seven slots in their fixed order: head, right hand, left hand, body, feet, charms.
    std::array<const ItemSlotClass*, 7> EquipmentSlots() const;
    ItemSlotClass& HandSlot(Hand hand);
    const ItemSlotClass& HandSlot(Hand hand) const;

    // --- levels, experience and the skill list (UnitClassLevels.cpp) ---
    static int GetExpForNextLevel(int l);
    bool IsReadyToLevel() const;
    float GetExpPercentToNextLevel() const;
    int GetExpForKilling() const { return level * 50; }
    void GiveExperience(int exp, bool giveexpfornextlevel);
    void LevelUp(int p);
    void LevelUntilNoExp();
    bool TrainSkill(int type, int bonuspercent);
    void ResetSkillTrainResistances();
    void LowerSkillTrainResistances();
    void IncreaseOrLearnSkill(int type, short increase);
    void LearnFromBook(int type, short increase);
    void ForgetSkill(int skl);
    bool CanLearnAnotherSkill() const { return true; }
    int GetSkillPlacedAt(int l) const;
    bool KnowsSkillOfCategory(int cat, const SkillLUTClass& Ptr_SkillLUT) const;
    int CountLearnedSkills() const;
    void ResetSpellOrder();
    void SwapSkillOrder(int sk1, int sk2);
    std::vector<std::shared_ptr<SkillClass>> GetValidSpellList(bool incombat, const SkillLUTClass& Ptr_SkillLUT) const;
    bool CanUseSkill(const SkillClass& sk, bool combat, bool factorcost, const SkillLUTClass& Ptr_SkillLUT);
    int GetCostToHealHealth() const;
    int GetCostToHealMagic() const;
    int GetCostToHire() const { return level * 200; }
    void DebugGiveAllSpells();
    void PrintSkillLevels() const;

    // --- equipment and item bonuses (UnitClassEquipment.cpp) ---
    // item is a backpack stack (nullptr or empty: the hand is only emptied).
    void EquipItemToHand(Hand hand, ItemSlotClass* item, BagClass& Ptr_Backpack);
    void RefreshStats();
    void AddSkillsFromItem(const ItemSlotClass* Ptr_I);
    static int GetSkillLevelFromItem(std::uint8_t skill, const ItemSlotClass* Ptr_I);
    int GetPlusToSkillFromItems(std::uint8_t skill) const;
    int AddEncumberance();
    int TallyItemValue() const;

    // --- weapons and hands (UnitClassWeapons.cpp) ---
    bool IsUnarmed() const;
    bool IsMelee() const;
    ItemClass::AttackTypes GetWeaponAttackType(Hand hand) const;
    bool IsEquippedWithGun(Hand hand) const;
    bool NeedsLineOfSightForWeapon() const;
    Hand GetCounterHand() const;
    Hand GetSpecialAttackHand() const;
    bool CanAttackWithHand(Hand hand) const;
    int GetPhysicalAttackRange() const;
    int GetSpellRangeBonus() const;
    int GetSpellAreaBonus() const;
    int GetBaseWeaponDamage(Hand hand) const;
    int GetBaseAccuracy(Hand hand) const;
    int GetBaseCritical(Hand hand) const;
    int GetBaseCounterChance(Hand hand) const;

    // --- bonuses, damage and healing (UnitClassCombat.cpp) ---
    int GetBonusToHit() const;
    int GetBonusToDodge(bool ismeleeattack) const;
    int GetBonusToCritical() const;
    int GetCriticalDefense() const;
    int GetBonusToCounter() const;
    int GetCounterDefense() const;
    int GetDamageBonusForHand(Hand hand) const;
    int GetDefenseBonus() const;
    int GetDefenseFromItems() const;
    int GetResistance(int VSskill) const;
    static int AddBonusForDefending(int defense) { return defense * 115 / 100; }
    int GetMovementRange() const;
    int Damage(int skilltype, int damagetype, int amount, bool dontkill, bool instakill, bool capdamage);
    void Kill(bool clearshapeshift);
    int TakePoisonDamage(bool dontkill);
    int HealSkill(int amount, int skill);
    int RegenerateHealth();
    int RegenerateMagic();
    void HalveHealth();
    void SetHealthToOne();
    void SetMagicToOne();
    void HealDamageToSkills();
    void FullRestore();
    void AddKill() { ++kills; }

    // Save-format binding: members in declaration order.
    static constexpr const char* nrbfName = "UnitClass";
    template <class V>
    void nrbfMembers(V& v) {
        v("Flags", Flags);
        v("UnitID", UnitID);
        v("name", name);
        v("graphic", graphic);
        v("scale", scale);
        v("unitclass", unitclass);
        v("level", level);
        v("fee", fee);
        v("experience", experience);
        v("kills", kills);
        v("combatposx", combatposx);
        v("combatposy", combatposy);
        v("Skills", Skills);
        v("Effects", Effects);
        v("Head", Head);
        v("RHand", RHand);
        v("LHand", LHand);
        v("Body", Body);
        v("Feet", Feet);
        v("Charm1", Charm1);
        v("Charm2", Charm2);
    }

private:
    EffectsClass& EnsureEffects();
    // The skill records placed in the unit's list (placed > 0), for walks over learned skills.
    template <class F>
    void ForEachLearned(F f) {
        for (auto& s : Skills)
            if (s && s->Has(false)) f(*s);
    }
    int HighestPlacedExcept(int id) const;
    // A hand's value of its item, with the arrows of the other hand added to a bow's.
    template <class Get>
    int WithArrows(Hand hand, int emptyhand, Get value) const;
};
