#pragma once
// The save and load slot window: lists the slot files' headers, saves the game state to a slot
// under a name typed on the keyboard, or loads one and reopens the saved map where the party
// stood.
#include <functional>
#include <string>
#include <vector>

#include "platform/Object.h"

class SaveWindowClass : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;

    static constexpr int VERSION_LENGTH = 4;
    static constexpr int NAME_LENGTH = 20;
    static constexpr int TIME_LENGTH = 50;
    static constexpr int NAME_LETTERS = 19;  // typed on the keyboard
    static constexpr int KEY_SLOTS = 5;      // keys 1 to 5

    // Set in the scene: one name and one time text per slot.
    std::vector<platform::Object*> Ptr_Names;
    std::vector<platform::Object*> Ptr_Times;
    platform::Object* Exit_Btn = nullptr;

    std::vector<int> Versions;
    Ptr_CloseFunc Ptr_Close;
    bool save = false;
    int button = 0;
    std::vector<char> hassave;
    std::string ErrorMessage;

    // Opens the window, saving (sl true) or loading; Ptr_C runs when it is closed.
    void Load(bool sl, Ptr_CloseFunc Ptr_C);
    void LoadSaveNames();
    void ClickSlot(int b);
    void SaveOrLoad(const std::string& str);
    void CancelSave();
    // Saves to (saveload true) or loads from a slot and shows how it went.
    void PickSaveSlot(int slot, bool saveload);
    bool SaveGame(int slot);
    bool LoadGame(int slot);
    static std::string GetFileName(int s);
    void Close();

    void Update(float dt) override;

private:
    int SlotCount() const { return static_cast<int>(Ptr_Names.size()); }
    std::string SlotName(int slot) const;
};
