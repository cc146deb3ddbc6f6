// The main menu's buttons and the class-select screen.
#include <string>

#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/CharSelectScreen.h"
#include "shell/GameEngine.h"
#include "shell/MainMenuWindow.h"
#include "shell/MenuClass.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using scene::REF_H;
using scene::REF_W;

using scene::INK;

// Passes on to the shared builder and leaves its last three arguments at their defaults: INK for
// the text, a 10 by 8 inset, and a text child named "Label".
platform::Button& TextButton(platform::Scene& s, const std::string& name, Object& parent, Vector2 pos, Vector2 size,
                             const std::string& text, int fontSize = 24) {
    return scene::TextButton(s, name, &parent, pos, size, text, fontSize);
}

// An arrow button: frame 0 of the arrow sheet points left, 1 right.
platform::Button& Arrow(platform::Scene& s, const char* name, Object& parent, Vector2 pos, int frame) {
    Object& o = scene::Widget(s, name, &parent, pos, Vector2(64.0f, 64.0f));
    // Sliced leaves the image in nine-slice mode, so the type is set back to Simple afterwards and
    // the arrow is drawn as one plain picture. Frame 1 needs a sheet of at least two frames; with
    // fewer, the image gets no sprite.
    scene::Sliced(o, "UI/Arrows", frame).type = platform::Image::Type::Simple;
    return o.add<platform::Button>();
}

void BuildMainMenuButtons(platform::Scene& s, Object& window) {
    // The window must already carry its MainMenuWindow, since the result is dereferenced at once.
    MainMenuWindow& menu = *window.get<MainMenuWindow>();
    struct Row {
        const char* name;
        const char* text;
        void (MainMenuWindow::*op)();
    };
    // Top to bottom order on screen. A new button needs only a row here, as the loop places it and
    // binds its method.
    const Row rows[] = {
        {"Btn_NewGame", "NEW GAME", &MainMenuWindow::NewGame},
        {"Btn_LoadGame", "LOAD GAME", &MainMenuWindow::LoadGame},
        {"Btn_Settings", "SETTINGS", &MainMenuWindow::Settings},
        {"Btn_Quit", "QUIT", &MainMenuWindow::Quit},
    };
    // Centres fall at -170, -244, -318 and -392. With buttons 60 high, the step of 74 leaves a gap
    // of 14 between them.
    float y = -170.0f;
    for (const Row& r : rows) {
        // The handler copies the method pointer because `rows` is a local array, gone by the time
        // of a click. `menu` refers to the component itself, which must therefore live as long as
        // the button.
        TextButton(s, r.name, window, Vector2(0.0f, y), Vector2(280.0f, 60.0f), r.text)
            .addClickHandler([&menu, op = r.op] { (menu.*op)(); });
        y -= 74.0f;
    }
}

// A posse of frontier folk between the title and the buttons.
void BuildPosse(platform::Scene& s, Object& window) {
    const char* sheets[] = {"Humans/047104", "Humans/222214", "Humans/533124", "Humans/174204", "Humans/263102"};
    // Five pictures 96 wide at -200, -100, 0, 100 and 200, so the row is centred on the window
    // with gaps of 4. Another sheet would need a new starting x to keep it centred.
    float x = -200.0f;
    for (const char* sheet : sheets) {
        Object& o = scene::Widget(s, std::string("Posse ") + sheet, &window, Vector2(x, 30.0f), Vector2(96.0f, 96.0f));
        auto& image = o.add<platform::Image>();
        image.sprite = platform::Sprite::load(sheet);
        image.raycastTarget = false;
        x += 100.0f;
    }
}

// Builds the decoration first, then the parts the select screen works with, storing each of those
// in its `Ptr_` field. The screen's methods run only from the button handlers added here, not
// during the build.
void BuildClassSelect(platform::Scene& s, Object& window) {
    CharSelectScreen& select = *window.get<CharSelectScreen>();
    Object& frame = scene::Widget(s, "Frame", &window, Vector2(0.0f, 0.0f), Vector2(REF_W - 24.0f, REF_H - 24.0f));
    scene::Sliced(frame, "UI/Frame").raycastTarget = false;
    Object& banner = scene::Widget(s, "Banner", &window, Vector2(0.0f, 330.0f), Vector2(460.0f, 90.0f));
    scene::Sliced(banner, "UI/Panel").raycastTarget = false;
    Object& title = scene::Widget(s, "Title", &banner, Vector2(0.0f, 0.0f), Vector2(440.0f, 70.0f));
    scene::Text(title, "CHOOSE YOUR CLASS", 32, INK);

    // The portrait stands on a light card, drawn large.
    Object& card = scene::Widget(s, "Card", &window, Vector2(0.0f, 90.0f), Vector2(300.0f, 300.0f));
    scene::Sliced(card, "UI/Panel").raycastTarget = false;
    Object& sprite = scene::Widget(s, "Ptr_Sprite", &card, Vector2(0.0f, 0.0f), Vector2(256.0f, 256.0f));
    // No picture is set here, only a white tint that leaves a sprite's own colours unchanged. The
    // object goes to the select screen through `Ptr_Sprite`.
    scene::Panel(sprite, Color::white()).raycastTarget = false;
    select.Ptr_Sprite = &sprite;

    Object& plate = scene::Widget(s, "NamePlate", &window, Vector2(0.0f, -110.0f), Vector2(340.0f, 60.0f));
    scene::Sliced(plate, "UI/TextBox").raycastTarget = false;
    Object& name = scene::Widget(s, "Ptr_Name", &plate, Vector2(0.0f, 0.0f), Vector2(320.0f, 50.0f));
    scene::Text(name, "", 30, INK);
    select.Ptr_Name = &name;

    // Level with the middle of the portrait card. The card reaches 150 to each side and an arrow
    // 32 inward from 200, so 18 is left between them.
    platform::Button& left = Arrow(s, "Ptr_LeftBtn", window, Vector2(-200.0f, 90.0f), 0);
    left.addClickHandler([&select] { select.PushLeftBtn(); });
    select.Ptr_LeftBtn = &left.object();
    platform::Button& right = Arrow(s, "Ptr_RightBtn", window, Vector2(200.0f, 90.0f), 1);
    right.addClickHandler([&select] { select.PushRightBtn(); });
    select.Ptr_RightBtn = &right.object();

    platform::Button& ok = TextButton(s, "Ptr_SelectBtn", window, Vector2(0.0f, -220.0f), Vector2(280.0f, 64.0f), "SELECT");
    // This button and the test button call the same method and differ only in the flag: false
    // here, true for test mode.
    ok.addClickHandler([&select] { select.CharSelect(false); });
    select.Ptr_SelectBtn = &ok.object();
    platform::Button& test =
        TextButton(s, "Ptr_TestBtn", window, Vector2(0.0f, -310.0f), Vector2(280.0f, 56.0f), "TEST MODE", 20);
    test.addClickHandler([&select] { select.CharSelect(true); });
    select.Ptr_TestBtn = &test.object();
}

}  // namespace

void BuildMenus(platform::Scene& s, GameEngine&, MenuClass& menu) {
    BuildPosse(s, *menu.Window_MainMenu);
    BuildMainMenuButtons(s, *menu.Window_MainMenu);
    BuildClassSelect(s, *menu.Window_Class_Select);
}
