// The weapon exchange: right hand, the defender's counter, left hand, its counter; resolved at
// once, then shown blow by blow.
#include <string>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/UsefulFunctions.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using E = EffectsClass;
using Hand = UnitClass::Hand;
using AT = ItemClass::AttackTypes;
using Defs = CombatEventDefs;
using Result = CombatUnitClass::AttackResultClass;

// Wait queued after each shown blow, so that two blows of one exchange do not run together on
// screen.
constexpr float BLOW_PAUSE = 0.2f;
constexpr float LEECH_AFTER_POISON = 0.5f;
constexpr int SOUND_COUNTER = 13;
constexpr ByteColor COUNTER_TEXT{255, 240, 50, 255};

bool IsMultiHitGun(AT t) { return t == AT::Rifle || t == AT::Shotgun || t == AT::Artillery; }

// A unit without a Ptr_ShapeShift body reads as 0 health instead of being dereferenced.
int Health(const CombatUnitClass& u) { return u.Ptr_ShapeShift ? u.Ptr_ShapeShift->SkillCurrent(S::HEALTH) : 0; }

bool IsShapeShifted(const CombatUnitClass& u) {
    return u.Ptr_ShapeShift && u.Ptr_ShapeShift->EffectStrength(E::TYPE_SHAPESHIFT) > 0;
}

// An empty hand counts as range 0, which keeps a bare-handed blow below the range 2 test in
// showblow.
int HandRange(const UnitClass& u, Hand hand) {
    const ItemSlotClass& slot = u.HandSlot(hand);
    return slot.IsEmpty() ? 0 : slot.item->range;
}

// One resolved blow and the health its struck body had just before it, for the script's bar.
struct Blow {
    Result result;
    int healthbefore = 0;
};

}  // namespace

// One such gun in either hand is enough: the whole attack then takes the multi-hit path, and the
// hand-by-hand exchange is skipped.
bool CombatUnitClass::FiresMultiHitGun() const {
    return Ptr_ShapeShift && (IsMultiHitGun(Ptr_ShapeShift->GetWeaponAttackType(Hand::right)) ||
                              IsMultiHitGun(Ptr_ShapeShift->GetWeaponAttackType(Hand::left)));
}

// Makes the same choice as AttackWithWeapon, so the hexes reported here match the path the attack
// takes. Change both together.
std::vector<Coords> CombatUnitClass::HexesAttackStrikes(Coords fromhex, Coords targethex,
                                                        const UnitList& Ptr_UnitList) const {
    if (FiresMultiHitGun()) return AimMultiHit(fromhex, targethex, Ptr_UnitList).hexes;
    return {Coords(targethex.x, targethex.y)};
}

// Resolves the exchange first and queues its events afterwards from the stored results. This path
// returns false on success as well as on failure; a different value can come only from
// AttackWithMultiHit.
bool CombatUnitClass::AttackWithWeapon(bool simulation, Coords fromhex, Coords targethex,
                                       const UnitList& Ptr_UnitList) {
    std::shared_ptr<CombatUnitClass> defender;
    for (const auto& u : Ptr_UnitList) {
        if (u && u->hex.SameCell(targethex)) {
            defender = u;
            break;
        }
    }
    // A defender on the target hex is required even for a multi-hit gun, because this test comes
    // before that branch.
    if (!defender || !Ptr_ShapeShift) return false;
    if (FiresMultiHitGun()) return AttackWithMultiHit(simulation, fromhex, targethex, Ptr_UnitList);

    CombatUnitClass& D = *defender;
    // Measured from fromhex and not from the attacker's own hex, since the move there is not
    // queued until AttackSetup. The counters reuse the same distance.
    const int distance = GetDistanceBetween2Units(fromhex, D.hex);

    auto strike = [&](Hand hand) {
        Blow b;
        // Must be read before AttackWithHand. By the time the blows are shown all four are
        // resolved, and the defender's current health would be the final one.
        b.healthbefore = Health(D);
        b.result = AttackWithHand(true, 100, simulation, true, hand, distance, fromhex, *this, D, AttackBonusClass{});
        // A borrowed body that falls gives the party member back, who takes the next blow.
        if (!simulation && b.result.killedunit && IsShapeShifted(D)) {
            D.RevertForm();
            // With the flag cleared, aftermath queues no death animation for a unit that is still
            // standing.
            b.result.killedunit = false;
        }
        return b;
    };
    auto counter = [&](const Result& blow) {
        Blow b;
        // A simulation counts a counter as soon as its chance reaches 1 percent, while a real
        // attack follows the outcome recorded in the blow. With counterchance 30 and wascountered
        // false, the simulation resolves a counter at 30 and the real attack returns an empty
        // Blow.
        const bool counters = simulation ? blow.counterchance >= 1 : blow.wascountered;
        if (!counters) return b;
        b.healthbefore = Health(*this);
        b.result = AttackWithHand(true, blow.counterchance, simulation, false, blow.counterhand, distance, D.hex, D,
                                  *this, AttackBonusClass{});
        if (!simulation && b.result.killedunit && IsShapeShifted(*this)) {
            RevertForm();
            b.result.killedunit = false;
        }
        return b;
    };
    // The order is part of the rules: each call works on the state the previous one left, so the
    // left hand meets a defender already hurt by the right, and an attacker already hurt by the
    // first counter.
    const Blow right = strike(Hand::right);
    const Blow rightcounter = counter(right.result);
    const Blow left = strike(Hand::left);
    const Blow leftcounter = counter(left.result);
    if (simulation) return false;

    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    // The blows have been resolved by now, so without an engine, event handler or grid just the
    // presentation and the training calls below are skipped.
    if (engine == nullptr || !engine->CombatEventHandler || engine->Grid == nullptr) return false;
    CombatEventSystem& events = *engine->CombatEventHandler;
    const CombatGridClass& grid = *engine->Grid;
    // Needs the attacker to be owned by a shared_ptr already; otherwise shared_from_this throws.
    auto self = shared_from_this();
    const Coords defenderhex = D.hex;

    const UnitGFXClass::Direction d = UsefulFunctions::GetDirectionFromAngle(grid.GetAngleBetween2Hexes(defenderhex, fromhex));
    // Comes before the blow events, so the walk to fromhex is queued ahead of the first strike.
    AttackSetup(fromhex, defender);
    auto face = std::make_shared<CombatEventClass>();
    face->SetSpriteAnimation(defender, UnitGFXClass::Action::idle, d);
    events.AddEvent(face);

    auto pause = [&] {
        auto e = std::make_shared<CombatEventClass>();
        e->Wait(BLOW_PAUSE);
        events.AddEvent(e);
    };
    // Serves blows and counters alike, with striker and struck exchanged. When poison text is
    // shown, the leech text starts half a second later so the two do not appear at the same
    // moment.
    auto aftermath = [&](const Result& r, const std::shared_ptr<CombatUnitClass>& striker,
                         const std::shared_ptr<CombatUnitClass>& struck, UnitGFXClass::Direction killfacing) {
        if (r.killedunit) events.KillUnitAnim(struck, killfacing);
        float leechdelay = 0.0f;
        if (r.poisoned) {
            events.DisplayPoisonText(0.0f, EventHex(struck));
            leechdelay = LEECH_AFTER_POISON;
        }
        if (r.leeched) events.DisplayLeechText(leechdelay, r.leechedamount, striker, struck);
        pause();
    };
    // Replays a stored result without resolving anything again. The training calls sit here, after
    // the simulation exit, so looking ahead does not reach them.
    auto showblow = [&](const Blow& b, Hand hand) {
        const Result& r = b.result;
        if (!r.successfull) return;
        TrainWeapon(r.washit, *this, fromhex);
        // Only a long weapon leans in toward its target.
        if (HandRange(*Ptr_ShapeShift, hand) >= 2) events.MoveUpTowardHex(self, fromhex, defenderhex, 1.0f);
        events.AttackAnotherUnit(r, self, defender, fromhex, defenderhex, b.healthbefore, r.damage);
        TrainDefenses(true, r.counterchance > 0, r.washit, D, defenderhex);
        aftermath(r, self, defender, d);
    };
    // Blow b is the counter itself, while blow is the strike that provoked it and supplies the
    // percentage. A chance of 35 after the right hand reads "COUNTER! 35%", floating over the
    // defender, who is the one striking.
    auto showcounter = [&](const Blow& b, const Result& blow, const std::string& label) {
        const Result& r = b.result;
        if (!r.successfull) return;
        TrainWeapon(r.washit, D, defenderhex);
        auto sound = std::make_shared<CombatEventClass>();
        sound->type = Defs::TYPE_PLAYSOUND;
        sound->intvars.push_back(SOUND_COUNTER);
        events.AddEvent(sound);
        auto text = std::make_shared<CombatEventClass>();
        text->FloatHexTextSingle(0.0f, defenderhex, label + std::to_string(blow.counterchance) + "%", 0.15f,
                                 COUNTER_TEXT);
        events.AddEvent(text);
        events.AttackAnotherUnit(r, defender, self, defenderhex, fromhex, b.healthbefore, r.damage);
        // The second argument is false because a counter is not answered by another counter in
        // this exchange.
        TrainDefenses(true, false, r.washit, *this, fromhex);
        aftermath(r, defender, self, UsefulFunctions::GetOppositeDirection(d));
    };
    // Shown in the order they were resolved; each stored healthbefore continues from the previous
    // blow, so the bars fall step by step.
    showblow(right, Hand::right);
    showcounter(rightcounter, right.result, "COUNTER! ");
    showblow(left, Hand::left);
    showcounter(leftcounter, left.result, "COUNTER ");

    // Queued after the last blow, so the bars settle on final values before both units return to
    // their home hexes.
    auto bars = std::make_shared<CombatEventClass>();
    bars->type = Defs::TYPE_REFRESHUNITBARS;
    bars->units = {self, defender};
    events.AddEvent(bars);
    events.ReturnToHomeHex(self, 1.0f);
    events.ReturnToHomeHex(defender, 1.0f);
    auto lense = std::make_shared<CombatEventClass>();
    lense->WarpHexLense(grid.GetPosForHex(fromhex), grid.GetDrawOrderForHex(fromhex));
    events.AddEvent(lense);
    return false;
}

// Queues the opening of an attack without running it, and does nothing when there is no engine or
// event handler. A null target is allowed: then just the attacker's hex flashes.
void CombatUnitClass::AttackSetup(Coords fromhex, const std::shared_ptr<CombatUnitClass>& Ptr_Target) {
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    if (engine == nullptr || !engine->CombatEventHandler) return;
    CombatEventSystem& events = *engine->CombatEventHandler;
    // No move is queued for a unit that already stands on the hex it attacks from.
    if (!hex.SameCell(fromhex)) events.MoveUnitToHex(shared_from_this(), fromhex, 1.0f);
    auto lense = std::make_shared<CombatEventClass>();
    lense->type = Defs::TYPE_SETHEXLENSEVISIBILITY;
    lense->truefalse = false;
    events.AddEvent(lense);
    // Has to precede the two flash events below, or it would stop the flashing they start.
    auto stop = std::make_shared<CombatEventClass>();
    stop->type = Defs::TYPE_STOPALLFLASHINGHEXES;
    events.AddEvent(stop);
    auto from = std::make_shared<CombatEventClass>();
    from->FlashOneHex(fromhex.x, fromhex.y, CombatGridClass::FLASH_TARGET);
    events.AddEvent(from);
    if (Ptr_Target) {
        auto target = std::make_shared<CombatEventClass>();
        target->FlashOneHex(Ptr_Target->hex.x, Ptr_Target->hex.y, CombatGridClass::FLASH_TARGET);
        events.AddEvent(target);
    }
}
