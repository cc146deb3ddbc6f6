// The unit pictures' share of the scene: the sprite registry under the overworld engine, the
// parent of the overworld unit graphics and the unit graphic template with its children.
#include <string>

#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "platform/Material.h"
#include "overworld/MapEngine.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"

namespace {

using platform::Object;
using platform::Vector3;

platform::SpriteRenderer& SpriteOn(Object& o, const char* sprite, int order) {
    auto& r = o.add<platform::SpriteRenderer>();
    r.sprite = platform::Sprite::load(sprite);
    r.setSorting("Sprites", order);
    return r;
}

Object& Child(platform::Scene& s, const char* name, Object& parent, Vector3 pos) {
    Object& o = s.create(name, &parent);
    o.setLocalPosition(pos);
    return o;
}

// One bar beside the unit: its background, the bar sliding down under a mask of its own size.
// The bars stand 0.4 of their sheet height, as tall as the unit's body.
void Bar(platform::Scene& s, Object& unit, const char* name, float x, const char* fill, Object*& back, Object*& bar,
         Object*& mask) {
    Object& b = Child(s, name, unit, Vector3(x, -0.7f, 0.0f));
    b.setLocalScale(Vector3(0.6f, 0.4f, 1.0f));
    SpriteOn(b, "Battle/BarBack", 0);
    Object& m = Child(s, "Mask", b, Vector3(0.0f, 0.0f, 0.0f));
    auto& shape = m.add<platform::SpriteMask>();
    shape.sprite = platform::Sprite::load("Battle/BarMask");
    Object& f = Child(s, "Bar", b, Vector3(0.0f, 0.0f, 0.0f));
    SpriteOn(f, fill, 0).mask = m.handle<platform::SpriteMask>();
    back = &b;
    bar = &f;
    mask = &m;
}

// The sprite starts on the normal unit material, which colour cycles swap out and back.
Object& MakeUnitGFX(platform::Scene& s, const std::string& name, const std::shared_ptr<platform::Material>& material,
                    const std::shared_ptr<platform::Sprite>& white) {
    Object& unit = s.create(name);
    UnitGFXClass& g = unit.add<UnitGFXClass>();

    Object& sprite = Child(s, "Sprite", unit, Vector3(0.0f, 0.0f, 0.0f));
    SpriteOn(sprite, "Humans/533124", 0).material = material;
    g.SpriteObj = &sprite;

    // Water laps over the legs: the overlays draw in front of the sprite, on its own parent.
    Object& shallow = Child(s, "ShallowWater", sprite, Vector3(0.0f, -0.35f, 0.0f));
    SpriteOn(shallow, "Battle/WaterShallow", 30000);
    Object& deep = Child(s, "DeepWater", sprite, Vector3(0.0f, -0.2f, 0.0f));
    SpriteOn(deep, "Battle/WaterDeep", 30000);
    shallow.setActive(false);
    deep.setActive(false);
    g.SWatereObj = &shallow;
    g.DWaterObj = &deep;

    Bar(s, unit, "HealthBarObj", -0.75f, "Battle/HealthBar", g.HealthBarObj, g.Ptr_HealthBar, g.Ptr_HealthMask);
    Bar(s, unit, "EnergyBarObj", 0.75f, "Battle/EnergyBar", g.EnergyBarObj, g.Ptr_EnergyBar, g.Ptr_EnergyMask);

    Object& left = Child(s, "TriangleLeft", unit, Vector3(-0.45f, -0.75f, 0.0f));
    SpriteOn(left, "Battle/TriangleLeft", 0);
    Object& right = Child(s, "TriangleRight", unit, Vector3(0.45f, -0.75f, 0.0f));
    SpriteOn(right, "Battle/TriangleRight", 0);
    g.Ptr_TriangleLeft = &left;
    g.Ptr_TriangleRight = &right;

    Object& quest = Child(s, "QuestMarker", sprite, Vector3(0.0f, 0.85f, 0.0f));
    g.Ptr_QuestRend = &SpriteOn(quest, "Battle/QuestMarker", 30001);
    Object& swords = Child(s, "Swords", unit, Vector3(0.0f, 1.1f, 0.0f));
    g.Ptr_SwordsRend = &SpriteOn(swords, "Battle/CrossedSwords", 30001);
    // The hit chance: pale text on a dark plate of its own size, over every unit and marker.
    Object& chance = Child(s, "ChanceToHit", unit, Vector3(0.0f, 1.6f, 0.0f));
    auto& chanceText = chance.add<platform::WorldText>();
    chanceText.fontSize = 20;
    chanceText.characterSize = 0.3f;
    chanceText.color = platform::Color(1.0f, 0.95f, 0.6f, 1.0f);
    chanceText.setSorting("Sprites", 30003);
    chanceText.enabled = false;
    g.Ptr_ChanceText = &chanceText;
    Object& plate = Child(s, "Plate", chance, Vector3(0.0f, 0.0f, 0.0f));
    auto& plateSprite = plate.add<platform::SpriteRenderer>();
    plateSprite.sprite = white;
    plateSprite.color = platform::Color(0.13f, 0.09f, 0.07f, 0.85f);
    plateSprite.setSorting("Sprites", 30002);
    plateSprite.enabled = false;
    g.Ptr_ChancePlate = &plateSprite;
    return unit;
}

}  // namespace

void BuildUnitGFX(platform::Scene& s, GameEngine& root) {
    Object& mapObj = *root.Obj_MapEngine;
    Object& registryObj = s.create("Obj_UnitGFXEngine", &mapObj);
    MapUnitGFXEngine& registry = registryObj.add<MapUnitGFXEngine>();
    registry.MapUnits = &s.create("MapUnits", &registryObj);
    const std::shared_ptr<platform::Material> material = root.Ptr_UnitMaterial;
    const std::shared_ptr<platform::Sprite> white = scene::WhiteSprite();
    Object& tmpl = MakeUnitGFX(s, "UMapGFXObj", material, white);
    tmpl.setBuilder([material, white](platform::Scene& scene, const Object& t) -> Object& {
        return MakeUnitGFX(scene, t.name(), material, white);
    });
    tmpl.setParent(&registryObj, false);
    tmpl.setActive(false);
    registry.UMapGFXObj = &tmpl;
    mapObj.get<MapEngine>()->Obj_UnitGFXEngine = &registryObj;
}
