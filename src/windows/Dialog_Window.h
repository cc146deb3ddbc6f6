#pragma once
// The dialog box over the map: a conversation with a party (its leader's portrait, lines and
// answers), a sign with its tile, or a chest with its tile and content. The map asks for a box
// with Open; it shows when the map's event queue plays the two events Open queued.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace platform {
class Mesh;
}

class PartyClass;
class ItemSlotClass;

class Dialog_Window : public platform::Behaviour {
public:
    enum class Type : int { unit = 0, treasure = 1, sign = 2, narration = 3 };

    // Set in the scene.
    platform::Object* Ptr_DialogBoxObj = nullptr;
    // World-space holder of the portrait and the tile picture inside the box; placed at the
    // camera whenever a box opens.
    platform::Object* Ptr_Pictures = nullptr;
    platform::Vector2 picturesoffset{0.0f, 0.0f};  // from the camera, world units
    platform::Object* Ptr_TextObj = nullptr;
    platform::Object* Ptr_Treasure = nullptr;
    platform::Object* Ptr_Item = nullptr;
    platform::Object* Ptr_Icon = nullptr;
    platform::Object* Ptr_Number = nullptr;
    platform::Object* Ptr_NumberBox = nullptr;
    platform::Object* Ptr_Times = nullptr;
    platform::Object* Ptr_ChoiceBox = nullptr;
    platform::Object* Ptr_ChoiceDialog = nullptr;
    platform::Object* Ptr_Option1 = nullptr;
    platform::Object* Ptr_Option2 = nullptr;
    platform::Object* Ptr_Option3 = nullptr;
    platform::Object* Ptr_Option4 = nullptr;
    // Made on the first box.
    std::shared_ptr<platform::Mesh> mesh_filter;
    platform::Object* Ptr_TileObj = nullptr;
    platform::Object* Ptr_UnitGFX = nullptr;

    std::vector<std::string> Dialog;
    bool initialized = false;
    Type diagtype = Type::unit;
    std::shared_ptr<PartyClass> Ptr_Party;
    std::vector<std::shared_ptr<ItemSlotClass>> treasure_list;
    std::array<int, 4> choices{};
    int tilegfx = -1;
    bool isopen = false;
    float delaybuffer = 0.0f;
    bool istimed = false;
    float Timer_countdown = 0.0f;
    float Timer_amount = 0.0f;

    // Asks for a box: it shows when the map's queue plays its events, unless a box closed within
    // the last second.
    void Open(Type tp, int index, std::shared_ptr<PartyClass> party, std::shared_ptr<ItemSlotClass> treasure, int tgfx,
              int sound, int mapev);
    // Shows the box asked for.
    void LoadDBox(Type tp, int index, std::shared_ptr<PartyClass> party, std::shared_ptr<ItemSlotClass> treasure,
                  int tgfx, int sound, int mapev);
    // Chests opened one after another, each as the previous box closes.
    void LoadMultiDBox(std::vector<std::shared_ptr<ItemSlotClass>> treasure, int sound);
    void UpdateWindow(float time);
    void Close();
    void ClickChoice(int c);
    // The dialog tree (DialogTree.cpp): fills the box for a dialog number and performs its
    // effect; the caller then shows the first line.
    void LoadDialog(int index);
    void LoadSign(int index);
    void LoadNextDialogPart();
    void MakeTileMesh();
    void SetTile(int tile);

private:
    void ShowTilePicture();
    void LoadTreasure(const std::shared_ptr<ItemSlotClass>& treasure);
    void ShowPortrait();
};
