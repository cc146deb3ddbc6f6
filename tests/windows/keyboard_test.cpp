// The on-screen keyboard: what a run of on-screen and physical keys types, the key labels, and
// the two answers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "scene/BootedScene.h"
#include "windows/KeyboardWindow.h"

namespace {

// Types scripts of keys into the keyboard window and compares the text, the labels and the
// answers. Open loads the window with a limit, a starting text and two callbacks that count their
// calls, and it zeroes those counts, so what a test reads belongs to the latest Open. Type turns
// each token into a button click or a physical key press, which puts both ways of typing through
// the same checks.
class KeyboardTest : public BootedScene {
protected:
    KeyboardWindow& keyboard() { return *menu().Window_Keyboard->get<KeyboardWindow>(); }
    void Open(int limit, const std::string& initial) {
        done.clear();
        doneCalls = cancels = 0;
        keyboard().Load(limit, initial, [this](const std::string& t) { done = t, ++doneCalls; }, [this] { ++cancels; });
    }
    // Tokens: a letter or digit key, "+x" the key with Shift held, "#n" on-screen key n, or a
    // named key.
    void Type(const std::string& script) {
        std::istringstream in(script);
        std::string t;
        while (in >> t) {
            if (t[0] == '#') {
                // Keys 0 to 25 are A to Z, 26 to 35 are 0 to 9, 36 is the space and 37 the full
                // stop.
                keyboard().Keys[std::stoul(t.substr(1))].KeyObj->get<platform::Button>()->click();
            } else if (t[0] == '+') {
                PressKey(static_cast<SDL_Keycode>(t[1]), true);
            } else if (t.size() == 1) {
                // SDL's keycodes for small letters and digits equal their character codes, so a
                // cast is enough.
                PressKey(static_cast<SDL_Keycode>(t[0]));
            } else {
                const std::pair<const char*, SDL_Keycode> named[] = {
                    {"space", SDLK_SPACE}, {"stop", SDLK_PERIOD},     {"back", SDLK_BACKSPACE},
                    {"del", SDLK_DELETE},  {"caps", SDLK_CAPSLOCK},   {"kp1", SDLK_KP_1},
                    {"comma", SDLK_COMMA}, {"kpplus", SDLK_KP_PLUS}, {"return", SDLK_RETURN},
                    {"escape", SDLK_ESCAPE},
                };
                bool found = false;
                for (const auto& [name, key] : named) {
                    if (t == name) PressKey(key), found = true;
                }
                // A misspelt token fails here instead of silently typing nothing. The assertion
                // leaves only this function, and the calling test goes on.
                ASSERT_TRUE(found) << t;
            }
        }
    }
    std::string Label(int key) {
        return keyboard().Keys[static_cast<std::size_t>(key)].KeyObj->findChild("Text")->get<platform::Label>()->text;
    }

    std::string done;
    int doneCalls = 0;
    int cancels = 0;
};

TEST_F(KeyboardTest, TypesByTheCaseRuleWithinTheLimit) {
    struct Row {
        int limit;
        const char* initial;
        const char* keys;
        const char* text;
    };
    // The first character of an empty text is a capital and the rest are small; Shift turns that
    // round, so three shifted keys give jOE. Emptying the text with backspace brings the capital
    // back. The limit only stops additions: a starting text of 5 characters at limit 2 is kept
    // whole, and after one backspace the 4 left still leave no room for x.
    for (const Row& row : {
             Row{10, "", "j o e", "Joe"},
             Row{10, "", "+j +o +e", "jOE"},
             Row{10, "", "#9 #14 #4", "Joe"},
             Row{10, "", "a space b #36 c stop #37", "A b c.."},
             Row{10, "", "1 #35 x", "19x"},
             Row{10, "", "kp1 kpplus comma", ""},
             Row{10, "", "a b back back c", "C"},
             Row{10, "", "a del", ""},
             Row{10, "", "back a", "A"},
             Row{10, "", "caps a caps b", "Ab"},
             Row{3, "Ab", "c d e", "Abc"},
             Row{19, "Slot name of ninete", "x #0 space", "Slot name of ninete"},
             Row{2, "Hello", "x", "Hello"},
             Row{2, "Hello", "back x", "Hell"},
         }) {
        Open(row.limit, row.initial);
        Type(row.keys);
        EXPECT_EQ(keyboard().Text(), row.text) << row.keys;
    }
}

TEST_F(KeyboardTest, MakesItsKeysOnceAndRelabelsTheLetters) {
    Open(10, "");
    ASSERT_EQ(keyboard().Keys.size(), 38u);
    EXPECT_EQ(Label(0), "A");
    EXPECT_EQ(Label(25), "Z");
    EXPECT_EQ(Label(26), "0");
    EXPECT_EQ(Label(36), "_");
    EXPECT_EQ(keyboard().Keys[3].KeyObj->name(), "Key - 3");
    EXPECT_EQ(keyboard().Keys[3].KeyObj->parent(), keyboard().Ptr_Keyboard);

    Type("a");  // the labels show the case of the last typed character
    EXPECT_EQ(Label(0), "A");
    Type("b");
    EXPECT_EQ(Label(0), "a");
    EXPECT_EQ(Label(26), "0");
    Type("caps");
    EXPECT_EQ(Label(1), "B");

    // A second Open has to reuse the keys. The child count would reveal a second set of objects
    // even if the Keys list itself had been replaced.
    Open(5, "");
    EXPECT_EQ(keyboard().Keys.size(), 38u);
    EXPECT_EQ(keyboard().Ptr_Keyboard->childCount(), 38u);
}

TEST_F(KeyboardTest, ConfirmAndCancelHideTheKeyboardAndAnswerOnce) {
    Open(10, "Save 2");
    Type("return");
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(done, "Save 2");
    EXPECT_FALSE(menu().Window_Keyboard->activeSelf());
    Type("a escape");  // hidden: keys do nothing
    EXPECT_EQ(cancels, 0);

    Open(10, "Tex");
    Type("escape");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(doneCalls, 0);

    Open(10, "");
    keyboard().OK_Btn->get<platform::Button>()->click();
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(done, "") << "an empty name can be confirmed";
}

TEST_F(KeyboardTest, AFrozenKeyboardIgnoresPhysicalKeys) {
    Open(10, "");
    // The window stays shown but takes no input, so the letter is not typed and the return key
    // gives no answer.
    MenuClass::SetWindowEnabled(*menu().Window_Keyboard, true, false);
    Type("a return");
    EXPECT_EQ(keyboard().Text(), "");
    EXPECT_EQ(doneCalls, 0);
}

}  // namespace
