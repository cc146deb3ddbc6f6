// The game's half of the save and settings interop test: the headless game writes or reads the
// files in the working folder through its own windows and prints what it holds.
//   game_files_interop write-settings | print-settings | write-save | load-save | write-seeds DIR
#include <iostream>
#include <string>

#include "interop/GamePrint.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Files.h"
#include "platform/Label.h"
#include "platform/nrbf/Nrbf.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/PlayedState.h"
#include "windows/SaveFile.h"
#include "windows/SaveWindowClass.h"
#include "windows/SettingsWindow.h"

namespace {

// Runs one mode per process: it starts a headless game, works its settings or save windows as a
// player would, and prints the resulting data. The windows are reached through the game's global
// pointers, so a HeadlessGame must exist first and each mode runs one frame before it uses them.
// The mode functions return the exit code that main passes on: 0 for success, 1 for a failed save,
// load or write, and 2 for wrong arguments.
SettingsWindow& Settings() { return *GameEngine::Ptr_MenuControl->Window_Settings->get<SettingsWindow>(); }

int WriteSettings() {
    HeadlessGame game;
    // The main menu reads the settings file in this frame, so it has to come before the values are
    // set.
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

SaveWindowClass& Saves() { return *GameEngine::Ptr_MenuControl->Window_Saves->get<SaveWindowClass>(); }

// Slot 1 as the window lists it.
void PrintListing() {
    SaveWindowClass& w = Saves();
    std::cout << "version " << w.Versions[0] << "\n";
    std::cout << "name " << w.Ptr_Names[0]->get<platform::Label>()->text << "\n";
    std::cout << "time " << w.Ptr_Times[0]->get<platform::Label>()->text << "\n";
}

int WriteSave() {
    HeadlessGame game;
    game.Frames(1);
    // The game to be saved must be in place before the slot is clicked and the name confirmed.
    GameEngine::Ptr_MapEngine->SaveData = played::Make();
    SaveWindowClass& w = Saves();
    // True opens the window for saving; LoadSave passes false.
    w.Load(true, [] {});
    w.ClickSlot(0);
    KeyboardWindow& keyboard = *GameEngine::Ptr_MenuControl->Window_Keyboard->get<KeyboardWindow>();
    // Loads the keyboard again with a ready name but hands back its own callbacks, so that Close
    // still ends in the save window's handler.
    keyboard.Load(SaveWindowClass::NAME_LETTERS, "Played Slot", keyboard.Ptr_DoneFunc, keyboard.Ptr_CancelFunc);
    keyboard.Close();
    // The slot's flag decides success. On failure nothing goes to standard output, only the
    // window's message to the error stream.
    if (!w.hassave[0]) {
        std::cerr << "save failed: " << w.ErrorMessage << "\n";
        return 1;
    }
    PrintListing();
    gameprint::print(*GameEngine::Ptr_MapEngine->SaveData, std::cout);
    return 0;
}

int LoadSave() {
    HeadlessGame game;
    game.Frames(1);
    SaveWindowClass& w = Saves();
    w.Load(false, [] {});
    // Printed before the click, while the window still lists the slots.
    PrintListing();
    w.ClickSlot(0);
    // Reaching the map is the sign that the load worked.
    if (GameEngine::Ptr_MenuControl->currentMenu != MenuClass::MenuType::WINDOW_MAP) {
        std::cerr << "load failed: " << w.ErrorMessage << "\n";
        return 1;
    }
    gameprint::print(*GameEngine::Ptr_MapEngine->SaveData, std::cout);
    return 0;
}

// Seeds for the fuzz target: a new and a played game's slots and a settings file.
int WriteSeeds(const std::string& dir) {
    HeadlessGame game;
    game.Frames(1);
    SaveHeader h;
    h.version = 100;
    // A fixed time, so the seed's header doesn't change from run to run.
    h.time = "12/27/2026 05:00:00 PM";
    h.name = "New Game";
    bool ok = platform::Files::writeFile(dir + "/new_game.sav", SaveFile::Write(h, *played::MakeNew())).ok();
    h.name = "Played Game";
    // Unlike a short-circuit test, this still writes the remaining files after one has failed.
    ok &= platform::Files::writeFile(dir + "/played_game.sav", SaveFile::Write(h, *played::Make())).ok();
    ok &= platform::Files::writeFile(dir + "/Settings.cfg", platform::nrbf::write(SettingsWindow::GameSettingsClass{})).ok();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "write-settings") return WriteSettings();
    if (mode == "print-settings") return PrintSettings();
    if (mode == "write-save") return WriteSave();
    if (mode == "load-save") return LoadSave();
    // Without a folder this falls through to the usage text and code 2.
    if (mode == "write-seeds" && argc > 2) return WriteSeeds(argv[2]);
    std::cerr << "usage: game_files_interop write-settings | print-settings | write-save | load-save\n";
    return 2;
}
