/*
 * Holds the fight together: it sets up the grid, events and AI, advances them frame by frame,
 * switches phases and turns pointer positions into hex presses. The constructor makes only the
 * path finder and the event system; the grid, sound, music and AI are connected in Init, which has
 * to run before they are used. Units is the list that the frame update walks and the hex lookups
 * search. Status carries the phase, its waiting time and the drag state between calls.
 */
#include "combat/CombatEngine.h"

#include <algorithm>

#include "platform/Image.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/ScreenLayers.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatUnitClass.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/SoundClass.h"
#include "shell/MusicClass.h"

CombatEngine::CombatEngine()
    : Pathfind(std::make_shared<CombPathfindClass>()), CombatEventHandler(std::make_shared<CombatEventSystem>()) {}

CombatEngine::~CombatEngine() = default;

// GameEngine::Ptr_GameEngine must be set before this runs, as it is read without a check. A
// missing grid object is tolerated: Grid then stays unset and the pointer handlers find no hex.
void CombatEngine::Init() {
    Sound = GameEngine::Ptr_GameEngine->Sound;
    Music = GameEngine::Ptr_GameEngine->Music;
    if (Ptr_Grid != nullptr) Grid = Ptr_Grid->get<CombatGridClass>();
    if (Grid != nullptr && Ptr_HexObj != nullptr) Grid->Init(*Ptr_HexObj, *Ptr_Grid);
    CombatEventHandler->Init();
    AIEngine = std::make_shared<CombatAIClass>();
    // The AI reaches the field through this pointer; until it is set, SkillIsUseful answers false
    // to everything.
    AIEngine->Ptr_CombatEngine = this;
    platform::Log::line("CombatEngine Init()");
}

void CombatEngine::UpdateCombatEngine(float time) {
    // A handled hotkey ends the frame here, so neither the animations nor the phase advance by
    // this time step.
    if (PollHotkeys()) return;
    if (Grid != nullptr) Grid->UpdateGrid(time);
    if (auto* flash = Ptr_FlashLayer ? Ptr_FlashLayer->get<FlashLayerClass>() : nullptr) flash->UpdateFlashLayer(time);
    if (auto* tint = Ptr_TintLayer ? Ptr_TintLayer->get<TintLayerClass>() : nullptr) tint->UpdateTintLayer(time);
    for (const auto& u : Units) {
        if (UnitGFXClass* gfx = u ? u->Ref_UnitGFX.get() : nullptr) gfx->UpdateCombat(time);
    }
    // Runs last, so the phase sees the grid, layers and units already advanced for this frame.
    PhaseFrame(time);
}

// A party waits in the queue once, compared by pointer. Adding it again with another direction
// keeps the first direction.
void CombatEngine::AddToCombatCue(const std::shared_ptr<PartyClass>& Ptr_Party, UnitGFXDirection direction) {
    bool queued = std::any_of(CombatCue.begin(), CombatCue.end(),
                              [&](const CombatCueClass& c) { return c.Party == Ptr_Party; });
    if (queued) return;
    CombatCue.push_back(CombatCueClass{direction, Ptr_Party});
}

// Phase and wait are set before EnterPhase, since setting them afterwards would overwrite any
// change it makes to them.
void CombatEngine::SetPhase(int phase, int unit) {
    Status.Phase = phase;
    Status.Wait = 0.0f;
    EnterPhase(phase, unit);
}

void CombatEngine::OpenCombatWindow() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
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

// Gives an index into Units, or -1 for a hex without a unit. The lowest index wins if two units
// share a hex, and being alive is not asked for.
int CombatEngine::CheckHexForUnit(int x, int y) const {
    for (std::size_t i = 0; i < Units.size(); ++i) {
        if (Units[i] && Units[i]->hex.x == x && Units[i]->hex.y == y) return static_cast<int>(i);
    }
    return -1;
}

// The unit still belongs to Units, so the pointer must not be kept after the unit leaves the list.
const CombatUnitClass* CombatEngine::UnitOnHex(int x, int y) const {
    const int i = CheckHexForUnit(x, y);
    return i < 0 ? nullptr : Units[static_cast<std::size_t>(i)].get();
}

// Searches the given list, such as a set of copies, or the real field when none is given.
std::shared_ptr<CombatUnitClass> CombatEngine::GetUnitPtrInHex(int x, int y, const UnitList* ptr_units) const {
    const UnitList& list = ptr_units != nullptr ? *ptr_units : Units;
    for (const auto& u : list) {
        if (u && u->hex.x == x && u->hex.y == y) return u;
    }
    return nullptr;
}

void CombatEngine::PointerDown(platform::Vector2 pos, platform::PointerButton b) {
    if (Grid == nullptr) return;
    Coords hex = Grid->GetHexForScreenPos(pos, HEX_PICK_RADIUS);
    // A coordinate of -1 means no hex was near enough to the pointer, and the press is dropped.
    if (hex.x == -1 || hex.y == -1) return;
    PressHex(hex.x, hex.y, b);
}

void CombatEngine::PointerUp(platform::Vector2 pos, platform::PointerButton b) {
    if (Grid != nullptr) {
        Coords hex = Grid->GetHexForScreenPos(pos, HEX_PICK_RADIUS);
        ReleaseHex(hex.x, hex.y, b);
    }
    // Cleared after ReleaseHex, which can still tell a drag from a click, and cleared without a
    // grid too, so that no drag outlives the button.
    Status.Grid_Drag = false;
}
