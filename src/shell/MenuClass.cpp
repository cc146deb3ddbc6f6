/*
 * Switches the screen between modes by turning whole window objects and their controls on or off.
 * OpenWindow is the main path: it can first hide the listed windows and both engines, then turns
 * on what the requested mode needs through Show, and last records the mode in currentMenu. Show
 * and SetConsoleEnabled both go through SetWindowEnabled, so key presses are spent in one place
 * whenever something really changes. GameEngine's static pointers and the window fields must be
 * set before OpenWindow runs, because it dereferences them without a test.
 */
#include "shell/MenuClass.h"

#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "platform/ValueBar.h"
#include "shell/ConsoleClass.h"
#include "shell/GameEngine.h"
#include "shell/MainMenuWindow.h"
#include "windows/ControlPadClass.h"
#include "windows/PartyWindow.h"

// Pairs each name with a pointer to member, so one loop can reach every window field of an
// instance. A new field needs a row here and a larger count in the header and here: a row too many
// fails to compile, while a row too few leaves a last entry with a null name and a null member
// pointer.
const MenuClass::WindowField MenuClass::WINDOW_FIELDS[25] = {
    {"Window_MainMenu", &MenuClass::Window_MainMenu},
    {"Window_Class_Select", &MenuClass::Window_Class_Select},
    {"Window_Map", &MenuClass::Window_Map},
    {"Window_Combat", &MenuClass::Window_Combat},
    {"Window_CombatTutorial", &MenuClass::Window_CombatTutorial},
    {"Window_Unit", &MenuClass::Window_Unit},
    {"Window_Skill", &MenuClass::Window_Skill},
    {"Window_Equip", &MenuClass::Window_Equip},
    {"Window_ItemInfo", &MenuClass::Window_ItemInfo},
    {"Window_Backpack", &MenuClass::Window_Backpack},
    {"Window_Spells", &MenuClass::Window_Spells},
    {"Window_TownListWindow", &MenuClass::Window_TownListWindow},
    {"Window_ItemConfirm", &MenuClass::Window_ItemConfirm},
    {"Window_Keyboard", &MenuClass::Window_Keyboard},
    {"Window_Party", &MenuClass::Window_Party},
    {"Window_Saves", &MenuClass::Window_Saves},
    {"Window_Settings", &MenuClass::Window_Settings},
    {"Window_Shop", &MenuClass::Window_Shop},
    {"Window_Church", &MenuClass::Window_Church},
    {"Window_Mail", &MenuClass::Window_Mail},
    {"Window_Dialog", &MenuClass::Window_Dialog},
    {"Dialog_Box", &MenuClass::Dialog_Box},
    {"Window_YesNo", &MenuClass::Window_YesNo},
    {"Window_Console", &MenuClass::Window_Console},
    {"Window_Console_Input", &MenuClass::Window_Console_Input},
};

// A window shown, hidden, frozen or woken changes which window is in front: the key press that
// did it is spent, so the window now in front (and the one under a closed one) reads no key in
// this frame and one press never acts in two windows.
void MenuClass::SetWindowEnabled(platform::Object& win, bool window, bool buttons) {
    // The old state has to be read before setActive, since afterwards the two values would match
    // and a change would go unnoticed.
    bool changed = win.activeSelf() != window;
    win.setActive(window);
    // Generic because buttons, sliders and scrollbars are separate types. The comparison comes
    // before the write for the same reason as above, and the write is its own statement so it
    // still runs once changed is true.
    auto set = [&](auto* control) {
        changed = changed || control->enabled != buttons;
        control->enabled = buttons;
    };
    for (auto* b : win.getAllInChildren<platform::Button>()) set(b);
    for (auto* s : win.getAllInChildren<platform::Slider>()) set(s);
    for (auto* s : win.getAllInChildren<platform::Scrollbar>()) set(s);
    // Asking for the state a window already has spends nothing, so a repeated call does not
    // swallow the player's input.
    if (changed) platform::Input::shared().spendPresses();
}

void MenuClass::OpenWindow(MenuType m, bool disableall) {
    GameEngine& root = *GameEngine::Ptr_GameEngine;
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    PartyWindow* party = Window_Party->get<PartyWindow>();

    if (disableall) {
        root.Obj_MapEngine->setActive(false);
        root.Obj_CombatEngine->setActive(false);
        // A window left out of this list stays visible across a mode change. Window_Dialog and
        // Dialog_Box are handled just below, and Window_Console_Input is switched in
        // SetConsoleEnabled.
        for (platform::Object* w :
             {Window_Console, Window_MainMenu, Window_Class_Select, Window_Map, Window_Combat,
              Window_CombatTutorial, Window_Unit, Window_Skill, Window_Equip, Window_ItemInfo,
              Window_Backpack, Window_Spells, Window_TownListWindow, Window_ItemConfirm,
              Window_Keyboard, Window_Party, Window_Saves, Window_Settings, Window_Shop,
              Window_Church, Window_Mail, Window_YesNo}) {
            SetWindowEnabled(*w, false, false);
        }
        root.Overlay->setActive(false);
        SetWindowEnabled(*Window_Dialog, false, false);
        Dialog_Box->setActive(false);
        map.ControlPad_script->Hide();
    }

    // Spent here even if no window changed state, a case in which SetWindowEnabled would leave the
    // presses alone.
    platform::Input::shared().spendPresses();  // a new mode starts reading keys with the next frame
    switch (m) {
        case MenuType::WINDOW_MAP:
            Show(Window_Map);
            root.Obj_MapEngine->setActive(true);
            Show(Window_Party);
            // The party window object is active in map mode, but its panel starts closed;
            // WINDOW_SELECTPARTYUNIT calls Open on the same component instead.
            party->Close(true);
            map.ControlPad_script->Show();
            break;
        case MenuType::WINDOW_SETTINGS:
            Show(Window_Settings);
            break;
        case MenuType::WINDOW_SAVE:
            Show(Window_Saves);
            break;
        case MenuType::WINDOW_MAIN_MENU:
            // The map is closed before the menu appears; currentMenu still holds the previous mode
            // at this point.
            map.CloseCurrentMap();
            Show(Window_MainMenu);
            break;
        case MenuType::WINDOW_SHOP:
            Show(Window_Shop);
            Show(Window_Party);
            break;
        case MenuType::WINDOW_CHURCH:
            Show(Window_Church);
            Show(Window_Party);
            break;
        case MenuType::WINDOW_DIALOG:
            Show(Window_Dialog);
            Dialog_Box->setActive(true);
            // The map stays visible behind the dialog with its controls disabled, so only the
            // dialog takes clicks.
            Show(Window_Map, false);
            root.Obj_MapEngine->setActive(true);
            break;
        case MenuType::WINDOW_CLASS_SELECT:
            Show(Window_Class_Select);
            break;
        case MenuType::WINDOW_COMBAT:
            Show(Window_Combat);
            root.Obj_CombatEngine->setActive(true);
            break;
        case MenuType::WINDOW_SELECTPARTYUNIT:
            Show(Window_Map);
            Show(Window_Party);
            root.Obj_MapEngine->setActive(true);
            party->Open(true, false, -1);
            root.Overlay->setActive(true);
            if (auto* tint = root.Overlay->get<platform::SpriteRenderer>()) {
                tint->color = platform::Color(0.23f, 0.04f, 0.15f, 0.53f);
            }
            break;
        case MenuType::WINDOW_BACKPACK:
            Show(Window_Backpack);
            break;
        case MenuType::WINDOW_UNIT:
            Show(Window_Unit);
            break;
        case MenuType::WINDOW_MAIL:
            Show(Window_Mail);
            Show(Window_Party, false);
            break;
        // Modes without a case, such as WINDOW_TAVERN, show nothing themselves; with disableall
        // the listed windows are hidden and just the mode is recorded.
        default:
            break;
    }
    currentMenu = m;
}

// Without withinput the input object is not switched by its own call. Focus is given last, once
// the input object is active, and only when the console is being opened.
void MenuClass::SetConsoleEnabled(bool enabled, bool withinput) {
    SetWindowEnabled(*Window_Console, enabled, enabled);
    if (withinput) SetWindowEnabled(*Window_Console_Input, enabled, enabled);
    if (enabled && withinput && GameEngine::Ptr_Console) GameEngine::Ptr_Console->FocusInput();
}

void MenuClass::Init() { Window_MainMenu->get<MainMenuWindow>()->Load(); }
