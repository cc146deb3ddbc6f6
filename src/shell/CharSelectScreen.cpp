/*
 * Lets the player page through the starting classes, pick one and name the new character. Load
 * gathers the classes on its first call, opens the window and shows the first class; the arrows
 * then move the shared index and redraw from it. CharSelect passes control to the keyboard window,
 * whose two callbacks end in StartNewGame or Cancel.
 */
#include "shell/CharSelectScreen.h"

#include <algorithm>

#include "battlefield/MapUnitGFXEngine.h"
#include "overworld/MapEngine.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/SettingsWindow.h"

namespace {

constexpr int CLICK = 12;

void Click() { GameEngine::Ptr_GameEngine->Sound->Play(CLICK); }

// A null button is skipped, so the screen also works with only some of them built.
void Show(platform::Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void CharSelectScreen::Load() {
    // The list is gathered once and kept, so later changes to the template table do not show up
    // here.
    if (!initialized) {
        for (const auto& row : GameEngine::Ptr_UnitTemplates->Table) {
            if (row.used && row.startingclass) Classes.push_back(row.unitclass);
        }
        initialized = true;
    }
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_CLASS_SELECT, true);
    index = 0;
    LoadCharForIndex();
    RefreshButtons();
}

void CharSelectScreen::PushLeftBtn() {
    Click();
    index = std::max(index - 1, 0);
    LoadCharForIndex();
    RefreshButtons();
}

void CharSelectScreen::PushRightBtn() {
    Click();
    // The outer max covers an empty list: min(1, -1) gives -1, which becomes 0. With three
    // classes, index 2 stays at 2, so there is no wrapping around.
    index = std::max(std::min(index + 1, static_cast<int>(Classes.size()) - 1), 0);
    LoadCharForIndex();
    RefreshButtons();
}

void CharSelectScreen::LoadCharForIndex() {
    // With no classes, the portrait and name stay as they were.
    if (index < 0 || index >= static_cast<int>(Classes.size())) return;
    const UnitClassLUTClass& table = *GameEngine::Ptr_UnitTemplates;
    const auto& row = table.Row(table.FindClass(Classes[index]));
    MapUnitGFXEngine* registry = MapEngine::Ptr_MapUnitGFXEngine;
    // Without a registry the earlier Frames are kept, while the portrait below is cleared.
    if (registry != nullptr) Frames = registry->GetUnitFrames(row.playergraphic);
    if (auto* image = Ptr_Sprite ? Ptr_Sprite->get<platform::Image>() : nullptr) {
        image->sprite = registry != nullptr ? registry->GetPortrait(row.playergraphic) : nullptr;
    }
    if (auto* label = Ptr_Name ? Ptr_Name->get<platform::Label>() : nullptr) label->text = row.unitclass;
}

void CharSelectScreen::RefreshButtons() {
    // For an empty list this is -1, which hides the right arrow too.
    const int last = static_cast<int>(Classes.size()) - 1;
    Show(Ptr_LeftBtn, index > 0);
    Show(Ptr_RightBtn, index < last);
    const bool any = !Classes.empty();
    Show(Ptr_SelectBtn, any);
    // Stays false when the settings window or its component is absent, so the test button is
    // hidden then.
    bool debug = false;
    if (platform::Object* w = GameEngine::Ptr_MenuControl->Window_Settings) {
        if (auto* settings = w->get<SettingsWindow>()) debug = settings->Settings.chardebugmode;
    }
    Show(Ptr_TestBtn, any && debug);
}

void CharSelectScreen::CharSelect(bool testmode) {
    if (Classes.empty()) return;
    Click();
    // Stored now because the name arrives later, through the keyboard's callback.
    istestmode = testmode;
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    MenuClass::SetWindowEnabled(object(), true, false);
    if (menu.Window_Keyboard == nullptr) return;
    MenuClass::SetWindowEnabled(*menu.Window_Keyboard, true, true);
    if (auto* keyboard = menu.Window_Keyboard->get<KeyboardWindow>()) {
        // The callbacks capture this object, and StartNewGame reads index only when the name comes
        // in, so the index must not change while the keyboard is open.
        keyboard->Load(NAME_LENGTH, Classes[index], [this](const std::string& name) { StartNewGame(name); },
                       [this] { Cancel(); });
    }
}

void CharSelectScreen::StartNewGame(const std::string& name) {
    Click();
    if (Classes.empty()) return;
    GameEngine::Ptr_MapEngine->NewGame(name, Classes[index], istestmode);
}

// Back to the same class: the mode switch hides the keyboard and re-enables this window.
void CharSelectScreen::Cancel() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_CLASS_SELECT, true);
}
