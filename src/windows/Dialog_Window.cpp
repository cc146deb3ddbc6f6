/*
 * Runs the message box over the map. Open only queues two events; LoadDBox takes the same
 * arguments, shows and fills the parts for the chosen type and sets isopen. From then on
 * UpdateWindow reads keys and timers and calls Close, which moves on to the next line in Dialog,
 * the next chest in treasure_list, or back to the map window. The portrait and the tile mesh are
 * made by the first LoadDBox and reused afterwards.
 */
#include "windows/Dialog_Window.h"

#include <algorithm>

#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Mesh.h"
#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ControlPadClass.h"
#include "windows/ItemInfoWindow.h"
#include "windows/WindowWidgets.h"

namespace {

// Seconds after a line appears during which Close does nothing, so quick key presses cannot run
// past it.
constexpr float LINE_DELAY = 0.2f;
constexpr float DIALOG_COOLDOWN = 1.0f;
constexpr int SOUND_DIALOG_OPEN = 49;
constexpr int SOUND_DIALOG_EXIT = 50;
constexpr int PORTRAIT_SHEET = 1;
const platform::Vector2 PORTRAIT_POS(0.0f, 6.5f);
const platform::Vector3 TILE_POS(-1.0f, 5.2f, 0.0f);
constexpr int TILE_ORDER = 3;

MapEngine& Map() { return *GameEngine::Ptr_MapEngine; }

UnitGFXClass* Portrait(platform::Object* o) { return o ? o->get<UnitGFXClass>() : nullptr; }

}  // namespace

void Dialog_Window::Open(Type tp, int index, std::shared_ptr<PartyClass> party, std::shared_ptr<ItemSlotClass> treasure,
                         int tgfx, int sound, int mapev) {
    MapEngine& map = Map();
    if (map.dialog_cooldown_Timer > 0.0f) return;
    MapEventEngineClass::EventClass anim;
    anim.type = MapEventEngineClass::TYPE_DIALOGBOXANIM;
    map.EventEngine.AddEvent(std::move(anim));
    MapEventEngineClass::EventClass box;
    box.type = MapEventEngineClass::TYPE_DIALOGBOX;
    // The event's numbers are told apart by position alone, in LoadDBox's parameter order without
    // the two pointers, so a change here needs the same change where the event is played.
    box.intvars = {static_cast<int>(tp), index, tgfx, sound, mapev};
    box.items.push_back(std::move(treasure));
    box.parties.push_back(std::move(party));
    map.EventEngine.AddEvent(std::move(box));
}

void Dialog_Window::LoadDBox(Type tp, int index, std::shared_ptr<PartyClass> party,
                             std::shared_ptr<ItemSlotClass> treasure, int tgfx, int sound, int /*mapev*/) {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_DIALOG, true);
    // One portrait and one tile object serve all later boxes; without the flag each box would add
    // another pair.
    if (!initialized) {
        MapUnitGFXEngine* sprites = MapEngine::Ptr_MapUnitGFXEngine;
        if (sprites != nullptr && sprites->UMapGFXObj != nullptr) {
            platform::Object& copy = GameEngine::MakeCopyOfObj(*sprites->UMapGFXObj);
            copy.setName("Portrait");
            copy.setActive(true);
            copy.setParent(Ptr_Pictures, false);
            Ptr_UnitGFX = &copy;
            if (UnitGFXClass* gfx = Portrait(Ptr_UnitGFX)) {
                gfx->Init(PORTRAIT_SHEET);
                gfx->SetPos(PORTRAIT_POS);
                gfx->SetLayer("GUI");
            }
        }
        MakeTileMesh();
        initialized = true;
    }
    // The pictures are world sprites: they sit in the box wherever the camera stands.
    if (Ptr_Pictures != nullptr) {
        const platform::Vector3 cam = platform::Camera::main().position;
        Ptr_Pictures->setWorldPosition(platform::Vector3(cam.x + picturesoffset.x, cam.y + picturesoffset.y, 0.0f));
    }
    // The previous box may have been of another type, so these parts are hidden first and each
    // case turns on only what it needs.
    for (platform::Object* o : {Ptr_ChoiceBox, Ptr_UnitGFX, Ptr_TileObj, Ptr_Treasure, Ptr_Icon, Ptr_Number,
                                Ptr_NumberBox, Ptr_Times, Ptr_TextObj}) {
        windows::Show(o, false);
    }
    diagtype = tp;
    Ptr_Party = std::move(party);
    tilegfx = tgfx;
    if (sound > 0) windows::PlaySound(sound);
    switch (tp) {
        case Type::sign:
            ShowTilePicture();
            LoadSign(index);
            LoadNextDialogPart();
            break;
        case Type::treasure:
            windows::Show(Ptr_Treasure, true);
            ShowTilePicture();
            // No line is queued and no delay started, so the first key press can close a chest
            // box.
            LoadTreasure(treasure);
            break;
        case Type::unit:
            ShowPortrait();
            LoadDialog(index);
            LoadNextDialogPart();
            break;
        case Type::narration:
            break;
    }
    windows::Show(Ptr_DialogBoxObj, true);
    platform::Input::shared().resetInputAxes();
    if (ControlPadClass* pad = Map().ControlPad_script) pad->StopInputAndWaitForRelease();
    isopen = true;
}

// The portrait is that of the party's first member. With no party, an empty one or a null leader
// it returns early, and the portrait stays hidden as LoadDBox left it.
void Dialog_Window::ShowPortrait() {
    UnitGFXClass* gfx = Portrait(Ptr_UnitGFX);
    const auto leader = Ptr_Party && !Ptr_Party->members.empty() ? Ptr_Party->members.front() : nullptr;
    if (gfx == nullptr || leader == nullptr) return;
    gfx->Init(leader->graphic);
    gfx->SetAnimation(UnitGFXClass::Action::idle, 0.0f, UnitGFXClass::Direction::down);
    windows::Show(Ptr_UnitGFX, true);
}

void Dialog_Window::ShowTilePicture() {
    // Shown before SetTile, which hides it again when there is no usable sheet; the other order
    // would bring that picture back. A negative number means no picture.
    windows::Show(Ptr_TileObj, true);
    SetTile(tilegfx);
    if (tilegfx < 0) windows::Show(Ptr_TileObj, false);
}

void Dialog_Window::LoadTreasure(const std::shared_ptr<ItemSlotClass>& treasure) {
    windows::SetText(Ptr_Item, "EMPTY!");
    if (!treasure || treasure->IsEmpty()) return;
    for (platform::Object* o : {Ptr_NumberBox, Ptr_Times, Ptr_Number, Ptr_Icon}) windows::Show(o, true);
    const int n = treasure->number;
    windows::SetText(Ptr_Number, std::to_string(n));
    windows::SetText(Ptr_Item, treasure->item->name);
    platform::Object* infoObj = GameEngine::Ptr_MenuControl->Window_ItemInfo;
    const auto* info = infoObj ? infoObj->get<ItemInfoWindow>() : nullptr;
    windows::SetSprite(Ptr_Icon, info ? info->GetIconForItem(*treasure->item) : nullptr);
    SaveDataClass& save = *Map().SaveData;
    PartyClass& player = *save.PlayerParty;
    // Gold is kept in the save, not as a backpack stack, so it takes its own path. Both paths must
    // run before Clear, which would leave nothing to hand over.
    if (treasure->item->type == ItemClass::Types::Gold) {
        save.Gold.Give(n, player.GetCombinedPartySkill(SkillLUTClass::WEALTH, true));
    } else {
        player.Backpack.AddItem(*treasure, n, false);
    }
    // The map's entry shares this stack: emptied, the chest gives its content once.
    treasure->Clear();
}

// Only the first stack is asked for here; the others wait in treasure_list until Close asks for
// the next. Of three stacks, one goes to Open and two stay. An empty list opens nothing.
void Dialog_Window::LoadMultiDBox(std::vector<std::shared_ptr<ItemSlotClass>> treasure, int sound) {
    treasure_list = std::move(treasure);
    if (treasure_list.empty()) return;
    std::shared_ptr<ItemSlotClass> first = treasure_list.front();
    treasure_list.erase(treasure_list.begin());
    Open(Type::treasure, 0, nullptr, std::move(first), 0, sound, 0);
}

void Dialog_Window::UpdateWindow(float time) {
    if (!isopen) return;
    if (diagtype == Type::treasure || diagtype == Type::sign) {
        if (Map().TileLUT) Map().TileLUT->UpdateLUT(time);
        SetTile(tilegfx);
    }
    auto& input = platform::Input::shared();
    if (input.keyPressed("return") || input.keyPressed("space")) {
        Close();
    } else if (delaybuffer > 0.0f) {
        // The delay runs out before the timer starts to count: with a delay of 0.2 and a
        // Timer_amount of 3, a timed line stays for about 3.2 seconds.
        delaybuffer = std::max(delaybuffer - time, 0.0f);
    } else if (istimed) {
        Timer_countdown += time;
        if (Timer_countdown >= Timer_amount) {
            Timer_countdown = 0.0f;
            Close();
        }
    }
}

// Ends the present step, not necessarily the box: while lines wait, the next one is shown and the
// box stays open.
void Dialog_Window::Close() {
    if (!isopen || delaybuffer > 0.0f) return;
    if (!Dialog.empty()) {
        LoadNextDialogPart();
        return;
    }
    if (treasure_list.empty()) {
        isopen = false;
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
        windows::PlaySound(SOUND_DIALOG_EXIT);
    } else {
        std::shared_ptr<ItemSlotClass> next = treasure_list.front();
        treasure_list.erase(treasure_list.begin());
        // Must come before the cooldown is set below, because Open drops requests while that timer
        // is above zero. It only queues events, so isopen can be cleared after it; LoadDBox sets
        // it again.
        Open(Type::treasure, 0, nullptr, std::move(next), 0, SOUND_DIALOG_OPEN, 0);
        isopen = false;
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    }
    Map().dialog_cooldown_Timer = DIALOG_COOLDOWN;
}

void Dialog_Window::ClickChoice(int c) {
    if (c < 0 || c >= static_cast<int>(choices.size())) return;
    // Read before LoadDialog, which may fill choices anew for the next dialog.
    const int next = choices[static_cast<std::size_t>(c)];
    platform::Log::line("ClickChoice " + std::to_string(c) + " choices[c] " + std::to_string(next));
    LoadDialog(next);
    LoadNextDialogPart();
}

void Dialog_Window::LoadSign(int index) {
    if (auto* own = object().get<platform::Button>()) own->enabled = true;
    windows::Show(Ptr_TextObj, true);
    Dialog.push_back(index == 1 ? "Welcome to Mountain Town." : "Default: " + std::to_string(index));
}

void Dialog_Window::LoadNextDialogPart() {
    if (Dialog.empty()) return;
    delaybuffer = LINE_DELAY;
    windows::SetText(Ptr_TextObj, Dialog.front());
    Dialog.erase(Dialog.begin());
}

// Builds a rectangle of the map's tile size, or 1 by 1 without a map window. Its corners run
// bottom left, bottom right, top left, top right, and SetTile must write its uv in the same order.
void Dialog_Window::MakeTileMesh() {
    MapWindow* view = Map().Map_Window;
    const float sx = view ? view->TileLayer.tilescalex : 1.0f;
    const float sy = view ? view->TileLayer.tilescaley : 1.0f;
    mesh_filter = std::make_shared<platform::Mesh>();
    mesh_filter->vertices = {{0.0f, 0.0f, 0.0f}, {sx, 0.0f, 0.0f}, {0.0f, sy, 0.0f}, {sx, sy, 0.0f}};
    mesh_filter->uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    mesh_filter->triangles = {0, 2, 1, 2, 3, 1};
    mesh_filter->recalculateNormals();
    platform::Object& tile = object().scene().create("Tile", Ptr_Pictures);
    tile.setLocalPosition(TILE_POS);
    auto& r = tile.add<platform::MeshRenderer>();
    r.mesh = mesh_filter;
    if (view) r.material = view->TileMaterial;
    r.setSorting("GUI", TILE_ORDER);
    tile.setActive(false);
    Ptr_TileObj = &tile;
}

// Points the picture at one tile of the sheet by rewriting the mesh's uv. Rows count from the top
// while v grows upward, hence H - r * th. A 256 by 128 sheet with 32 by 32 tiles has 8 columns;
// tile 10 is row 1, column 2, giving left 0.25, right 0.375, top 0.75 and bottom 0.5.
void Dialog_Window::SetTile(int tile) {
    if (!mesh_filter) return;
    MapEngine& map = Map();
    const MapWindow* view = map.Map_Window;
    const platform::Texture* sheet =
        view && view->TileMaterial && view->TileMaterial->mainTexture ? view->TileMaterial->mainTexture.get() : nullptr;
    const int W = sheet ? sheet->width() : 0;
    const int H = sheet ? sheet->height() : 0;
    const int tw = map.tilesizex;
    const int th = map.tilesizey;
    const int columns = tw > 0 ? W / tw : 0;
    // No sheet, or one narrower than a tile: nothing to cut a picture from.
    if (columns <= 0 || th <= 0 || H <= 0) {
        windows::Show(Ptr_TileObj, false);
        return;
    }
    // Numbers below 1 fall back to tile 0. An animated tile is replaced by its present frame, and
    // the modulo keeps the index inside the array: frame 5 of 4 gives entry 1.
    int shown = tile < 1 ? 0 : tile;
    if (tile >= 1 && map.TileLUT && tile < map.TileLUT->TileCount()) {
        const auto& info = map.TileLUT->Tile(tile);
        if (!info.FrameArray.empty()) shown = info.FrameArray[info.CurrentFrame % info.FrameArray.size()].Tile;
    }
    const int r = shown / columns;
    const int c = shown % columns;
    const float left = static_cast<float>(c * tw) / static_cast<float>(W);
    const float right = left + static_cast<float>(tw) / static_cast<float>(W);
    const float top = static_cast<float>(H - r * th) / static_cast<float>(H);
    const float bottom = top - static_cast<float>(th) / static_cast<float>(H);
    mesh_filter->uv = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
}
