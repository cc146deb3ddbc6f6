// The console typed into as a player types, through the platform's key and text events: the key
// that shows it gives its input line the keyboard, what is typed there reaches no other handler,
// Return sends the command, and one console key hides an input line left over by a mode switch.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/FrameDriver.h"
#include "platform/Input.h"
#include "platform/TextInput.h"
#include "shell/ConsoleClass.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/Dialog_Window.h"
#include "windows/PlayedState.h"

namespace {

using Menu = MenuClass::MenuType;

class ConsoleTyping : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Input::shared().reset();
        game.Frames(1);
        GameEngine::Ptr_MapEngine->SaveData = played::Make();
        menu().OpenWindow(Menu::WINDOW_MAP, true);
        game.Frames(1);
    }
    void TearDown() override { platform::Input::shared().reset(); }

    MenuClass& menu() { return *GameEngine::Ptr_MenuControl; }
    ConsoleClass& console() { return *GameEngine::Ptr_Console; }
    platform::TextInput& field() { return *console().Obj_Input_Field->get<platform::TextInput>(); }
    DVec2 PartyAt() { return GameEngine::Ptr_MapEngine->SaveData->PlayerParty->mappos; }
    // A key as a keyboard sends it: down (with its text, for a character), held, then up.
    void Key(SDL_Keycode k, int held = 1) {
        game.backend.key(k, true);
        if (k >= SDLK_SPACE && k < SDLK_DELETE) game.backend.typeText(std::string(1, static_cast<char>(k)));
        game.Frames(held);
        game.backend.key(k, false);
        game.Frames(1);
    }
    void Type(const std::string& text) {
        for (char c : text) Key(static_cast<SDL_Keycode>(c), 4);  // long enough to walk a step
    }
    bool ConsoleShown() { return menu().Window_Console->activeSelf() && menu().Window_Console_Input->activeSelf(); }

    HeadlessGame game;
};

TEST_F(ConsoleTyping, TheConsoleKeyGivesTheLineTheKeysAndReturnSendsTheCommand) {
    const DVec2 before = PartyAt();
    Key(SDLK_TAB);
    ASSERT_TRUE(ConsoleShown());
    EXPECT_TRUE(field().isFocused()) << "no click should be needed";

    Type("movemap 3 4");  // a, s and d walk the party when the map reads them
    EXPECT_EQ(field().text(), "movemap 3 4");
    EXPECT_EQ(PartyAt().x, before.x);
    EXPECT_EQ(PartyAt().y, before.y);
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);

    Key(SDLK_RETURN);
    ASSERT_FALSE(console().Output().empty());
    EXPECT_EQ(console().Output().back().text, "1 Command movemap: Move to x 3 y 4");
    EXPECT_EQ(field().text(), "");

    // With the line no longer edited, the keys are the map's again; Tab hides the console.
    Key(SDLK_TAB);
    EXPECT_FALSE(menu().Window_Console->activeSelf());
    EXPECT_FALSE(menu().Window_Console_Input->activeSelf());
    EXPECT_FALSE(menu().Console_Is_Enabled);
}

TEST_F(ConsoleTyping, AnOpenDialogBoxDoesNotSeeWhatIsTypedIntoTheLine) {
    Key(SDLK_TAB);
    ASSERT_TRUE(field().isFocused());
    auto talker = played::Party(PartyClass::PartyType::npc, 9, 3.5, 3.5, "Townsman");
    GameEngine::Ptr_DialogWindow->LoadDBox(Dialog_Window::Type::unit, 1, talker, nullptr, -1, 49, 0);
    game.Frames(30);  // past the box's opening delay
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_DIALOG);
    ASSERT_TRUE(field().isFocused());

    Type("movemap 1 2");  // its Space closes the box when the box reads it
    Key(SDLK_RETURN);     // and so does Return
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_DIALOG);
    ASSERT_FALSE(console().Output().empty());
    EXPECT_EQ(console().Output().back().text, "1 Command movemap: Move to x 1 y 2");
}

TEST_F(ConsoleTyping, AfterAModeSwitchOneConsoleKeyHidesTheInputLineLeftShown) {
    Key(SDLK_TAB);
    ASSERT_TRUE(ConsoleShown());
    auto talker = played::Party(PartyClass::PartyType::npc, 9, 3.5, 3.5, "Townsman");
    GameEngine::Ptr_DialogWindow->LoadDBox(Dialog_Window::Type::unit, 1, talker, nullptr, -1, 49, 0);
    game.Frames(30);
    // The switch hides the panel and leaves the line as it was.
    EXPECT_FALSE(menu().Window_Console->activeSelf());
    EXPECT_TRUE(menu().Window_Console_Input->activeSelf());
    Key(SDLK_RETURN);  // the line lets go of the keys (nothing typed, nothing sent)
    for (int i = 0; i < 20 && menu().currentMenu == Menu::WINDOW_DIALOG; ++i) Key(SDLK_SPACE);  // read out the box
    ASSERT_EQ(menu().currentMenu, Menu::WINDOW_MAP);

    Key(SDLK_TAB);
    EXPECT_FALSE(menu().Window_Console->activeSelf());
    EXPECT_FALSE(menu().Window_Console_Input->activeSelf());
    EXPECT_FALSE(menu().Console_Is_Enabled);
}

}  // namespace
