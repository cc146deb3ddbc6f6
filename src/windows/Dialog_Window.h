#pragma once
// The dialog box over the map: a conversation, a sign or a chest. The content of the boxes and
// the dialog tree come with the dialog work; the box already shows its lines one by one and
// closes back to the map.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

class PartyClass;
class ItemSlotClass;

class Dialog_Window : public platform::Behaviour {
public:
    enum class Type : int { unit = 0, treasure = 1, sign = 2, narration = 3 };

    // Set in the scene.
    platform::Object* Ptr_DialogBoxObj = nullptr;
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
    // Shows the box asked for; the lines of dialogs, signs and chests come with the dialog work.
    void LoadDBox(Type tp, int index, std::shared_ptr<PartyClass> party, std::shared_ptr<ItemSlotClass> treasure,
                  int tgfx, int sound, int mapev);
    void UpdateWindow(float time);
    void Close();
    void LoadNextDialogPart();
};
