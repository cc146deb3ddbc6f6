/*
 * Brings the game up in a fixed order, then drives each frame according to the open menu. Start
 * checks the scene, fills the static registry, builds and fills the data tables, initialises the
 * engines and opens the main menu; if the check fails, startedOk_ stays false and Update does
 * nothing. Update advances the frame-time label, the colour cycle and the blink flag, then hands
 * the frame to at most one of the map, the dialog or the battle. The colour cycle and the flash
 * both write to the one Ptr_FlashMaterial, so a change there reaches the sprites of either.
 */
#include "shell/GameEngine.h"

#include <string>

#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatSpellScripts.h"
#include "model/ItemLUTClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapTileEffectClass.h"
#include "overworld/MapWindow.h"
#include "overworld/MapSpawnTable.h"
#include "platform/Font.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextFormat.h"
#include "platform/WidgetAnimation.h"
#include "shell/CameraFunc.h"
#include "shell/ConsoleClass.h"
#include "shell/GameGlobals.h"
#include "shell/MainMenuWindow.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "tables/PartyLUTClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/ControlPadClass.h"
#include "windows/Dialog_Window.h"
#include "windows/PartyWindow.h"
#include "windows/SettingsWindow.h"

namespace {

using platform::Log;

// Times here are in seconds: FormatFPS multiplies by 1000 to get milliseconds.
constexpr float BLINK_PERIOD = 0.1f;
constexpr float COLOR_STEP = 0.025f;
constexpr float FPS_SMOOTHING = 0.1f;

// A handle whose sprite is gone gives null and is skipped, so a list may outlive its sprites.
void SetMaterial(GameEngine::SpriteList& list, const std::shared_ptr<platform::Material>& m) {
    for (auto& h : list) {
        if (auto* s = h.get()) s->material = m;
    }
}

}  // namespace

GameEngine::GameEngine() = default;
GameEngine::~GameEngine() = default;

// The scene must supply every object and component start-up and the mode switch use; one that is
// missing stops start-up here with its name instead of a crash later.
bool GameEngine::CheckScene() {
    std::string missing;
    // Keeps only the first failure. The checks after it still run, which is why each one tests a
    // pointer again before looking inside it.
    auto need = [&](bool present, const char* what) {
        if (!present && missing.empty()) missing = what;
    };
    need(Obj_Console && Obj_Console->get<ConsoleClass>(), "Obj_Console with ConsoleClass");
    need(Obj_MapEngine && Obj_MapEngine->get<MapEngine>(), "Obj_MapEngine with MapEngine");
    need(Obj_CombatEngine && Obj_CombatEngine->get<CombatEngine>(), "Obj_CombatEngine with CombatEngine");
    need(Obj_MenuControl && Obj_MenuControl->get<MenuClass>(), "Obj_MenuControl with MenuClass");
    need(Obj_GUI != nullptr, "Obj_GUI");
    need(Obj_Camera && Obj_Camera->get<CameraFunc>(), "Obj_Camera with CameraFunc");
    need(Overlay && Overlay->get<platform::SpriteRenderer>(), "Overlay with a sprite");
    need(GuiFadeInFadeOut != nullptr, "GuiFadeInFadeOut");
    need(WindowCover_Top && WindowCover_Bottom && WindowCover_Right && WindowCover_Left, "WindowCover_*");
    need(Global_Message_Text && Global_Message_Text->get<platform::Label>() &&
             Global_Message_Text->get<platform::WidgetAnimation>(),
         "Global_Message_Text with a label and an animation");
    need(Ptr_FPS && Ptr_FPS->get<platform::Label>(), "Ptr_FPS with a label");
    need(Ptr_UnitMaterial != nullptr, "Ptr_UnitMaterial");
    need(Ptr_FlashMaterial != nullptr, "Ptr_FlashMaterial");
    platform::Object* sound = scene().find("Sound");
    need(sound && sound->get<SoundClass>(), "\"Sound\" with SoundClass");
    platform::Object* music = scene().find("Music");
    need(music && music->get<MusicClass>(), "\"Music\" with MusicClass");
    if (auto* menu = Obj_MenuControl ? Obj_MenuControl->get<MenuClass>() : nullptr) {
        // Each entry pairs a member pointer with a name, so one loop can test the menu's window
        // fields and report which is null.
        for (const auto& f : MenuClass::WINDOW_FIELDS) need(menu->*(f.field) != nullptr, f.name);
        // The lines below dereference window pointers without a test of their own, so they run
        // only while nothing has been found missing.
        if (missing.empty()) {
            need(menu->Window_Dialog->get<Dialog_Window>(), "Window_Dialog with Dialog_Window");
            need(menu->Window_MainMenu->get<MainMenuWindow>(), "Window_MainMenu with MainMenuWindow");
            need(menu->Window_Party->get<PartyWindow>(), "Window_Party with PartyWindow");
            need(menu->Window_Settings->get<SettingsWindow>(), "Window_Settings with SettingsWindow");
        }
    }
    if (auto* map = Obj_MapEngine ? Obj_MapEngine->get<MapEngine>() : nullptr) {
        need(map->Obj_Controller && map->Obj_Controller->get<ControlPadClass>(),
             "MapEngine.Obj_Controller with ControlPadClass");
        need(map->Obj_Map_Window && map->Obj_Map_Window->get<MapWindow>(), "MapEngine.Obj_Map_Window with MapWindow");
        need(map->Obj_MapTileEffect && map->Obj_MapTileEffect->get<MapTileEffectClass>(),
             "MapEngine.Obj_MapTileEffect with MapTileEffectClass");
    }
    if (auto* combat = Obj_CombatEngine ? Obj_CombatEngine->get<CombatEngine>() : nullptr) {
        // The number is checked against the array size before it is used as an index; a negative
        // one becomes a huge std::size_t and fails the same test.
        auto effect = [&](int n) {
            const auto i = static_cast<std::size_t>(n);
            need(i < combat->SpecialEffects.size() && combat->SpecialEffects[i] && combat->SpecialEffects[i]->child(0),
                 "CombatEngine.SpecialEffects: an effect with its animation for every number the battle scripts play");
        };
        for (int n : CombatEventSystem::SCRIPT_EFFECTS) effect(n);
        for (int n : SpellScriptClass::EFFECTS) effect(n);
    }
    if (missing.empty()) return true;
    Log::error("GameEngine start-up stopped: the scene lacks " + missing);
    return false;
}

void GameEngine::Start() {
    // Must come first: the steps below dereference scene objects and components without testing
    // them again.
    startedOk_ = CheckScene();
    if (!startedOk_) return;

    // 1. Camera.
    Obj_Camera->get<CameraFunc>()->Init(Obj_GUI);
    // 2, 3. Audio players, found by name.
    Sound = scene().find("Sound")->get<SoundClass>();
    Sound->Init();
    Music = scene().find("Music")->get<MusicClass>();
    Music->Init();
    // 4. Registry.
    Ptr_GameEngine = this;
    // These pointers are set before any table or engine Init runs, so those can reach the managers
    // through the registry. The camera and audio Init calls above come earlier and cannot count on
    // it.
    Ptr_MapEngine = Obj_MapEngine->get<MapEngine>();
    Ptr_CombatEngine = Obj_CombatEngine->get<CombatEngine>();
    Ptr_MenuControl = Obj_MenuControl->get<MenuClass>();
    Ptr_DialogWindow = Ptr_MenuControl->Window_Dialog->get<Dialog_Window>();
    Ptr_Camera = Obj_Camera->get<CameraFunc>();
    Ptr_Console = Obj_Console->get<ConsoleClass>();
    // 5. Tables constructed; 6. filled (party templates look classes up by name, so after them).
    skillTable_ = std::make_shared<SkillLUTClass>();
    // The shared_ptr member owns the table and the registry holds only a bare pointer, which is
    // good for as long as this object keeps the table. The same goes for the other four tables.
    Ptr_SkillLUT = skillTable_.get();
    unitTable_ = std::make_shared<UnitClassLUTClass>();
    Ptr_UnitTemplates = unitTable_.get();
    itemTable_ = std::make_shared<ItemLUTClass>();
    Ptr_ItemLUT = itemTable_.get();
    partyTable_ = std::make_shared<PartyLUTClass>();
    Ptr_PartyTemplates = partyTable_.get();
    spawnTable_ = std::make_shared<MapSpawnTable>();
    Ptr_MapSpawnTable = spawnTable_.get();
    // By now all five tables are registered, so one table can look up another while it fills.
    skillTable_->Init();
    unitTable_->Init();
    partyTable_->Init();
    spawnTable_->Init();
    // 7. Engines.
    Ptr_MapEngine->Init();
    Ptr_CombatEngine->Init();
    // 8. Main menu.
    Ptr_MenuControl->Init();
    // 9. Camera once more.
    Ptr_Camera->Init(Obj_GUI);
    // 10. Console.
    Ptr_Console->Init();
    // Init has to come before these two calls, because SetMaxConsoleLines switches on lines that
    // Init creates. The console starts with its input line off and three output lines showing.
    Ptr_Console->SetInputEnabled(false);
    Ptr_Console->SetMaxConsoleLines(3);
    // 11.
    Log::line("-----Starting the game engine----");
    Log::line(std::string("- Debug_Mode = ") + platform::formatBool(GameGlobals::Debug_Mode));
    Log::line(std::string("- Steam_Enabled = ") + platform::formatBool(GameGlobals::Steam_Enabled));
    Log::line("- Version = " + platform::formatFloat(GameGlobals::Version));
    Log::line("- SaveVersion = " + std::to_string(GameGlobals::SaveVersion));
    // 12.
    Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAIN_MENU, true);
}

// Menus not listed here, the main menu among them, map to None, so neither the map nor the battle
// gets a frame step while they are open.
GameEngine::ModeWork GameEngine::ModeWorkFor(int mode) {
    switch (static_cast<MenuClass::MenuType>(mode)) {
        case MenuClass::MenuType::WINDOW_MAP: return ModeWork::MapFrame;
        case MenuClass::MenuType::WINDOW_CHURCH: return ModeWork::MapEventsOnly;
        case MenuClass::MenuType::WINDOW_DIALOG: return ModeWork::DialogBox;
        case MenuClass::MenuType::WINDOW_COMBAT: return ModeWork::BattleFrame;
        default: return ModeWork::None;
    }
}

void GameEngine::Update(float dt) {
    // After a failed check the registry was not filled, and the calls below would go through its
    // pointers.
    if (!startedOk_) return;
    UpdateFPS(dt);
    UpdateUnitColorCycleMaterial(dt);
    Blink_Timer += dt;
    if (Blink_Timer >= BLINK_PERIOD) {
        // The timer restarts at zero and drops the remainder, so a single frame of 0.35 s flips
        // Blink once, not three times.
        Blink_Timer = 0.0f;
        Blink = Blink == 0 ? 1 : 0;
    }
    switch (ModeWorkFor(static_cast<int>(Ptr_MenuControl->currentMenu))) {
        case ModeWork::MapFrame: Ptr_MapEngine->UpdateMapEngine(dt); break;
        // Steps the event engine directly, without a call to UpdateMapEngine.
        case ModeWork::MapEventsOnly: Ptr_MapEngine->EventEngine.HandleEvents(dt); break;
        case ModeWork::DialogBox: Ptr_DialogWindow->UpdateWindow(dt); break;
        case ModeWork::BattleFrame: Ptr_CombatEngine->UpdateCombatEngine(dt); break;
        case ModeWork::None: break;
    }
}

// Takes the smoothed frame time in seconds: 0.02 reads as 20.0 ms and a rate of 50.
std::string GameEngine::FormatFPS(float fpsTimer, double camx, double camy) {
    // The first frames have no smoothed time yet: show a rate of 0, never a division by zero.
    const float rate = fpsTimer > 0.0f ? 1.0f / fpsTimer : 0.0f;
    return platform::formatFixed(fpsTimer * 1000.0f, "0.0") + " ms (" + platform::formatFixed(rate, "0.") +
           " fps), X " + platform::formatFixed(camx, "0.00") + " Y " + platform::formatFixed(camy, "0.00");
}

void GameEngine::UpdateFPS(float time) {
    // While the label is hidden the smoothing stops too, and fps_Timer keeps its last value until
    // the label is shown again.
    if (!Ptr_FPS->activeSelf()) return;
    const DVec2& cam = Ptr_MapEngine->MapCameraPos;
    Ptr_FPS->get<platform::Label>()->text = FormatFPS(fps_Timer, cam.x, cam.y);
    // Moves a tenth of the way towards the new frame time: from 0.020, a frame of 0.030 s gives
    // 0.021. The text above was built first, so it shows the average up to the frame before.
    fps_Timer += (time - fps_Timer) * FPS_SMOOTHING;
}

void GameEngine::ColorCycleMaterial(std::shared_ptr<SpriteList> SpriteRList, std::shared_ptr<ColorList> colors,
                                    float duration) {
    // A cycle still running hands its sprites back first, so a sprite in both lists ends on the
    // effect material; an ended cycle's sprites are left alone (a flash may hold them).
    if (MaterialColorCycle.active && MaterialColorCycle.SpriteRList) {
        SetMaterial(*MaterialColorCycle.SpriteRList, Ptr_UnitMaterial);
    }
    // A fresh object clears the timers, the index and the active flag left by the last cycle. Null
    // arguments then become empty lists, so the update can dereference both without a test.
    MaterialColorCycle = MaterialColorCycleClass{};
    MaterialColorCycle.colors = colors ? std::move(colors) : std::make_shared<ColorList>();
    MaterialColorCycle.SpriteRList = SpriteRList ? std::move(SpriteRList) : std::make_shared<SpriteList>();
    MaterialColorCycle.duration = duration;
    // Nothing to cycle through: the cycle is over before it starts.
    if (MaterialColorCycle.colors->empty()) return;
    // No colours are written to the material here; the first set comes from
    // UpdateUnitColorCycleMaterial once COLOR_STEP has passed.
    MaterialColorCycle.active = true;
    SetMaterial(*MaterialColorCycle.SpriteRList, Ptr_FlashMaterial);
}

void GameEngine::UpdateUnitColorCycleMaterial(float time) {
    MaterialColorCycleClass& c = MaterialColorCycle;
    // Before the first ColorCycleMaterial call SpriteRList is null, but active is false as well,
    // so this return also guards the dereference below.
    if (c.colors->empty() || !c.active) return;
    c.timer += time;
    // The end is tested before the colour step, so the frame that reaches the duration only puts
    // the sprites back on the unit material.
    if (c.timer >= c.duration) {
        c.active = false;
        SetMaterial(*c.SpriteRList, Ptr_UnitMaterial);
        return;
    }
    c.colorchangetimer += time;
    if (c.colorchangetimer < COLOR_STEP) return;
    const int count = static_cast<int>(c.colors->size());
    // The index moves before the colours are written, so the first step of a cycle starts at entry
    // 1, or at entry 0 if the list has just one.
    c.index = (c.index + 1) % count;
    c.colorchangetimer = 0.0f;
    static constexpr const char* NAMES[5] = {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"};
    // The five slots take successive entries from index on, wrapping round: with 3 colours and
    // index 1 they get entries 1, 2, 0, 1 and 2. As the index moves one per step, each colour
    // shifts by one slot.
    for (int k = 0; k < 5; ++k) {
        Ptr_FlashMaterial->setColor(NAMES[k], (*c.colors)[static_cast<std::size_t>((c.index + k) % count)].ToColor());
    }
}

void GameEngine::FlashSpriteMaterial(std::shared_ptr<SpriteList> SpriteRList, std::shared_ptr<ColorList> colors,
                                     float duration, bool deathanim) {
    MaterialFlash = MaterialFlashClass{};
    MaterialFlash.colors = colors ? std::move(colors) : std::make_shared<ColorList>();
    MaterialFlash.SpriteRList = SpriteRList ? std::move(SpriteRList) : std::make_shared<SpriteList>();
    MaterialFlash.duration = duration;
    MaterialFlash.active = true;
    MaterialFlash.index = 0;
    MaterialFlash.darkencolor = deathanim;
    for (auto& h : *MaterialFlash.SpriteRList) {
        auto* s = h.get();
        if (!s) continue;
        // A death flash overwrites the sprite's own colour with white at zero alpha, so any tint
        // it had is lost.
        if (deathanim) s->color = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
        s->material = Ptr_FlashMaterial;
    }
    // Calling front() on an empty list is undefined, so the material's flash values are left as
    // they were.
    if (MaterialFlash.colors->empty()) return;
    const platform::Color first = MaterialFlash.colors->front().ToColor();
    Ptr_FlashMaterial->setColor("_FlashColor", first);
    // The first colour's alpha doubles as the strength of the flash.
    Ptr_FlashMaterial->setFloat("_FlashAmount", first.a);
}

namespace {

// The message is drawn on its own plate, sized to the text, so it reads over any window.
void FitMessagePlate(platform::Object& message, const platform::Label& label) {
    constexpr float WIDEST = 500.0f, PAD_X = 14.0f, PAD_Y = 6.0f;
    auto* rect = message.get<platform::RectTransform>();
    auto font = platform::Font::get(label.fontName.empty() ? platform::Font::defaultName() : label.fontName, label.fontSize);
    if (rect == nullptr || font == nullptr) return;
    // Wrapping at 500 - 28 = 472 leaves room for the padding on both sides. Text that measures 100
    // by 20 then gets a plate of 128 by 32.
    const std::string lines = platform::TextLayout::wrap(*font, label.text, WIDEST - 2.0f * PAD_X);
    const platform::Vector2 text = platform::TextLayout::measure(*font, lines);
    rect->setSize(platform::Vector2(text.x + 2.0f * PAD_X, text.y + 2.0f * PAD_Y));
}

}  // namespace

void GameEngine::FlashText(const std::string& text, platform::Vector2 pos, int size) {
    Global_Message_Text->setActive(true);
    Global_Message_Text->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
    auto* label = Global_Message_Text->get<platform::Label>();
    label->enabled = true;
    label->text = text;
    label->fontSize = size;
    // The text and font size must be set by now, since the plate is measured from the label.
    FitMessagePlate(*Global_Message_Text, *label);
    Global_Message_Text->get<platform::WidgetAnimation>()->play("GlobalTextFade", 0, 0.0f);
}

// The copy is created in the original's own scene, then moved to the world origin with no
// rotation, so the caller has to place it. Its scale is not touched here; ConsoleClass::Init sets
// that itself.
platform::Object& GameEngine::MakeCopyOfObj(const platform::Object& origobj) {
    platform::Object& copy = origobj.scene().instantiate(origobj);
    copy.setWorldPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    copy.setLocalRotation(0.0f);
    return copy;
}

platform::Object& GameEngine::SpawnObjCopy(const platform::Object& origobj, const std::string& sortinglayer,
                                           int order, platform::Object* parent, const std::string& name) {
    platform::Object& copy = MakeCopyOfObj(origobj);
    copy.setName(name);
    // The layer and order apply only to a renderer on the copy itself; without one, both arguments
    // go unused.
    if (auto* s = copy.get<platform::SpriteRenderer>()) {
        s->setSorting(sortinglayer, order);
    }
    copy.setParent(parent, true);
    return copy;
}

void GameEngine::DeleteObj(platform::Object& obj) { obj.destroy(); }
