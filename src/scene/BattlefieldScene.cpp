// The battlefield's share of the scene: the grid object with its hex template, the unit layer and
// the hex cursor, the input surface over the grid and the battle's popups.
#include <cmath>

#include "battlefield/BattlePopups.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/GridWindow.h"
#include "combat/CombatEngine.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using platform::Vector3;

// The grid is 13 x 12 hexes of 28 x 24 pixels: 13.4 by 15 world units, which leaves the lower
// part of the screen to the battle buttons.
constexpr int GRID_WIDTH = 13;
constexpr int GRID_HEIGHT = 12;
// Canvas pixels per world unit at the shell's camera size.
constexpr float PX_PER_UNIT = scene::REF_H / (2.0f * CAMERA_ORTHOGRAPHIC_SIZE);
const Color POPUP_COLOR(0.16f, 0.11f, 0.08f, 0.92f);
const Color TEXT_COLOR(1.0f, 0.95f, 0.8f, 1.0f);

platform::SpriteRenderer& SpriteOn(Object& o, const char* sprite, const char* layer, int order) {
    auto& r = o.add<platform::SpriteRenderer>();
    r.sprite = platform::Sprite::load(sprite);
    r.setSorting(layer, order);
    return r;
}

Object& TextLine(platform::Scene& s, const char* name, Object& parent, Vector2 pos, Vector2 size, int fontSize) {
    Object& o = scene::Widget(s, name, &parent, pos, size);
    scene::Text(o, "", fontSize, TEXT_COLOR);
    return o;
}

// A hidden box: a plain panel, or a framed one that catches the pointer.
Object& Popup(platform::Scene& s, const char* name, Object& parent, Vector2 pos, Vector2 size, bool framed = false) {
    Object& o = scene::Widget(s, name, &parent, pos, size);
    if (framed) scene::Sliced(o, "UI/Panel");
    else scene::Panel(o, POPUP_COLOR).raycastTarget = false;
    o.setActive(false);
    return o;
}

// Dusty ground behind the field, lighter towards the middle of the screen, in soft bands.
void BuildBackground(platform::Scene& s, CombatEngine& combat, Object& combatObj) {
    Object& background = s.create("Ptr_BackgroundObj", &combatObj);
    const Color edge(0.11f, 0.075f, 0.05f, 1.0f);
    const Color middle(0.25f, 0.175f, 0.11f, 1.0f);
    constexpr int BANDS = 26;
    const float band = WORLD_H / BANDS;
    for (int i = 0; i < BANDS; ++i) {
        const float y = -WORLD_H / 2 + (static_cast<float>(i) + 0.5f) * band;
        const float t = 1.0f - std::abs(y) / (WORLD_H / 2);
        Object& o = s.create("Band", &background);
        o.setLocalPosition(Vector3(0.0f, y, 0.0f));
        o.setLocalScale(Vector3(WORLD_W + 2.0f, band + 0.02f, 1.0f));
        auto& r = o.add<platform::SpriteRenderer>();
        r.sprite = scene::WhiteSprite();
        r.color = Color(edge.r + (middle.r - edge.r) * t, edge.g + (middle.g - edge.g) * t,
                        edge.b + (middle.b - edge.b) * t, 1.0f);
        r.setSorting("Background", 0);
    }
    background.setActive(false);
    combat.Ptr_BackgroundObj = &background;
}

void BuildGrid(platform::Scene& s, CombatEngine& combat, Object& combatObj) {
    Object& hexTemplate = s.create("HexTemplate", &combatObj);
    SpriteOn(hexTemplate, "Battle/HexWhite", "Tiles", 0);
    hexTemplate.setActive(false);

    Object& gridObj = s.create("Obj_Grid", &combatObj);
    CombatGridClass& grid = gridObj.add<CombatGridClass>();
    grid.Width = GRID_WIDTH;
    grid.Height = GRID_HEIGHT;

    Object& units = s.create("Obj_Units", &gridObj);

    // The cursor: a faint fill over the ground, its back half behind the unit on the hex and its
    // front half over it.
    Object& lense = s.create("HexLense", &gridObj);
    SpriteOn(lense, "Battle/HexWhite", "Tiles", 10000).color = Color(1.0f, 1.0f, 1.0f, 0.25f);
    Object& top = s.create("LenseTop", &lense);
    SpriteOn(top, "Battle/HexCursorBack", "Sprites", 10);
    Object& bottom = s.create("LenseBottom", &lense);
    SpriteOn(bottom, "Battle/HexCursorFront", "Sprites", 45);
    lense.setActive(false);
    grid.HexLense = &lense;
    grid.LenseTop = &top;
    grid.LenseBottom = &bottom;

    combat.Ptr_Grid = &gridObj;
    combat.Ptr_HexObj = &hexTemplate;
    combat.Ptr_Units = &units;
}

void BuildBattleWindows(platform::Scene& s, CombatEngine& combat, Object& window) {
    // The input surface covers the grid's rectangle, 13.4 by 15 units around the middle of the
    // hexes (6.0, 6.9) from hex (0, 0), plus a margin.
    const Vector2 gridCentre = CombatGridClass::FIXED_GRID_POSITION + Vector2(6.0f, 6.9f);
    Object& surface = scene::Widget(s, "Ptr_GridWindow", &window, gridCentre * PX_PER_UNIT,
                                    Vector2(14.4f, 16.0f) * PX_PER_UNIT);
    scene::Panel(surface, Color::clear());
    surface.add<GridWindow>();
    combat.Ptr_GridWindow = &surface;

    Object& name = Popup(s, "Ptr_SpellNamePopup", window, Vector2(0.0f, 400.0f), Vector2(320.0f, 44.0f));
    name.add<NamePopupClass>().Ptr_Name = &TextLine(s, "Name", name, Vector2(0.0f, 0.0f), Vector2(300.0f, 40.0f), 20);
    combat.Ptr_SpellNamePopup = &name;

    Object& area = Popup(s, "Ptr_AreaPopup", window, Vector2(-170.0f, 440.0f), Vector2(170.0f, 64.0f));
    auto& areaPopup = area.add<AreaPopupClass>();
    areaPopup.Ptr_Range = &TextLine(s, "Range", area, Vector2(0.0f, 14.0f), Vector2(160.0f, 26.0f), 16);
    areaPopup.Ptr_Area = &TextLine(s, "Area", area, Vector2(0.0f, -14.0f), Vector2(160.0f, 26.0f), 16);

    Object& info = Popup(s, "Ptr_InfoPopup", window, Vector2(170.0f, 430.0f), Vector2(170.0f, 84.0f));
    auto& infoPopup = info.add<InfoPopupClass>();
    infoPopup.Ptr_Hexes = &TextLine(s, "Hexes", info, Vector2(0.0f, 24.0f), Vector2(160.0f, 24.0f), 16);
    infoPopup.Ptr_Allies = &TextLine(s, "Allies", info, Vector2(0.0f, 0.0f), Vector2(160.0f, 24.0f), 16);
    infoPopup.Ptr_Enemies = &TextLine(s, "Enemies", info, Vector2(0.0f, -24.0f), Vector2(160.0f, 24.0f), 16);

    // Dims the field behind the battle dialog and keeps taps off it.
    Object& overlay = scene::Widget(s, "Ptr_Overlay", &window, Vector2(0.0f, 0.0f), Vector2(scene::REF_W, scene::REF_H));
    scene::Panel(overlay, Color(0.0f, 0.0f, 0.0f, 0.55f)).raycastTarget = true;
    overlay.setActive(false);
    combat.Ptr_Overlay = &overlay;

    Object& dialog = Popup(s, "Ptr_CombatDialog", window, Vector2(0.0f, 60.0f), Vector2(460.0f, 230.0f), true);
    auto& box = dialog.add<CombatDialogWindow>();
    Object& text = TextLine(s, "Text", dialog, Vector2(0.0f, 30.0f), Vector2(420.0f, 140.0f), 18);
    box.Ptr_Text = &text;
    Object& ok = scene::Widget(s, "Btn_DialogOK", &dialog, Vector2(0.0f, -80.0f), Vector2(120.0f, 44.0f));
    scene::Sliced(ok, "UI/Button");
    ok.add<platform::Button>().addClickHandler([&box] { box.Close(); });
    TextLine(s, "Label", ok, Vector2(0.0f, 0.0f), Vector2(110.0f, 40.0f), 18).get<platform::Label>()->text = "OK";
    combat.Ptr_CombatDialog = &dialog;
}

}  // namespace

void BuildBattlefield(platform::Scene& s, GameEngine& root, MenuClass& menu) {
    Object& combatObj = *root.Obj_CombatEngine;
    CombatEngine& combat = *combatObj.get<CombatEngine>();
    BuildBackground(s, combat, combatObj);
    BuildGrid(s, combat, combatObj);
    if (menu.Window_Combat != nullptr) BuildBattleWindows(s, combat, *menu.Window_Combat);
}
