// The game's half of the save and settings interop test: the headless game writes or reads the
// files in the working folder through its own windows and prints what it holds.
//   game_files_interop write-settings | print-settings
#include <iostream>
#include <string>

#include "interop/GamePrint.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/SettingsWindow.h"

namespace {

SettingsWindow& Settings() { return *GameEngine::Ptr_MenuControl->Window_Settings->get<SettingsWindow>(); }

int WriteSettings() {
    HeadlessGame game;
    game.Frames(1);
    SettingsWindow& w = Settings();
    w.Settings.musicvolume = 0.42f;
    w.Settings.soundvolume = 0.07f;
    w.Settings.controllerpos = 0.9f;
    w.Settings.speed = 0.45f;
    w.Settings.Vsync = true;
    w.Settings.showFPS = false;
    w.Settings.FPSCap = true;
    w.Settings.unitflipANIM = false;
    w.Settings.chardebugmode = true;
    w.SaveSettings();
    gameprint::print(w.Settings, std::cout);
    return 0;
}

int PrintSettings() {
    HeadlessGame game;
    game.Frames(1);  // the main menu reads the file
    gameprint::print(Settings().Settings, std::cout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write-settings") return WriteSettings();
    if (mode == "print-settings") return PrintSettings();
    std::cerr << "usage: game_files_interop write-settings | print-settings\n";
    return 2;
}
