#include "shell/MainMenuWindow.h"

#include "platform/TextFormat.h"
#include "platform/Label.h"
#include "shell/GameEngine.h"
#include "shell/GameGlobals.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "windows/SettingsWindow.h"

namespace {
constexpr int MAIN_MENU_TRACK = 8;
}

void MainMenuWindow::Load() {
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    menu.OpenWindow(MenuClass::MenuType::WINDOW_MAIN_MENU, true);
    menu.Window_Settings->get<SettingsWindow>()->LoadAndRefreshSettings();
    GameEngine::Ptr_GameEngine->Music->Play(MAIN_MENU_TRACK, false);
    if (Ptr_Version) {
        Ptr_Version->get<platform::Label>()->text = "Version " + platform::formatFloat(GameGlobals::Version);
    }
}
