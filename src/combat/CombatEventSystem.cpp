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

CombatEventSystem::EventPtr CombatEventSystem::Queue(int type) {
    auto e = std::make_shared<CombatEventClass>();
    e->type = type;
    AddEvent(e);
    return e;
}

void CombatEventSystem::QueueWait(float t) { Queue(0)->Wait(t); }

void CombatEventSystem::QueueSound(int sound) { Queue(CombatEventDefs::TYPE_PLAYSOUND)->intvars.push_back(sound); }

void CombatEventSystem::QueueText(float delay, EventHex hex, const std::string& text, float size, ByteColor color) {
    Queue(0)->FloatHexTextSingle(delay, std::move(hex), text, size, color);
}
