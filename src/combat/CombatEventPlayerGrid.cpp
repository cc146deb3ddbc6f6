// The kinds of the presentation queue that move the grid, the view and the hex cursor, flash and
// recolour hexes, float texts, play effects, tint or flash the screen, shake and sound.
#include <cmath>

#include "battlefield/CombatGridClass.h"
#include "battlefield/FloatingText.h"
#include "battlefield/HexEffectClass.h"
#include "battlefield/ScreenLayers.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "platform/Random.h"
#include "platform/VecMath.h"
#include "shell/GameEngine.h"
#include "shell/SoundClass.h"

namespace {

using Defs = CombatEventDefs;

// Limits, in seconds, for the smoothing time in MoveHexLenseStep: short moves stay smooth and long
// ones do not drag.
constexpr float LENSE_SMOOTH_MIN = 0.05f;
constexpr float LENSE_SMOOTH_MAX = 0.25f;
constexpr float BOMB_EFFECT_TIME = 1.0f;
// Added after the last delay in HexBombStep, so the queue waits a little for the final effect.
constexpr float BOMB_TAIL = 0.5f;
constexpr float BOMB_SHAKE = 0.005f;
constexpr platform::Vector3 SPEAR_START_VELOCITY{10.0f, 10.0f, 5.0f};
constexpr platform::Vector3 SPEAR_GRAVITY{2.0f, 3.0f, 5.0f};

// Can be null, so it is checked before playing a sound.
SoundClass* Sounds() { return GameEngine::Ptr_GameEngine ? GameEngine::Ptr_GameEngine->Sound : nullptr; }

void PlaySound(int id) {
    if (SoundClass* s = Sounds()) s->Play(id);
}

// Agreement at a twentieth of a world unit, each coordinate truncated.
bool SameAtPixel(platform::Vector2 a, platform::Vector2 b) {
    // Scaling by 20 and truncating makes 1.02 and 1.04 agree (both 20) but not 1.06 (21).
    // Truncation is towards zero, so -0.04 and 0.04 agree too.
    auto px = [](float v) { return static_cast<long>(v * 20.0f); };
    return px(a.x) == px(b.x) && px(a.y) == px(b.y);
}

}  // namespace

// The hex is looked up at the time of the call, so a unit argument gives its present place. Null
// means no grid or a hex outside it, and callers skip that entry.
platform::Object* CombatEventSystem::HexObject(const EventHex& hex) const {
    const Coords h = hex.Get();
    if (Ptr_CombatGrid == nullptr || !Ptr_CombatGrid->IsValidHex(h.x, h.y)) return nullptr;
    return Ptr_CombatGrid->HexAt(h.x, h.y).GetHexObj();
}

// A live copy of effect template `index`, turned as the template is; nothing for a number the
// scene has no template for.
HexEffectClass* CombatEventSystem::CopyEffect(int index) const {
    const auto& effects = Ptr_CombatEngine->SpecialEffects;
    if (index < 0 || index >= static_cast<int>(effects.size()) || effects[static_cast<std::size_t>(index)] == nullptr) {
        return nullptr;
    }
    const platform::Object& tmpl = *effects[static_cast<std::size_t>(index)];
    platform::Object& copy = GameEngine::MakeCopyOfObj(tmpl);
    // Switched on explicitly, so the copy shows even if the template is kept inactive.
    copy.setActive(true);
    copy.setLocalRotation(tmpl.localRotation());
    // Also null when the copied object carries no HexEffectClass, so callers must test the result
    // in any case.
    return copy.get<HexEffectClass>();
}

void CombatEventSystem::PlayGridEvent(CombatEventClass& e) {
    CombatEngine& engine = *Ptr_CombatEngine;
    CombatGridClass* grid = Ptr_CombatGrid;
    // Set before the switch because each kind here finishes in the frame it is played. Flashes,
    // tints and shakes then run beside the following steps; a script that should wait for them
    // needs a separate wait.
    e.delete_ = true;
    switch (e.type) {
        case Defs::TYPE_STOPALLFLASHINGHEXES:
            if (grid) grid->StopAllFlashingHexes();
            engine.HighLightValidTargets(nullptr, false);
            break;
        case Defs::TYPE_HIGHLIGHTMOVEMENTAREA:
            if (e.units.at(0)) engine.HighLightMovementArea(*e.units[0]);
            break;
        // A null unit is handed on to the engine here, whereas the movement and spell range kinds
        // skip it. The list must still have an entry, or at() throws.
        case Defs::TYPE_HIGHLIGHTVALIDTARGETS: engine.HighLightValidTargets(e.units.at(0).get(), e.truefalse); break;
        case Defs::TYPE_CENTERVIEWONPOS: engine.CenterViewOnPos(e.positions.at(0)); break;
        case Defs::TYPE_SETHEXLENSEVISIBILITY:
            if (grid) grid->SetHexLenseVisibility(e.truefalse);
            break;
        case Defs::TYPE_FLASHHEXES:
            for (const EventHex& h : e.hexes) {
                // Unit hexes are resolved now, so the flash lands where the unit stands after
                // earlier walks.
                const Coords c = h.Get();
                if (grid && grid->IsValidHex(c.x, c.y)) grid->SetHexToFlash(c.x, c.y, e.intvars.at(0));
            }
            break;
        case Defs::TYPE_CHANGEHEXLENSECOLOR:
            if (grid) grid->ChangeHexLenseColor(e.colors.at(0).ToColor32());
            break;
        case Defs::TYPE_HIGHLIGHTSPELLRANGE:
            if (e.units.at(0) && e.spellinfo) engine.HighlightSpellEffectRange(*e.units[0], *e.spellinfo);
            break;
        case Defs::TYPE_TARGETAREAWITHSPELL:
            if (e.spellinfo) engine.HighlightSpellEffectArea(*e.spellinfo);
            break;
        case Defs::TYPE_TINTSCREENENTER:
            if (auto* tint = engine.Ptr_TintLayer ? engine.Ptr_TintLayer->get<TintLayerClass>() : nullptr) {
                tint->TintEnter(e.time, e.colors.at(0));
            }
            break;
        case Defs::TYPE_TINTSCREENEXIT:
            if (auto* tint = engine.Ptr_TintLayer ? engine.Ptr_TintLayer->get<TintLayerClass>() : nullptr) {
                tint->TintExit(e.time);
            }
            break;
        case Defs::TYPE_FLASHSCREEN:
            if (auto* flash = engine.Ptr_FlashLayer ? engine.Ptr_FlashLayer->get<FlashLayerClass>() : nullptr) {
                // Same order as the FlashScreen builder pushed them: wait, duration, t.
                flash->Flash(e.floatvars.at(0), e.floatvars.at(1), e.floatvars.at(2), e.colors.at(0));
            }
            break;
        case Defs::TYPE_WARPHEXLENSE:
            if (grid) {
                // Sets place and order outright, so this kind can also lower the cursor, which
                // MoveHexLenseStep never does.
                grid->SetHexLensePos(e.positions.at(0));
                grid->SetHexLenseOrder(e.intvars.at(0));
            }
            break;
        case Defs::TYPE_CHANGEHEXESCOLOR:
            for (const EventHex& h : e.hexes) {
                const Coords c = h.Get();
                if (grid && grid->IsValidHex(c.x, c.y)) {
                    grid->HexAt(c.x, c.y).ChangeColorTo(e.colors.at(0).ToColor32(), e.floatvars.at(0));
                }
            }
            break;
        case Defs::TYPE_PLAYSOUND: PlaySound(e.intvars.at(0)); break;
        case Defs::TYPE_SHAKECOMBATSCREEN:
            // The arguments are drawn from two lists: the second comes from intvars, the others
            // from floatvars in order.
            ShakeCombatScreen(e.floatvars.at(0), e.intvars.at(0), e.floatvars.at(1), e.floatvars.at(2),
                              e.floatvars.at(3));
            break;
        default: break;
    }
}

void CombatEventSystem::FloatHexText(CombatEventClass& e) {
    // The delay is optional: only FloatHexTextSingle adds it as a second float.
    const float delay = e.floatvars.size() >= 2 ? e.floatvars[1] : 0.0f;
    const platform::Object* tmpl = Ptr_CombatEngine->Ptr_UnitTextObj;
    for (std::size_t i = 0; i < e.hexes.size() && tmpl != nullptr; ++i) {
        platform::Object* hex = HexObject(e.hexes[i]);
        if (hex == nullptr) continue;
        platform::Object& copy = GameEngine::MakeCopyOfObj(*tmpl);
        // As a child of the hex, the text follows it when the grid moves.
        copy.setParent(hex, false);
        copy.setLocalPosition({0.0f, 0.0f, 0.0f});
        if (auto* text = copy.get<SpriteTextClass>()) {
            // Text i belongs to hex i, and skipped hexes still use up their index, so strings must
            // be as long as hexes. Size, colour and rise are shared by all the texts.
            text->DisplayRisingText(delay, e.strings.at(i), "Effects", 30, e.floatvars.at(0), e.colors.at(0),
                                    e.positions.at(0));
        }
    }
    e.delete_ = true;
}

void CombatEventSystem::HexAnimation(CombatEventClass& e) {
    for (std::size_t i = 0; i < e.hexes.size(); ++i) {
        platform::Object* hex = HexObject(e.hexes[i]);
        if (hex == nullptr) continue;
        HexEffectClass* fx = CopyEffect(e.intvars.at(0));
        if (fx == nullptr) continue;
        // Delays are matched to hexes by index, and hexes past the end of the list start at once:
        // with three hexes and delays 0 and 0.2, the third gets 0.
        const float delay = i < e.floatvars.size() ? e.floatvars[i] : 0.0f;
        fx->InitStatic(delay, e.time, *hex, "Spell", e.positions.empty() ? platform::Vector2{} : e.positions[0]);
        // The start sound is optional and present only when intvars has a second entry.
        if (e.intvars.size() >= 2) fx->SetStartSound(e.intvars[1], Sounds());
        if (e.setangle) fx->SetAngle(e.angle);
    }
    e.delete_ = true;
}

// The first frame creates every effect with a growing start delay; later frames only count down
// until the last has had its time.
void CombatEventSystem::HexBombStep(CombatEventClass& e, float time) {
    if (!e.fired) {
        e.fired = true;
        // Here and for the hit sound below, a number under 1 means silence.
        if (e.intvars.at(1) >= 1) PlaySound(e.intvars[1]);
        float d = 0.0f;
        for (const EventHex& h : e.hexes) {
            platform::Object* hex = HexObject(h);
            HexEffectClass* fx = hex ? CopyEffect(e.intvars.at(0)) : nullptr;
            if (fx != nullptr) {
                fx->InitStatic(d, BOMB_EFFECT_TIME, *hex, "Spell", e.positions.at(0));
                if (e.intvars.at(2) >= 1) fx->SetHitSound(e.intvars[2], e.floatvars.at(0), Sounds());
            }
            // The gap is added after every hex, even one that got no effect. With three hexes and
            // a fixed gap of 0.2, the delays are 0, 0.2 and 0.4, d ends at 0.6 and the step lasts
            // 1.1 seconds.
            d += platform::Random::shared().rangeFloat(e.floatvars.at(1), e.floatvars.at(2));
        }
        e.time = d + BOMB_TAIL;
        if (e.truefalse && Ptr_CombatGrid) Ptr_CombatGrid->StartShakingGrid(0.0f, BOMB_SHAKE, BOMB_SHAKE);
    }
    e.time -= time;
    if (e.time > 0.0f) return;
    // Tied to the same flag as the start of the shaking, so a bomb that did not shake the grid
    // does not stop a shake begun elsewhere.
    if (e.truefalse && Ptr_CombatGrid) Ptr_CombatGrid->StopShakingGrid();
    e.delete_ = true;
}

// truefalse decides whether the script waits: unset, the effect is launched and the next step
// follows; set, the event stays and leads the view along the path.
void CombatEventSystem::MovingSpellEffectStep(CombatEventClass& e, float time) {
    if (!e.fired) {
        e.fired = true;
        HexEffectClass* fx = CopyEffect(e.intvars.at(0));
        platform::Object* gridobj = Ptr_CombatGrid ? Ptr_CombatGrid->Ptr_GridObj : nullptr;
        if (fx != nullptr && gridobj != nullptr) {
            // The effect receives the path before the code below starts to overwrite positions[0].
            fx->InitMoving(e.time, *gridobj, "Spell", e.positions, e.floatvars, e.setangle, e.angle);
            if (e.trajectory) fx->InitTrajectory(SPEAR_START_VELOCITY, SPEAR_GRAVITY);
        }
        if (!e.truefalse) {
            e.delete_ = true;
            return;
        }
    }
    e.time -= time;
    // positions[0] now serves as the moving view point, heading for positions[1] at the speed in
    // floatvars[0].
    e.positions.at(0) = platform::moveTowards(e.positions[0], e.positions.at(1), e.floatvars.at(0) * time);
    Ptr_CombatEngine->CenterViewOnPos(e.positions[0]);
    // The flight time ends the step, not the arrival of the view point.
    if (e.time <= 0.0f) e.delete_ = true;
}

void CombatEventSystem::MoveHexLenseStep(CombatEventClass& e, float time) {
    CombatGridClass* grid = Ptr_CombatGrid;
    if (grid == nullptr) {
        e.delete_ = true;
        return;
    }
    const platform::Vector2 lensegoal = e.positions.at(0);
    const platform::Vector2 gridgoal = e.positions.at(1);
    if (!e.fired) {
        e.fired = true;
        // The smoothing velocities belong to the event system and outlive one event, so they are
        // cleared to keep the last move's momentum out of this one.
        movesmoother = {0.0f, 0.0f};
        lensesmoother = {0.0f, 0.0f};
        const float d = (grid->GridPosition - gridgoal).length();
        // The smoothing time grows with the grid's distance: 2 units at speed 5 give 2 / 20 = 0.1
        // seconds, while 10 units would give 0.5 and are held to 0.25.
        const float s = std::clamp(d / (e.floatvars.at(0) * 4.0f), LENSE_SMOOTH_MIN, LENSE_SMOOTH_MAX);
        e.time = s;
        // Becomes floatvars[1], the time limit, so the event must arrive with exactly one float. A
        // smoothing time of 0.1 allows 0.3 seconds.
        e.floatvars.push_back(3.0f * s);
        // The cursor is only raised here, so it is not hidden behind hexes during the move.
        if (grid->lenseorder < e.intvars.at(0)) grid->SetHexLenseOrder(e.intvars[0]);
    }
    e.floatvars.at(1) -= time;
    const platform::Vector2 g = platform::smoothDamp(grid->GridPosition, gridgoal, movesmoother, e.time, time);
    grid->MoveGridTo(g);
    const platform::Vector2 c = platform::smoothDamp(grid->GetHexLensePos(), lensegoal, lensesmoother, e.time, time);
    grid->SetHexLensePos(c);
    // Smoothing only creeps towards its goal, so near agreement of both grid and cursor, or the
    // time limit, ends the move.
    if ((SameAtPixel(g, gridgoal) && SameAtPixel(c, lensegoal)) || e.floatvars[1] <= 0.0f) {
        // Both are then put exactly on their goals, so no small remainder is passed on to the next
        // step.
        grid->MoveGridTo(gridgoal);
        grid->SetHexLensePos(lensegoal);
        e.delete_ = true;
    }
}

void CombatEventSystem::MoveCombatGridStep(CombatEventClass& e, float time) {
    CombatGridClass* grid = Ptr_CombatGrid;
    if (grid == nullptr) {
        e.delete_ = true;
        return;
    }
    // A steady move at time units per second, without the easing used by MoveHexLenseStep.
    const platform::Vector2 g = platform::moveTowards(grid->GridPosition, e.positions.at(0), e.time * time);
    grid->SetPosNoClip(g);
    // Exact equality works because the step lands on the goal instead of passing it.
    if (g == e.positions[0]) e.delete_ = true;
}
