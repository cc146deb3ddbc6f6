// A save slot is named on the keyboard, which opens over the slots: it must take the taps there.
#include <gtest/gtest.h>

#include <string>

#include "overworld/MapEngine.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/KeyboardWindow.h"
#include "windows/PlayedState.h"
#include "windows/SaveWindowClass.h"
#include "windows/ScratchFolder.h"

namespace {

TEST(SaveSlotNaming, TheKeyboardOverTheSlotsTakesTheTapsOnIt) {
    ScratchFolder folder;
    HeadlessGame game;
    game.Frames(2);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    GameEngine::Ptr_MapEngine->SaveData = played::Make();
    menu.Window_Saves->get<SaveWindowClass>()->Load(true, [] {});
    game.Frames(1);
    ASSERT_TRUE(game.Press("Btn_Slot1", menu.Window_Saves));
    ASSERT_TRUE(menu.Window_Keyboard->activeInHierarchy());
    const auto& keyboard = *menu.Window_Keyboard->get<KeyboardWindow>();
    EXPECT_EQ(keyboard.Text(), "Save 1");
    // DELETE and OK stand over the lower slots.
    ASSERT_TRUE(game.Press("Btn_Delete", menu.Window_Keyboard));
    EXPECT_EQ(keyboard.Text(), "Save ");
    ASSERT_TRUE(game.Press("OK_Btn", menu.Window_Keyboard));
    EXPECT_FALSE(menu.Window_Keyboard->activeInHierarchy());
}

}  // namespace
