/*
 * Holds an item's statistics, its flag bits and up to four granted skills, and answers what may be
 * done with it. Items start blank and a maker fills them in; afterwards the Can methods derive
 * their answers from the flags, and CanUse from the first skill as well. Flags and ID are private,
 * so other code goes through the accessors, while nrbfMembers hands them to the save binding
 * directly. The description is kept as a number that ItemLUTClass turns into a sentence.
 */
#pragma once
// One item: a weapon, a piece of clothing, a ring, a consumable, a trophy or gold. A plain record
// of statistics; every holder keeps its own copy inside an ItemSlotClass stack.
#include <array>
#include <cstdint>
#include <string>

class ItemClass {
public:
    // Values count up from None = 0 to Scalp = 44. A type inserted in the middle would shift the
    // numbers after it, which GetSortOrder uses and the save binding receives.
    enum class Types : std::uint8_t {
        None = 0, Gold, Potion, Medkit, Canteen, Scepter, Staff, Spear, Sword, Shield,
        Jewel, Ring, Double_Axe, Hammer, Claws, Dagger, Ninja_Star, Axe, Helm, Arrow,
        Mace, Egg, Light_Armor, Trash, Bow, Heavy_Armor, Book, Club, Scroll, Throwing_Knives,
        Pistol, Rifle, Shotgun, Artillery, Explosive, Brass_Knuckles, Rock, Hat, Vest, Boots,
        Pelt, Antlers, Meat, Teeth, Scalp,
    };
    // One more than the last value, Scalp = 44, with None included. It is not derived from the
    // enum, so both must change together.
    static constexpr int TYPE_COUNT = 45;

    enum class Slots : std::uint8_t { None = 0, Head, Body, Feet, Charm, Hands };

    // Each value is a single bit so that flags can be combined: Stackable with Usable is 6. The
    // 8-bit type leaves room for 64 and 128.
    enum class Flags : std::uint8_t {
        None = 0,
        Quest_Item = 1,
        Stackable = 2,
        Usable = 4,
        Cant_Unequip = 8,
        Two_Handed = 16,
        Is_Melee = 32,
    };

    enum class AttackTypes : std::uint8_t {
        None = 0, Knuckles, Claws, Dagger, Club, Axe, Spear, Sword, Arrow, Ninja_Star,
        Pistol, Rifle, Shotgun, Artillery, Bomb,
    };

    // The kinds within each family of makers; 0 asks the maker for a random kind.
    enum class Explosive_Category : std::int32_t { Random = 0, Molotav, Dynamite, Grenade, Firebomb };
    enum class Knife_Category : std::int32_t { Random = 0, Knife, HuntingKnife };
    enum class Hand_Category : std::int32_t { Random = 0, BrassKnuckles };
    enum class Axe_Category : std::int32_t { Random = 0, Hatchet, WoodAxe, Tomahawk, BattleAxe };
    // For hats, vests and footwear the numbers from 1 up must match the category column in
    // ItemClothingTables.h, because the maker finds its table row by that number.
    enum class Hat_Category : std::int32_t { Random = 0, FurCap, CowboyHat };
    enum class Vest_Category : std::int32_t {
        Random = 0, WoolVest, LeatherVest, WoodVest, TinVest, IronVest, TitaniumVest, VelkorranVest,
    };
    enum class Footware_Category : std::int32_t { Random = 0, LeatherShoes, Moccasins, CowboyBoots };
    enum class Pistol_Category : std::int32_t { Random = 0, Thunderbust, Derringer, Revolver };
    enum class Rifle_Category : std::int32_t {
        Random = 0, ShortRifle, LeverActionRifle, LongRifle, HuntingRifle, Musket,
    };
    enum class Shotgun_Category : std::int32_t { Random = 0, Shotgun, DoubleBarrelShotgun };
    enum class Bow_Category : std::int32_t { Random = 0, Bow, Arrow };
    enum class Throwing_Category : std::int32_t { Random = 0, Knives };

    // A skill granted by the item; type 0 marks an empty entry.
    class ItemSkill {
    public:
        std::uint8_t type = 0;
        // Signed, because a negative level is a penalty.
        std::int16_t level = 0;

        template <class V>
        void nrbfMembers(V& v) {
            v("type", type);
            v("level", level);
        }
        // The plus sign joins the outer and nested type names; the enum names at the end of the
        // class follow the same pattern.
        static constexpr const char* nrbfName = "ItemClass+ItemSkill";
    };

    // The limit on distinct skills per item; AddSkill ignores a fifth one.
    static constexpr int SKILL_SLOTS = 4;

    Types type = Types::None;
    Slots slot = Slots::None;

private:
    Flags flags = Flags::None;

public:
    AttackTypes attacktype = AttackTypes::None;

private:
    std::uint16_t UniqueID = 0;

public:
    std::uint8_t icon = 0;
    std::string name = "BLANK";
    std::uint8_t range = 0;
    // One byte, so a level above 255 does not fit.
    std::uint8_t level = 0;
    std::int16_t damage = 0;
    std::uint8_t accuracy = 0;
    std::uint8_t accuracylossperhex = 0;
    std::uint8_t critical = 0;
    std::uint8_t counter = 0;
    std::int16_t defense = 0;
    std::uint8_t speedreduce = 0;
    // A code, not text. GetDescriptionString looks it up, and for some codes it builds the
    // sentence from the item's type and skills.
    std::int16_t description = 0;
    std::int32_t basecost = 0;
    // Order matters: CanUse reads entry 0, and the description texts name skills by their entry
    // number.
    std::array<ItemSkill, SKILL_SLOTS> skills{};

    void CopyItem(const ItemClass& itemtocopy);

    // Keeps the low 16 bits, so IDs must stay within 0 to 65535; 65536 would be stored as 0.
    void SetID(int ID) { UniqueID = static_cast<std::uint16_t>(ID); }
    int GetID() const { return UniqueID; }

    bool CheckFlag(Flags f) const;
    void SetFlag(Flags f);
    void RemoveFlag(Flags f);
    Flags GetFlags() const { return flags; }

    bool CanUnequip() const { return !CheckFlag(Flags::Cant_Unequip); }
    bool CanUse(bool combat) const;
    bool CanDrop() const { return !CheckFlag(Flags::Quest_Item); }
    bool CanSell() const { return !CheckFlag(Flags::Quest_Item); }
    bool CanStack() const { return CheckFlag(Flags::Stackable); }
    // Stricter than CanDrop: an item flagged Cant_Unequip may be dropped or sold by these rules
    // but not looted.
    bool CanLoot() const { return !CheckFlag(Flags::Quest_Item) && !CheckFlag(Flags::Cant_Unequip); }

    void AddSkill(int t, int l);
    void AddCostBonusFromSkills();
    // Items of one type all share a number, so a sort by it groups types but leaves the order
    // within a type open. A Ring (11) gives 11000.
    int GetSortOrder() const { return static_cast<int>(type) * 1000; }
    void Debug_PrintItem() const;

    // The upper-case word for the item's type, used inside composed descriptions.
    std::string GetNameForItemType() const;

    static bool IsSameItem(const ItemClass& i1, const ItemClass& i2);
    static int CalculateCostForLevel(int l, int bcost, int ramp);

    // Makers, called on a fresh item. Weapon and clothing families share one rule set
    // (ItemWeaponMakers.cpp, ItemClothingMakers.cpp); the rest are in their own files.
    void MakeKnife(Knife_Category cat, int lvl, bool stackable);
    void MakeHandWeapon(Hand_Category cat, int lvl, bool stackable);
    void MakeAxe(Axe_Category cat, int lvl, bool stackable);
    void MakePistol(Pistol_Category cat, int lvl, bool stackable);
    void MakeRifle(Rifle_Category cat, int lvl, bool stackable);
    void MakeShotgun(Shotgun_Category cat, int lvl, bool stackable);
    void MakeBow(Bow_Category cat, int lvl, bool stackable);
    void MakeThrowing(Throwing_Category cat, int lvl, bool stackable);
    void MakeHat(Hat_Category cat, int lvl, bool stackable);
    void MakeVest(Vest_Category cat, int lvl, bool stackable);
    void MakeFootware(Footware_Category cat, int lvl, bool stackable);
    void MakeExplosive(Explosive_Category cat, int lvl);
    void MakeClaws(int lvl);
    void MakeRock(int lvl);
    void MakeScroll(int skill, int lvl);
    void MakeBook(int s, int maxsl);
    void MakeSkillRing(int skill, int lvl);
    void MakeMiscItem(const std::string& n, Types t, int l, int d, bool stackable, bool useable);

    // Rare items: nothing in the game calls these.
    void GiveRandomSkills(int chance, int maxskills);
    int RareBoostItemStat(int old, int low, int high, bool addcost, int min, int max);
    void MakeCustomRareCharm(const std::string& nametext, int lvl, int defenseadd, int speedreduceadd,
                             int skillchance, int maxskills, int desc, int cost, int ramp);

    // Save-format binding: members in declaration order.
    template <class V>
    void nrbfMembers(V& v) {
        // The strings are the member names used in the save format, so renaming a C++ field must
        // leave its string alone. A new field that should be saved needs its own entry here.
        v("type", type);
        v("slot", slot);
        v("flags", flags);
        v("attacktype", attacktype);
        v("UniqueID", UniqueID);
        v("icon", icon);
        v("name", name);
        v("range", range);
        v("level", level);
        v("damage", damage);
        v("accuracy", accuracy);
        v("accuracylossperhex", accuracylossperhex);
        v("critical", critical);
        v("counter", counter);
        v("defense", defense);
        v("speedreduce", speedreduce);
        v("description", description);
        v("basecost", basecost);
        v("skills", skills);
    }
    static constexpr const char* nrbfName = "ItemClass";
    // The parameter is unnamed because only its type matters: it selects the overload. The
    // category enums have no such function, since no member stores them.
    friend constexpr const char* nrbfEnumName(Types) { return "ItemClass+Types"; }
    friend constexpr const char* nrbfEnumName(Slots) { return "ItemClass+Slots"; }
    friend constexpr const char* nrbfEnumName(Flags) { return "ItemClass+Flags"; }
    friend constexpr const char* nrbfEnumName(AttackTypes) { return "ItemClass+AttackTypes"; }
};

// A scoped enum has no built-in | operator. SetFlag depends on this one, and constexpr lets
// constant tables combine flags too.
constexpr ItemClass::Flags operator|(ItemClass::Flags a, ItemClass::Flags b) {
    return static_cast<ItemClass::Flags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
