/*
 * Runs the main menu: its buttons play the click sound, then open another window or quit.
 * Everything is reached through the GameEngine registry, so start-up must have filled it before
 * any of these methods is called. The save and settings windows are given a callback that brings
 * the main menu back.
 */
#include "shell/MainMenuWindow.h"

#include "platform/App.h"
#include "platform/Label.h"
#include "platform/TextFormat.h"
#include "shell/CharSelectScreen.h"
#include "shell/GameEngine.h"
#include "shell/GameGlobals.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "windows/SaveWindowClass.h"
#include "windows/SettingsWindow.h"

namespace {

constexpr int CLICK = 12;

MenuClass& Menu() { return *GameEngine::Ptr_MenuControl; }
void Click() { GameEngine::Ptr_GameEngine->Sound->Play(CLICK); }

}  // namespace

void MainMenuWindow::Load() {
    MenuClass& menu = Menu();
    menu.OpenWindow(MenuClass::MenuType::WINDOW_MAIN_MENU, true);
    menu.Window_Settings->get<SettingsWindow>()->LoadAndRefreshSettings();
    GameEngine::Ptr_GameEngine->Music->Play(MAIN_MENU_TRACK, false);
    // The version label is optional: with no object set, or no label on it, the text is skipped.
    if (auto* label = Ptr_Version ? Ptr_Version->get<platform::Label>() : nullptr) {
        label->text = "Version " + platform::formatFloat(GameGlobals::Version);
    }
}

void MainMenuWindow::NewGame() {
    Click();
    Menu().Window_Class_Select->get<CharSelectScreen>()->Load();
}

void MainMenuWindow::LoadGame() {
    Click();
    // The callback holds a bare this, so the menu object must still exist when the save window
    // calls it.
    Menu().Window_Saves->get<SaveWindowClass>()->Load(false, [this] { CloseSaveWindow(); });
}

void MainMenuWindow::CloseSaveWindow() { Menu().OpenWindow(MenuClass::MenuType::WINDOW_MAIN_MENU, true); }

void MainMenuWindow::Settings() {
    Click();
    MenuClass& menu = Menu();
    menu.OpenWindow(MenuClass::MenuType::WINDOW_SETTINGS, true);
    menu.Window_Settings->get<SettingsWindow>()->Load([this] { CloseSettings(); }, false, false, false, false);
}

// Passed as a callback by Settings; unlike CloseSaveWindow, it plays the click itself.
void MainMenuWindow::CloseSettings() {
    Click();
    Menu().OpenWindow(MenuClass::MenuType::WINDOW_MAIN_MENU, true);
}

void MainMenuWindow::Quit() {
    Click();
    platform::App::quit();
}
