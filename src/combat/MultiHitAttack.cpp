// A rifle, shotgun or artillery shot: the hexes its pattern reaches, then one uncounterable blow
// on the unit of each, through the multi-target attack.
#include <algorithm>
#include <cmath>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "combat/UnitAttackClass.h"
#include "model/SpellInfoClass.h"
#include "model/UsefulFunctions.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Hand = UnitClass::Hand;
using AT = ItemClass::AttackTypes;

constexpr int ARTILLERY_AREA = 200;
constexpr float SHOT_PAUSE = 0.2f;

// Made once per shot: no list of the shot may hold the hex it is fired from or the shooter's own.
class GunFilters {
public:
    GunFilters(Coords fromhex, const CombatUnitClass& shooter) : fromhex(fromhex), shooter(shooter) {}
    bool IsFromHex(const Coords& h) const { return h.SameCell(fromhex); }
    bool IsShooterHex(const Coords& h) const { return h.SameCell(shooter.hex); }
    // Both hexes are tested because fromhex is a parameter of its own and need not be where the
    // shooter stands.
    void RemoveShooter(std::vector<Coords>& hexes) const {
        std::erase_if(hexes, [&](const Coords& h) { return IsFromHex(h) || IsShooterHex(h); });
    }

private:
    Coords fromhex;
    const CombatUnitClass& shooter;
};

// Empty list entries are skipped. Side and life are not looked at, so allies count, and a fallen
// unit is left for AttackWithHand to turn away.
bool HoldsUnit(const Coords& h, const CombatUnitClass::UnitList& units) {
    return std::any_of(units.begin(), units.end(), [&](const auto& u) { return u && u->hex.SameCell(h); });
}

// fmod keeps the sign of its argument, hence the correction: -30 becomes 330, and 450 becomes 90.
float Wrap(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

}  // namespace

// Only works out the hexes and changes no unit. Without a body or a grid the shot comes back with
// no hexes. The order of the list matters, as the blows are struck in that order.
CombatUnitClass::GunShotHexes CombatUnitClass::AimMultiHit(Coords fromhex, Coords targethex,
                                                            const UnitList& Ptr_UnitList) const {
    GunShotHexes shot;
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    CombatGridClass* grid = engine ? engine->Grid : nullptr;
    if (!Ptr_ShapeShift || grid == nullptr) return shot;
    const UnitClass& body = *Ptr_ShapeShift;
    // The right hand's gun wins when both hands hold one.
    for (Hand h : {Hand::left, Hand::right}) {
        // The loop takes the left hand first so that a gun in the right overwrites it; a right
        // hand without a gun falls to default and leaves the left hand's choice alone.
        switch (body.GetWeaponAttackType(h)) {
            case AT::Artillery: shot.gunskill = S::ATTACK_ARTILLERY; shot.gunhand = h; break;
            case AT::Shotgun: shot.gunskill = S::ATTACK_SHOTGUN; shot.gunhand = h; break;
            case AT::Rifle: shot.gunskill = S::ATTACK_RIFLE; shot.gunhand = h; break;
            default: break;
        }
    }

    const GunFilters filters(fromhex, *this);
    std::vector<Coords>& hexes = shot.hexes;
    if (shot.gunskill == S::ATTACK_ARTILLERY) {
        // The aimed hex leads and is found again in the blast: its unit is struck twice.
        std::vector<Coords> area = grid->FindHexesForRange(targethex.x, targethex.y, ARTILLERY_AREA, false, false,
                                                           PartyAlignment::none, false, false, false);
        filters.RemoveShooter(area);
        // Goes in even when nobody stands there: such a hex is struck by no blow but still flashes
        // and shows a blast. Duplicates are not removed in this branch, since that would lose the
        // second blow on the aimed unit.
        hexes.push_back(Coords(targethex.x, targethex.y));
        for (const Coords& h : area)
            if (HoldsUnit(h, Ptr_UnitList)) hexes.push_back(Coords(h.x, h.y));
    } else if (shot.gunskill == S::ATTACK_SHOTGUN) {
        const float a = grid->GetAngleBetween2Hexes(fromhex, targethex);
        // Up to three rays leave fromhex: one to the target and one to each neighbour at a right
        // angle to the line of fire. For an angle of 300 the turns give 30 and 210. Near the edge
        // of the grid a side hex may be invalid, and its ray is dropped.
        std::vector<Coords> ends{targethex};
        for (float turn : {90.0f, -90.0f}) {
            Coords side = grid->GetAdjHexForAngle(targethex, Wrap(a + turn));
            if (grid->IsValidHex(side.x, side.y)) ends.push_back(side);
        }
        for (const Coords& end : ends) {
            std::vector<Coords> ray = grid->GetHexLine(fromhex, end);
            filters.RemoveShooter(ray);
            for (const Coords& h : ray) {
                // A blocked hex is passed over, not the end of the ray: the search goes on behind
                // it.
                if (grid->CheckForObjectBlock(h.x, h.y)) continue;
                if (HoldsUnit(h, Ptr_UnitList)) {
                    hexes.push_back(Coords(h.x, h.y));
                    // Each ray stops at the first unit it finds, so a shotgun strikes three units
                    // at most.
                    break;
                }
            }
        }
        // Rays that start from the same hex can meet the same unit first; without this it would be
        // struck once per ray.
        Coords::RemoveDuplicates(hexes);
    } else if (shot.gunskill == S::ATTACK_RIFLE) {
        const ItemSlotClass& gun = body.HandSlot(shot.gunhand);
        // An empty slot has no item to read a range from, so it counts as reach 0.
        const int reach = gun.IsEmpty() ? 0 : gun.item->range;
        // The bullet flies on past the target to the gun's range and through every unit.
        std::vector<Coords> line = grid->ContinueHexLine(grid->GetHexLine(fromhex, targethex), reach + 1);
        filters.RemoveShooter(line);
        for (const Coords& h : line)
            if (!grid->CheckForObjectBlock(h.x, h.y) && HoldsUnit(h, Ptr_UnitList)) hexes.push_back(Coords(h.x, h.y));
        Coords::RemoveDuplicates(hexes);
    } else {
        hexes.push_back(Coords(targethex.x, targethex.y));
    }
    return shot;
}

// The return value tells whether a unit of the shooter's own side stands on a struck hex, not
// whether the shot succeeded. It is also false when there is no body or grid and nothing was
// fired.
bool CombatUnitClass::AttackWithMultiHit(bool simulation, Coords fromhex, Coords targethex,
                                         const UnitList& Ptr_UnitList) {
    if (!Ptr_ShapeShift) return false;
    const UnitClass& body = *Ptr_ShapeShift;
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    CombatGridClass* grid = engine ? engine->Grid : nullptr;
    if (grid == nullptr) return false;
    const GunShotHexes shot = AimMultiHit(fromhex, targethex, Ptr_UnitList);
    const int gunskill = shot.gunskill;
    const Hand gunhand = shot.gunhand;
    const std::vector<Coords>& hexes = shot.hexes;

    // Settled from the aimed hexes before the blows are resolved, so an ally who then dodges still
    // counts.
    bool hitsally = false;
    for (const Coords& h : hexes)
        for (const auto& u : Ptr_UnitList)
            if (u && u->hex.SameCell(h) && u->alignment == alignment) hitsally = true;

    // Queued before the blows so that the flash and the swing stand ahead of the events
    // AttackUnitsWithSkill adds; the pause is added after them.
    if (!simulation && engine->CombatEventHandler) {
        CombatEventSystem& events = *engine->CombatEventHandler;
        AttackSetup(fromhex, engine->GetUnitPtrInHex(targethex.x, targethex.y));
        auto flash = std::make_shared<CombatEventClass>();
        flash->type = CombatEventDefs::TYPE_FLASHHEXES;
        for (const Coords& h : hexes) flash->hexes.emplace_back(h);
        flash->intvars.push_back(CombatGridClass::FLASH_TARGET);
        events.AddEvent(flash);
        events.SwingWeapon(shared_from_this(), body.GetWeaponAttackType(gunhand),
                           grid->GetAngleBetween2Hexes(fromhex, targethex));
    }

    SpellInfoClass cast;
    cast.spell = std::make_shared<SkillClass>();
    // The type is all this cast carries. It selects the sound in PresentVolley, and as it is
    // neither cleave nor pierce the blows get no skill bonus. It is stored in 8 bits, so the skill
    // id has to stay below 256.
    cast.spell->type = static_cast<std::uint8_t>(gunskill);
    // Measured from the target back to the firing hex, the reverse of the swing's angle above; it
    // ends up with the hit reactions.
    const UnitGFXClass::Direction d =
        UsefulFunctions::GetDirectionFromAngle(grid->GetAngleBetween2Hexes(targethex, fromhex));
    UnitAttackClass::AttackUnitsWithSkill(simulation, cast, *this, fromhex, hexes, Ptr_UnitList, d);

    if (!simulation && engine->CombatEventHandler) {
        auto pause = std::make_shared<CombatEventClass>();
        pause->Wait(SHOT_PAUSE);
        engine->CombatEventHandler->AddEvent(pause);
    }
    return hitsally;
}
