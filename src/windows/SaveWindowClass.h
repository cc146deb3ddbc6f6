#pragma once
// The save and load slot window. Its contents come with the window's own work.
#include <functional>

#include "platform/Object.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

class SaveWindowClass : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;
    Ptr_CloseFunc Ptr_Close;
    bool saving = false;

    // Opens the slot window, saving (sl true) or loading; close runs when it shuts without a choice.
    void Load(bool sl, Ptr_CloseFunc close) {
        saving = sl;
        Ptr_Close = std::move(close);
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_SAVE, true);
    }
};
