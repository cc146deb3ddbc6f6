#pragma once
// The main menu: the first screen, and where a lost game ends. New game (through the class
// select), loading a saved game, the settings and quitting.
#include "platform/Object.h"

class MainMenuWindow : public platform::Behaviour {
public:
    // Set in the scene: the object whose label shows the version.
    platform::Object* Ptr_Version = nullptr;

    static constexpr int MAIN_MENU_TRACK = 8;

    void Load();
    void NewGame();
    void LoadGame();
    void CloseSaveWindow();
    void Settings();
    void CloseSettings();
    void Quit();
};
