#pragma once
// One map layer drawn as a fixed window of textured quads around the camera. The geometry is
// built once; each redraw moves the mesh by the fraction of a cell the view stands off the grid
// and re-picks every quad's tile from the layer.
#include <functional>
#include <memory>
#include <string>

#include "model/Coords.h"
#include "model/DVec2.h"
#include "platform/Object.h"
#include "platform/Vec.h"

namespace platform {
class Material;
class Mesh;
}  // namespace platform

class MapClass;
class MapLayerClass;

class MeshLayerWindow {
public:
    // Only Tiles is drawn in play; the others are debugging views.
    enum class Type : int { Tiles = 0, Info = 1, Npcs = 2, Trap = 3, Collision = 4, Data = 5 };

    static constexpr int COLLISION_TILE = 1446;
    static constexpr int DATA_TILE = 991;

    Type LayerType = Type::Tiles;
    float tilescalex = 0.0f;
    float tilescaley = 0.0f;
    int windowwidth = 0;
    int windowheight = 0;
    int tilesheetwidth = 0;
    int tilesheetheight = 0;
    bool initialized = false;
    platform::Handle<platform::Object> TileMesh;
    std::shared_ptr<platform::Mesh> mesh_filter;
    bool is_Visible = false;
    DVec2 BottomLeftPos{0.0, 0.0};
    Coords BottomLeftTile{0, 0, 0};

    void Create(Type type, const std::string& name, int w, int h, float scalex, float scaley, const std::string& layername,
                int layerorder, const std::shared_ptr<platform::Material>& mat, platform::Object& parent);
    void UpdateView(DVec2 realpos, const MapClass& Map, const MapLayerClass& MapLayer, bool fogofwar,
                    const platform::Material& mat);
    void SetVisible(bool visible);
    void SetPos(float x, float y);
    platform::Vector2 GetPos() const;

    // The tile a cell shows before animation: 0 for none.
    using CellTile = std::function<int(int x, int y)>;
    // The tile drawn for a tile id, after its animation frame.
    using FrameTile = std::function<int(int tile)>;
    // The redraw for a view position in cells: places the mesh and picks every quad's tile with
    // the given tile size in pixels. A missing sheet, or one narrower than a tile, hides the mesh.
    void Redraw(double px, double py, int tilesizex, int tilesizey, const platform::Material& mat, const CellTile& cellTile,
                const FrameTile& frameTile);
};
