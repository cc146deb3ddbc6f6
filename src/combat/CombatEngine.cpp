#include "combat/CombatEngine.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"

void CombatEngine::Init() {
    Sound = GameEngine::Ptr_GameEngine->Sound;
    Music = GameEngine::Ptr_GameEngine->Music;
    platform::Log::line("CombatEngine Init()");
}

void CombatEngine::UpdateCombatEngine(float /*time*/) {}

void CombatEngine::AddToCombatCue(const std::shared_ptr<PartyClass>& Ptr_Party, UnitGFXDirection direction) {
    bool queued = std::any_of(CombatCue.begin(), CombatCue.end(),
                              [&](const CombatCueClass& c) { return c.Party == Ptr_Party; });
    if (queued) return;
    CombatCue.push_back(CombatCueClass{direction, Ptr_Party});
}

void CombatEngine::SetPhase(int phase, int /*unit*/) {
    Status.Phase = phase;
    Status.Wait = 0.0f;
}

void CombatEngine::OpenCombatWindow() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
}

void CombatEngine::ReturnToMap() {
    Status.Phase = 0;
    Music->Play(MapMusic, false);
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}

void CombatEngine::HideAllButtons() {
    for (platform::Object* b : Buttons()) {
        if (b) b->setActive(false);
    }
}

void CombatEngine::SetColorAllButtons(platform::Color col) {
    for (platform::Object* b : Buttons()) {
        if (auto* image = b ? b->get<platform::Image>() : nullptr) image->color = col;
    }
}

bool CombatEngine::IsValidHexInList(int x, int y, const std::vector<Coords>& Ptr_Hexes) {
    return std::any_of(Ptr_Hexes.begin(), Ptr_Hexes.end(),
                       [&](const Coords& c) { return c.x == x && c.y == y; });
}
