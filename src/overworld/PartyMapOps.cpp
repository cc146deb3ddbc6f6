// The party operations that reach the current map, the sprite registry and the collision grid.
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/PartyCollisionGridClass.h"
#include "shell/GameEngine.h"

// Stores pos as given first. With flipy the current map's flipped version then replaces it, so
// without an engine or save data the unflipped position stays.
void PartyClass::SetMapPos(const DVec2& pos, bool flipy) {
    mappos = pos;
    if (!flipy) return;
    if (MapEngine* engine = GameEngine::Ptr_MapEngine; engine && engine->SaveData)
        mappos = engine->SaveData->GetCurrentMapPtr()->FlipYAxis(pos);
}

void PartyClass::UpdateLeaderGraphic() {
    const int g = GetLeaderGraphic();
    // A graphic of -1 leaves the frames the sprite already has.
    if (g == -1) return;
    if (UnitGFXClass* gfx = Ptr_MapGFX.get()) gfx->LoadSpriteFrames(g);
}

void PartyClass::InitGFX(int which) {
    MapUnitGFXEngine* registry = MapEngine::Ptr_MapUnitGFXEngine;
    if (registry == nullptr) return;
    UnitGFXClass& g = registry->AddUnitGFXToEngine(which);
    // Kept as a handle rather than a pointer, so the other methods fetch the sprite with get() and
    // test the result at each use.
    Ptr_MapGFX = g.object().handle<UnitGFXClass>();
    g.SetSpritePos({0.0f, 0.9f});
}

void PartyClass::UpdateAI(float time, MapClass& Map) { AI.UpdateAI(time, *this, Map); }
