/*
 * Turns one cast into the steps that show it and appends them to the battle's queue. The skill is
 * looked up first among the glow kinds, then among the storm kinds, and only then in a switch of
 * individual scripts; a skill found in none of them queues nothing. A small helper bound to the
 * cast and the queue adds each step as it is called, so the order of calls is the order of play.
 * The cast's target, area, positions, flash and results are read while building, so they must be
 * filled in before Queue is called.
 */
#include "combat/CombatSpellScripts.h"

#include <algorithm>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEventSystem.h"
#include "model/UsefulFunctions.h"
#include "tables/SkillLUTClass.h"

using S = SkillLUTClass;
using Defs = CombatEventDefs;
using platform::Vector2;

namespace {

// The kinds whose whole script is a flash of the units, a sound and a glow over the area.
struct GlowKind {
    int skill, sound, effect;
};
constexpr GlowKind kGlowKinds[] = {
    {S::DRAIN, 19, 23},   {S::SYPHON, 19, 23}, {S::HEAL, 26, 13},  {S::MASSHEAL, 26, 13},    {S::PURIFY, 10, 14},
    {S::DISPEL, 17, 21},  {S::CURSE, 15, 18},  {S::BLESS, 3, 17},  {S::WALL, 40, 19},        {S::SHIELD, 40, 20},
    {S::BERSERK, 51, 31}, {S::SLOW, 41, 39},   {S::HASTE, 25, 38}, {S::RESTOREMAGIC, 26, 13},
};

// The kinds that flash the screen by their radius, then rain effects over the area hex by hex.
struct StormKind {
    // A sound of 0 means that no opening sound is queued, as for ice.
    int skill, sound;
    ByteColor screen;
    int effect, hitsound;
    // Passed on to HexBombAnims as the hit sound's time and the longest delay; the shortest delay
    // is 0.01 for all rows.
    float hittime, most;
    Vector2 offset;
};
constexpr StormKind kStormKinds[] = {
    {S::ICE, 0, {50, 100, 255, 100}, 15, 39, 0.0f, 0.2f, {0.0f, 0.0f}},
    {S::LIGHTNING, 32, {50, 100, 255, 160}, 16, 0, 0.02f, 0.2f, {0.0f, 1.2f}},
    {S::HOLY, 28, {255, 255, 255, 160}, 22, 5, 0.02f, 0.2f, {0.0f, 0.0f}},
};

// The script's steps, each appended to the battle's queue as it is built.
class Steps {
public:
    // Keeps references only, so it must not outlive the cast or the queue. Queue makes it as a
    // local.
    Steps(const SpellScriptClass& s, CombatEventSystem& q) : spell(s), events(q) {}

    // The event is already queued when it is returned; callers fill in the rest through the
    // pointer.
    std::shared_ptr<CombatEventClass> Add(int type) {
        auto e = std::make_shared<CombatEventClass>();
        e->type = type;
        events.AddEvent(e);
        return e;
    }
    void Sound(int s) { Add(Defs::TYPE_PLAYSOUND)->intvars = {s}; }
    // Queues the cast's own prepared event instead of a new one, and nothing if there is none.
    // Since its time is overwritten, it can be used once per script: a second call would queue the
    // same event again and change the first one's time too.
    void Flash(float t) {
        if (!spell.flash) return;
        spell.flash->time = t;
        events.AddEvent(spell.flash);
    }
    // One effect on one hex, or on every hex given, started together.
    std::shared_ptr<CombatEventClass> Effect(int effect, float t, const std::vector<Coords>& hexes) {
        auto e = Add(Defs::TYPE_HEXANIMATION);
        e->intvars = {effect};
        e->time = t;
        e->positions = {{0.0f, 0.0f}};
        for (const Coords& h : hexes) e->hexes.emplace_back(h);
        return e;
    }
    void Glow(int effect) { Effect(effect, 1.0f, spell.area); }
    void ScreenFlash(float wait, float duration, float t, ByteColor c) {
        auto e = std::make_shared<CombatEventClass>();
        e->FlashScreen(wait, duration, t, c);
        events.AddEvent(e);
    }
    void Shake(int shakes) {
        auto e = Add(Defs::TYPE_SHAKECOMBATSCREEN);
        e->floatvars = {0.0f, 0.02f, 0.01f, 0.005f};
        e->intvars = {shakes};
    }
    // The start sound is passed as 0 and the shake as false; scripts that want either queue it as
    // a separate step.
    void Bombs(int effect, int hitsound, float hittime, float least, float most, Vector2 offset) {
        events.HexBombAnims(effect, 0, hittime, hitsound, least, most, false, spell.area, offset);
    }
    void Bolt(int effect, Vector2 start, float speed, bool follow) {
        auto e = Add(Defs::TYPE_MOVINGSPELLEFFECT);
        e->intvars = {effect};
        e->floatvars = {speed};
        e->positions = {start, spell.targetpos};
        // The time follows from the distance: 10 units at speed 20 take 0.5. Speed is a divisor
        // and must not be zero.
        e->time = (spell.targetpos - start).length() / speed;
        e->setangle = true;
        e->angle = spell.BeamAngle(start);
        e->truefalse = follow;
    }
    void Wait(float t) {
        auto e = std::make_shared<CombatEventClass>();
        e->Wait(t);
        events.AddEvent(e);
    }
    void CentreOnCaster() { Add(Defs::TYPE_CENTERVIEWONPOS)->positions = {spell.casterpos}; }
    // A blast on the target, then a quick chain of bombs over the area.
    void Blast(int bombs) {
        Effect(12, 1.0f, {spell.target});
        Sound(30);
        Bombs(bombs, 0, 0.0f, 0.01f, 0.05f, {0.0f, 0.0f});
    }
    // The new or revived unit fades in from the moment the script is built and shows after the glow.
    void Reveal() {
        // Only the first result is revealed. Without one the script keeps its sound and glow and
        // just lacks this step.
        if (spell.results == nullptr || spell.results->empty()) return;
        const auto& unit = spell.results->front().unit;
        if (!unit) return;
        if (UnitGFXClass* g = unit->Ref_UnitGFX.get()) g->FadeIn(1.0f);
        auto e = Add(Defs::TYPE_SETUNITVISIBILITY);
        e->truefalse = true;
        e->units = {unit};
    }

    const SpellScriptClass& spell;
    CombatEventSystem& events;
};

}  // namespace

float SpellScriptClass::BeamAngle(Vector2 start) const {
    return UsefulFunctions::AngleInDegree({targetpos.x, targetpos.y, 0.0f}, {start.x, start.y, 0.0f}) + 90.0f;
}

// Both tables return on a match, so a skill listed there never reaches the switch, and a case
// added for it would have no effect. The radius factor is handed to the screen flashes as their
// third value.
void SpellScriptClass::Queue(CombatEventSystem& events) const {
    Steps s(*this, events);
    const std::vector<Coords> onTarget{target};
    const float radius = RadiusFactor();

    for (const GlowKind& g : kGlowKinds) {
        if (g.skill != skill) continue;
        s.Flash(1.0f);
        s.Sound(g.sound);
        s.Glow(g.effect);
        return;
    }
    for (const StormKind& k : kStormKinds) {
        if (k.skill != skill) continue;
        if (k.sound != 0) s.Sound(k.sound);
        s.ScreenFlash(0.05f, 0.02f, radius, k.screen);
        s.Flash(1.0f);
        s.Bombs(k.effect, k.hitsound, k.hittime, 0.01f, k.most, k.offset);
        return;
    }

    switch (skill) {
        case S::BREATH: {
            s.Sound(7);
            s.Flash(1.0f);
            // Each hex gets a value 0.1 higher than the one before: 0.3, 0.4, 0.5 and so on. The
            // order of the area therefore sets the order of the effects.
            for (std::size_t i = 0; i < area.size(); ++i) {
                s.Effect(25, 1.0f, {area[i]})->floatvars = {0.3f + 0.1f * static_cast<float>(i)};
            }
            auto blast = s.Effect(34, 2.0f, {Coords(caster->hex.x, caster->hex.y)});
            blast->setangle = true;
            blast->angle = BeamAngle(casterpos);
            s.Wait(0.4f);
            break;
        }
        case S::BOLT: {
            s.Sound(34);
            // The divisor is the speed given to the bolt below; the two must change together, or
            // the hex effects lose step with the flight.
            const float travel = (targetpos - casterpos).length() / 20.0f;
            s.Flash(travel);
            // At least 1, so the division below never has a zero divisor.
            const float n = static_cast<float>(std::max<std::size_t>(area.size(), 1));
            for (std::size_t i = 0; i < area.size(); ++i) {
                auto e = s.Effect(33, 1.0f, {area[i]});
                e->intvars.push_back(5);
                // Spreads the effects over the flight. With a distance of 10, travel is 0.5, and
                // two hexes get 0.1 + 0.25 = 0.35 and 0.1 + 0.5 = 0.6.
                e->floatvars = {0.1f + static_cast<float>(i + 1) * travel / n};
            }
            s.Bolt(32, casterpos, 20.0f, true);
            break;
        }
        case S::FIRE:
            s.CentreOnCaster();
            s.Flash(1.0f);
            s.ScreenFlash(0.05f, 0.02f, radius, {255, 255, 150, 100});
            s.Blast(40);
            break;
        case S::EARTHQUAKE:
            s.Sound(20);
            s.Flash(1.0f);
            s.Shake(30);
            s.Wait(0.5f);
            break;
        case S::METEOR: {
            // It always falls from up and to the right of its target.
            const Vector2 start = targetpos + Vector2{2.0f, 5.0f};
            // The start is a fixed offset from the target, so this is the same for every cast: the
            // length of (2, 5) is about 5.39, which gives about 0.54. The first screen flash then
            // waits about 0.16, and the wait before the impact steps is about 0.32.
            const float travel = (targetpos - start).length() / 10.0f;
            s.Bolt(26, start, 10.0f, false);
            s.Flash(1.0f);
            s.Sound(33);
            s.ScreenFlash(travel * 0.3f, 0.2f, 0.5f, {255, 250, 200, 235});
            s.Wait(travel * 0.6f);
            s.ScreenFlash(0.0f, 0.005f, radius, {255, 150, 20, 120});
            s.Effect(36, 2.0f, onTarget);
            s.Sound(30);
            s.Shake(20);
            s.Bombs(35, 0, 0.0f, 0.01f, 0.05f, {0.0f, 0.0f});
            break;
        }
        case S::REVIVE:
        case S::REANIMATE:
        case S::SUMMON:
            s.Sound(42);
            s.Glow(13);
            s.Reveal();
            break;
        case S::SHAPESHIFT_BEAR:
        // Needs no area or target; the caster alone is handed to the shared shape change script,
        // which also clears its pending flag.
        case S::REVERT_FORM: events.ShapeShiftAnim({caster}, 51); break;
        // The flight is queued first and the blast on the target last, with the sound and the
        // flashes between them.
        case S::ATTACK_EXPLOSIVE:
            s.CentreOnCaster();
            s.Bolt(42, casterpos, 30.0f, true);
            s.Sound(23);
            s.ScreenFlash(0.05f, 0.02f, radius, {255, 255, 150, 100});
            s.Flash(1.0f);
            s.Blast(36);
            break;
        default: break;
    }
}
