// The mode switch over every mode, and showing single windows with their controls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/SpriteRenderer.h"
#include "platform/ValueBar.h"
#include "scene/BootedScene.h"
#include "model/SaveDataClass.h"
#include "windows/ControlPadClass.h"
#include "windows/PartyWindow.h"

namespace {

using MenuType = MenuClass::MenuType;

// Checks what a mode switch leaves on screen, and how windows and their controls are turned on and
// off. Each row of a table names a mode with the windows, engines and control pad that should
// remain. The main test switches everything on, opens the row's mode and compares every window in
// MenuClass::WINDOW_FIELDS except the console input, which a switch leaves alone. The other tests
// cover what the table doesn't hold: the overlay's tint, closing an open map, controls of covered
// windows, and the console.
struct ModeRow {
    MenuType mode;
    std::set<std::string> shown;  // windows left active, by name
    // Compared with the active flag of the root's map engine object, which stays on under a dialog
    // and while a party unit is picked.
    bool mapEngine;
    bool combatEngine;
    // Compared with the pad script's own isactive flag; in the table only the map mode has it on.
    bool pad;
};

// Names must match those in WINDOW_FIELDS exactly, since a window not found in the set is expected
// to be hidden. An empty set means that the mode leaves none of the compared windows showing.
const std::vector<ModeRow> kModes = {
    {MenuType::WINDOW_NONE, {}, false, false, false},
    {MenuType::WINDOW_MAP, {"Window_Map", "Window_Party"}, true, false, true},
    {MenuType::WINDOW_SETTINGS, {"Window_Settings"}, false, false, false},
    {MenuType::WINDOW_SAVE, {"Window_Saves"}, false, false, false},
    {MenuType::WINDOW_MAIN_MENU, {"Window_MainMenu"}, false, false, false},
    {MenuType::WINDOW_SHOP, {"Window_Shop", "Window_Party"}, false, false, false},
    {MenuType::WINDOW_CHURCH, {"Window_Church", "Window_Party"}, false, false, false},
    {MenuType::WINDOW_TAVERN, {}, false, false, false},
    {MenuType::WINDOW_DIALOG, {"Window_Dialog", "Dialog_Box", "Window_Map"}, true, false, false},
    {MenuType::WINDOW_CLASS_SELECT, {"Window_Class_Select"}, false, false, false},
    {MenuType::WINDOW_DIFFICULTY, {}, false, false, false},
    {MenuType::WINDOW_COMBAT, {"Window_Combat"}, false, true, false},
    {MenuType::WINDOW_MINIMAP, {}, false, false, false},
    {MenuType::WINDOW_SELECTPARTYUNIT, {"Window_Map", "Window_Party"}, true, false, false},
    {MenuType::WINDOW_ENDING, {}, false, false, false},
    {MenuType::WINDOW_BACKPACK, {"Window_Backpack"}, false, false, false},
    {MenuType::WINDOW_TOWNSELECT, {}, false, false, false},
    {MenuType::WINDOW_UNIT, {"Window_Unit"}, false, false, false},
    {MenuType::WINDOW_MAIL, {"Window_Mail", "Window_Party"}, false, false, false},
};

class MenuTest : public BootedScene {
protected:
    // Everything a switch may touch, switched on, so each row shows what the switch leaves.
    void ShowEverything() {
        // Each entry holds a pointer to a MenuClass member, so a window added to that list is
        // switched on and checked without a change here.
        for (const auto& f : MenuClass::WINDOW_FIELDS) (menu().*(f.field))->setActive(true);
        root->Obj_MapEngine->setActive(true);
        root->Obj_CombatEngine->setActive(true);
        root->Overlay->setActive(true);
        // The pad goes through its script because the test reads the script's flag, not an
        // object's.
        GameEngine::Ptr_MapEngine->ControlPad_script->Show();
    }
    // A button on a child of win that is inactive.
    platform::Button& HiddenButton(platform::Object& win) {
        // The inactive holder makes the tests stricter: a switch that looked only at active
        // children would miss this button.
        platform::Object& holder = scene.create("Holder", &win);
        holder.setActive(false);
        return scene.create("Btn", &holder).add<platform::Button>();
    }
};

TEST_F(MenuTest, OpenWindowShowsOnlyTheModesWindows) {
    for (const ModeRow& row : kModes) {
        // Repeated for each row, because a window already hidden by the row before would pass even
        // if this mode failed to hide it.
        ShowEverything();
        menu().OpenWindow(row.mode, true);
        for (const auto& f : MenuClass::WINDOW_FIELDS) {
            const std::string name = f.name;
            if (name == "Window_Console_Input") continue;
            // Checks both ways: a listed window must be on, and an unlisted one must be off.
            EXPECT_EQ((menu().*(f.field))->activeSelf(), row.shown.count(name) == 1)
                << name << " in mode " << static_cast<int>(row.mode);
        }
        EXPECT_EQ(root->Obj_MapEngine->activeSelf(), row.mapEngine) << static_cast<int>(row.mode);
        EXPECT_EQ(root->Obj_CombatEngine->activeSelf(), row.combatEngine) << static_cast<int>(row.mode);
        EXPECT_EQ(GameEngine::Ptr_MapEngine->ControlPad_script->isactive, row.pad) << static_cast<int>(row.mode);
        // The overlay has no column in the table; it belongs to this one mode.
        EXPECT_EQ(root->Overlay->activeSelf(), row.mode == MenuType::WINDOW_SELECTPARTYUNIT);
        EXPECT_EQ(menu().currentMenu, row.mode);
    }
}

TEST_F(MenuTest, SelectPartyUnitTintsTheOverlayAndOpensTheBar) {
    menu().OpenWindow(MenuType::WINDOW_SELECTPARTYUNIT, true);
    EXPECT_EQ(root->Overlay->get<platform::SpriteRenderer>()->color, platform::Color(0.23f, 0.04f, 0.15f, 0.53f));
    EXPECT_TRUE(menu().Window_Party->get<PartyWindow>()->is_Open);
    // Going back to the map must close the party bar again, although the party window itself stays
    // shown in both modes.
    menu().OpenWindow(MenuType::WINDOW_MAP, true);
    EXPECT_FALSE(menu().Window_Party->get<PartyWindow>()->is_Open);
}

TEST_F(MenuTest, TheMainMenuClosesTheOpenMapFirst) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    // Setting the number is enough to make map 3 count as open; 0 stands for no map.
    map.SaveData->currentmap = 3;
    menu().OpenWindow(MenuType::WINDOW_MAIN_MENU, true);
    EXPECT_EQ(map.SaveData->currentmap, 0);
    EXPECT_TRUE(log.contains("Closing map 3"));
    // Without this, the message from the first switch would still be found by the check below.
    log.clear();
    menu().OpenWindow(MenuType::WINDOW_MAIN_MENU, true);  // no map open: nothing to close
    EXPECT_FALSE(log.contains("Closing map"));
}

TEST_F(MenuTest, ControlsOfAWindowShownBelowAnotherAreOff) {
    platform::Button& mapButton = HiddenButton(*menu().Window_Map);
    platform::Button& partyButton = HiddenButton(*menu().Window_Party);
    // The dialog keeps the map window visible beneath it, and mail does the same with the party
    // window, so their buttons must not react.
    menu().OpenWindow(MenuType::WINDOW_DIALOG, true);
    EXPECT_FALSE(mapButton.enabled);
    menu().OpenWindow(MenuType::WINDOW_MAIL, true);
    EXPECT_FALSE(partyButton.enabled);
    // Controls turned off by an earlier mode must come back once their window is on top again.
    menu().OpenWindow(MenuType::WINDOW_MAP, true);
    EXPECT_TRUE(mapButton.enabled);
    EXPECT_TRUE(partyButton.enabled);
}

TEST_F(MenuTest, ModeSwitchLeavesTheConsoleInputAlone) {
    // The flag is set by hand here, so the check after the switch shows that OpenWindow doesn't
    // clear it.
    menu().Console_Is_Enabled = true;
    menu().SetConsoleEnabled(true, true);
    menu().OpenWindow(MenuType::WINDOW_MAP, true);
    EXPECT_FALSE(menu().Window_Console->activeSelf());
    EXPECT_TRUE(menu().Window_Console_Input->activeSelf());
    EXPECT_TRUE(menu().Console_Is_Enabled);

    menu().SetConsoleEnabled(true, false);
    EXPECT_TRUE(menu().Window_Console->activeSelf());
    // Unlike the mode switch, this call takes the input line away together with the panel.
    menu().SetConsoleEnabled(false, true);
    EXPECT_FALSE(menu().Window_Console->activeSelf());
    EXPECT_FALSE(menu().Window_Console_Input->activeSelf());
}

TEST_F(MenuTest, SetWindowEnabledReachesEveryControlBelowInactiveOnesIncluded) {
    // The controls sit at three depths: a scrollbar on the window itself, a slider on an inactive
    // child and a button below that child.
    platform::Object& win = scene.create("Win");
    platform::Object& hidden = scene.create("Hidden", &win);
    hidden.setActive(false);
    platform::Object& deeper = scene.create("Deeper", &hidden);
    auto& button = deeper.add<platform::Button>();
    auto& slider = hidden.add<platform::Slider>();
    auto& scrollbar = win.add<platform::Scrollbar>();

    // The second argument shows or hides the window and the third turns its controls on or off.
    // Only the window's own active flag changes, so the hidden child stays hidden.
    MenuClass::SetWindowEnabled(win, true, false);
    EXPECT_TRUE(win.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_FALSE(button.enabled);
    EXPECT_FALSE(slider.enabled);
    EXPECT_FALSE(scrollbar.enabled);
    // This is why inactive children are reached too: a control skipped while hidden would take
    // input as soon as it was shown.
    hidden.setActive(true);  // shown later, still frozen
    EXPECT_FALSE(button.isInteractable());

    // The two settings are independent: the window is hidden while its controls are turned back
    // on.
    MenuClass::SetWindowEnabled(win, false, true);
    EXPECT_FALSE(win.activeSelf());
    EXPECT_TRUE(button.enabled);
    EXPECT_TRUE(slider.enabled);
    EXPECT_TRUE(scrollbar.enabled);
}

}  // namespace
