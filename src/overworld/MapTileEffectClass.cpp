/*
 * Holds a tinted marker at its map position on screen until its time runs out, then deletes its
 * object.
 */
#include "overworld/MapTileEffectClass.h"

#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "platform/SpriteRenderer.h"
#include "shell/GameEngine.h"

void MapTileEffectClass::Init(DVec2 pos, float time, platform::Color col) {
    life_timer = time;
    mappos = pos;
    Place();
    if (auto* sprite = object().getInChildren<platform::SpriteRenderer>()) sprite->color = col;
    initialized = true;
}

void MapTileEffectClass::Update(float dt) {
    if (!initialized) return;
    life_timer -= dt;
    // A time of 0.5 with frames of 0.2 ends on the third update.
    if (life_timer <= 0.0f) {
        GameEngine::DeleteObj(object());
        return;
    }
    Place();
}

void MapTileEffectClass::Place() {
    const MapWindow* window = GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->Map_Window : nullptr;
    // Without a map window the marker stays where it is, but its time still runs.
    if (!window) return;
    const DVec2 p = window->GetScreenPosForMapPos(mappos);
    object().setLocalPosition({static_cast<float>(p.x), static_cast<float>(p.y), 0.0f});
}
