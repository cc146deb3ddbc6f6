#pragma once
// The shop's trading screen. Its contents come with the window's own work.
#include "model/ShopsClass.h"
#include "platform/Object.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

class ShopWindow : public platform::Behaviour {
public:
    ShopsClass::Shop* Ptr_Shop = nullptr;

    // Opens trading with shop s.
    void Load(ShopsClass::Shop& s) {
        Ptr_Shop = &s;
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_SHOP, true);
    }
};
