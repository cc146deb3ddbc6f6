// The main menu and the class select, driven through their buttons on the booted scene.
#include <gtest/gtest.h>

#include <algorithm>

#include "../scene/BootedScene.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shell/CharSelectScreen.h"
#include "shell/MainMenuWindow.h"
#include "shell/MusicClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/SaveWindowClass.h"
#include "windows/SettingsWindow.h"

namespace {

using Menu = MenuClass::MenuType;

// Clicks through the main menu and the windows it leads to, checking which window is current and
// what each one shows. A new game goes from class select to the keyboard, whose Done callback
// creates a party of one and opens the map, while Cancel returns to class select. Buttons are
// pressed by object name, and methods are called directly where a button is hidden. Expected
// classes are read from the unit table, so the tests hold for whatever starting classes it
// contains.
class MainMenuTest : public BootedScene {
protected:
    void TearDown() override {
        BootedScene::TearDown();
        // This pointer is static and outlasts the fixture; clearing it keeps the next test from
        // starting with this one's engine.
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
    }
    void Press(const std::string& name) {
        platform::Object& o = find(name);
        // A failed assertion here leaves only this helper: the button is not clicked, but the
        // calling test goes on.
        ASSERT_TRUE(o.activeInHierarchy()) << name;
        o.get<platform::Button>()->click();
    }
    CharSelectScreen& select() { return *menu().Window_Class_Select->get<CharSelectScreen>(); }
    KeyboardWindow& keyboard() { return *menu().Window_Keyboard->get<KeyboardWindow>(); }
    std::string Shown() { return select().Ptr_Name->get<platform::Label>()->text; }
    // Counts each confirm sound recorded so far, so callers compare a count taken before with one
    // taken after.
    int Clicks() {
        const auto& calls = platform::Audio::shared().calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "play Sound/Confirm"));
    }
    std::vector<std::string> StartingClasses() {
        std::vector<std::string> out;
        for (const auto& row : GameEngine::Ptr_UnitTemplates->Table) {
            // A row counts only if it is in use and marked as a starting class; the order stays
            // that of the table.
            if (row.used && row.startingclass) out.push_back(row.unitclass);
        }
        return out;
    }
};

TEST_F(MainMenuTest, ShowsTheVersionAndItsFourButtons) {
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAIN_MENU);
    EXPECT_EQ(find("Ptr_Version").get<platform::Label>()->text, "Version 0.09");
    EXPECT_EQ(GameEngine::Ptr_GameEngine->Music->GetMusicPlaying(), MainMenuWindow::MAIN_MENU_TRACK);
    for (const char* b : {"Btn_NewGame", "Btn_LoadGame", "Btn_Settings", "Btn_Quit"}) {
        EXPECT_TRUE(find(b).activeInHierarchy()) << b;
    }
}

TEST_F(MainMenuTest, ClassSelectBrowsesTheStartingClassesAndNamesTheHero) {
    const auto classes = StartingClasses();
    // Browsing needs at least two classes, and classes[0] below must exist.
    ASSERT_GE(classes.size(), 2u);
    Press("Btn_NewGame");
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_CLASS_SELECT);
    EXPECT_EQ(select().GetClasses(), classes) << "table order";
    EXPECT_EQ(Shown(), classes[0]);
    // At the first class there is nothing to the left, so only the right arrow shows. The test
    // button is off as well, because the debug setting has not been turned on.
    EXPECT_FALSE(select().Ptr_LeftBtn->activeSelf());
    EXPECT_TRUE(select().Ptr_RightBtn->activeSelf());
    EXPECT_FALSE(select().Ptr_TestBtn->activeSelf());

    // The portrait is frame 0 of the class's sheet.
    const UnitClassLUTClass& table = *GameEngine::Ptr_UnitTemplates;
    const auto& first = table.Row(table.FindClass(classes[0]));
    EXPECT_EQ(select().Ptr_Sprite->get<platform::Image>()->sprite,
              MapEngine::Ptr_MapUnitGFXEngine->GetUnitFrames(first.playergraphic)->at(0));

    int clicks = Clicks();
    // Called directly because the left arrow is hidden and Press would refuse it. The selection
    // must not go below the first class, yet the confirm sound still plays.
    select().PushLeftBtn();
    EXPECT_EQ(Shown(), classes[0]) << "the first class stays";
    EXPECT_EQ(Clicks(), clicks + 1);
    // One press fewer than there are classes reaches the last one: four classes take three
    // presses. Press also checks that the right arrow stays shown until then.
    for (std::size_t i = 1; i < classes.size(); ++i) Press("Ptr_RightBtn");
    EXPECT_EQ(Shown(), classes.back());
    EXPECT_TRUE(select().Ptr_LeftBtn->activeSelf());
    EXPECT_FALSE(select().Ptr_RightBtn->activeSelf());
    clicks = Clicks();
    select().PushRightBtn();
    EXPECT_EQ(Shown(), classes.back()) << "the last class stays";
    EXPECT_EQ(Clicks(), clicks + 1);
    Press("Ptr_LeftBtn");
    const std::string chosen = Shown();

    // Choosing a class opens the keyboard over class select, which stays visible with its controls
    // off. The keyboard starts with the class name as its text.
    Press("Ptr_SelectBtn");
    EXPECT_TRUE(menu().Window_Keyboard->activeSelf());
    EXPECT_TRUE(menu().Window_Class_Select->activeSelf());
    EXPECT_FALSE(find("Ptr_SelectBtn").get<platform::Button>()->enabled) << "class select is behind the keyboard";
    EXPECT_EQ(keyboard().maxletters, CharSelectScreen::NAME_LENGTH);
    EXPECT_EQ(keyboard().Text(), chosen);
    ASSERT_TRUE(keyboard().Ptr_CancelFunc);
    // Cancel must undo all of that: the keyboard closes, the controls work again and the browsed
    // class is kept.
    keyboard().Ptr_CancelFunc();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_CLASS_SELECT);
    EXPECT_FALSE(menu().Window_Keyboard->activeSelf());
    EXPECT_EQ(Shown(), chosen) << "cancel comes back to the same class";
    EXPECT_TRUE(select().Ptr_LeftBtn->activeSelf());
    EXPECT_TRUE(find("Ptr_SelectBtn").get<platform::Button>()->enabled);

    // Cancel closed the keyboard, so the class has to be selected again before a name can be
    // given.
    Press("Ptr_SelectBtn");
    ASSERT_TRUE(keyboard().Ptr_DoneFunc);
    keyboard().Ptr_DoneFunc("Hank");
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    const auto& party = *GameEngine::Ptr_MapEngine->SaveData->PlayerParty;
    ASSERT_EQ(party.members.size(), 1u);
    EXPECT_EQ(party.members[0]->name, "Hank");
    // A party member stores its class as an index into the unit table, not as the class name.
    EXPECT_EQ(party.members[0]->unitclass, table.FindClass(chosen));
}

TEST_F(MainMenuTest, TestModeButtonFollowsTheStoredSetting) {
    // Set before the window opens, so the button is already right when class select first shows.
    menu().Window_Settings->get<SettingsWindow>()->Settings.chardebugmode = true;
    Press("Btn_NewGame");
    EXPECT_TRUE(select().Ptr_TestBtn->activeSelf());
}

TEST_F(MainMenuTest, WithoutStartingClassesNothingCanBeChosen) {
    for (auto& row : GameEngine::Ptr_UnitTemplates->Table) row.startingclass = false;
    // The debug setting is on, so the test button can be hidden here only because there is no
    // class to choose.
    menu().Window_Settings->get<SettingsWindow>()->Settings.chardebugmode = true;
    Press("Btn_NewGame");
    EXPECT_TRUE(select().GetClasses().empty());
    EXPECT_FALSE(select().Ptr_SelectBtn->activeSelf());
    EXPECT_FALSE(select().Ptr_TestBtn->activeSelf());
    EXPECT_FALSE(select().Ptr_LeftBtn->activeSelf());
    EXPECT_FALSE(select().Ptr_RightBtn->activeSelf());
    // Direct calls get past the hidden buttons; with an empty list they must neither pick a class
    // nor open the keyboard.
    select().PushRightBtn();
    select().CharSelect(false);
    EXPECT_FALSE(menu().Window_Keyboard->activeSelf());
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_CLASS_SELECT);
}

TEST_F(MainMenuTest, SettingsAndLoadReturnToTheMenu) {
    Press("Btn_Settings");
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_SETTINGS);
    auto& settings = *menu().Window_Settings->get<SettingsWindow>();
    // Opened from the main menu, settings must not offer these controls. A pointer may be null,
    // and such an entry is skipped.
    for (platform::Object* o : {settings.Ptr_SaveBtn, settings.Ptr_LoadBtn, settings.Ptr_QuitBtn, settings.Ptr_Difficulty}) {
        if (o) {
            EXPECT_FALSE(o->activeSelf()) << o->name();
        }
    }
    ASSERT_TRUE(settings.Ptr_Close);
    // The way back is a callback set by whoever opened the window, which is why it is checked
    // before it is called.
    settings.Ptr_Close();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAIN_MENU);

    Press("Btn_LoadGame");
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_SAVE);
    auto& saves = *menu().Window_Saves->get<SaveWindowClass>();
    // The same window serves saving and loading; false means it was opened to load.
    EXPECT_FALSE(saves.save);
    ASSERT_TRUE(saves.Ptr_Close);
    saves.Ptr_Close();
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAIN_MENU);
}

}  // namespace
