// Whether a cast over an area could do any good, judged from who stands there: the AI simulates
// only the aim points that pass, so this decides which spells it considers at all.
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using S = SkillLUTClass;
using E = EffectsClass;

// An effect counts as present only when its strength is above zero.
bool Has(const UnitClass& u, int effect) { return u.EffectStrength(effect) > 0; }

// The class table decides, not the weapon in hand. While no table is loaded the answer is false,
// so a berserk cast then counts as useless.
bool FightsInMelee(const UnitClass& u) {
    const UnitClassLUTClass* classes = GameEngine::Ptr_UnitTemplates;
    return classes != nullptr && classes->Row(u.unitclass).combattype == UnitClassLUTClass::CAT_MELEE;
}

// A buff helps a unit that lacks it. Bless and haste also pass on a unit that has them already, as
// long as curse or slow is on it too. A skill not listed here helps nobody.
bool BuffHelps(int skill, const UnitClass& u) {
    switch (skill) {
        case S::BLESS: return !Has(u, E::TYPE_BLESS) || Has(u, E::TYPE_CURSE);
        case S::WALL: return !Has(u, E::TYPE_WALL);
        case S::SHIELD: return !Has(u, E::TYPE_SHIELD);
        case S::BERSERK: return !Has(u, E::TYPE_BERZERK) && FightsInMelee(u);
        case S::SHAPESHIFT_BEAR: return !Has(u, E::TYPE_SHAPESHIFT);
        case S::HASTE: return !Has(u, E::TYPE_HASTE) || Has(u, E::TYPE_SLOW);
        default: return false;
    }
}

// Dispel is judged by side: on an own unit it must find a harmful effect to remove, on an enemy a
// helpful one. Curse passes only on an enemy not yet cursed.
bool DebuffHelps(int skill, const UnitClass& u, bool ownside) {
    switch (skill) {
        case S::DISPEL:
            if (ownside)
                return Has(u, E::TYPE_CURSE) || Has(u, E::TYPE_BURN) || Has(u, E::TYPE_SLOW) || Has(u, E::TYPE_SHAKEN) ||
                       Has(u, E::TYPE_PARALYZE);
            return Has(u, E::TYPE_BLESS) || Has(u, E::TYPE_SHIELD) || Has(u, E::TYPE_WALL) || Has(u, E::TYPE_HASTE);
        case S::CURSE: return !ownside && !Has(u, E::TYPE_CURSE);
        case S::SLOW: return !Has(u, E::TYPE_SLOW) || Has(u, E::TYPE_HASTE);
        default: return false;
    }
}

}  // namespace

// One hex that gains is enough, so the search stops at the first; an empty area gives false. Units
// are looked up on the real field, not among look-ahead copies.
bool CombatAIClass::SkillIsUseful(const std::vector<Coords>& areahexes, const SpellInfoClass& r, int skillcatagory,
                                  const CombatUnitClass& Ptr_Unit) const {
    if (Ptr_CombatEngine == nullptr) return false;
    const int skill = r.spell ? r.spell->type : 0;
    for (const Coords& hex : areahexes) {
        const CombatUnitClass* u = Ptr_CombatEngine->UnitOnHex(hex.x, hex.y);
        // Summoning wants a hex without a unit, so it is settled before the check below, which
        // skips such hexes.
        if (skillcatagory == S::CAT_SUMMON) {
            if (!u) return true;
            continue;
        }
        if (!u || !u->Ptr_ShapeShift) continue;
        const UnitClass& body = *u->Ptr_ShapeShift;
        const bool own = u->alignment == Ptr_Unit.alignment;
        bool counts = false;
        switch (skillcatagory) {
            case S::CAT_DAMAGE:
            case S::CAT_DRAINHEALTH:
            case S::CAT_DRAINMAGIC:
            case S::CAT_WEAPONSKILL: counts = !own; break;
            // Healing starts to count at 74 percent health: an own unit at 74 passes, one at 75
            // does not. A unit without a health skill is passed over.
            case S::CAT_HEAL: {
                const SkillClass* h = body.Skill(S::HEALTH);
                counts = own && h != nullptr && h->GetPercentInt() <= 74;
                break;
            }
            case S::CAT_BUFF: counts = own && BuffHelps(skill, body); break;
            case S::CAT_DEBUFF: counts = DebuffHelps(skill, body, own); break;
            // The category is the same for every hex, so looking at further hexes could not change
            // the answer.
            default: return false;
        }
        if (counts) return true;
    }
    return false;
}
