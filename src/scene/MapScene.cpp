// The overworld's share of the scene: the map tile size, the map view with its tile material in
// the frame of the map sprites, the tile marker template, and the backpack and settings buttons
// on the party bar.
#include "../../tools/assetgen/TileRoles.h"
#include "overworld/MapEngine.h"
#include "overworld/MapTileEffectClass.h"
#include "overworld/MapWindow.h"
#include "platform/Button.h"
#include "platform/HitArea.h"
#include "platform/Material.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/PartyWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using platform::Vector3;

Object& MakeTileMarker(platform::Scene& s, const std::string& name) {
    Object& o = s.create(name);
    o.add<MapTileEffectClass>();
    auto& r = o.add<platform::SpriteRenderer>();
    r.sprite = platform::Sprite::load("Map/TileMarker");
    r.setSorting("Objects Back", 10);
    return o;
}

// A button in the world, on the party bar's layer.
void BarButton(platform::Scene& s, Object& row, const char* name, Vector2 pos, const char* text,
               std::function<void()> click) {
    constexpr Vector2 size(2.7f, 0.9f);
    Object& b = s.create(name, &row);
    b.setLocalPosition(Vector3(pos.x, pos.y, 0.0f));
    Object& face = s.create("Face", &b);
    face.setLocalScale(Vector3(size.x, size.y, 1.0f));
    auto& sprite = face.add<platform::SpriteRenderer>();
    sprite.sprite = scene::WhiteSprite();
    sprite.color = Color(0.42f, 0.27f, 0.14f, 1.0f);
    sprite.setSorting("GUI", 5);
    Object& label = s.create("Label", &b);
    auto& t = label.add<platform::WorldText>();
    t.text = text;
    t.fontSize = 14;
    t.characterSize = 0.3f;
    t.color = scene::PAPER;
    t.setSorting("GUI", 6);
    auto& hit = b.add<platform::RectHitArea>();
    hit.size = size;
    hit.sortingLayerName = "GUI";
    hit.sortingOrder = 6;
    b.add<platform::Button>().addClickHandler(std::move(click));
}

}  // namespace

void BuildMapView(platform::Scene& s, GameEngine& root, MenuClass& menu) {
    Object& mapObj = *root.Obj_MapEngine;
    MapEngine& map = *mapObj.get<MapEngine>();
    map.tilesizex = assetgen::kMapTileSize;
    map.tilesizey = assetgen::kMapTileSize;

    // Beside the map sprites' parent, so sprites and tiles share one frame, centred on the camera.
    Object& window = s.create("Obj_Map_Window", &mapObj);
    MapWindow& view = window.add<MapWindow>();
    view.TileMaterial = platform::Material::create("TileMaterial");
    map.Obj_Map_Window = &window;

    Object& marker = MakeTileMarker(s, "Obj_MapTileEffect");
    marker.setBuilder([](platform::Scene& scene, const Object& t) -> Object& { return MakeTileMarker(scene, t.name()); });
    marker.setParent(&window, false);
    marker.setActive(false);
    map.Obj_MapTileEffect = &marker;

    Object& row = *menu.Window_Party->get<PartyWindow>()->Buttons;
    BarButton(s, row, "Btn_Backpack", Vector2(2.85f, 1.45f), "BACKPACK", [&map] { map.OpenBackPack(); });
    BarButton(s, row, "Btn_Settings", Vector2(5.75f, 1.45f), "SETTINGS", [&map] { map.OpenSettingsWindow(); });
}
