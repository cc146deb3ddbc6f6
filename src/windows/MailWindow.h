#pragma once
// The post office screen. Its contents come with the window's own work.

#include "platform/Object.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

class MailWindow : public platform::Behaviour {
public:
    platform::Object* Ptr_Sprite = nullptr;
    platform::Object* Ptr_Dialog = nullptr;
    platform::Object* Exit_Btn = nullptr;
    bool initialized = false;

    // Opens the post office.
    void Load() { GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAIL, true); }
};
