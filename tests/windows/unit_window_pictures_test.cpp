// The unit window for a member and in a level-up, the skill details with the effect list behind
// them, and the fallen-ally list over a battle, drawn headless and saved as pictures to look at.
#include <gtest/gtest.h>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "overworld/MapEngine.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/PlayedState.h"
#include "windows/SkillSlot.h"
#include "windows/UnitListWindow.h"
#include "windows/UnitWindow.h"

namespace {

using Menu = MenuClass::MenuType;

// Builds one played state and walks it through four pictures in a row, each saved after a single
// frame has drawn the change. The steps depend on each other: the details open from the window
// loaded just before, and the level-up changes the same hero the first picture showed.
TEST(UnitWindowPictures, MemberLevelUpDetailsAndFallenAllies) {
    HeadlessGame game;
    game.Frames(2);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.SaveData = played::Make();
    auto party = map.SaveData->PlayerParty;
    // The first member is read next, so a party that is too small has to end the test here.
    ASSERT_GE(party->members.size(), 2u);
    auto hero = party->members[0];
    hero->Effects->WriteEffect(EffectsClass::TYPE_BLESS, 50, 300);
    hero->Effects->WriteEffect(EffectsClass::TYPE_POISON, 30, 200);
    UnitWindow& w = *menu.Window_Unit->get<UnitWindow>();

    menu.OpenWindow(Menu::WINDOW_UNIT, true);
    w.Load(true, false, hero, party, 0, false, false, [] {}, nullptr);
    game.Frames(1);
    EXPECT_TRUE(game.Save("unit_window_member.png"));

    w.Slot(1)->Click();
    game.Frames(1);
    EXPECT_TRUE(game.Save("unit_window_skill_details.png"));
    menu.Window_Skill->setActive(false);

    menu.OpenWindow(Menu::WINDOW_UNIT, true);
    // Experience is put at the threshold for the next level, so the hero has earned the level that
    // Load is then told to give.
    hero->experience = UnitClass::GetExpForNextLevel(hero->level);
    w.Load(true, false, hero, party, 0, false, true, [] {}, nullptr);
    game.Frames(1);
    EXPECT_TRUE(game.Save("unit_window_levelup.png"));

    menu.OpenWindow(Menu::WINDOW_COMBAT, true);
    auto& graveyard = GameEngine::Ptr_CombatEngine->Graveyard;
    for (const auto& m : party->members) {
        auto fallen = std::make_shared<CombatUnitClass>();
        fallen->alignment = PartyAlignment::ally;
        // The graveyard entries share the party's own units, so the list shows their names and
        // levels. The ally side is needed because enemies are not listed.
        fallen->Ptr_ShapeShift = m;
        graveyard.push_back(fallen);
    }
    platform::Object& listObj = *game.scene.find("Window_UnitList");
    listObj.setActive(true);
    listObj.get<UnitListWindow>()->Load("REVIVE WHOM?", [](const std::shared_ptr<CombatUnitClass>&) {}, [] {});
    game.Frames(1);
    EXPECT_TRUE(game.Save("unit_list_battle.png"));
    graveyard.clear();
}

}  // namespace
