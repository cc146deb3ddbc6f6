#include "windows/SpellsWindow.h"

#include "combat/CombatEngine.h"
#include "model/SkillClass.h"
#include "model/SpellInfoClass.h"
#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/PartyWindow.h"

void SpellsWindow::Load(bool /*resetpositions*/, bool /*combat*/, std::shared_ptr<UnitClass> /*Ptr_U*/,
                        int /*p_unitindex*/, Ptr_CloseFunc Ptr_C) {
    Ptr_Close = std::move(Ptr_C);
    // The opener's callback is read when the window closes: the window may be loaded again first.
    closing_.ShowThenClose(object(), [this] {
        if (Ptr_CloseFunc close = Ptr_Close) close();
    });
}

void SpellsWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_Background) Ptr_Background->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void SpellsWindow::Update(float /*dt*/) {
    closing_.Poll(scene().frameCount());
}

void SpellsWindow::CastSpell(std::shared_ptr<SpellInfoClass> info, bool combat) {
    if (!info || !info->spell) return;
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    if (combat) {
        if (info->type == SpellInfoClass::TYPE_ITEM) {
            MenuClass::SetWindowEnabled(*menu.Window_Backpack, false, false);
            MenuClass::SetWindowEnabled(*menu.Window_ItemInfo, false, false);
        }
        MenuClass::SetWindowEnabled(object(), false, false);
        if (GameEngine::Ptr_CombatEngine) GameEngine::Ptr_CombatEngine->PlayerCastSpell(info);
        return;
    }
    const int targets = GameEngine::Ptr_SkillLUT ? GameEngine::Ptr_SkillLUT->Row(info->spell->type).targets : 0;
    if (targets == SkillLUTClass::TARGETS_ALLIES_IN_RANGE || targets == SkillLUTClass::TARGETS_EMPTY_BATTLE_HEX) {
        menu.OpenWindow(MenuClass::MenuType::WINDOW_SELECTPARTYUNIT, true);
        if (auto* party = menu.Window_Party->get<PartyWindow>()) party->spellinfo = info;
    }
}
