#pragma once
// The table of every skill, stat and spell: one row per skill id with its names, tier, where it
// is used, what a cast targets and does, its base numbers and its colours. Built once at
// start-up and read-only afterwards; never saved.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/ByteColor.h"

class UnitClass;

class SkillLUTClass {
public:
    static constexpr int TABLE_MAX = 150;
    static constexpr std::int16_t MAX_SKILL_VALUE = 10000;

    // Colour of the floating battle texts that name a skill.
    static constexpr std::uint8_t levelupRed = 100;
    static constexpr std::uint8_t levelupGreen = 150;
    static constexpr std::uint8_t levelupBlue = 240;

    // Summoned and shape-changed bodies: level = effect / 45, item level = effect / 140.
    static constexpr int SUMMON_LEVEL_DIVIDER = 45;
    static constexpr int SUMMON_ITEM_DIVIDER = 140;

    // Where a skill is used.
    static constexpr int TYPE_PASSIVE = 1;
    static constexpr int TYPE_SPELL_MAP = 2;
    static constexpr int TYPE_SPELL_COMBAT = 3;
    static constexpr int TYPE_SPELL_EVERYWHERE = 4;
    static constexpr int TYPE_PASSIVE_HIDDEN = 5;

    // What a cast may be aimed at.
    static constexpr int TARGETS_ALL_IN_RANGE = 1;
    static constexpr int TARGETS_ALL_IGNORE_RANGE = 2;
    static constexpr int TARGETS_ALLIES_IN_RANGE = 3;
    static constexpr int TARGETS_ALLIES_IGNORE_RANGE = 4;
    static constexpr int TARGETS_ENEMIES_IN_RANGE = 5;
    static constexpr int TARGETS_ENEMIES_IGNORE_RANGE = 6;
    static constexpr int TARGETS_EMPTY_BATTLE_HEX = 7;
    static constexpr int TARGETS_ENEMIES_IN_LINE = 8;
    static constexpr int TARGETS_SELF = 9;
    static constexpr int TARGETS_ENEMIES_AROUND_HEX = 10;

    // What a cast does to each unit it reaches.
    static constexpr int CAT_STAT = 0;
    static constexpr int CAT_DAMAGE = 1;
    static constexpr int CAT_HEAL = 2;
    static constexpr int CAT_BUFF = 3;
    static constexpr int CAT_DEBUFF = 4;
    static constexpr int CAT_LEVELUP = 5;
    static constexpr int CAT_DRAINHEALTH = 6;
    static constexpr int CAT_DRAINMAGIC = 7;
    static constexpr int CAT_RESTOREMAGIC = 8;
    static constexpr int CAT_INCREASESKILL = 9;
    static constexpr int CAT_CHANGETOLICH = 10;
    static constexpr int CAT_HALVEHEALTH = 11;
    static constexpr int CAT_SUMMON = 12;
    static constexpr int CAT_ADDER = 13;
    static constexpr int CAT_WARP = 14;
    static constexpr int CAT_WEAPONSKILL = 15;

    // How the energy cost follows the caster.
    static constexpr std::uint8_t MAGIC_COST_REDUCE = 0;
    static constexpr std::uint8_t MAGIC_COST_SAME = 1;
    static constexpr std::uint8_t MAGIC_COST_INCREASE = 2;

    // Skill ids: the index into Table and the type of a SkillClass.
    static constexpr std::uint8_t NONE = 0;
    static constexpr std::uint8_t HEALTH = 1;
    static constexpr std::uint8_t STAMINA = 2;
    static constexpr std::uint8_t ENERGY = 3;
    static constexpr std::uint8_t SPEED = 4;
    static constexpr std::uint8_t STRENGTH = 5;
    static constexpr std::uint8_t AGILITY = 6;
    static constexpr std::uint8_t REFLEXES = 7;
    static constexpr std::uint8_t AIM = 8;
    static constexpr std::uint8_t LUCK = 9;
    static constexpr std::uint8_t DEFENSE = 10;
    static constexpr std::uint8_t RESISTANCE = 11;
    static constexpr std::uint8_t SORCERY = 12;
    static constexpr std::uint8_t INVOCATION = 13;
    static constexpr std::uint8_t WIZARDRY = 14;
    static constexpr std::uint8_t ALCHEMY = 15;
    static constexpr std::uint8_t LOCKS = 16;
    static constexpr std::uint8_t WEALTH = 17;
    static constexpr std::uint8_t WISDOM = 18;
    static constexpr std::uint8_t HEALTH_REGEN = 19;
    static constexpr std::uint8_t MAGIC_REGEN = 20;
    static constexpr std::uint8_t BREATH = 21;
    static constexpr std::uint8_t BOLT = 22;
    static constexpr std::uint8_t FIRE = 23;
    static constexpr std::uint8_t ICE = 24;
    static constexpr std::uint8_t LIGHTNING = 25;
    static constexpr std::uint8_t EARTHQUAKE = 26;
    static constexpr std::uint8_t METEOR = 27;
    static constexpr std::uint8_t HOLY = 28;
    static constexpr std::uint8_t DRAIN = 29;
    static constexpr std::uint8_t SYPHON = 30;
    static constexpr std::uint8_t HEAL = 31;
    static constexpr std::uint8_t PURIFY = 32;
    static constexpr std::uint8_t MASSHEAL = 33;
    static constexpr std::uint8_t REVIVE = 34;
    static constexpr std::uint8_t DISPEL = 35;
    static constexpr std::uint8_t CURSE = 36;
    static constexpr std::uint8_t BLESS = 37;
    static constexpr std::uint8_t WALL = 38;
    static constexpr std::uint8_t SHIELD = 39;
    static constexpr std::uint8_t REANIMATE = 40;
    static constexpr std::uint8_t SUMMON = 41;
    static constexpr std::uint8_t BERSERK = 42;
    static constexpr std::uint8_t POISON = 43;
    static constexpr std::uint8_t LEECH = 44;
    static constexpr std::uint8_t SPELL_RANGE = 45;
    static constexpr std::uint8_t SPELL_AREA = 46;
    static constexpr std::uint8_t MOBILITY = 47;
    static constexpr std::uint8_t SHAPESHIFT_BEAR = 48;
    static constexpr std::uint8_t REVERT_FORM = 49;
    static constexpr std::uint8_t TOWN_GATE = 50;
    static constexpr std::uint8_t CLEAVE = 51;
    static constexpr std::uint8_t FORTIFY = 52;
    static constexpr std::uint8_t PIERCE = 53;
    static constexpr std::uint8_t CHARGE = 54;
    static constexpr std::uint8_t SLOW = 55;
    static constexpr std::uint8_t HASTE = 56;
    static constexpr std::uint8_t STUN = 57;
    static constexpr std::uint8_t PARALYZE = 58;
    static constexpr std::uint8_t ATTACK_RIFLE = 59;
    static constexpr std::uint8_t ATTACK_SHOTGUN = 60;
    static constexpr std::uint8_t ATTACK_ARTILLERY = 61;
    static constexpr std::uint8_t ATTACK_EXPLOSIVE = 62;
    static constexpr std::uint8_t ATTACK_ROCK = 63;
    static constexpr std::uint8_t UNARMED = 66;
    static constexpr std::uint8_t THROWING = 67;
    static constexpr std::uint8_t ARCHERY = 68;
    static constexpr std::uint8_t BLADES = 69;
    static constexpr std::uint8_t PISTOLS = 70;
    static constexpr std::uint8_t RIFLES = 71;
    static constexpr std::uint8_t ARTILLERY = 72;
    static constexpr std::uint8_t RESTOREMAGIC = 80;
    static constexpr std::uint8_t INCREASESKILL = 81;
    static constexpr std::uint8_t LEVELUP = 82;
    static constexpr std::uint8_t CHANGETOLICH = 83;
    static constexpr std::uint8_t DRAVOLLIGHTNINGPARTY = 84;

    class SkillInfo {
    public:
        std::uint8_t level = 1;
        bool used = false;
        bool takesdamage = false;
        bool learnable = true;
        bool candelete = true;
        std::string name = "DEFAULT";
        std::string ringname = "NONE";
        int type = TYPE_PASSIVE;
        int targets = TARGETS_ALL_IGNORE_RANGE;
        int catagory = CAT_STAT;
        int damagetype = 2;
        int poweraddfromskill = 0;
        bool ignorecaster = false;
        bool donteffectemptyhexes = false;
        int magiccostperstrength = MAGIC_COST_INCREASE;
        ByteColor screentintcolor{255, 255, 255, 255};
        std::vector<ByteColor> unitflashcolors;
        int power = 0;
        int powerfalloffperhex = 0;
        int magicbase = 0;
        int rangebase = 0;
        int areabase = 0;
        int maxarea = 5000;
        int effectpower = 0;
        std::vector<std::uint8_t> effects;
    };

    std::array<SkillInfo, TABLE_MAX> Table{};

    // The skill window's texts for one skill of one unit (SkillDescriptions.h).
    class SkillDesc;

    SkillLUTClass() = default;
    // Writes the rows of every skill in use over the constructor values.
    void Init();
    SkillDesc GetSkillDesc(UnitClass& Ptr_U, std::uint8_t skill) const;

    // The row of a skill id; an id outside the table (a damaged save) reads row 0.
    const SkillInfo& Row(int id) const {
        return Table[static_cast<std::size_t>(id >= 0 && id < TABLE_MAX ? id : 0)];
    }
};
