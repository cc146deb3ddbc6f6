// The scripts of one unit's blow: the swing, the weapon's sound and effect, a hit or a dodge, the
// texts of criticals, poison and leeching, the lean toward a target and the death.
#include <string>

#include "battlefield/CombatGridClass.h"
#include "combat/BlowTextColors.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "model/EffectsClass.h"
#include "model/UsefulFunctions.h"
#include "tables/SkillLUTClass.h"

namespace {

using Defs = CombatEventDefs;
using AT = ItemClass::AttackTypes;
using Action = UnitGFXClass::Action;

// How the blow is drawn: nothing, an animation standing on the defender's hex, or one that flies
// from the attacker's hex to the defender's.
enum class WeaponEffect { none, hex, projectile };

// One row per weapon kind. The index is an effect template, so an index used here must also be
// listed in CombatEventSystem::SCRIPT_EFFECTS. It is not read when the effect is none, so the
// pistol's 0 does not mean effect 0.
struct WeaponShow {
    AT type;
    int sound;
    WeaponEffect effect;
    int index;
};

// What a blow of each weapon kind sounds and looks like.
constexpr WeaponShow WEAPON_SHOWS[] = {
    {AT::Claws, 35, WeaponEffect::hex, 7},          {AT::Dagger, 43, WeaponEffect::hex, 1},
    {AT::Sword, 43, WeaponEffect::hex, 1},          {AT::Club, 4, WeaponEffect::hex, 2},
    {AT::Axe, 2, WeaponEffect::hex, 0},             {AT::Spear, 2, WeaponEffect::projectile, 3},
    {AT::Arrow, 6, WeaponEffect::projectile, 41},   {AT::Ninja_Star, 45, WeaponEffect::projectile, 6},
    {AT::Pistol, 54, WeaponEffect::none, 0},
};
// Fists and the kinds without a swing of their own.
constexpr WeaponShow UNARMED_SHOW{AT::None, 47, WeaponEffect::hex, 4};

// Added to both ends of an arrow's flight, so the path is lifted without being tilted.
constexpr float ARROW_RAISE = 0.6f;
// The same for every distance, unlike a spell's bolt, whose time is worked out from the length of
// its path.
constexpr float PROJECTILE_TIME = 0.3f;
constexpr float PROJECTILE_SPEED = 20.0f;

using blowtext::CRITICAL_TEXT;
using blowtext::CRITICAL_TINT;
using blowtext::DODGE_TEXT;
using blowtext::LEECHED_TEXT;
using blowtext::POISONED_TEXT;
constexpr ByteColor LEECH_AMOUNT_TEXT{140, 255, 200, 255};
constexpr ByteColor LEECH_FLASH[] = {
    {140, 255, 0, 200}, {140, 0, 160, 100}, {200, 60, 0, 200},
    {60, 0, 190, 100},  {60, 160, 20, 200}, {140, 0, 200, 100},
};

// A linear search by kind. A kind with no row gets UNARMED_SHOW, so callers need no check for a
// missing row. The reference points at constant data that lives as long as the program, so it may
// be kept.
const WeaponShow& ShowFor(AT type) {
    for (const WeaponShow& w : WEAPON_SHOWS) {
        if (w.type == type) return w;
    }
    return UNARMED_SHOW;
}

}  // namespace

// The recoil of a hit: a shake that ends a little right of centre.
const std::array<float, 7> CombatEventSystem::HIT_SHAKE = {0.035f, -0.07f, 0.07f, -0.07f, 0.07f, -0.07f, 0.035f};

// The step takes its place in the queue before it is filled in, so the order of Queue calls is the
// order of play. Callers complete the step through the returned pointer, and must do so while
// building the script, before the player reaches it. They pass type 0 when one of the event's own
// setup methods, such as Wait or MoveUnitByPixel, is to describe the step.
CombatEventSystem::EventPtr CombatEventSystem::Queue(int type) {
    auto e = std::make_shared<CombatEventClass>();
    e->type = type;
    AddEvent(e);
    return e;
}

void CombatEventSystem::QueueWait(float t) { Queue(0)->Wait(t); }

void CombatEventSystem::QueueSound(int sound) { Queue(Defs::TYPE_PLAYSOUND)->intvars.push_back(sound); }

void CombatEventSystem::QueueText(float delay, EventHex hex, const std::string& text, float size, ByteColor color) {
    Queue(0)->FloatHexTextSingle(delay, std::move(hex), text, size, color);
}

// Queues one step per offset, and each step carries the whole list, so many units shake together
// in seven steps rather than one after another. The offsets add up to zero: 0.035 - 0.07 + 0.07 -
// 0.07 + 0.07 - 0.07 + 0.035.
void CombatEventSystem::QueueShake(const UnitList& units, float speed) {
    for (float x : HIT_SHAKE) {
        EventPtr e = Queue(0);
        e->MoveUnitByPixel({x, 0.0f}, speed);
        e->units = units;
    }
}

void CombatEventSystem::QueueReset() { Queue(Defs::TYPE_RESETALLUNITSPRITEREND); }

// Turns the angle into a facing, queues the poses of the weapon in that facing and returns it to
// the caller. Firearms take two steps, the draw and then the shot, and only the draw is marked as
// timed. The other kinds have a single pose.
UnitGFXClass::Direction CombatEventSystem::SwingWeapon(const UnitPtr& unit, ItemClass::AttackTypes attacktype,
                                                       float angle) {
    const Direction d = UsefulFunctions::GetDirectionFromAngle(angle);
    auto pose = [&](Action a, float t, bool held) {
        EventPtr e = Queue(0);
        e->SetSpriteAnimation(unit, a, d);
        e->time = t;
        e->timed = held;
    };
    switch (attacktype) {
        case AT::Pistol:
            pose(Action::draw_pistol, 0.2f, true);
            pose(Action::attack_pistol, 0.2f, false);
            break;
        case AT::Rifle:
        case AT::Shotgun:
            pose(Action::draw_rifle, 0.2f, true);
            pose(Action::attack_rifle, 0.2f, false);
            break;
        case AT::Arrow: pose(Action::attack_bow, 1.0f, false); break;
        default: pose(Action::attack_punch, 0.3f, false); break;
    }
    return d;
}

// Builds the whole show of a blow that has already been resolved: swing, sound, weapon effect,
// then either a dodge or a hit. Nothing is decided here; info says whether the blow landed and was
// critical. The grid is used directly, so Init must have found one before this is called. An
// attacker without a shape swings as unarmed.
void CombatEventSystem::AttackAnotherUnit(const CombatUnitClass::AttackResultClass& info, const UnitPtr& attacker,
                                          const UnitPtr& defender, Coords attackhex, Coords defendhex,
                                          int olddefenderhealth, int attackdamage) {
    const CombatGridClass& grid = *Ptr_CombatGrid;
    const AT type = attacker->Ptr_ShapeShift ? attacker->Ptr_ShapeShift->GetWeaponAttackType(info.hand) : AT::None;
    SwingWeapon(attacker, type, grid.GetAngleBetween2Hexes(attackhex, defendhex));

    const WeaponShow& show = ShowFor(type);
    QueueSound(show.sound);
    if (show.effect == WeaponEffect::hex) {
        EventPtr e = Queue(Defs::TYPE_HEXANIMATION);
        e->intvars.push_back(show.index);
        e->time = 0.5f;
        e->hexes.emplace_back(defendhex);
    } else if (show.effect == WeaponEffect::projectile) {
        const float raise = type == AT::Arrow ? ARROW_RAISE : 0.0f;
        const platform::Vector2 from = grid.GetPosForHex(attackhex) + platform::Vector2{0.0f, raise};
        const platform::Vector2 to = grid.GetPosForHex(defendhex) + platform::Vector2{0.0f, raise};
        EventPtr e = Queue(Defs::TYPE_MOVINGSPELLEFFECT);
        e->intvars.push_back(show.index);
        e->time = PROJECTILE_TIME;
        e->floatvars.push_back(PROJECTILE_SPEED);
        e->truefalse = true;
        e->setangle = true;
        e->positions = {from, to};
        // The same formula as SpellScriptClass::BeamAngle, a quarter turn added to the angle
        // between the two ends. Both ends carry the same raise, so it does not affect the angle.
        e->angle = UsefulFunctions::AngleInDegree({to.x, to.y, 0.0f}, {from.x, from.y, 0.0f}) + 90.0f;
    }

    // A miss ends the script here, before the health bar, the critical texts and the hit are
    // queued.
    if (!info.washit) {
        Dodge(defender, info.dodgechance, defendhex, grid.GetAngleBetween2Hexes(defendhex, attackhex));
        return;
    }
    EventPtr bar = Queue(Defs::TYPE_REFRESHUNITBARSFAKE);
    bar->units.push_back(defender);
    // The bar is worked out from the health before the blow, not read from the unit, because the
    // script is built apart from the moment it is shown. With 50 health before and 12 damage, the
    // bar gets the percentage that stands for 38.
    bar->intvars.push_back(defender->GetSkillPercentBasedOnNum(SkillLUTClass::HEALTH, olddefenderhealth - attackdamage));
    // The tint is entered, the text floated, and the tint left after a short wait. Enter and exit
    // belong together: without the exit step this script would never end the tint it began.
    if (info.wascritical) {
        QueueSound(14);
        EventPtr in = Queue(Defs::TYPE_TINTSCREENENTER);
        in->time = 0.01f;
        in->colors.push_back(CRITICAL_TINT);
        QueueText(0.0f, attacker, "CRITICAL! " + std::to_string(info.criticalchance) + "%", 0.15f, CRITICAL_TEXT);
        QueueWait(0.03f);
        Queue(Defs::TYPE_TINTSCREENEXIT)->time = 0.01f;
    }
    TakeHitSingle(EffectsClass::DAMAGE_PHYSICAL, defender, defendhex, info.damage, Ptr_CombatEngine->PhysicalHitFlash,
                  {255, 255, 255, 255});
}

void CombatEventSystem::TakeHitSingle(int damagetype, const UnitPtr& unit, EventHex hex, int damage,
                                      const std::vector<ByteColor>& /*flash*/, platform::Color32 TextColor) {
    if (Absorbs(*unit, damagetype)) {
        EventPtr e = Queue(Defs::TYPE_HEXANIMATION);
        // Absorbs is true only for physical and magical damage, so the second value is the magical
        // case.
        e->intvars.push_back(damagetype == EffectsClass::DAMAGE_PHYSICAL ? 27 : 28);
        e->time = 0.5f;
        e->positions.push_back({0.0f, 0.0f});
        e->hexes.emplace_back(unit);
        QueueSound(1);
    }
    if (damage >= 1) {
        QueueSound(27);
        EventPtr e = Queue(Defs::TYPE_FLASHSPRITECOLOR);
        e->objects.push_back(unit->GetUnitGFXClassObject());
        e->time = 0.5f;
        e->colors = Ptr_CombatEngine->PhysicalHitFlash;
    }
    QueueText(0.0f, std::move(hex), std::to_string(UsefulFunctions::ToMiniStat(damage)), 0.2f, ByteColor(TextColor));
    if (damage <= 0) {
        QueueWait(0.3f);
    } else {
        QueueShake({unit}, 3.0f);
    }
    // This comes before the reset, which gives the unit its own look back after both the hit flash
    // and the shape change.
    if (unit->needsshapeshiftanim) ShapeShiftAnim({unit}, 51);
    QueueReset();
}

// The forward move and the move back are a pair; a step put between them would play while the unit
// is out of its place.
void CombatEventSystem::Dodge(const UnitPtr& unit, int chance, EventHex hex, float angle) {
    Queue(0)->SetSpriteAnimation(unit, Action::idle, Direction::invalid);
    QueueText(0.0f, std::move(hex), "DODGE! " + std::to_string(chance) + "%", 0.15f, DODGE_TEXT);
    Queue(0)->MoveUnitForward(unit, angle, 0.4f, 3.0f);
    Queue(0)->MoveUnitBack(unit, 3.0f);
}

void CombatEventSystem::DisplayPoisonText(float delay, EventHex hex) {
    QueueText(delay, std::move(hex), "POISONED!", 0.2f, POISONED_TEXT);
}

// The word floats over the defender and the amount over the attacker, whose sprite flashes. The
// delay applies only to the word. The wait gives the texts a moment before the reset ends the
// script.
void CombatEventSystem::DisplayLeechText(float delay, int amount, const UnitPtr& attacker, const UnitPtr& defender) {
    EventPtr flash = Queue(Defs::TYPE_FLASHSPRITECOLOR);
    flash->objects.push_back(attacker->GetUnitGFXClassObject());
    flash->time = 0.6f;
    flash->colors.assign(std::begin(LEECH_FLASH), std::end(LEECH_FLASH));
    QueueText(delay, defender, "LEECHED!", 0.2f, LEECHED_TEXT);
    QueueText(0.0f, attacker, std::to_string(amount), 0.2f, LEECH_AMOUNT_TEXT);
    Queue(Defs::TYPE_REFRESHUNITBARS)->units.push_back(defender);
    QueueWait(0.2f);
    QueueReset();
}

// The angle is taken from the defender's side and turned half round to point the other way. The
// sum can pass 360, so it is wrapped for the facing: 270 + 180 = 450 becomes 90. The move itself
// takes the unwrapped sum. ReturnToHomeHex is the counterpart that takes the unit back.
void CombatEventSystem::MoveUpTowardHex(const UnitPtr& unit, Coords attackerhex, Coords defenderhex, float speedmod) {
    const float a = Ptr_CombatGrid->GetAngleBetween2Hexes(defenderhex, attackerhex) + 180.0f;
    Queue(0)->SetSpriteAnimation(unit, Action::walking,
                                 UsefulFunctions::GetDirectionFromAngle(std::fmod(a, 360.0f)));
    Queue(0)->MoveUnitForward(unit, a, 0.2f, 2.0f * speedmod);
}

void CombatEventSystem::ReturnToHomeHex(const UnitPtr& unit, float speedmod) {
    Queue(0)->SetSpriteAnimation(unit, Action::idle, Direction::invalid);
    Queue(0)->MoveUnitBack(unit, 2.0f * speedmod);
}

// Sound, pose, then fade, so that the unit is seen falling before it vanishes. TakeHitMultiple
// queues the same steps for a group without calling this, so a change to the sound or the fade has
// to be made in both places.
void CombatEventSystem::KillUnitAnim(const UnitPtr& u, Direction d) {
    QueueSound(16);
    QueueDeathPose(u, d);
    EventPtr fade = Queue(Defs::TYPE_FADEOUTSPRITE);
    fade->units.push_back(u);
    fade->floatvars.push_back(Defs::TIMER_DEATH);
}

// Shared by the single and the group death. The pose faces opposite to d, and the sprite is
// lowered by half a unit in a step of its own after it.
void CombatEventSystem::QueueDeathPose(const UnitPtr& u, Direction d) {
    EventPtr pose = Queue(0);
    pose->SetSpriteAnimation(u, Action::death, UsefulFunctions::GetOppositeDirection(d));
    pose->time = 1.0f;
    EventPtr drop = Queue(Defs::TYPE_SETSPRITEPOS);
    drop->units.push_back(u);
    drop->positions.push_back({0.0f, -0.5f});
}

// A wall answers physical damage and a shield magical damage; any other type gives false. So does
// a unit without a shape or without an effects object, which keeps the dereference below valid.
bool CombatEventSystem::Absorbs(const CombatUnitClass& u, int damagetype) {
    if (!u.Ptr_ShapeShift || !u.Ptr_ShapeShift->Effects) return false;
    const EffectsClass& fx = *u.Ptr_ShapeShift->Effects;
    return (damagetype == EffectsClass::DAMAGE_PHYSICAL && fx.HasEffect(EffectsClass::TYPE_WALL)) ||
           (damagetype == EffectsClass::DAMAGE_MAGICAL && fx.HasEffect(EffectsClass::TYPE_SHIELD));
}
