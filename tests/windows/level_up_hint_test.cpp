// The level-up window met on the map: with no done button, a line says that one tap on a skill's
// "+" is the whole choice, and it stands clear of everything else the window shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Label.h"
#include "shell/HeadlessGame.h"
#include "shell/LayoutCheck.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/SkillSlot.h"
#include "windows/UnitWindow.h"

namespace {

using Menu = MenuClass::MenuType;

// The first shown label under `o` whose text holds `words`.
const platform::Label* ShownText(const platform::Object& o, const std::string& words) {
    if (!o.activeSelf()) return nullptr;
    if (const auto* l = o.get<platform::Label>(); l && l->enabled && l->text.find(words) != std::string::npos) return l;
    for (const auto& c : o.children()) {
        if (const platform::Label* found = ShownText(*c, words)) return found;
    }
    return nullptr;
}

TEST(LevelUpHint, TheWindowSaysOneTapOnAPlusIsTheChoiceAndOneTapCloses) {
    HeadlessGame game;
    game.Frames(1);
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    map.NewGame("Wes", "Cowboy", false);
    game.Frames(40);
    UnitClass& hero = *map.SaveData->PlayerParty->members[0];
    hero.experience = UnitClass::GetExpForNextLevel(hero.level);
    for (int i = 0; i < 20 && menu.currentMenu != Menu::WINDOW_UNIT; ++i) game.Frames(1);
    ASSERT_EQ(menu.currentMenu, Menu::WINDOW_UNIT);
    game.Frames(1);
    EXPECT_TRUE(game.Save("level_up_on_the_map.png"));

    UnitWindow& w = *menu.Window_Unit->get<UnitWindow>();
    EXPECT_FALSE(w.Ptr_Done_Btn->activeInHierarchy()) << "the pick closes the window";
    EXPECT_NE(ShownText(*menu.Window_Unit, "PICK ONE SKILL TO RAISE"), nullptr);
    std::string faults;
    for (const std::string& f : layout::Faults(*menu.Window_Unit)) faults += f + "\n";
    EXPECT_EQ(faults, "");

    const int level = hero.level;
    const SkillClass& first = *hero.Skill(w.Slot(0)->Ptr_Skill->type);
    const int before = first.GetCurrent();
    ASSERT_TRUE(game.Press("Ptr_Plus_Btn", &w.Slot(0)->object()));
    EXPECT_EQ(menu.currentMenu, Menu::WINDOW_MAP);
    EXPECT_EQ(hero.level, level);
    EXPECT_GT(first.GetCurrent(), before);
}

}  // namespace
