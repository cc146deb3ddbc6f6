/*
 * Lays out an output panel with a line template and scroll controls, plus an input line below it,
 * and binds them to one ConsoleClass component. Pointers to the parts go into that component, the
 * two windows also into MenuClass, and the root object into GameEngine. Later input reaches the
 * component through handlers that hold a pointer to it, so it must live as long as the buttons,
 * scrollbar and text field do.
 */
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/TextInput.h"
#include "platform/ValueBar.h"
#include "platform/View.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/ConsoleClass.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;

using scene::REF_H;
using scene::REF_W;
constexpr float PANEL_W = 520.0f;
constexpr float PANEL_H = 90.0f;
constexpr float LINE_H = 18.0f;
const Color PANEL_TINT(1.0f, 1.0f, 1.0f, 0.85f);

// Frames of "UI/Arrows": left, right, up, down.
constexpr int ARROW_UP = 2;
constexpr int ARROW_DOWN = 3;

// A sheet too short for the frame leaves the image without a sprite, but the button is still made
// and returned. The frame must be zero or more, since it becomes an unsigned index.
platform::Button& ArrowButton(platform::Scene& s, const char* name, Object* parent, Vector2 pos, int frame) {
    Object& o = scene::Widget(s, name, parent, pos, Vector2(24.0f, 24.0f));
    const auto arrows = platform::Sprite::loadSheet("UI/Arrows");
    auto& image = o.add<platform::Image>();
    if (frame < static_cast<int>(arrows.size())) image.sprite = arrows[static_cast<std::size_t>(frame)];
    return o.add<platform::Button>();
}

}  // namespace

void BuildConsole(platform::Scene& s, GameEngine& root, MenuClass& menu) {
    Object& consoleObj = s.create("Obj_Console");
    platform::RectTransform::of(consoleObj).setSize(Vector2(REF_W, REF_H));
    consoleObj.add<platform::Canvas>().setSorting("Popup", 1);
    ConsoleClass& console = consoleObj.add<ConsoleClass>();
    root.Obj_Console = &consoleObj;

    // The template of one output line, kept under an inactive holder.
    Object& templates = s.create("ConsoleTemplates", &consoleObj);
    templates.setActive(false);
    Object& lineTemplate = scene::Widget(s, "Obj_ConsoleLine", &templates, Vector2(0.0f, 0.0f), Vector2(PANEL_W - 40.0f, LINE_H));
    scene::Text(lineTemplate, "", 14, Color::white(), platform::TextAnchor::MiddleLeft);
    console.Obj_ConsoleLine = &lineTemplate;

    // Output panel at the top of the screen.
    Object& window = scene::Widget(s, "Window_Console", &consoleObj, Vector2(0.0f, REF_H / 2 - PANEL_H / 2 - 30.0f),
                                   Vector2(PANEL_W, PANEL_H));
    scene::Sliced(window, "UI/DarkPanel").color = PANEL_TINT;
    menu.Window_Console = &window;

    // The box has the line template's width, 480. Its height is 90 - 8 = 82, and the top padding
    // leaves 78, so four lines of 18 take 72, spacing aside.
    Object& out = scene::Widget(s, "Obj_Output", &window, Vector2(-16.0f, 0.0f), Vector2(PANEL_W - 40.0f, PANEL_H - 8.0f));
    auto& layout = out.add<platform::VerticalLayout>();
    layout.align = platform::VerticalLayout::Align::Left;
    layout.paddingTop = 4.0f;
    layout.paddingLeft = 8.0f;
    console.Obj_Output = &out;

    // Shared by the track and both arrows to keep them in one column: 260 - 14 = 246. The output
    // box ends at x = 224, clear of the arrows, which start at 234.
    const float barX = PANEL_W / 2 - 14.0f;
    Object& bar = scene::Widget(s, "Obj_Scrollbar", &window, Vector2(barX, 0.0f), Vector2(16.0f, PANEL_H - 60.0f));
    scene::Sliced(bar, "UI/ScrollTrack");
    Object& knob = scene::Widget(s, "Handle", &bar, Vector2(0.0f, 0.0f), Vector2(16.0f, 14.0f));
    scene::Sliced(knob, "UI/ScrollHandle");
    auto& scrollbar = bar.add<platform::Scrollbar>();
    scrollbar.direction = platform::ValueBar::Direction::TopToBottom;
    scrollbar.handle = knob.selfHandle();
    // The new value is dropped here because MoveSlider takes no argument.
    scrollbar.addChangeHandler([c = &console](float) { c->MoveSlider(); });
    console.Obj_Scrollbar = &bar;

    ArrowButton(s, "Btn_Up", &window, Vector2(barX, PANEL_H / 2 - 16.0f), ARROW_UP)
        .addClickHandler([c = &console] { c->UpButton(); });
    ArrowButton(s, "Btn_Down", &window, Vector2(barX, -PANEL_H / 2 + 16.0f), ARROW_DOWN)
        .addClickHandler([c = &console] { c->DownButton(); });

    // Input line under the panel.
    Object& input = scene::Widget(s, "Window_Console_Input", &consoleObj,
                                  Vector2(0.0f, REF_H / 2 - PANEL_H - 30.0f - 22.0f), Vector2(PANEL_W, 36.0f));
    // The panel above ends at REF_H / 2 - 120 and this line begins at REF_H / 2 - 124, which
    // leaves a gap of 4. Changing PANEL_H moves both.
    scene::Sliced(input, "UI/DarkPanel").color = PANEL_TINT;
    menu.Window_Console_Input = &input;
    console.Obj_Input = &input;

    Object& field = scene::Widget(s, "Obj_Input_Field", &input, Vector2(0.0f, 0.0f), Vector2(PANEL_W - 12.0f, 28.0f));
    scene::Sliced(field, "UI/TextBox");
    auto& textInput = field.add<platform::TextInput>();
    Object& typed = scene::Widget(s, "Obj_Input_Text", &field, Vector2(0.0f, 0.0f), Vector2(PANEL_W - 24.0f, 28.0f));
    scene::Text(typed, "", 14, Color(0.2f, 0.12f, 0.05f, 1.0f), platform::TextAnchor::MiddleLeft);
    textInput.textLabel = typed.handle<platform::Label>();
    textInput.addEndEditHandler([c = &console](const std::string&) { c->Input_Field_End_Edit(); });
    console.Obj_Input_Field = &field;
    console.Obj_Input_Text = &typed;

    // Only the two windows are switched off. The console's root object, which carries the
    // component, is left as it was created.
    window.setActive(false);
    input.setActive(false);
}
