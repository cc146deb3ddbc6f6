/*
 * Draws one map layer as a grid of quads whose geometry stays fixed while its texture coordinates
 * change. Create builds the mesh and its scene object. UpdateView turns the camera position into a
 * view position for the layer and supplies two lookups, one from cell to tile and one from tile to
 * animation frame. Redraw uses them to shift the mesh by the fraction of a cell and rewrite the
 * coordinates of every quad.
 */
#include "overworld/MeshLayerWindow.h"

#include <cmath>

#include "model/MapClass.h"
#include "model/MapLayerClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Material.h"
#include "shell/GameEngine.h"
#include "platform/Mesh.h"
#include "platform/Scene.h"

void MeshLayerWindow::Create(Type type, const std::string& name, int w, int h, float scalex, float scaley,
                             const std::string& layername, int layerorder, const std::shared_ptr<platform::Material>& mat,
                             platform::Object& parent) {
    // A second call keeps the first mesh and its size; otherwise another scene object would be
    // added under the parent.
    if (initialized) return;
    windowwidth = w;
    windowheight = h;
    LayerType = type;
    tilescalex = scalex;
    tilescaley = scaley;

    auto mesh = std::make_shared<platform::Mesh>();
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const float l = static_cast<float>(x) * scalex;
            const float b = static_cast<float>(y) * scaley;
            // Quads are stored column by column, four vertices each: with h = 10, the quad at x =
            // 1, y = 2 starts at vertex (1 * 10 + 2) * 4 = 48. Redraw writes its coordinates in
            // this same order, so the two loops must change together.
            const int bl = static_cast<int>(mesh->vertices.size());
            mesh->vertices.push_back({l, b, 0.0f});
            mesh->vertices.push_back({l + scalex, b, 0.0f});
            mesh->vertices.push_back({l, b + scaley, 0.0f});
            mesh->vertices.push_back({l + scalex, b + scaley, 0.0f});
            // BL, TL, BR and TL, TR, BR.
            for (int k : {0, 2, 1, 2, 3, 1}) mesh->triangles.push_back(bl + k);
        }
    }
    mesh->recalculateNormals();
    // The renderer below gets this same mesh, which is how coordinates written by Redraw reach the
    // screen.
    mesh_filter = mesh;

    platform::Object& o = parent.scene().create(name + " w = " + std::to_string(w) + " h = " + std::to_string(h), &parent);
    o.setLocalPosition({0.0f, 0.0f, 0.0f});
    auto& r = o.add<platform::MeshRenderer>();
    r.mesh = mesh;
    r.material = mat;
    r.setSorting(layername, layerorder);
    TileMesh = o.selfHandle();
    initialized = true;
}

void MeshLayerWindow::SetVisible(bool visible) {
    if (!initialized || visible == is_Visible) return;
    is_Visible = visible;
    if (platform::Object* o = TileMesh.get()) o->setActive(visible);
}

void MeshLayerWindow::SetPos(float x, float y) {
    if (!initialized) return;
    if (platform::Object* o = TileMesh.get()) o->setLocalPosition({x, y, 0.0f});
}

platform::Vector2 MeshLayerWindow::GetPos() const {
    const platform::Object* o = initialized ? TileMesh.get() : nullptr;
    if (!o) return {0.0f, 0.0f};
    return {o->localPosition().x + tilescalex, o->localPosition().y + tilescaley};
}

// Needs a live map engine with its TileLUT, and for the Collision and Data types also the party
// grid or the info grid; these are used without a null check.
void MeshLayerWindow::UpdateView(DVec2 realpos, const MapClass& Map, const MapLayerClass& MapLayer, bool fogofwar,
                                 const platform::Material& mat) {
    if (!initialized || !Map.loaded()) return;
    // Also brings back a mesh that an earlier Redraw hid for want of a usable sheet. A layer not
    // in use is hidden and costs no redraw.
    SetVisible(MapLayer.used());
    if (!is_Visible) return;
    const MapEngine& engine = *GameEngine::Ptr_MapEngine;
    const int sx = engine.tilesizex;
    const int sy = engine.tilesizey;
    // The drift offsets are pixels; a layer drifting backwards is pushed a long way forward so
    // that its view position stays positive.
    double px = realpos.x * MapLayer.scrollspeedx + MapLayer.moveoffsetX / sx;
    if (MapLayer.moveovertimeX < 0.0) px += static_cast<double>(Map.mapwidth) * sx;
    double py = realpos.y * MapLayer.scrollspeedy + MapLayer.moveoffsetY / sy;
    if (MapLayer.moveovertimeY < 0.0) py += static_cast<double>(Map.mapheight) * sy;

    const TileLUTCLass& lut = *engine.TileLUT;
    const CellTile cellTile = [&](int x, int y) {
        if (fogofwar && !Map.CanSeeTile(x, y)) return 0;
        switch (LayerType) {
            case Type::Tiles: {
                const int t = MapLayer.GetTileAt(x, y);
                return t > 0 ? t : 0;
            }
            case Type::Collision:
                return engine.PartyCollisionGrid->Debug_IsPartyOnTile(x, y, Map) ? COLLISION_TILE : 0;
            case Type::Data:
                return Map.MapPosIsValid(x, y) && engine.MapInfoGrid->GetInfoForMapTile(x, y) != -1 ? DATA_TILE : 0;
            default:
                return 0;
        }
    };
    // A tile without frames is drawn as itself, and a frame index past the end falls back to the
    // first frame.
    const FrameTile frameTile = [&](int tile) {
        const TileLUTCLass::TileInfoClass& info = lut.Tile(tile);
        if (info.FrameArray.empty()) return tile;
        const std::size_t f = info.CurrentFrame < info.FrameArray.size() ? info.CurrentFrame : 0;
        return static_cast<int>(info.FrameArray[f].Tile);
    };
    Redraw(px, py, sx, sy, mat, cellTile, frameTile);
}

void MeshLayerWindow::Redraw(double px, double py, int tilesizex, int tilesizey, const platform::Material& mat,
                             const CellTile& cellTile, const FrameTile& frameTile) {
    const double tx = std::trunc(px);
    const double ty = std::trunc(py);
    // Whole cells go into the corner tile and the rest moves the mesh the other way. With px =
    // 10.25, 21 columns and scale 1, the corner tile is 0 and the mesh sits at -0.25.
    BottomLeftTile = Coords(static_cast<int>(tx) - windowwidth / 2, static_cast<int>(ty) - windowheight / 2, 0);
    BottomLeftPos = DVec2(-(px - tx) * tilescalex, -(py - ty) * tilescaley);
    SetPos(static_cast<float>(BottomLeftPos.x), static_cast<float>(BottomLeftPos.y));

    tilesheetwidth = mat.mainTexture ? mat.mainTexture->width() : 0;
    tilesheetheight = mat.mainTexture ? mat.mainTexture->height() : 0;
    // Without a whole tile on the sheet there is nothing to pick texels from.
    if (tilesizex <= 0 || tilesizey <= 0 || tilesheetwidth < tilesizex || tilesheetheight < tilesizey) {
        SetVisible(false);
        return;
    }
    // At least 1 after the check above, so the divisions below cannot be by zero. A remainder
    // narrower than a tile is ignored: 100 pixels at 32 give 3 per row.
    const int perrow = tilesheetwidth / tilesizex;
    const double sw = tilesheetwidth;
    const double sh = tilesheetheight;

    // Worked out apart from BottomLeftTile: at tx = 10 both give 0 for 21 columns, but for 20
    // columns this gives 1 and the corner tile is 0.
    const int x0 = static_cast<int>(tx) - (windowwidth - 1) / 2;
    const int y0 = static_cast<int>(ty) - (windowheight - 1) / 2;
    std::vector<platform::Vector2>& uv = mesh_filter->uv;
    uv.clear();
    uv.reserve(static_cast<std::size_t>(windowwidth) * static_cast<std::size_t>(windowheight) * 4);
    for (int i = 0; i < windowwidth; ++i) {
        for (int j = 0; j < windowheight; ++j) {
            int tile = cellTile(x0 + i, y0 + j);
            // Cells without a tile skip the animation lookup and draw slot 0 of the sheet.
            if (tile > 0) tile = frameTile(tile);
            if (tile < 0) tile = 0;
            const int row = tile / perrow;
            const int col = tile % perrow;
            // Rows count from the top of the sheet while v grows upward, hence the subtraction
            // from sh. On a 320 by 320 sheet with 32-pixel tiles, tile 37 is row 3, column 7: u
            // runs from 0.7 to 0.8 and v from 0.6 to 0.7.
            const double uL = col * tilesizex / sw;
            const double uR = uL + tilesizex / sw;
            const double vT = (sh - row * tilesizey) / sh;
            const double vB = vT - tilesizey / sh;
            const auto fl = [](double d) { return static_cast<float>(d); };
            uv.push_back({fl(uL), fl(vB)});
            uv.push_back({fl(uR), fl(vB)});
            uv.push_back({fl(uL), fl(vT)});
            uv.push_back({fl(uR), fl(vT)});
        }
    }
}
