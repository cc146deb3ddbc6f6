// The on-screen keyboard, the save slots and the settings window.
#include "platform/Button.h"
#include "platform/Layout.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/KeyboardWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;

const Color DARK_INK(0.2f, 0.1f, 0.04f, 1.0f);

platform::Button& Btn(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, const char* text,
                      int fontSize = 22) {
    return scene::TextButton(s, name, parent, pos, size, text, fontSize, DARK_INK, Vector2(0.0f, 0.0f), "Text");
}

void BuildKeyboard(platform::Scene& s, Object& window) {
    auto* keyboard = window.get<KeyboardWindow>();
    Object& panel = scene::Widget(s, "Panel", &window, Vector2(0.0f, 0.0f), Vector2(520.0f, 560.0f));
    scene::Sliced(panel, "UI/Panel");

    Object& box = scene::Widget(s, "TextBox", &panel, Vector2(0.0f, 215.0f), Vector2(470.0f, 70.0f));
    scene::Sliced(box, "UI/TextBox");
    Object& text = scene::Widget(s, "Ptr_TextObj", &box, Vector2(0.0f, 0.0f), Vector2(440.0f, 60.0f));
    scene::Text(text, "", 32, DARK_INK);

    // The keys: eight to a row from the top left; made from the template on the first opening.
    Object& keys = scene::Widget(s, "Ptr_Keyboard", &panel, Vector2(0.0f, 15.0f), Vector2(490.0f, 300.0f));
    auto& grid = keys.add<platform::GridLayout>();
    grid.cellSize = Vector2(56.0f, 56.0f);
    grid.spacing = Vector2(6.0f, 5.0f);
    grid.columns = 8;

    Object& key = Btn(s, "Ptr_KeyObj", &panel, Vector2(0.0f, 0.0f), Vector2(56.0f, 56.0f), "A", 28).object();
    key.setActive(false);

    const float row = -215.0f;
    const Vector2 size(112.0f, 60.0f);
    Btn(s, "Btn_Delete", &panel, Vector2(-186.0f, row), size, "DELETE", 20).addClickHandler([keyboard] { keyboard->Delete(); });
    Btn(s, "Btn_Case", &panel, Vector2(-62.0f, row), size, "a / A", 22).addClickHandler([keyboard] { keyboard->ToggleCase(); });
    Btn(s, "Btn_Cancel", &panel, Vector2(62.0f, row), size, "CANCEL", 20).addClickHandler([keyboard] { keyboard->Cancel(); });
    platform::Button& ok = Btn(s, "OK_Btn", &panel, Vector2(186.0f, row), size, "OK", 24);
    ok.addClickHandler([keyboard] { keyboard->Close(); });

    keyboard->Ptr_KeyObj = &key;
    keyboard->Ptr_Keyboard = &keys;
    keyboard->Ptr_TextObj = &text;
    keyboard->OK_Btn = &ok.object();
}

}  // namespace

void BuildNameAndFileWindows(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    BuildKeyboard(s, *menu.Window_Keyboard);
}
