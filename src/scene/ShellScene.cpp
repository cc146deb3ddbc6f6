#include <memory>

#include "combat/CombatEngine.h"
#include "model/ByteColor.h"
#include "overworld/MapEngine.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/HitArea.h"
#include "platform/Material.h"
#include "platform/RectTransform.h"
#include "platform/SpriteRenderer.h"
#include "platform/View.h"
#include "platform/WidgetAnimation.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "scene/SortingLayers.h"
#include "shell/CameraFunc.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "windows/ControlPadClass.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using platform::Vector3;

using scene::REF_H;
using scene::REF_W;

// A full-screen sheet of one colour in the world.
Object& Sheet(platform::Scene& s, const char* name, const char* layer, int order, Color c, Vector2 size) {
    Object& o = s.create(name);
    o.setLocalScale(Vector3(size.x, size.y, 1.0f));
    auto& r = o.add<platform::SpriteRenderer>();
    r.sprite = scene::WhiteSprite();
    r.color = c;
    r.setSorting(layer, order);
    return o;
}

Object& ScreenCanvas(platform::Scene& s, const char* name, const char* layer) {
    Object& o = s.create(name);
    platform::RectTransform::of(o).setSize(Vector2(REF_W, REF_H));
    o.add<platform::Canvas>().setSorting(layer, 0);
    return o;
}

}  // namespace

GameEngine& BuildShellObjects(platform::Scene& s) {
    ApplySortingLayers(s);

    Object& rootObj = s.create("GameEngine");
    GameEngine& root = rootObj.add<GameEngine>();
    root.Ptr_UnitMaterial = platform::Material::create("UnitMaterial", platform::Material::Kind::Default);
    root.Ptr_FlashMaterial = platform::Material::create("FlashMaterial", platform::Material::Kind::Effect);

    platform::Camera::main().orthographicSize = CAMERA_ORTHOGRAPHIC_SIZE;
    Object& cam = s.create("Obj_Camera");
    cam.add<CameraFunc>();
    root.Obj_Camera = &cam;

    s.create("Sound").add<SoundClass>();
    s.create("Music").add<MusicClass>();

    Object& mapObj = s.create("Obj_MapEngine");
    MapEngine& map = mapObj.add<MapEngine>();
    root.Obj_MapEngine = &mapObj;
    // A unit that levels glows violet, gold and white in turn.
    map.LevelUpFlash = {ByteColor(200, 150, 255, 255), ByteColor(255, 255, 255, 255), ByteColor(255, 220, 90, 255),
                        ByteColor(255, 255, 255, 255), ByteColor(200, 150, 255, 255)};
    Object& combatObj = s.create("Obj_CombatEngine");
    combatObj.add<CombatEngine>();
    root.Obj_CombatEngine = &combatObj;
    Object& menuObj = s.create("Obj_MenuControl");
    menuObj.add<MenuClass>();
    root.Obj_MenuControl = &menuObj;

    // The control pad: a round pad with a knob, low on the screen; shown only in map modes.
    Object& pad = s.create("Obj_Controller");
    pad.setLocalPosition(Vector3(0.0f, -8.0f, 0.0f));
    ControlPadClass& padScript = pad.add<ControlPadClass>();
    auto& padSprite = pad.add<platform::SpriteRenderer>();
    padSprite.sprite = platform::Sprite::load("UI/PadRing");
    padSprite.setSorting("GUI", 40);
    auto& padHit = pad.add<platform::CircleHitArea>();
    padHit.radius = 1.6f;
    padHit.onMouseDown = [&padScript] { padScript.PointerDown(); };
    padHit.onMouseUp = [&padScript] { padScript.PointerUp(); };
    Object& knob = s.create("Knob", &pad);
    auto& knobSprite = knob.add<platform::SpriteRenderer>();
    knobSprite.sprite = platform::Sprite::load("UI/PadKnob");
    knobSprite.setSorting("GUI", 41);
    padScript.Ptr_Controller = &padSprite;
    padScript.Ptr_Knob = &knobSprite;
    padScript.Knob = &knob;
    map.Obj_Controller = &pad;

    // Full-screen overlay: black by default, tinted by modes and map events.
    Object& overlay = Sheet(s, "Overlay", "Tint", 50, Color::black(), Vector2(WORLD_W + 2.0f, WORLD_H + 2.0f));
    overlay.setActive(false);
    root.Overlay = &overlay;

    // The four screen covers, parked where the opened screen leaves them.
    Object& top = Sheet(s, "WindowCover_Top", "Covers", 0, Color::black(), Vector2(30.0f, 30.0f));
    top.setLocalPosition(Vector3(0.0f, 29.0f, 0.0f));
    Object& bottom = Sheet(s, "WindowCover_Bottom", "Covers", 0, Color::black(), Vector2(30.0f, 30.0f));
    bottom.setLocalPosition(Vector3(0.0f, -29.0f, 0.0f));
    Object& right = Sheet(s, "WindowCover_Right", "Covers", 0, Color::black(), Vector2(30.0f, 30.0f));
    right.setLocalPosition(Vector3(23.0f, 0.0f, 0.0f));
    Object& left = Sheet(s, "WindowCover_Left", "Covers", 0, Color::black(), Vector2(30.0f, 30.0f));
    left.setLocalPosition(Vector3(-23.0f, 0.0f, 0.0f));
    for (Object* c : {&top, &bottom, &right, &left}) c->setActive(false);
    root.WindowCover_Top = &top;
    root.WindowCover_Bottom = &bottom;
    root.WindowCover_Right = &right;
    root.WindowCover_Left = &left;

    // The window canvas.
    Object& gui = ScreenCanvas(s, "Obj_GUI", "Canvas");
    root.Obj_GUI = &gui;

    // Frame-time label, top left; the settings show it. It draws over every window (their dark
    // backdrops would dim it to nothing) on a dark plate, readable over the light map too.
    Object& fpsCanvas = ScreenCanvas(s, "FPSCanvas", "Popup");
    fpsCanvas.get<platform::Canvas>()->sortingOrder = 3;
    Object& fps = scene::Widget(s, "Ptr_FPS", &fpsCanvas, Vector2(-REF_W / 2 + 148.0f, REF_H / 2 - 13.0f), Vector2(292.0f, 22.0f));
    scene::Panel(fps, Color(0.13f, 0.09f, 0.07f, 0.8f)).raycastTarget = false;
    scene::Text(fps, "", 14, Color(1.0f, 1.0f, 0.6f, 1.0f));
    fps.setActive(false);
    root.Ptr_FPS = &fps;

    // The global message: a fading line over everything but the covers.
    Object& popup = ScreenCanvas(s, "Obj_Popup", "Popup");
    popup.get<platform::Canvas>()->sortingOrder = 2;  // over the console
    Object& message = scene::Widget(s, "Global_Message_Text", &popup, Vector2(0.0f, 0.0f), Vector2(500.0f, 60.0f));
    // A dark plate under the text, clear until the fade first shows it.
    scene::Panel(message, Color(0.13f, 0.09f, 0.07f, 0.0f)).raycastTarget = false;
    scene::Text(message, "", 15, Color::white()).enabled = false;
    auto& fade = message.add<platform::WidgetAnimation>();
    fade.addState("GlobalTextFade", {{0.0f, 1.0f}, {1.5f, 1.0f}, {2.0f, 0.0f}});
    root.Global_Message_Text = &message;

    // The fade panel: a full-screen image coloured by the fades through a colour.
    Object& fader = ScreenCanvas(s, "Obj_Fade", "Fade");
    Object& panel = scene::Widget(s, "GuiFadeInFadeOut", &fader, Vector2(0.0f, 0.0f), Vector2(REF_W, REF_H));
    scene::Panel(panel, Color::black()).raycastTarget = false;
    panel.setActive(false);
    root.GuiFadeInFadeOut = &panel;

    return root;
}

GameEngine& BuildGameScene(platform::Scene& s) {
    GameEngine& root = BuildShellObjects(s);
    MenuClass& menu = *root.Obj_MenuControl->get<MenuClass>();
    BuildWindows(s, root, menu);
    BuildItemWindows(s, root, menu);
    BuildTradeWindows(s, root, menu);
    BuildSpellWindows(s, root, menu);
    BuildBattlefield(s, root, menu);
    BuildUnitGFX(s, root);
    BuildMapView(s, root, menu);
    BuildBattlePresentation(s, root, menu);
    BuildMenus(s, root, menu);
    BuildConsole(s, root, menu);
    return root;
}
