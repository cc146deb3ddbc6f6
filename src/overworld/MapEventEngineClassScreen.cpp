// The map events that work the screen: the covers of a map change, the map load between them,
// the black overlay and the tints.
#include <algorithm>

#include "overworld/MapEngine.h"
#include "overworld/MapEventEngineClass.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameEngine.h"
#include "windows/ControlPadClass.h"

namespace {

constexpr float TINT_TIME = 0.1f;
constexpr float TINT_RATE = 10.0f;

// Where each cover stands with the screen shut and with it open.
struct CoverPath {
    platform::Object* GameEngine::*cover;
    platform::Vector2 shut;
    platform::Vector2 open;
};
constexpr CoverPath COVERS[] = {
    {&GameEngine::WindowCover_Top, {0.0f, 15.0f}, {0.0f, 29.0f}},
    {&GameEngine::WindowCover_Bottom, {0.0f, -15.0f}, {0.0f, -29.0f}},
    {&GameEngine::WindowCover_Right, {14.9f, 0.0f}, {23.0f, 0.0f}},
    {&GameEngine::WindowCover_Left, {-14.9f, 0.0f}, {-23.0f, 0.0f}},
};

void ShowCovers(bool on) {
    for (const CoverPath& c : COVERS) {
        if (platform::Object* o = GameEngine::Ptr_GameEngine->*c.cover) o->setActive(on);
    }
}

void ShowOverlay(bool on) {
    if (platform::Object* o = GameEngine::Ptr_GameEngine->Overlay) o->setActive(on);
}

ControlPadClass* Pad() { return GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->ControlPad_script : nullptr; }

platform::Color Faded(const ByteColor& c, float t) {
    platform::Color col = c.ToColor();
    col.a = std::min(col.a * t * TINT_RATE, 1.0f);
    return col;
}

}  // namespace

void MapEventEngineClass::SetOverlayColour(platform::Color c) {
    if (Ptr_Overlay_Rend) Ptr_Overlay_Rend->color = c;
}

// g runs from 1 at the start to 0 at the end; opening moves the covers from shut to open.
void MapEventEngineClass::SlideCovers(EventClass& e, float time) {
    const bool opening = e.type == TYPE_BLACKBOXOPEN;
    if (!e.fired) {
        e.fired = true;
        e.floatvars.push_back(e.time);
        ShowOverlay(false);
        SetOverlayColour(platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
        ShowCovers(true);
        if (!opening) {
            if (ControlPadClass* pad = Pad()) pad->Hide();
        }
    }
    e.time -= time;
    if (e.time <= 0.0f) {
        e.delete_ = true;
        e.time = 0.0f;
        ShowCovers(false);
        if (opening) {
            if (ControlPadClass* pad = Pad()) pad->Show();
        } else {
            ShowOverlay(true);
        }
    }
    const float total = e.floatvars.back();
    const float g = total > 0.0f ? e.time / total : 0.0f;
    for (const CoverPath& c : COVERS) {
        platform::Object* o = GameEngine::Ptr_GameEngine->*c.cover;
        if (!o) continue;
        const platform::Vector2 from = opening ? c.shut : c.open;
        const platform::Vector2 to = opening ? c.open : c.shut;
        o->setWorldPosition({to.x + (from.x - to.x) * g, to.y + (from.y - to.y) * g, 0.0f});
    }
}

// The map loads in the first run; the event leaves in the next, so the load has a frame of its own.
void MapEventEngineClass::LoadNewMap(EventClass& e) {
    platform::Log::line("MapEventDefs.TYPE_LOADNEWMAP");
    if (e.fired) {
        e.delete_ = true;
        return;
    }
    e.fired = true;
    GameEngine::Ptr_MapEngine->LoadMap(e.intvars[0], e.bools[0], e.bools[1], e.pos[0]);
}

void MapEventEngineClass::SetOverlayVisibility(EventClass& e) {
    const bool on = !e.bools.empty() && e.bools[0];
    platform::Log::line(std::string("MapEventDefs.TYPE_SETOVERLAYVISIBILITY = ") + (on ? "True" : "False"));
    ShowOverlay(on);
    if (on && !e.colors.empty()) SetOverlayColour(e.colors[0].ToColor());
}

void MapEventEngineClass::TintEnter(EventClass& e, float time) {
    if (!e.fired) {
        e.fired = true;
        ShowOverlay(true);
        e.time = 0.0f;
    }
    e.time += time;
    if (e.time <= TINT_TIME) {
        SetOverlayColour(Faded(e.colors[0], e.time));
        return;
    }
    e.delete_ = true;
}

void MapEventEngineClass::TintExit(EventClass& e, float time) {
    if (!e.fired) {
        e.fired = true;
        e.time = TINT_TIME;
    }
    e.time -= time;
    if (e.time >= 0.0f) {
        SetOverlayColour(Faded(e.colors[0], e.time));
        return;
    }
    SetOverlayColour(platform::Color(0.0f, 0.0f, 0.0f, 1.0f));
    ShowOverlay(false);
    e.delete_ = true;
}
