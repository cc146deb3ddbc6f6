// The frame step of the presentation queue, and the kinds that change the phase or turn and
// move, animate, recolour, show, hide or fade unit sprites.
#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "model/UsefulFunctions.h"
#include "platform/SpriteRenderer.h"
#include "platform/VecMath.h"
#include "shell/GameEngine.h"

namespace {

using Defs = CombatEventDefs;

// Seconds for each of the two flashes, so a whole shape change takes about 0.6 seconds.
constexpr float SHAPESHIFT_PHASE = 0.3f;
constexpr ByteColor SHAPESHIFT_FLASH[] = {
    {255, 0, 0, 255}, {0, 0, 0, 255},   {255, 255, 0, 255}, {0, 0, 0, 255}, {255, 0, 255, 255},
    {0, 0, 0, 255},   {0, 255, 255, 255}, {0, 0, 0, 255},   {0, 0, 255, 255},
};

// Gives null for a missing unit and for a unit without a graphic alike, so callers need one test.
// The pointer is borrowed from the unit.
UnitGFXClass* GfxOf(const std::shared_ptr<CombatUnitClass>& u) { return u ? u->Ref_UnitGFX.get() : nullptr; }

// A graphic without a sprite object yields an empty handle, which still goes into the sprite lists
// built below.
platform::Handle<platform::SpriteRenderer> SpriteOf(const UnitGFXClass& g) {
    return g.SpriteObj ? g.SpriteObj->handle<platform::SpriteRenderer>() : platform::Handle<platform::SpriteRenderer>{};
}

platform::Color SideColor(const CombatUnitClass& u) {
    return u.alignment == PartyAlignment::ally ? platform::Color(0.0f, 0.0f, 1.0f, 1.0f)
                                               : platform::Color(1.0f, 0.0f, 0.0f, 1.0f);
}

}  // namespace

// Only the front event plays in a frame, and at most one is removed, so steps run strictly one
// after another and even an instant one takes a frame.
void CombatEventSystem::Update(float time) {
    if (Ptr_CombatEngine == nullptr) return;
    if (Events.empty()) {
        // An empty queue means the script is over, and control goes back to the phase stored for
        // that purpose.
        Ptr_CombatEngine->SetPhase(return_to_phase, -1);
        return;
    }
    // Held by its pointer: a phase or turn change empties the queue under it.
    const EventPtr head = Events.front();
    Play(*head, time);
    if (Events.empty()) return;
    // The front is fetched again because the handler may have cleared the queue; head then keeps
    // the old event alive but is no longer the one to time.
    CombatEventClass& now = *Events.front();
    if (now.timed) {
        now.time -= time;
        // For a timed event the clock overrides whatever the handler put in delete_, so the
        // handler runs again each frame until time is out. Wait(0.5) at 0.2 second frames goes
        // 0.3, 0.1, -0.1 and leaves on the third.
        now.delete_ = now.time <= 0.0f;
    }
    if (now.delete_) Events.pop_front();
}

void CombatEventSystem::Play(CombatEventClass& e, float time) {
    switch (e.type) {
        case Defs::TYPE_SETPHASE:
        case Defs::TYPE_SETUNITTURN:
        case Defs::TYPE_LEVELUPUNIT:
        case Defs::TYPE_DELETEUNIT:
        case Defs::TYPE_DIALOGWINDOW: PlayPhaseOrTurn(e); break;
        case Defs::TYPE_MOVEUNITTOHEX: MoveUnitToHexStep(e, time); break;
        case Defs::TYPE_MOVEUNITPIXEL: MoveUnitPixelStep(e, time); break;
        case Defs::TYPE_SHAPESHIFTANIMATION: ShapeShiftStep(e, time); break;
        case Defs::TYPE_FADEOUTSPRITE: FadeSpriteStep(e, time, false); break;
        case Defs::TYPE_FADEINSPRITE: FadeSpriteStep(e, time, true); break;
        case Defs::TYPE_SETUNITANIMATION:
        case Defs::TYPE_SETSPRITEPOS:
        case Defs::TYPE_REFRESHUNITBARS:
        case Defs::TYPE_REFRESHUNITBARSFAKE:
        case Defs::TYPE_SETUNITDETAILSVISIBILITY:
        case Defs::TYPE_SETUNITVISIBILITY:
        case Defs::TYPE_FLASHSPRITECOLOR:
        case Defs::TYPE_RESETALLUNITSPRITEREND: PlayUnitEvent(e); break;
        case Defs::TYPE_MOVEHEXLENSE: MoveHexLenseStep(e, time); break;
        case Defs::TYPE_MOVINGSPELLEFFECT: MovingSpellEffectStep(e, time); break;
        case Defs::TYPE_HEXBOMBANIM: HexBombStep(e, time); break;
        case Defs::TYPE_MOVECOMBATGRID: MoveCombatGridStep(e, time); break;
        case Defs::TYPE_FLOATHEXTEXT: FloatHexText(e); break;
        case Defs::TYPE_HEXANIMATION: HexAnimation(e); break;
        default:
            // Waits (0, 7), the unused numbers and anything unknown have no action.
            if (e.type >= Defs::TYPE_STOPALLFLASHINGHEXES && e.type <= Defs::LAST_TYPE) PlayGridEvent(e);
            break;
    }
}

// The phase and turn kinds return early because they have emptied the queue themselves; the others
// fall out of the switch and are marked finished.
void CombatEventSystem::PlayPhaseOrTurn(CombatEventClass& e) {
    CombatEngine& engine = *Ptr_CombatEngine;
    switch (e.type) {
        case Defs::TYPE_SETPHASE: {
            const int phase = e.intvars.at(0);
            // Clearing comes before SetPhase so that steps queued by the new phase are not wiped
            // out. The phase number is copied out first.
            ClearEvents();
            engine.SetPhase(phase, -1);
            return;
        }
        case Defs::TYPE_SETUNITTURN: {
            const int unit = e.intvars.at(0);
            ClearEvents();
            // The unit is stored before the phase changes, so the pre-turn phase starts with the
            // right unit already in Status.
            engine.Status.Unit = unit;
            engine.SetPhase(CombatEngine::PHASE_UNITPRETURN, -1);
            return;
        }
        case Defs::TYPE_LEVELUPUNIT: engine.OpenUnitLevelupWindow(e.intvars.at(0)); break;
        case Defs::TYPE_DELETEUNIT: engine.DeleteUnit(e.units.at(0)); break;
        default: break;
    }
    e.delete_ = true;
}

void CombatEventSystem::MoveUnitToHexStep(CombatEventClass& e, float time) {
    const auto& unit = e.units.at(0);
    // The target hex travels as floats in positions and is truncated back to whole numbers.
    const int hx = static_cast<int>(e.positions.at(0).x);
    const int hy = static_cast<int>(e.positions.at(0).y);
    const CombatGridClass& grid = *Ptr_CombatGrid;
    UnitGFXClass* gfx = GfxOf(unit);
    // Without a graphic there is nothing to watch: the unit only has to arrive.
    if (gfx == nullptr || !grid.IsValidHex(hx, hy)) {
        if (unit) unit->SetOnHex(hx, hy, grid);
        e.delete_ = true;
        return;
    }
    if (!e.fired) {
        e.fired = true;
        // The sort order is raised once, to one above that of the target hex, and is not lowered
        // if the unit already draws higher.
        const int order = grid.GetDrawOrderForHex(Coords(hx, hy)) + 1;
        if (gfx->GetSortOrder() < order) gfx->SetSortOrder(order);
    }
    const platform::Vector2 p = unit->GetPos();
    const platform::Vector2 g = grid.HexAt(hx, hy).GetPos() + grid.GetUnitHexOffset();
    // time is a speed here: 4 at a 0.05 second frame gives a step of 0.2. The step stops exactly
    // on the goal instead of passing it, which the equality test below depends on.
    const platform::Vector2 n = platform::moveTowards(p, g, e.time * time);
    unit->SetPos(n);
    gfx->SetAnimation(UnitGFXClass::Action::walking, 0.0f,
                      UsefulFunctions::GetDirectionFromAngle(UsefulFunctions::GetAngleFromVector(g - p)));
    // The unit offset is taken off again so the view centres on the ground of the hex, not on the
    // raised unit position.
    Ptr_CombatEngine->CenterViewOnPos(n - grid.GetUnitHexOffset());
    if (n == g) {
        // The unit is set on the hex only on arrival; until then just its drawn position changes.
        unit->SetOnHex(hx, hy, grid);
        e.delete_ = true;
    }
}

void CombatEventSystem::MoveUnitPixelStep(CombatEventClass& e, float time) {
    const platform::Vector2 target = e.positions.at(0);
    // Assumed finished until some unit is still short of the target, so an empty list, or one with
    // no graphics, ends in its first frame.
    e.delete_ = true;
    for (const auto& u : e.units) {
        if (GfxOf(u) == nullptr) continue;
        const platform::Vector2 s = u->GetSpritePos();
        // With truefalse set the sprite jumps to the target in one frame; otherwise it moves at
        // time units per second.
        const platform::Vector2 n = e.truefalse ? target : platform::moveTowards(s, target, e.time * time);
        u->SetSpritePos(n);
        if (!(n == target)) e.delete_ = false;
    }
}

// These kinds do their work in one call and are marked finished at the end. Whatever they start,
// such as a colour cycle, runs on without holding the queue.
void CombatEventSystem::PlayUnitEvent(CombatEventClass& e) {
    switch (e.type) {
        case Defs::TYPE_SETUNITANIMATION:
            if (UnitGFXClass* g = GfxOf(e.units.at(0))) g->SetAnimation(e.action, e.time, e.direction);
            break;
        case Defs::TYPE_SETSPRITEPOS:
            if (UnitGFXClass* g = GfxOf(e.units.at(0))) g->SetSpritePos(e.positions.at(0));
            break;
        case Defs::TYPE_REFRESHUNITBARS:
            for (const auto& u : e.units) {
                UnitGFXClass* g = GfxOf(u);
                // Bars are drawn from the shape-shift data, so a unit without it keeps its old
                // bars.
                if (g && u->Ptr_ShapeShift) g->UpdateBars(*u->Ptr_ShapeShift);
            }
            break;
        case Defs::TYPE_REFRESHUNITBARSFAKE:
            if (UnitGFXClass* g = GfxOf(e.units.at(0))) g->UpdateBarsFake(e.intvars.at(0));
            break;
        case Defs::TYPE_SETUNITDETAILSVISIBILITY:
            for (const auto& u : e.units) {
                if (u) u->SetDetailsVisibilty(e.truefalse);
            }
            break;
        case Defs::TYPE_SETUNITVISIBILITY:
            for (const auto& u : e.units) {
                if (u) u->SetVisibility(e.truefalse);
            }
            break;
        case Defs::TYPE_FLASHSPRITECOLOR: {
            // The sprites and colours go into lists of their own, because the event is removed
            // while the colour cycle may still be running.
            auto sprites = std::make_shared<GameEngine::SpriteList>();
            for (const auto& obj : e.objects) {
                // This kind names its targets as objects, not units; those without a unit graphic
                // are passed over.
                const UnitGFXClass* g = obj ? obj->get<UnitGFXClass>() : nullptr;
                if (g != nullptr) sprites->push_back(SpriteOf(*g));
            }
            if (GameEngine* root = GameEngine::Ptr_GameEngine) {
                root->ColorCycleMaterial(sprites, std::make_shared<GameEngine::ColorList>(e.colors), e.time);
            }
            break;
        }
        case Defs::TYPE_RESETALLUNITSPRITEREND:
            if (GameEngine* root = GameEngine::Ptr_GameEngine) {
                // Covers every unit of the engine, whatever the event lists, and gives each sprite
                // the shared unit material again.
                for (const auto& u : Ptr_CombatEngine->Units) {
                    const UnitGFXClass* g = GfxOf(u);
                    if (platform::SpriteRenderer* r = g ? g->GetSpriteRend() : nullptr) r->material = root->Ptr_UnitMaterial;
                }
            }
            break;
        default: break;
    }
    e.delete_ = true;
}

// Runs in two halves told apart by the last entry of intvars: 1 during the first flash, 0 during
// the second. The body is swapped when the first runs out.
void CombatEventSystem::ShapeShiftStep(CombatEventClass& e, float time) {
    auto flash = [&](float duration) {
        auto sprites = std::make_shared<GameEngine::SpriteList>();
        for (const auto& u : e.units) {
            if (const UnitGFXClass* g = GfxOf(u)) sprites->push_back(SpriteOf(*g));
        }
        e.colors.insert(e.colors.end(), std::begin(SHAPESHIFT_FLASH), std::end(SHAPESHIFT_FLASH));
        if (GameEngine* root = GameEngine::Ptr_GameEngine) {
            root->FlashSpriteMaterial(sprites, std::make_shared<GameEngine::ColorList>(e.colors), duration, e.truefalse);
        }
    };
    if (!e.fired) {
        e.time = SHAPESHIFT_PHASE;
        e.fired = true;
        // Appended at the end so that numbers supplied by the caller keep their places; later code
        // looks only at back().
        e.intvars.push_back(1);
        flash(e.time);
    }
    e.time -= time;
    if (e.intvars.back() == 1) {
        if (e.time > 0.0f) return;
        e.intvars.back() = 0;
        // The clock restarts in full, so time overshot in the first half is not taken from the
        // second.
        e.time = SHAPESHIFT_PHASE;
        // The new body shows between the two flashes: its own sheet and its bars.
        for (const auto& u : e.units) {
            UnitGFXClass* g = GfxOf(u);
            // A unit without shape-shift data keeps its present body but still takes part in both
            // flashes.
            if (g == nullptr || !u->Ptr_ShapeShift) continue;
            g->LoadSpriteFrames(u->Ptr_ShapeShift->graphic);
            g->CallSetFrame();
            g->SetForCombat(*u->Ptr_ShapeShift, SideColor(*u));
        }
        flash(SHAPESHIFT_PHASE);
        return;
    }
    if (e.time <= 0.0f) e.delete_ = true;
}

// Unlike the other timed steps this one counts time upwards from zero, and the length comes from
// floatvars. With a length of 1, after 0.25 seconds a fade-in stands at alpha 0.25 and a fade-out
// at 0.75.
void CombatEventSystem::FadeSpriteStep(CombatEventClass& e, float time, bool fadein) {
    auto each = [&](auto&& f) {
        for (const auto& u : e.units) {
            if (UnitGFXClass* g = GfxOf(u)) f(*g);
        }
    };
    if (!e.fired) {
        e.time = 0.0f;
        e.fired = true;
        each([&](UnitGFXClass& g) {
            // The sprite is made visible for either direction; a fade-in starts from alpha 0 in
            // this same call, so it does not pop up at full strength.
            g.SetCombatVisibility(true);
            // Details go at once when fading out, and return only at the end of a fade-in.
            if (!fadein) g.SetCombatDetailsVisibility(false);
            g.SetAlpha(fadein ? 0.0f : 1.0f);
        });
    }
    e.time += time;
    const float d = e.floatvars.at(0);
    if (e.time <= d) {
        // The test on d avoids a division by zero when the fade has no length.
        const float t = d > 0.0f ? std::clamp(e.time / d, 0.0f, 1.0f) : 1.0f;
        each([&](UnitGFXClass& g) { g.SetAlpha(fadein ? t : 1.0f - t); });
        return;
    }
    e.delete_ = true;
    each([&](UnitGFXClass& g) {
        // Alpha goes back to 1 even after a fade-out, where hiding takes over, so a later show
        // does not bring back a transparent sprite.
        g.SetAlpha(1.0f);
        if (fadein) {
            g.SetCombatDetailsVisibility(true);
        } else {
            g.SetCombatVisibility(false);
        }
    });
}
