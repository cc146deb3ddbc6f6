/*
 * Puts text into the battle's small popups and lets a dialog box interrupt the battle. Load and
 * Close belong together: Load keeps the current phase before it enters the dialog phase, and Close
 * returns to the kept one. The count popups share one helper that hides a text with nothing to
 * count.
 */
#include "battlefield/BattlePopups.h"

#include "combat/CombatEngine.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/WorldText.h"
#include "shell/GameEngine.h"
#include "shell/SoundClass.h"

namespace {

// Writes to whichever text component the object carries, and to both if it has both; a null object
// is skipped.
void SetText(platform::Object* o, const std::string& text) {
    if (o == nullptr) return;
    if (auto* label = o->get<platform::Label>()) label->text = text;
    if (auto* world = o->get<platform::WorldText>()) world->text = text;
}

// Shows a count with its word when it is above 0, hides the text otherwise.
void ShowCount(platform::Object* o, int n, const char* word) {
    // Zero and negative counts hide the object and leave its old text in place.
    if (o == nullptr) return;
    o->setActive(n > 0);
    if (n > 0) SetText(o, std::to_string(n) + word);
}

}  // namespace

void CombatDialogWindow::Load(const std::string& text) {
    CombatEngine* combat = GameEngine::Ptr_CombatEngine;
    if (combat == nullptr) return;
    // Must be read before SetPhase below replaces it.
    oldphase = combat->Status.Phase;
    SetText(Ptr_Text, text);
    combat->SetPhase(CombatEngine::PHASE_DIALOG, -1);
}

void CombatDialogWindow::Close() {
    platform::Log::line("CombatDialogWindow Close Phase = " + std::to_string(oldphase));
    if (CombatEngine* combat = GameEngine::Ptr_CombatEngine) combat->SetPhase(oldphase, -1);
    if (GameEngine::Ptr_GameEngine != nullptr && GameEngine::Ptr_GameEngine->Sound != nullptr)
        GameEngine::Ptr_GameEngine->Sound->Play(12);
}

void NamePopupClass::ChangeName(const std::string& n) { SetText(Ptr_Name, n); }

void AreaPopupClass::SetInfo(int range, int area) {
    ShowCount(Ptr_Area, area, " AREA");
    ShowCount(Ptr_Range, range, " RANGE");
}

void InfoPopupClass::SetInfo(int hexes, int allies, int enemies) {
    ShowCount(Ptr_Hexes, hexes, " HEXES");
    ShowCount(Ptr_Allies, allies, " ALLIES");
    ShowCount(Ptr_Enemies, enemies, " ENEMIES");
}
