#pragma once
// The window manager: holds every window of the game, switches the game between its modes and
// shows or hides single windows together with their controls. The current mode decides which
// engine the root's frame step drives.
#include "platform/Object.h"

class MenuClass : public platform::Behaviour {
public:
    enum class MenuType : int {
        WINDOW_NONE = 0,
        WINDOW_MAP = 1,
        WINDOW_SETTINGS = 2,
        WINDOW_SAVE = 3,
        WINDOW_MAIN_MENU = 4,
        WINDOW_SHOP = 5,
        WINDOW_CHURCH = 6,
        WINDOW_TAVERN = 7,
        WINDOW_DIALOG = 8,
        WINDOW_CLASS_SELECT = 9,
        WINDOW_DIFFICULTY = 10,
        WINDOW_COMBAT = 11,
        WINDOW_MINIMAP = 12,
        WINDOW_SELECTPARTYUNIT = 13,
        WINDOW_ENDING = 14,
        WINDOW_BACKPACK = 15,
        WINDOW_TOWNSELECT = 16,
        WINDOW_UNIT = 17,
        WINDOW_MAIL = 18,
    };

    // Set in the scene.
    platform::Object* Window_MainMenu = nullptr;
    platform::Object* Window_Class_Select = nullptr;
    platform::Object* Window_Map = nullptr;
    platform::Object* Window_Combat = nullptr;
    platform::Object* Window_CombatTutorial = nullptr;
    platform::Object* Window_Unit = nullptr;
    platform::Object* Window_Skill = nullptr;
    platform::Object* Window_Equip = nullptr;
    platform::Object* Window_ItemInfo = nullptr;
    platform::Object* Window_Backpack = nullptr;
    platform::Object* Window_Spells = nullptr;
    platform::Object* Window_TownListWindow = nullptr;
    platform::Object* Window_ItemConfirm = nullptr;
    platform::Object* Window_Keyboard = nullptr;
    platform::Object* Window_Party = nullptr;
    platform::Object* Window_Saves = nullptr;
    platform::Object* Window_Settings = nullptr;
    platform::Object* Window_Shop = nullptr;
    platform::Object* Window_Church = nullptr;
    platform::Object* Window_Mail = nullptr;
    platform::Object* Window_Dialog = nullptr;
    platform::Object* Dialog_Box = nullptr;
    platform::Object* Window_YesNo = nullptr;
    platform::Object* Window_Console = nullptr;
    platform::Object* Window_Console_Input = nullptr;

    MenuType currentMenu = MenuType::WINDOW_NONE;
    bool Console_Is_Enabled = false;

    // Shows or hides win, then enables or disables every button, slider and scrollbar on it and
    // below it, inactive ones included.
    static void SetWindowEnabled(platform::Object& win, bool window, bool buttons);
    void OpenWindow(MenuType m, bool disableall);
    void SetConsoleEnabled(bool enabled, bool withinput);
    void Init();

    // Every window field with its name, in declaration order (the start-up check walks it).
    struct WindowField {
        const char* name;
        platform::Object* MenuClass::*field;
    };
    static const WindowField WINDOW_FIELDS[25];

private:
    void Show(platform::Object* win, bool buttons = true) { SetWindowEnabled(*win, true, buttons); }
};
