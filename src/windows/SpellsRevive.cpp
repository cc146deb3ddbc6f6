// A revive cast in battle: the player picks the fallen ally from the list of the fallen, shown
// over the spell list, before the battle aims the cast at a free hex.
#include <utility>

#include "combat/CombatUnitClass.h"
#include "shell/MenuClass.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitListWindow.h"
#include "windows/WindowHelpers.h"

namespace {

const char* const REVIVE_TITLE = "REVIVE WHOM?";

}  // namespace

void SpellsWindow::ChooseFallenToRevive(const std::shared_ptr<SpellInfoClass>& info) {
    auto* list = Window_UnitList ? Window_UnitList->get<UnitListWindow>() : nullptr;
    if (list != nullptr) {
        list->Load(REVIVE_TITLE, [this](const std::shared_ptr<CombatUnitClass>& u) { CombatClickResurrectUnit(u); },
                   [this] { CombatCancelResurrectUnit(); });
    }
    // Nobody to bring back: refused, and the spell list stays as it was.
    if (list == nullptr || list->Count() == 0) {
        windows::PlaySound(windows::SOUND_REFUSE);
        return;
    }
    revivespellinfo = info;
    SetInputEnabled(false);
    MenuClass::SetWindowEnabled(*Window_UnitList, true, true);
}

void SpellsWindow::CloseUnitList() {
    if (Window_UnitList) MenuClass::SetWindowEnabled(*Window_UnitList, false, false);
}

void SpellsWindow::CombatClickResurrectUnit(const std::shared_ptr<CombatUnitClass>& cmbtunit) {
    if (!revivespellinfo || !cmbtunit) return;
    const std::shared_ptr<SpellInfoClass> info = std::exchange(revivespellinfo, nullptr);
    info->Ptr_CombatUnit = cmbtunit.get();
    CloseUnitList();
    SetInputEnabled(true);
    HandToBattle(info);
}

void SpellsWindow::CombatCancelResurrectUnit() {
    revivespellinfo = nullptr;
    CloseUnitList();
    SetInputEnabled(true);
}
