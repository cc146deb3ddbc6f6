#pragma once
// The church screen. Its contents come with the window's own work.
#include "platform/Object.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

class ChurchWindow : public platform::Behaviour {
public:
    int shop = 0;

    // Opens the church of shop number s.
    void Load(int s) {
        shop = s;
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_CHURCH, true);
    }
};
