/*
 * Shows how a battle ended and carries the player out of it. One of the three SetResults methods
 * starts the music, clears the panel through HideAll and then turns on just the parts its outcome
 * needs. Each outcome leaves by its own handler: GainsOK steps through the dropped stacks before
 * returning to the map, DefeatOK ends the game behind a fade, and FledOK goes straight back to the
 * map. Update lets the Return key stand in for some of the buttons.
 */
#include "battlefield/ResultsWindow.h"

#include <string>

#include "combat/CombatEngine.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/ItemInfoWindow.h"

namespace {

constexpr int CLICK = 12;
constexpr int VICTORY_TRACK = 0;
constexpr int LOSS_TRACK = 17;

// Needs the game engine and its Sound to exist; neither is checked.
void Click() { GameEngine::Ptr_GameEngine->Sound->Play(CLICK); }

void Show(platform::Object* o, bool on) {
    if (o) o->setActive(on);
}

void Say(platform::Object* o, const std::string& text) {
    if (auto* l = o ? o->get<platform::Label>() : nullptr) l->text = text;
}

// Active in the tree with its button enabled: the only buttons Return may press.
bool Pressable(const platform::Object* o) {
    if (o == nullptr || !o->activeInHierarchy()) return false;
    auto* b = o->get<platform::Button>();
    return b != nullptr && b->enabled;
}

// Call only while the map engine holds a save, since both pointers are dereferenced unchecked.
SaveDataClass& Save() { return *GameEngine::Ptr_MapEngine->SaveData; }

// The icon of an item from the item-info window's list; nothing for an icon it lacks.
std::shared_ptr<platform::Sprite> IconFor(const ItemClass& item) {
    platform::Object* w = GameEngine::Ptr_MenuControl->Window_ItemInfo;
    auto* info = w ? w->get<ItemInfoWindow>() : nullptr;
    return info ? info->GetIconForItem(item) : nullptr;
}

}  // namespace

void ResultsWindow::HideAll() {
    // The cover is the one part switched on here; the rest goes dark so that nothing from an
    // earlier battle's outcome remains when the caller shows its own parts.
    Show(Ptr_Cover, true);
    for (platform::Object* o : {Ptr_WhatHappened, Ptr_Enemies_Box, Ptr_Enemies_Number, Ptr_Experience_Box,
                                Ptr_Experience_Number, Ptr_GoldWon_Box, Ptr_GoldWon_Number, Ptr_GoldLost_Box,
                                Ptr_DefeatOKBtn, Ptr_FledBtn, Ptr_VictoryOKBtn, Ptr_Gains}) {
        Show(o, false);
    }
}

void ResultsWindow::SetResultsWon(int enemies, int EX_TOTAL, int EX_PER_U) {
    totalexperience = EX_TOTAL;
    expperunit = EX_PER_U;
    totalgold = GameEngine::Ptr_CombatEngine->TallyGoldFromDeadEnemies();
    // Whole-number division drops the remainder: a tally of 150 pays 2, and anything under 60 pays
    // nothing. totalgold keeps the undivided tally, while the panel shows the paid amount.
    const int gold = totalgold / GOLD_DIVISOR;
    SaveDataClass& save = Save();
    // Without a player party the wealth skill counts as 0, and the gold is still given.
    const int wealth = save.PlayerParty ? save.PlayerParty->GetCombinedPartySkill(SkillLUTClass::WEALTH, true) : 0;
    save.Gold.Give(gold, wealth);
    // The gold is already in the save by now, so the continue button has nothing left to pay.
    GameEngine::Ptr_GameEngine->Music->Play(VICTORY_TRACK, true);
    HideAll();
    for (platform::Object* o : {Ptr_WhatHappened, Ptr_Enemies_Box, Ptr_Enemies_Number, Ptr_Experience_Box,
                                Ptr_Experience_Number, Ptr_GoldWon_Box, Ptr_GoldWon_Number, Ptr_VictoryOKBtn}) {
        Show(o, true);
    }
    Say(Ptr_WhatHappened, "VICTORY!");
    Say(Ptr_Enemies_Number, "ENEMIES: " + std::to_string(enemies));
    Say(Ptr_Experience_Number, "EXPERIENCE: " + std::to_string(EX_TOTAL));
    Say(Ptr_GoldWon_Number, std::to_string(gold));
}

void ResultsWindow::SetResultsLost() {
    GameEngine::Ptr_GameEngine->Music->Play(LOSS_TRACK, true);
    HideAll();
    Show(Ptr_WhatHappened, true);
    Say(Ptr_WhatHappened, "DEFEAT!");
    Show(Ptr_DefeatOKBtn, true);
}

void ResultsWindow::SetResultsFled(int goldlost) {
    GameEngine::Ptr_GameEngine->Music->Play(LOSS_TRACK, true);
    HideAll();
    Show(Ptr_WhatHappened, true);
    Say(Ptr_WhatHappened, "RETREATED!");
    Show(Ptr_GoldLost_Box, true);
    Say(Ptr_GoldLost_Number, std::to_string(goldlost));
    Show(Ptr_FledBtn, true);
}

// Each press handles one stack, and the press that finds the list empty leaves the battle. With
// two filled stacks the first press shows one, the second shows the other and the third returns to
// the map.
void ResultsWindow::GainsOK() {
    Click();
    Show(Ptr_Gains, false);
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    if (combat.DroppedItemList.empty()) {
        combat.ReturnToMap();
        return;
    }
    // This shared pointer keeps the stack alive after the erase below takes it out of the list.
    std::shared_ptr<ItemSlotClass> stack = combat.DroppedItemList.front();
    combat.DroppedItemList.erase(combat.DroppedItemList.begin());
    if (!stack || stack->IsEmpty()) return;
    SaveDataClass& save = Save();
    if (save.PlayerParty) save.PlayerParty->Backpack.AddItem(*stack, stack->number, false);
    Show(Ptr_Gains, true);
    // The icon is replaced even when IconFor finds none, so the previous item's picture does not
    // stay beside the new name.
    if (auto* icon = Ptr_Item_Icon ? Ptr_Item_Icon->get<platform::Image>() : nullptr) icon->sprite = IconFor(*stack->item);
    Say(Ptr_Item_Name, stack->item->name);
    Say(Ptr_Item_Number, std::to_string(stack->number));
}

void ResultsWindow::DefeatOK() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    Click();
    MapEngine* map = GameEngine::Ptr_MapEngine;
    // The game ends inside the callback handed to the fade, not at the click. The callback holds a
    // plain pointer, so the map engine must still exist when it runs.
    map->EventEngine.FinFunctionFout(platform::Color(0.0f, 0.0f, 0.0f, 1.0f), [map] { map->EndGame(); });
}

// The defeat track neither loops nor stops when another starts, so the map's music restarts from
// the top to be heard at all, and the next defeat plays its track from the beginning.
void ResultsWindow::FledOK() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    Click();
    GameEngine::Ptr_GameEngine->Music->Play(GameEngine::Ptr_CombatEngine->MapMusic, true);
    GameEngine::Ptr_CombatEngine->LeaveBattleOnMap();
}

void ResultsWindow::ClickOption(int) { Click(); }

void ResultsWindow::Update(float) {
    if (!platform::Input::shared().keyPressed("return")) return;
    // At most one handler runs for a press, with defeat tested first.
    if (Pressable(Ptr_DefeatOKBtn)) DefeatOK();
    else if (Pressable(Ptr_FledBtn)) FledOK();
}
