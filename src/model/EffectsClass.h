#pragma once
// The fifteen status-effect slots of one unit, each a remaining time and a strength. Two slots
// (WALL, SHIELD) are damage pools. The list is absent until Init (units saved without one come
// back from files): reads then answer as if every slot were clear, clears do nothing, and
// writes call Init first.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/nrbf/Binding.h"

class EffectsClass {
public:
    static constexpr const char* nrbfName = "EffectsClass";

    static constexpr std::uint8_t TYPE_MORALE = 0;
    static constexpr std::uint8_t TYPE_SUMMON = 1;
    static constexpr std::uint8_t TYPE_POISON = 2;
    static constexpr std::uint8_t TYPE_BLESS = 3;
    static constexpr std::uint8_t TYPE_CURSE = 4;
    static constexpr std::uint8_t TYPE_WALL = 5;
    static constexpr std::uint8_t TYPE_SHIELD = 6;
    static constexpr std::uint8_t TYPE_PARALYZE = 7;
    static constexpr std::uint8_t TYPE_SLOW = 8;
    static constexpr std::uint8_t TYPE_SHAKEN = 9;
    static constexpr std::uint8_t TYPE_BURN = 10;
    static constexpr std::uint8_t TYPE_FORTIFY = 11;
    static constexpr std::uint8_t TYPE_BERZERK = 12;
    static constexpr std::uint8_t TYPE_SHAPESHIFT = 13;
    static constexpr std::uint8_t TYPE_HASTE = 14;
    static constexpr std::uint8_t MAX_EFFECTS = 15;

    static constexpr int DAMAGE_PHYSICAL = 0;
    static constexpr int DAMAGE_MAGICAL = 1;
    static constexpr int DAMAGE_SPECIAL = 2;

    class Effect {
    public:
        static constexpr const char* nrbfName = "EffectsClass+Effect";

        std::int32_t time = 0;
        std::int32_t strength = 0;

        void Clear() { time = 0; strength = 0; }
        constexpr bool operator==(const Effect&) const = default;

        template <class V>
        void nrbfMembers(V& v) {
            v("time", time);
            v("strength", strength);
        }
    };

    // One label of the effects window.
    class EffectString {
    public:
        std::string text = "FAIL";
        platform::Color32 color{};
    };

private:
    // Absent until Init; a list read from a file may hold any count, so every slot access is
    // bounded by the list's own size.
    std::optional<std::vector<Effect>> EffectList;

public:
    void Init();
    bool HasList() const { return EffectList.has_value(); }
    void Reset(bool clearshapeshift);
    void ClearEffect(int e);
    void WriteEffect(int e, int s, int t);
    bool HasEffect(int type) const { return GetEffectStrength(type) > 0; }
    int GetEffectStrength(int type) const;
    int GetEffectTime(int type) const;
    int GetEffectAddToUnitStrength(int type, int multiplier) const;
    void AdvanceTimeOnEffects(int time);
    void AdvanceEffectTime(int e, int time);
    void AddEffect(int effect, int power, int duration);
    void EffectAddAndNegate(int strength, int time, int effectadd, int effectnegate);
    // Returns the damage that passes the pool.
    int TakeDamage(int type, int damage);
    void DispelEffect(int e, int power);
    void Purify(int power);
    void Dispel(bool ally, int power);
    void ClearAllBattleEffects();
    void ClearNegativeEffects();
    void CopyEffectsList(EffectsClass& copyto, bool initlist) const;
    EffectString GetStringForEffect(int e) const;

    template <class V>
    void nrbfMembers(V& v) {
        v("EffectList", EffectList, platform::nrbf::AsArray{MAX_EFFECTS});
    }

private:
    Effect* slot(int e);
    const Effect* slot(int e) const;
};
