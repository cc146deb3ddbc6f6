/*
 * Owns the six layer meshes of the map view and converts between map and window positions. Create
 * builds the meshes once, and UpdateWindow then redraws them from the map's layers for each view
 * position. The conversions and Placement read the corner that the ground layer's last redraw left
 * behind, so they are current only after UpdateWindow.
 */
#include "overworld/MapWindow.h"

#include "model/MapClass.h"
#include "platform/Material.h"

// TileMaterial has to be set before this call, since each layer is handed the pointer as it is
// now. Water shares the ground's sorting layer and lies above it only through its order of 1.
void MapWindow::Create(int w, int h, float sx, float sy) {
    using T = MeshLayerWindow::Type;
    platform::Object& o = object();
    BScrollLayer.Create(T::Tiles, "BScrollLayer", w, h, sx, sy, "Background", 0, TileMaterial, o);
    TileLayer.Create(T::Tiles, "TileLayer", w, h, sx, sy, "Tiles", 0, TileMaterial, o);
    WaterLayer.Create(T::Tiles, "WaterLayer", w, h, sx, sy, "Tiles", 1, TileMaterial, o);
    ObjectLayer.Create(T::Tiles, "ObjectLayer", w, h, sx, sy, "Objects Back", 0, TileMaterial, o);
    FrontLayer.Create(T::Tiles, "FrontLayer", w, h, sx, sy, "Objects Front", 0, TileMaterial, o);
    FScrollLayer.Create(T::Tiles, "FScrollLayer", w, h, sx, sy, "Foreground", 0, TileMaterial, o);
}

void MapWindow::SetPos(platform::Vector2 p) { object().setLocalPosition({p.x, p.y, 0.0f}); }

platform::Vector2 MapWindow::GetPos() const { return object().localPosition().xy(); }

void MapWindow::UpdateWindow(DVec2 MapPos, float /*time*/, const MapClass& Map) {
    if (!IsVisible || !TileMaterial) return;
    const platform::Material& mat = *TileMaterial;
    TileLayer.UpdateView(MapPos, Map, Map.tilelayer, false, mat);
    WaterLayer.UpdateView(MapPos, Map, Map.waterlayer, false, mat);
    ObjectLayer.UpdateView(MapPos, Map, Map.objectlayer, false, mat);
    FrontLayer.UpdateView(MapPos, Map, Map.frontlayer, false, mat);
    BScrollLayer.UpdateView(MapPos, Map, Map.b_scrolllayer, false, mat);
    FScrollLayer.UpdateView(MapPos, Map, Map.f_scrolllayer, false, mat);
}

// The window halves cancel out, so the view position lands on 0. With 20 columns, scale 1 and the
// view at 10.25, the corner tile is 0 and its offset -0.25: -0.25 - 10 + 10.25 - 0 = 0.
DVec2 MapWindow::GetScreenPosForMapPos(DVec2 mappos) const {
    const MeshLayerWindow& t = TileLayer;
    return DVec2(t.BottomLeftPos.x - t.windowwidth / 2 + mappos.x - t.BottomLeftTile.x,
                 t.BottomLeftPos.y - t.windowheight / 2 + mappos.y - t.BottomLeftTile.y);
}

DVec2 MapWindow::GetMapPosForScreenPos(platform::Vector2 screenpos) const {
    const MeshLayerWindow& t = TileLayer;
    return DVec2(screenpos.x + t.windowwidth / 2 + 0.5 + t.BottomLeftTile.x - t.BottomLeftPos.x,
                 screenpos.y + t.windowheight / 2 + 0.5 + t.BottomLeftTile.y - t.BottomLeftPos.y);
}

UnitGFXClass::MapViewPlacement MapWindow::Placement() const {
    UnitGFXClass::MapViewPlacement v;
    v.windowPos = GetPos();
    v.bottomLeftTile = TileLayer.BottomLeftTile;
    v.bottomLeftPos = TileLayer.BottomLeftPos;
    v.windowheight = TileLayer.windowheight;
    return v;
}
