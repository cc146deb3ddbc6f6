/*
 * Binds the event queue to the engine and its grid, starts it empty, and forwards screen shakes
 * only while a grid is known.
 */
#include "combat/CombatEventSystem.h"

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "shell/GameEngine.h"

void CombatEventSystem::Init() {
    Ptr_CombatEngine = GameEngine::Ptr_CombatEngine;
    Ptr_CombatGrid = Ptr_CombatEngine ? Ptr_CombatEngine->Grid : nullptr;
    Events.clear();
}

void CombatEventSystem::ShakeCombatScreen(float delay, int shakes, float shakedelay, float amount, float add) {
    if (Ptr_CombatGrid) Ptr_CombatGrid->ShakeTheGrid(delay, shakes, shakedelay, amount, add);
}
