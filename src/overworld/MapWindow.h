#pragma once
// The overworld view: six tile-layer meshes around the camera, back to front from the drifting
// background to the drifting foreground. The map sprites and tile markers place themselves
// from the ground mesh's corner.
#include <memory>

#include "battlefield/UnitGFXClass.h"
#include "model/DVec2.h"
#include "overworld/MeshLayerWindow.h"
#include "platform/Material.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class MapClass;

class MapWindow : public platform::Behaviour {
public:
    static constexpr int TYPE_FULL = 1;
    static constexpr int TYPE_MINI = 2;

    bool IsVisible = true;
    // Set in the scene; each map's tile sheet becomes its main texture.
    std::shared_ptr<platform::Material> TileMaterial;
    MeshLayerWindow TileLayer;
    MeshLayerWindow WaterLayer;
    MeshLayerWindow ObjectLayer;
    MeshLayerWindow FrontLayer;
    MeshLayerWindow FScrollLayer;
    MeshLayerWindow BScrollLayer;

    void Create(int w, int h, float sx, float sy);
    void SetPos(platform::Vector2 p);
    platform::Vector2 GetPos() const;
    void UpdateWindow(DVec2 MapPos, float time, const MapClass& Map);

    // Where a map point stands in the window, and back.
    DVec2 GetScreenPosForMapPos(DVec2 mappos) const;
    DVec2 GetMapPosForScreenPos(platform::Vector2 screenpos) const;
    // What a map sprite needs to stand on the ground mesh.
    UnitGFXClass::MapViewPlacement Placement() const;
};
