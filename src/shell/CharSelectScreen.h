#pragma once
// The class selection of a new game: browse the classes that may start a game, pick one, name
// the hero on the on-screen keyboard.
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"

class CharSelectScreen : public platform::Behaviour {
public:
    static constexpr int NAME_LENGTH = 10;

    // Set in the scene.
    platform::Object* Ptr_Sprite = nullptr;
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_LeftBtn = nullptr;
    platform::Object* Ptr_RightBtn = nullptr;
    platform::Object* Ptr_TestBtn = nullptr;
    // The select button: hidden, with the test button, when no class may start a game.
    platform::Object* Ptr_SelectBtn = nullptr;

    void Load();
    void PushLeftBtn();
    void PushRightBtn();
    void CharSelect(bool testmode);
    void StartNewGame(const std::string& name);
    void Cancel();

    const std::vector<std::string>& GetClasses() const { return Classes; }
    int GetIndex() const { return index; }

private:
    void LoadCharForIndex();
    void RefreshButtons();

    bool initialized = false;
    std::vector<std::string> Classes;
    int index = 0;
    std::shared_ptr<const std::vector<std::shared_ptr<platform::Sprite>>> Frames;
    bool istestmode = false;
};
