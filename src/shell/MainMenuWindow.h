#pragma once
// The main menu: the first screen, and where a lost game ends. Its buttons and the class select
// come with the main-menu work; Load is what start-up and the end of a game call.
#include "platform/Object.h"

class MainMenuWindow : public platform::Behaviour {
public:
    // Set in the scene: the object whose label shows the version.
    platform::Object* Ptr_Version = nullptr;

    void Load();
};
