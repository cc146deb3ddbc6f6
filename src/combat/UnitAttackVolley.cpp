// What a resolved volley shows: one sound and flash for the swing or shot, the hex animations of
// its kind, the floating texts of every outcome and the hit reactions with their numbers.
#include <string>
#include <vector>

#include "battlefield/CombatGridClass.h"
#include "combat/BlowTextColors.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/UnitAttackClass.h"
#include "model/SpellInfoClass.h"
#include "model/UsefulFunctions.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Defs = CombatEventDefs;
using EventPtr = std::shared_ptr<CombatEventClass>;

// Sounds, hex animations and projectiles are numbered separately, so equal values do not clash: 27
// is both SOUND_HIT and ANIM_WALL. An id must go with its own kind of event.
constexpr int SOUND_CLEAVE = 52;
constexpr int SOUND_PIERCE = 53;
constexpr int SOUND_RIFLE = 55;
constexpr int SOUND_SHOTGUN = 56;
constexpr int SOUND_ARTILLERY = 57;
constexpr int SOUND_CRITICAL = 14;
constexpr int SOUND_HIT = 27;
constexpr int SOUND_WALL = 1;
constexpr int ANIM_CLEAVE = 37;
constexpr int ANIM_BLAST = 40;
constexpr int ANIM_WALL = 27;
constexpr int PROJECTILE_BLADE = 5;
constexpr int PROJECTILE_STAR = 6;

using blowtext::CRITICAL_TEXT;
using blowtext::CRITICAL_TINT;
using blowtext::DODGE_TEXT;
using blowtext::LEECHED_TEXT;
using blowtext::POISONED_TEXT;

// Each helper appends to the event queue, so the order of calls is the order of events. It holds
// only a reference and must not outlive the event system.
class Queue {
public:
    explicit Queue(CombatEventSystem& events) : events(events) {}
    // Hands back the event after queueing it, and callers fill in time, colours or positions
    // afterwards. That works because the pointer is shared with the queue.
    EventPtr Add(int type) {
        auto e = std::make_shared<CombatEventClass>();
        e->type = type;
        events.AddEvent(e);
        return e;
    }
    void Sound(int sound) { Add(Defs::TYPE_PLAYSOUND)->intvars.push_back(sound); }
    void Wait(float t) { Add(0)->Wait(t); }
    void HexAnim(int anim, float time, std::vector<EventHex> hexes) {
        EventPtr e = Add(Defs::TYPE_HEXANIMATION);
        e->time = time;
        e->intvars.push_back(anim);
        e->positions.push_back({0.0f, 0.0f});
        e->hexes = std::move(hexes);
    }
    void Texts(std::vector<EventHex> hexes, std::vector<std::string> texts, float speed, ByteColor c) {
        Add(0)->FloatHexTextMultiple(std::move(hexes), std::move(texts), speed, c);
    }

private:
    CombatEventSystem& events;
};

// The volley's hexes and texts by outcome, in the order of the blows.
struct Outcomes {
    // Entry i of hit belongs to entry i of damage, and the hex lists for dodges, criticals, poison
    // and leech pair with their texts in the same way. Push to both or to neither. A unit struck
    // twice has two entries.
    CombatEventSystem::UnitList hit;
    std::vector<int> damage;
    long long totaldamage = 0;
    std::vector<EventHex> walls, dodges, criticals, poisoned, leeched;
    std::vector<std::string> dodgetexts, criticaltexts, poisontexts, leechtexts;
};

}  // namespace

// The blows are already resolved and the health already lost; this queues what is seen and heard
// and trains the defences. Without an event handler it returns before doing either.
void UnitAttackClass::PresentVolley(const SpellInfoClass& skill, const CombatUnitClass& attacker, Coords fromhex,
                                    const std::vector<Coords>& targethexes, const std::vector<AttackInfoClass>& infos,
                                    UnitGFXClass::Direction d) {
    CombatEngine* engine = GameEngine::Ptr_CombatEngine;
    if (engine == nullptr || !engine->CombatEventHandler) return;
    Queue q(*engine->CombatEventHandler);
    const int type = skill.spell ? skill.spell->type : 0;

    // Queued in the switch below while it still has no objects; the loop over the outcomes then
    // adds the sprite of each unit hit through the same pointer. Queueing a copy would flash
    // nobody.
    auto flash = std::make_shared<CombatEventClass>();
    flash->type = Defs::TYPE_FLASHSPRITECOLOR;
    flash->colors = engine->PhysicalHitFlash;
    flash->time = 1.0f;
    auto queueFlash = [&] { engine->CombatEventHandler->AddEvent(flash); };

    switch (type) {
        case S::CLEAVE:
            q.Sound(SOUND_CLEAVE);
            queueFlash();
            q.HexAnim(ANIM_CLEAVE, 0.25f, {EventHex(fromhex)});
            break;
        case S::PIERCE: {
            q.Sound(SOUND_PIERCE);
            queueFlash();
            // The missile's look follows the weapon in the special-attack hand, the one that
            // struck the blows.
            const bool star = attacker.Ptr_ShapeShift &&
                              attacker.Ptr_ShapeShift->GetWeaponAttackType(attacker.Ptr_ShapeShift->GetSpecialAttackHand()) ==
                                  ItemClass::AttackTypes::Ninja_Star;
            // The missile flies from the attacker's own hex to fromhex, which for a pierce is the
            // aim point. Without a grid both ends fall back to zero.
            const platform::Vector2 from = engine->Grid ? engine->Grid->GetPosForHex(attacker.hex) : platform::Vector2{};
            const platform::Vector2 to = engine->Grid ? engine->Grid->GetPosForHex(fromhex) : platform::Vector2{};
            EventPtr e = q.Add(Defs::TYPE_MOVINGSPELLEFFECT);
            e->truefalse = true;
            e->time = 0.3f;
            e->intvars.push_back(star ? PROJECTILE_STAR : PROJECTILE_BLADE);
            e->floatvars.push_back(20.0f);
            e->setangle = true;
            e->angle = UsefulFunctions::AngleInDegree({to.x, to.y, 0.0f}, {from.x, from.y, 0.0f}) + 90.0f;
            e->positions = {from, to};
            break;
        }
        case S::ATTACK_RIFLE:
            q.Sound(SOUND_RIFLE);
            queueFlash();
            break;
        case S::ATTACK_SHOTGUN:
            q.Sound(SOUND_SHOTGUN);
            queueFlash();
            break;
        case S::ATTACK_ARTILLERY:
            q.Sound(SOUND_ARTILLERY);
            queueFlash();
            // One blast per list entry: an aimed hex listed twice gets two, and one without a unit
            // still gets its own.
            for (const Coords& t : targethexes) q.HexAnim(ANIM_BLAST, 0.5f, {EventHex(t)});
            break;
        default: break;
    }

    // First sort the outcomes, then queue them by kind, so a volley on many units gives one sound
    // and one batch of texts per kind instead of a set per unit.
    Outcomes o;
    for (const AttackInfoClass& info : infos) {
        // A unit that fell to an earlier blow of the volley was not struck again: nothing to show
        // and nothing to learn from.
        if (!info.result.successfull || !info.unit) continue;
        CombatUnitClass& u = *info.unit;
        const CombatUnitClass::AttackResultClass& r = info.result;
        if (!r.washit) {
            o.dodges.emplace_back(u.hex);
            o.dodgetexts.push_back("DODGE! " + std::to_string(r.dodgechance) + "%");
        } else {
            o.hit.push_back(info.unit);
            o.damage.push_back(r.damage);
            o.totaldamage += r.damage;
            // Read after the blow was resolved, so it shows the wall only if the effect is still
            // on the unit now.
            if (u.Ptr_ShapeShift && u.Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_WALL) > 0) o.walls.emplace_back(u.hex);
            if (r.wascritical) {
                o.criticals.emplace_back(u.hex);
                o.criticaltexts.push_back("CRITICAL! " + std::to_string(r.criticalchance) + "%");
            }
            if (r.poisoned) {
                o.poisoned.emplace_back(u.hex);
                o.poisontexts.emplace_back("POISONED!");
            }
            if (r.leeched) {
                o.leeched.emplace_back(u.hex);
                o.leechtexts.emplace_back("LEECHED!");
            }
            flash->objects.push_back(u.GetUnitGFXClassObject());
        }
        // Stands outside both branches because a dodged blow trains too; washit tells the two
        // cases apart.
        CombatUnitClass::TrainDefenses(false, false, r.washit, u, Coords(u.hex.x, u.hex.y));
    }

    if (!o.hit.empty()) {
        // One critical in the volley replaces the ordinary hit sound for all its units.
        if (!o.criticals.empty()) {
            q.Sound(SOUND_CRITICAL);
            // The tint opens before the texts and closes after a short wait; without the matching
            // exit event the screen would be left with an enter alone.
            EventPtr tint = q.Add(Defs::TYPE_TINTSCREENENTER);
            tint->time = 0.01f;
            tint->colors.push_back(CRITICAL_TINT);
            q.Texts(o.criticals, o.criticaltexts, 0.15f, CRITICAL_TEXT);
            q.Wait(0.03f);
            q.Add(Defs::TYPE_TINTSCREENEXIT)->time = 0.01f;
        } else if (o.totaldamage >= 1) {
            // Hits that together did no damage stay silent.
            q.Sound(SOUND_HIT);
        }
        // Comes on top of the critical or hit sound, and plays once however many walls were
        // struck.
        if (!o.walls.empty()) {
            q.Sound(SOUND_WALL);
            q.HexAnim(ANIM_WALL, 0.5f, o.walls);
        }
    }
    // These calls stay outside the test for hits because a volley may consist of dodges alone.
    // They are made with empty lists too, when an outcome did not occur.
    q.Texts(o.dodges, o.dodgetexts, 0.15f, DODGE_TEXT);
    q.Texts(o.poisoned, o.poisontexts, 0.2f, POISONED_TEXT);
    q.Texts(o.leeched, o.leechtexts, 0.2f, LEECHED_TEXT);
    // Passes the two paired lists, so each unit reacts with its own number; the direction is the
    // one the caller worked out.
    engine->CombatEventHandler->TakeHitMultiple(EffectsClass::DAMAGE_PHYSICAL, o.hit, o.damage, 1.0f,
                                                {255, 255, 255, 255}, d);
    q.Wait(0.5f);
    // Has to be the last event, behind the wait, so that the sprites are reset only after the
    // reactions queued above.
    q.Add(Defs::TYPE_RESETALLUNITSPRITEREND);
}
