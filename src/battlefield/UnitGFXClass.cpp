/*
 * Draws one unit, on the overworld or in battle, from a frame list shared with other graphics of
 * the same number. Init must come first: it finds the sprite renderer, fetches the frames and sets
 * an idle pose facing down. SetAnimation then records an action, a facing and a hold time, and
 * CallSetFrame turns that state into a frame number and a mirror flag. UpdateMap and UpdateCombat
 * both advance the fade and the animation, and UpdateMap also places the graphic and picks its
 * water effect. The remaining methods handle what surrounds the sprite: bars, triangles, blinking
 * markers, the hit-chance text and the drawing order.
 */
#include "battlefield/UnitGFXClass.h"

#include <cmath>

#include "battlefield/MapUnitGFXEngine.h"
#include "model/MapClass.h"
#include "model/SaveDataClass.h"
#include "model/SkillClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using Direction = UnitGFXClass::Direction;
using Action = UnitGFXClass::Action;

// The two death frames come right after the last pose block, which covers 50 to 54.
constexpr int DEATH_FROM_UP = 55;
constexpr int DEATH_FROM_DOWN = 56;

// First frame of the pose block of an action; every action without one of its own punches.
int PoseBlock(Action a) {
    // A block is five frames long, in the order down, downright, right, upright, up. The rifle
    // attack starts at 30 and so covers 30 to 34.
    switch (a) {
        case Action::attack_bow: return 20 + 25;
        case Action::attack_pistol: return 20 + 20;
        case Action::attack_rifle: return 20 + 10;
        case Action::attack_casting: return 20 + 30;
        case Action::draw_pistol: return 20 + 15;
        case Action::draw_rifle: return 20 + 5;
        default: return 20;
    }
}

platform::SpriteRenderer* RendOf(platform::Object* o) { return o ? o->get<platform::SpriteRenderer>() : nullptr; }

void SetActive(platform::Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void UnitGFXClass::Init(int which) {
    // The renderer is looked up on the first call only, so Init can run again to give the same
    // object another unit's look.
    if (!initialized) {
        initialized = true;
        Ptr_SpriteRend = RendOf(SpriteObj);
    }
    // Frames have to be loaded before SetIdleFrame below, which picks its sprite from them.
    LoadSpriteFrames(which);
    platform::Log::line("UnitGFXClass.Init() which = " + std::to_string(which) + " length " +
                        std::to_string(FrameCount()));
    DeactivateAll();
    SetIdleFrame(Direction::down);
}

void UnitGFXClass::LoadSpriteFrames(int which) {
    // With no registry in place the current frames are kept.
    if (MapUnitGFXEngine* registry = MapEngine::Ptr_MapUnitGFXEngine) UnitFrames = registry->GetUnitFrames(which);
}

void UnitGFXClass::DeactivateAll() {
    SetSwordsBlink(false);
    SetQuestBlink(false);
    SetCombatDetailsVisibility(false);
}

// A frame past the end of the sheet (a missing or short sheet) leaves the sprite as it is.
void UnitGFXClass::SetSpriteFrame(int f) {
    if (Ptr_SpriteRend == nullptr || f < 0 || f >= FrameCount()) return;
    Ptr_SpriteRend->sprite = (*UnitFrames)[f];
}

// Only five facings are drawn; the three left-hand ones mirror their right-hand match.
void UnitGFXClass::ChooseFrame(Direction d, int down, int downright, int right, int upright, int up) {
    facing = d;
    // Cleared first, or a unit that turned from left to right would stay mirrored.
    if (Ptr_SpriteRend) Ptr_SpriteRend->flipX = false;
    int f = -1;
    bool mirror = false;
    switch (d) {
        case Direction::down: f = down; break;
        case Direction::downright: f = downright; break;
        case Direction::right: f = right; break;
        case Direction::upright: f = upright; break;
        case Direction::up: f = up; break;
        case Direction::upleft: f = upright; mirror = true; break;
        case Direction::left: f = right; mirror = true; break;
        case Direction::downleft: f = downright; mirror = true; break;
        default: return;  // centre and invalid keep the last sprite
    }
    SetSpriteFrame(f);
    if (mirror && Ptr_SpriteRend) Ptr_SpriteRend->flipX = true;
}

// The idle pose is the first frame of each walk cycle. The cycles are four frames long: down 0 to
// 3, up 4 to 7, right 8 to 11, upright 12 to 15 and downright 16 to 19.
void UnitGFXClass::SetIdleFrame(Direction d) { ChooseFrame(d, 0, 16, 8, 12, 4); }

// f must stay within 0 to 3, or it runs into the next facing's cycle. Step 2 walking upleft is
// frame 14, mirrored.
void UnitGFXClass::SetWalkFrame(int f, Direction d) { ChooseFrame(d, 0 + f, 16 + f, 8 + f, 12 + f, 4 + f); }

void UnitGFXClass::SetAttackFrame(Action a, Direction d) {
    const int b = PoseBlock(a);
    // A rifle attack facing left takes the right-hand frame, 30 + 2 = 32, and mirrors it.
    ChooseFrame(d, b + 0, b + 1, b + 2, b + 3, b + 4);
}

// The two death frames are drawn fallen from above and from below; they mirror on the right.
void UnitGFXClass::SetDeathFrame(Direction d) {
    facing = d;
    if (Ptr_SpriteRend) Ptr_SpriteRend->flipX = false;
    int f = -1;
    bool mirror = false;
    switch (d) {
        case Direction::down:
        case Direction::downleft: f = DEATH_FROM_DOWN; break;
        case Direction::downright: f = DEATH_FROM_DOWN; mirror = true; break;
        case Direction::right:
        case Direction::upright: f = DEATH_FROM_UP; mirror = true; break;
        case Direction::up:
        case Direction::upleft:
        case Direction::left: f = DEATH_FROM_UP; break;
        default: return;
    }
    SetSpriteFrame(f);
    if (mirror && Ptr_SpriteRend) Ptr_SpriteRend->flipX = true;
}

// Redraws from doing, facing and frame, so those must be set before the call. Only walking makes
// use of frame; the other actions put it back to 0.
void UnitGFXClass::CallSetFrame() {
    switch (doing) {
        case Action::idle:
        case Action::defending:
            frame = 0;
            SetIdleFrame(facing);
            break;
        case Action::walking:
            // UpdateAnimation keeps adding one, so the cycle wraps here: after 3 comes 4, which
            // becomes 0.
            if (frame > 3) frame = 0;
            SetWalkFrame(frame, facing);
            break;
        case Action::attack_punch:
        case Action::attack_bow:
        case Action::attack_pistol:
        case Action::attack_rifle:
        case Action::attack_casting:
        case Action::draw_pistol:
        case Action::draw_rifle:
            frame = 0;
            SetAttackFrame(doing, facing);
            break;
        case Action::death:
            frame = 0;
            SetDeathFrame(facing);
            break;
    }
}

void UnitGFXClass::SetAnimation(Action a, float time, Direction d) {
    bool redraw = false;
    // Repeating the same action leaves frame alone, so a caller may ask for walking on every
    // update without restarting the cycle.
    if (a != doing) {
        frame = 0;
        doing = a;
        redraw = true;
    }
    // Direction::invalid means keep the present facing.
    if (d != Direction::invalid) {
        const Direction old = facing;
        facing = d;
        if (d != old) redraw = true;
    }
    if (redraw) CallSetFrame();
    // Set on every call, changed pose or not. A positive time freezes the pose and then returns to
    // idle; zero drops an earlier hold and lets the action carry on.
    hold_anim_timer = time;
}

void UnitGFXClass::UpdateCombat(float time) {
    UpdateFade(time);
    UpdateAnimation(time);
}

void UnitGFXClass::UpdateAnimation(float time) {
    // A hold of 0.5 with steps of 0.2 leaves 0.3, then 0.1, and the third call falls below zero
    // and returns the unit to idle. The walk timer does not advance during a hold.
    if (hold_anim_timer > 0.0f) {
        hold_anim_timer -= time;
        if (hold_anim_timer > 0.0f) return;
        doing = Action::idle;
        CallSetFrame();
        return;
    }
    Anim_Timer += time;
    if (Anim_Timer >= ANIM_STEP) {
        // Restarts from zero rather than keeping the excess, so one call advances the walk by one
        // frame at most.
        Anim_Timer = 0.0f;
        frame += 1;
        CallSetFrame();
    }
}

// Timed by the frame itself, whatever the caller passes.
void UnitGFXClass::UpdateFade(float) {
    if (!canfade) return;
    const float dt = platform::DeltaTime();
    if (fadeout) {
        Time_fade += dt;
        // Time_fade is capped at the full length so that the last alpha comes out as exactly 0, or
        // exactly 1 for a fade-in, and not beyond it.
        if (Time_fade >= fade_speed) {
            Time_fade = fade_speed;
            fadeout = false;
        }
        SetAlpha(1.0f - Time_fade / fade_speed);
    }
    if (fadein) {
        Time_fade += dt;
        if (Time_fade >= fade_speed) {
            Time_fade = fade_speed;
            fadein = false;
        }
        SetAlpha(Time_fade / fade_speed);
    }
    // Follows the game-wide Blink flag instead of a timer of its own, which keeps the markers
    // flashing in step.
    if (Swords_Blink_On && Ptr_SwordsRend) Ptr_SwordsRend->enabled = GameEngine::Ptr_GameEngine && GameEngine::Ptr_GameEngine->Blink;
}

void UnitGFXClass::UpdateMap(float time, DVec2 mappos) {
    const MapEngine* engine = GameEngine::Ptr_MapEngine;
    // Without a map window the default placement is used, and the graphic is still aligned and
    // animated.
    MapViewPlacement view;
    if (engine && engine->Map_Window) view = engine->Map_Window->Placement();
    AlignGFXToMapPos(mappos, view);
    UpdateFade(time);
    UpdateAnimation(time);
    WaterType water = WaterType::none;
    if (engine && engine->SaveData && engine->TileLUT) {
        const Coords cell = mappos.ToCoords();
        const int tile = engine->SaveData->GetCurrentMapPtr()->waterlayer.GetTileAt(cell.x, cell.y);
        // A tile number below 1 is not looked up and leaves the water at none.
        if (tile >= 1) water = static_cast<WaterType>(engine->TileLUT->Tile(tile).Water);
    }
    WaterEffect(water);
    if (Quest_Blink_On && Ptr_QuestRend) Ptr_QuestRend->enabled = GameEngine::Ptr_GameEngine && GameEngine::Ptr_GameEngine->Blink;
}

// A party lower on the map sorts in front.
void UnitGFXClass::AlignGFXToMapPos(DVec2 pos, const MapViewPlacement& view) {
    // One tile is 2 units wide in the window. With the bottom-left tile at 10 and both offsets 0,
    // a map x of 12.5 lands at 5.
    const double x = view.windowPos.x + 2.0 * (pos.x - view.bottomLeftTile.x) + view.bottomLeftPos.x;
    const double y = view.windowPos.y + 2.0 * (pos.y - view.bottomLeftTile.y) + view.bottomLeftPos.y;
    SetPos(platform::Vector2(static_cast<float>(x), static_cast<float>(y)));
    // With the bottom tile at 10 and a window height of 8, y 12.5 sorts at 1800 - 1250 = 550 and y
    // 11 at 700. The factor of 100 lets parties within the same tile be ordered too.
    SetSortOrder((view.bottomLeftTile.y + view.windowheight) * 100 - static_cast<int>(pos.y * 100.0));
}

void UnitGFXClass::WaterEffect(WaterType w) {
    // Called on every map update, so an unchanged water type returns before any object is
    // switched.
    if (w == WaterStatus) return;
    // Both overlays go off first, so moving from deep to shallow never leaves the two showing
    // together.
    SetActive(DWaterObj, false);
    SetActive(SWatereObj, false);
    WaterStatus = w;
    if (w == WaterType::deep) SetActive(DWaterObj, true);
    if (w == WaterType::shallow) SetActive(SWatereObj, true);
}

void UnitGFXClass::SetQuestBlink(bool v) {
    Quest_Blink_On = v;
    if (Ptr_QuestRend) Ptr_QuestRend->enabled = v;
}

void UnitGFXClass::ShowChanceToHit(const std::string& text) {
    if (!Ptr_ChanceText) return;
    Ptr_ChanceText->text = text;
    Ptr_ChanceText->enabled = true;
    if (!Ptr_ChancePlate) return;
    // The plate takes the text's size with a margin, in the label's own units.
    constexpr float PAD_X = 0.12f, PAD_Y = 0.02f;
    // worldSize already includes the label's scale, so it is divided out again. A text measuring
    // 1.0 by 0.3 at scale 0.5 becomes 2.0 by 0.6, and the plate 2.24 by 0.64. A scale of zero
    // skips the division and leaves just the margin.
    const float scale = std::fabs(Ptr_ChanceText->object().worldScale().y);
    const platform::Vector2 size = scale > 0.0f ? Ptr_ChanceText->worldSize() * (1.0f / scale) : platform::Vector2{};
    Ptr_ChancePlate->object().setLocalScale(platform::Vector3(size.x + 2.0f * PAD_X, size.y + 2.0f * PAD_Y, 1.0f));
    Ptr_ChancePlate->enabled = true;
}

void UnitGFXClass::HideChanceToHit() {
    if (Ptr_ChanceText) Ptr_ChanceText->enabled = false;
    if (Ptr_ChancePlate) Ptr_ChancePlate->enabled = false;
}

bool UnitGFXClass::ChanceToHitShown() const { return Ptr_ChanceText && Ptr_ChanceText->enabled; }

platform::Rect UnitGFXClass::ChanceToHitBounds() const {
    // The plate is preferred because it includes the margin around the text; without one, the box
    // is built from the text size, centred on its position.
    if (Ptr_ChancePlate) return Ptr_ChancePlate->worldBounds();
    if (!Ptr_ChanceText) return {};
    const platform::Vector2 size = Ptr_ChanceText->worldSize();
    const platform::Vector2 at = Ptr_ChanceText->object().worldPosition().xy();
    return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
}

void UnitGFXClass::SetChanceToHitCentre(platform::Vector2 world) {
    if (Ptr_ChanceText) Ptr_ChanceText->object().setWorldPosition(platform::Vector3(world.x, world.y, 0.0f));
}

std::vector<platform::Rect> UnitGFXClass::BarBounds() const {
    std::vector<platform::Rect> bars;
    for (platform::Object* b : {HealthBarObj, EnergyBarObj}) {
        const platform::SpriteRenderer* r = RendOf(b);
        // Counts a bar only if it is really drawn: its object active up through its parents and
        // its renderer enabled.
        if (r && b->activeInHierarchy() && r->enabled) bars.push_back(r->worldBounds());
    }
    return bars;
}

void UnitGFXClass::SetSwordsBlink(bool v) {
    Swords_Blink_On = v;
    if (Ptr_SwordsRend) Ptr_SwordsRend->enabled = v;
}

// A fade of no length would divide by zero: it ends at once on its final alpha.
void UnitGFXClass::FadeOut(float speed) {
    if (speed <= 0.0f) {
        fadeout = false;
        SetAlpha(0.0f);
        return;
    }
    fadeout = true;
    Time_fade = 0.0f;
    // Despite the name this is a duration that Time_fade counts up to, so a larger value fades
    // more slowly.
    fade_speed = speed;
}

void UnitGFXClass::FadeIn(float speed) {
    if (speed <= 0.0f) {
        fadein = false;
        SetAlpha(1.0f);
        return;
    }
    fadein = true;
    Time_fade = 0.0f;
    fade_speed = speed;
    ZeroAlpha();
}

void UnitGFXClass::SetAlpha(float a) {
    if (Ptr_SpriteRend) Ptr_SpriteRend->color.a = a;
}

void UnitGFXClass::SetCombatVisibility(bool v) {
    // Affects the unit's sprite alone; bars and triangles are switched by
    // SetCombatDetailsVisibility.
    if (Ptr_SpriteRend) Ptr_SpriteRend->enabled = v;
}

void UnitGFXClass::SetCombatDetailsVisibility(bool v) {
    SetActive(HealthBarObj, v);
    SetActive(EnergyBarObj, v);
    SetActive(Ptr_TriangleLeft, v);
    SetActive(Ptr_TriangleRight, v);
}

void UnitGFXClass::SetForCombat(UnitClass& u, platform::Color tricolor) {
    SetCombatDetailsVisibility(true);
    UpdateBars(u);
    for (platform::Object* t : {Ptr_TriangleLeft, Ptr_TriangleRight}) {
        // The triangles take the new colour but keep the alpha they already have.
        if (auto* r = RendOf(t)) r->color = platform::Color(tricolor.r, tricolor.g, tricolor.b, r->color.a);
    }
}

// A full bar sits at 0, an empty one a whole bar lower, under its mask.
void UnitGFXClass::SetBarY(platform::Object* bar, float percent) {
    if (bar == nullptr) return;
    platform::Vector3 p = bar->localPosition();
    // percent is a fraction, not a figure out of 100: 0.75 lowers the bar by a quarter of
    // BAR_DROP.
    p.y = (1.0f - percent) * -BAR_DROP;
    bar->setLocalPosition(p);
}

void UnitGFXClass::UpdateBars(UnitClass& Ptr_Unit) {
    // Comes before the percentages are read. A skill the unit lacks leaves its bar where it was.
    Ptr_Unit.RefreshStats();
    if (const auto& health = Ptr_Unit.Skills[SkillLUTClass::HEALTH]) SetBarY(Ptr_HealthBar, health->GetPercent());
    if (const auto& energy = Ptr_Unit.Skills[SkillLUTClass::ENERGY]) SetBarY(Ptr_EnergyBar, energy->GetPercent());
}

void UnitGFXClass::UpdateBarsFake(int healthpercent) {
    // Takes a whole percentage, so 75 becomes 0.75, and moves the health bar without consulting a
    // unit. The cast matters, since integer division would turn 75 / 100 into 0.
    SetBarY(Ptr_HealthBar, static_cast<float>(healthpercent) / 100.0f);
}

void UnitGFXClass::SetParent(platform::Object* p) { object().setParent(p, false); }

void UnitGFXClass::SetPos(platform::Vector2 pos) {
    platform::Vector3 p = object().localPosition();
    // Keeps the object's own depth, as only x and y are given.
    object().setLocalPosition(platform::Vector3(pos.x, pos.y, p.z));
}

platform::Vector2 UnitGFXClass::GetPos() const {
    const platform::Vector3 p = object().localPosition();
    return {p.x, p.y};
}

void UnitGFXClass::SetSpritePos(platform::Vector2 p) {
    // Moves the sprite's object relative to its parent, separately from SetPos, which moves the
    // whole graphic.
    if (SpriteObj) SpriteObj->setLocalPosition(platform::Vector3(p.x, p.y, 0.0f));
}

platform::Vector2 UnitGFXClass::GetSpritePos() const {
    if (!SpriteObj) return {};
    const platform::Vector3 p = SpriteObj->localPosition();
    return {p.x, p.y};
}

void UnitGFXClass::SetScale(platform::Vector2 s) {
    if (SpriteObj) SpriteObj->setLocalScale(platform::Vector3(s.x, s.y, 1.0f));
}

void UnitGFXClass::SetLayer(const std::string& layer) {
    if (Ptr_SpriteRend) Ptr_SpriteRend->sortingLayerName = layer;
}

// Stacks the parts around the sprite's order. For o = 550 the triangles get 547, the bar backings
// 548, the bars 549, the sprite 550, the water 551 and the markers 552.
void UnitGFXClass::SetSortOrder(int o) {
    if (Ptr_SpriteRend) Ptr_SpriteRend->sortingOrder = o;
    for (platform::Object* back : {HealthBarObj, EnergyBarObj}) {
        if (auto* r = RendOf(back)) r->sortingOrder = o - 2;
    }
    for (platform::Object* bar : {Ptr_HealthBar, Ptr_EnergyBar}) {
        if (auto* r = RendOf(bar)) r->sortingOrder = o - 1;
    }
    for (platform::Object* m : {Ptr_HealthMask, Ptr_EnergyMask}) {
        if (auto* mask = m ? m->get<platform::SpriteMask>() : nullptr) {
            // The mask's range runs from the backing's order to the bar's and must move with them,
            // or it would no longer cut off the lowered part of the bar.
            mask->frontSortingOrder = o - 1;
            mask->backSortingOrder = o - 2;
        }
    }
    for (platform::Object* t : {Ptr_TriangleLeft, Ptr_TriangleRight}) {
        if (auto* r = RendOf(t)) r->sortingOrder = o - 3;
    }
    // The water laps over the sprite and the markers float over both.
    for (platform::Object* w : {DWaterObj, SWatereObj}) {
        if (auto* r = RendOf(w)) r->sortingOrder = o + 1;
    }
    for (platform::SpriteRenderer* r : {Ptr_QuestRend, Ptr_SwordsRend}) {
        if (r) r->sortingOrder = o + 2;
    }
}

// Without a renderer the answer is 0, which is also a possible real order.
int UnitGFXClass::GetSortOrder() const { return Ptr_SpriteRend ? Ptr_SpriteRend->sortingOrder : 0; }
