#pragma once
// The whole game scene booted headless, with helpers for the unit graphics and effects.
#include "../scene/BootedScene.h"

#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "overworld/MapEngine.h"
#include "platform/SpriteRenderer.h"

class PresentationScene : public BootedScene {
protected:
    void TearDown() override {
        BootedScene::TearDown();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
    }

    MapUnitGFXEngine& registry() { return *MapEngine::Ptr_MapUnitGFXEngine; }
    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }

    // One frame of the scene: the platform frame time (which fades read) becomes dt.
    void Frame(float dt) { scene.step(dt); }
};
