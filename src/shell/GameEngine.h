#pragma once
// The game's root component and its global registry: the static references through which every
// manager reaches every other. The registry is header-only so that the model and table libraries
// can read it without linking the shell.
#include "platform/Object.h"

class CameraFunc;
class MapEngine;
class CombatEngine;
class MenuClass;
class Dialog_Window;
class ConsoleClass;
class SkillLUTClass;
class UnitClassLUTClass;
class PartyLUTClass;
class ItemLUTClass;
class MapSpawnTable;

class GameEngine : public platform::Behaviour {
public:
    // The registry: set once during start-up; tests clear it with ClearRegistry().
    static inline GameEngine* Ptr_GameEngine = nullptr;
    static inline CameraFunc* Ptr_Camera = nullptr;
    static inline MapEngine* Ptr_MapEngine = nullptr;
    static inline CombatEngine* Ptr_CombatEngine = nullptr;
    static inline MenuClass* Ptr_MenuControl = nullptr;
    static inline Dialog_Window* Ptr_DialogWindow = nullptr;
    static inline ConsoleClass* Ptr_Console = nullptr;
    static inline SkillLUTClass* Ptr_SkillLUT = nullptr;
    static inline UnitClassLUTClass* Ptr_UnitTemplates = nullptr;
    static inline PartyLUTClass* Ptr_PartyTemplates = nullptr;
    static inline ItemLUTClass* Ptr_ItemLUT = nullptr;
    static inline MapSpawnTable* Ptr_MapSpawnTable = nullptr;

    static void ClearRegistry() {
        Ptr_GameEngine = nullptr;
        Ptr_Camera = nullptr;
        Ptr_MapEngine = nullptr;
        Ptr_CombatEngine = nullptr;
        Ptr_MenuControl = nullptr;
        Ptr_DialogWindow = nullptr;
        Ptr_Console = nullptr;
        Ptr_SkillLUT = nullptr;
        Ptr_UnitTemplates = nullptr;
        Ptr_PartyTemplates = nullptr;
        Ptr_ItemLUT = nullptr;
        Ptr_MapSpawnTable = nullptr;
    }
};
