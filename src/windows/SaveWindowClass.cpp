/*
 * Runs the slot window in one of two modes, saving or loading, fixed when it is opened. Opening
 * lists the slots from their file headers; a click or number key then picks a slot, and in saving
 * mode the keyboard window asks for a name before anything is written. Both modes meet in
 * SaveOrLoad and PickSaveSlot, which do the work and show the outcome. The name labels are more
 * than display: the text in a slot's label is the name that goes into its file. The versions
 * gathered while listing decide later whether a slot may be loaded, so the listing has to come
 * first.
 */
#include "windows/SaveWindowClass.h"

#include <ctime>

#include "model/SaveDataClass.h"
#include "model/UsefulFunctions.h"
#include "overworld/MapEngine.h"
#include "overworld/MapEventEngineClass.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ScreenReplaced.h"
#include "shell/GameEngine.h"
#include "shell/GameGlobals.h"
#include "shell/MenuClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/SaveFile.h"
#include "windows/WindowHelpers.h"

namespace {

using windows::PlaySound;
using windows::SetLabel;
using windows::SOUND_CLICK;
using windows::SOUND_REFUSE;

constexpr const char* SAVE_FOLDER = "Saves";

MenuClass& Menu() { return *GameEngine::Ptr_MenuControl; }

void Flash(const std::string& text, int size) { GameEngine::Ptr_GameEngine->FlashText(text, platform::Vector2(0.0f, 0.0f), size); }

}  // namespace

// Slots count from 0 and file names from 1: slot 0 on a desktop is Saves/ZKSave1.sav.
std::string SaveWindowClass::GetFileName(int s) {
    const std::string file = "ZKSave" + std::to_string(s + 1) + ".sav";
    if (platform::App::isDesktop()) return std::string(SAVE_FOLDER) + "/" + file;
    return UsefulFunctions::GetWriteDirectory() + "/" + file;
}

std::string SaveWindowClass::SlotName(int slot) const {
    auto* label = windows::LabelOf(Ptr_Names[static_cast<std::size_t>(slot)]);
    return label ? label->text : std::string();
}

void SaveWindowClass::Load(bool sl, Ptr_CloseFunc Ptr_C) {
    Versions.assign(Ptr_Names.size(), 0);
    hassave.assign(Ptr_Names.size(), 0);
    save = sl;
    Ptr_Close = std::move(Ptr_C);
    Menu().OpenWindow(MenuClass::MenuType::WINDOW_SAVE, true);
    LoadSaveNames();
}

// Runs when the window opens and again after a successful save, so the list shows what the files
// hold rather than what was typed.
void SaveWindowClass::LoadSaveNames() {
    Versions.resize(Ptr_Names.size(), 0);
    hassave.resize(Ptr_Names.size(), 0);
    for (int i = 0; i < SlotCount(); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const std::string path = GetFileName(i);
        SetLabel(Ptr_Names[slot], "-EMPTY-");
        if (slot < Ptr_Times.size()) SetLabel(Ptr_Times[slot], "");
        hassave[slot] = 0;
        // A save killed before its rename left this; the slot's own file is whole either way.
        if (platform::Files::removeLeftoverTemporary(path))
            platform::Log::line("LoadSaveNames() removed the unfinished " + platform::Files::temporaryPath(path));
        if (!platform::Files::exists(path)) {
            platform::Log::line("filename " + path + " doesn't exist");
            continue;
        }
        // The limit keeps this to the header, so listing does not pull in whole saved games. A
        // shorter file is still listed, as SaveHeader::Read fills up with zeros, and is refused
        // when it is loaded.
        auto bytes = platform::Files::readFile(path, SaveHeader::LENGTH);
        if (!bytes) {
            // Left alone: it may be readable again later.
            SetLabel(Ptr_Names[slot], "-UNREADABLE-");
            platform::Log::warning("LoadSaveNames() Error: cannot read " + path);
            continue;
        }
        const SaveHeader h = SaveHeader::Read(*bytes);
        SetLabel(Ptr_Names[slot], h.name);
        if (slot < Ptr_Times.size()) SetLabel(Ptr_Times[slot], h.time);
        Versions[slot] = h.version;
        platform::Log::line("Versions[" + std::to_string(i) + "] = " + std::to_string(h.version));
        hassave[slot] = 1;
    }
}

void SaveWindowClass::ClickSlot(int b) {
    if (b < 0 || b >= SlotCount()) return;
    PlaySound(SOUND_CLICK);
    button = b;
    const auto slot = static_cast<std::size_t>(b);
    if (save) {
        // A slot without a readable save offers a name to start from, slot 2 giving \"Save 3\";
        // SlotName reads it back from the label for the keyboard.
        if (!hassave[slot]) SetLabel(Ptr_Names[slot], "Save " + std::to_string(b + 1));
        MenuClass::SetWindowEnabled(object(), true, false);
        auto* keyboard = Menu().Window_Keyboard->get<KeyboardWindow>();
        // 19 single-byte letters fit the 20-byte name field with a zero to spare. Both callbacks
        // hold this window's pointer, so it must outlive the keyboard's use of them.
        keyboard->Load(NAME_LETTERS, SlotName(b), [this](const std::string& s) { SaveOrLoad(s); }, [this] { CancelSave(); });
        return;
    }
    if (hassave[slot]) {
        SaveOrLoad("");
    } else {
        Flash("LOAD FAILED!", 15);
        PlaySound(SOUND_REFUSE);
    }
}

// Takes back the disabling done in ClickSlot; nothing has been written at this point.
void SaveWindowClass::CancelSave() { MenuClass::SetWindowEnabled(object(), true, true); }

// str is the typed name when saving and is ignored when loading. The label must be set before
// PickSaveSlot, because SaveGame takes the name from there.
void SaveWindowClass::SaveOrLoad(const std::string& str) {
    MenuClass::SetWindowEnabled(object(), true, false);
    if (save) {
        SetLabel(Ptr_Names[static_cast<std::size_t>(button)], str);
        Flash("SAVING...", 15);
    } else {
        Flash("LOADING...", 15);
    }
    PickSaveSlot(button, save);
}

void SaveWindowClass::PickSaveSlot(int slot, bool saveload) {
    if (saveload) {
        if (SaveGame(slot)) {
            Flash("SAVE SUCCESSFUL.", 15);
            LoadSaveNames();
        } else {
            Flash("SAVE FAILED!" + ErrorMessage, 20);
            PlaySound(SOUND_REFUSE);
        }
        // Reached after success and failure alike, and brings the window back from the disabled
        // state SaveOrLoad left it in.
        Menu().OpenWindow(MenuClass::MenuType::WINDOW_SAVE, true);
        return;
    }
    // A failed load returns here before any map work, with the window enabled again so that
    // another slot can be picked.
    if (!LoadGame(slot)) {
        MenuClass::SetWindowEnabled(object(), true, true);
        Flash("LOAD FAILED! " + ErrorMessage, 20);
        PlaySound(SOUND_REFUSE);
        return;
    }
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    MapEventEngineClass::EventClass open;
    open.type = MapEventEngineClass::TYPE_BLACKBOXOPEN;
    open.time = 0.5f;
    map.EventEngine.AddEvent(std::move(open));
    // Taken after LoadGame, so this is the loaded state. SaveFile::Read has refused a state
    // without a party or with a map number out of range, which the lines below depend on.
    SaveDataClass& state = *map.SaveData;
    const MapClass& current = state.Maps[static_cast<std::size_t>(state.currentmap)];
    // LoadMap mirrors the start again, so the party stands where it was saved.
    const DVec2 start = current.FlipYAxis(state.PlayerParty->GetMapPos());
    map.LoadMap(state.currentmap, true, false, start);
    Menu().OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}

// An empty error text means success so far: a folder that cannot be made skips the write, and both
// failures end in the same report.
bool SaveWindowClass::SaveGame(int slot) {
    const std::string path = GetFileName(slot);
    std::string error;
    if (platform::App::isDesktop()) error = platform::Files::createDirectory(SAVE_FOLDER).error;
    if (error.empty()) {
        SaveHeader h;
        h.version = GameGlobals::SaveVersion;
        h.name = SlotName(slot);
        h.time = SaveHeader::TimeText(std::time(nullptr));
        // Written beside the slot and renamed over it: a failed save keeps the old file.
        const platform::FileResult r =
            platform::Files::atomicReplace(path, SaveFile::Write(h, *GameEngine::Ptr_MapEngine->SaveData));
        error = r.error;
    }
    if (!error.empty()) {
        ErrorMessage = error;
        platform::Log::error("SaveGame() Error: " + ErrorMessage);
        return false;
    }
    platform::Log::line("SaveGame " + path);
    return true;
}

bool SaveWindowClass::LoadGame(int slot) {
    // Uses the version seen at listing time, without opening the file again. A slot outside the
    // list counts as version 0.
    const int version = slot >= 0 && slot < static_cast<int>(Versions.size()) ? Versions[static_cast<std::size_t>(slot)] : 0;
    if (version != GameGlobals::SaveVersion) {
        ErrorMessage = "Incompatable Save File Versions: v" + std::to_string(version) + " VS v" +
                       std::to_string(GameGlobals::SaveVersion);
        platform::Log::error("LoadGame() Error: " + ErrorMessage);
        return false;
    }
    const std::string path = GetFileName(slot);
    std::string error;
    std::shared_ptr<SaveDataClass> loaded;
    // Before the file is read: the old screen's kept drawing would lie under the load's work.
    platform::screenReplaced();
    // One byte above the limit is asked for so that a file that is too large shows itself by its
    // size, instead of looking like one that just fits.
    auto bytes = platform::Files::readFile(path, SaveFile::MAX_BYTES + 1);
    if (!bytes) error = "cannot read " + path;
    else if (bytes->size() > SaveFile::MAX_BYTES) error = path + " is too large to be a saved game";
    else loaded = SaveFile::Read(*bytes, error);
    if (!loaded) {
        ErrorMessage = error;
        platform::Log::error("LoadGame() Error: " + ErrorMessage);
        return false;
    }
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    // Reached only with a complete new state, so a failed load leaves the current map open and its
    // SaveData in place. The old map is closed while SaveData still holds the old game.
    map.CloseCurrentMap();
    map.SaveData = std::move(loaded);
    platform::Log::line("LoadGame " + path);
    return true;
}

void SaveWindowClass::Close() {
    PlaySound(SOUND_CLICK);
    // Called through a copy: the callback may open a window anew and assign Ptr_Close, which must
    // not destroy the function while it runs.
    Ptr_CloseFunc close = Ptr_Close;
    if (close) close();
}

// Keys act only while this window is in front; the first one pressed in a frame.
void SaveWindowClass::Update(float /*dt*/) {
    if (!windows::ButtonReady(Exit_Btn)) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_SPACE)) return Close();
    for (int i = 0; i < KEY_SLOTS; ++i) {
        // The digit keys and the keypad's 1 to 9 both have consecutive codes, so i = 4 means 5 on
        // either. ClickSlot ignores a number beyond the slots there are.
        if (in.keyPressed(static_cast<SDL_Keycode>('1' + i)) || in.keyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + i))) {
            return ClickSlot(i);
        }
    }
}
