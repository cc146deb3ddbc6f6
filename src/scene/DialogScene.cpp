// The dialog box's parts beyond its text: the holder of the portrait and the tile picture, the
// chest panel, the choice panel with its four answers, and the box's own button.
#include "platform/Button.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/MenuClass.h"
#include "windows/Dialog_Window.h"

namespace {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;
using scene::INK;
using scene::PAPER;

// Box-local places, reference pixels; the box is 520 x 380 with the pictures along its top.
const Vector2 BOX_POS(0.0f, -240.0f);
const Vector2 BOX_SIZE(520.0f, 380.0f);
const Vector2 TEXT_POS(0.0f, -67.0f);
const Vector2 TEXT_SIZE(470.0f, 210.0f);
// The pictures' holder, from the camera in world units: the portrait (6.5 up) and the tile
// picture (5.2 up, two units high) then fill the top of the box.
const Vector2 PICTURES_FROM_CAMERA(0.0f, -9.9f);
const Color CLEAR(0.0f, 0.0f, 0.0f, 0.0f);

Object& Label(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, int fontSize,
              Color c = PAPER, TextAnchor align = TextAnchor::MiddleCenter) {
    Object& o = scene::Widget(s, name, parent, pos, size);
    scene::Text(o, "", fontSize, c, align);
    return o;
}

void BuildChest(platform::Scene& s, Dialog_Window& d, Object& box) {
    Object& chest = scene::Widget(s, "Ptr_Treasure", &box, TEXT_POS, Vector2(470.0f, 150.0f));
    Object& iconBox = scene::Widget(s, "IconBox", &chest, Vector2(-170.0f, 0.0f), Vector2(96.0f, 96.0f));
    scene::Sliced(iconBox, "UI/TextBox").raycastTarget = false;
    Object& icon = scene::Widget(s, "Ptr_Icon", &iconBox, Vector2(0.0f, 0.0f), Vector2(76.0f, 76.0f));
    icon.add<platform::Image>().raycastTarget = false;
    d.Ptr_Icon = &icon;
    d.Ptr_Item = &Label(s, "Ptr_Item", &chest, Vector2(40.0f, 25.0f), Vector2(300.0f, 44.0f), 24, PAPER,
                        TextAnchor::MiddleLeft);
    d.Ptr_Times = &Label(s, "Ptr_Times", &chest, Vector2(-95.0f, -30.0f), Vector2(30.0f, 36.0f), 22);
    d.Ptr_Times->get<platform::Label>()->text = "x";
    Object& numberBox = scene::Widget(s, "Ptr_NumberBox", &chest, Vector2(-35.0f, -30.0f), Vector2(80.0f, 38.0f));
    scene::Sliced(numberBox, "UI/TextBox").raycastTarget = false;
    d.Ptr_NumberBox = &numberBox;
    d.Ptr_Number = &Label(s, "Ptr_Number", &numberBox, Vector2(0.0f, 0.0f), Vector2(74.0f, 34.0f), 20, INK);
    d.Ptr_Treasure = &chest;
}

void BuildChoices(platform::Scene& s, Dialog_Window& d, Object& box) {
    Object& panel = scene::Widget(s, "Ptr_ChoiceBox", &box, Vector2(0.0f, -70.0f), Vector2(500.0f, 240.0f));
    // The question stands on the first answer with a gap and grows upwards: up to three lines
    // fit under the portrait.
    d.Ptr_ChoiceDialog = &Label(s, "Ptr_ChoiceDialog", &panel, Vector2(0.0f, 110.0f), Vector2(480.0f, 66.0f), 17, PAPER,
                                TextAnchor::LowerCenter);
    Object** options[] = {&d.Ptr_Option1, &d.Ptr_Option2, &d.Ptr_Option3, &d.Ptr_Option4};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Ptr_Option" + std::to_string(i + 1);
        platform::Button& b = scene::TextButton(s, name, &panel, Vector2(0.0f, 50.0f - 45.0f * static_cast<float>(i)),
                                                Vector2(440.0f, 40.0f), "", 17, INK, Vector2(12.0f, 4.0f), "Text");
        b.addClickHandler([&d, i] { d.ClickChoice(i); });
        *options[i] = &b.object();
    }
    d.Ptr_ChoiceBox = &panel;
}

}  // namespace

void BuildDialogBox(platform::Scene& s, Object& window, Object& box) {
    auto& d = *window.get<Dialog_Window>();
    // A tap anywhere goes on to the next line or closes; the answers sit above it.
    scene::Panel(window, CLEAR).raycastTarget = true;
    window.add<platform::Button>().addClickHandler([&d] { d.Close(); });

    if (auto* panel = box.get<platform::Image>()) {
        const auto frames = platform::Sprite::loadSheet("UI/DarkPanel");
        if (!frames.empty()) panel->sprite = frames[0];
        panel->type = platform::Image::Type::Sliced;
        panel->color = Color::white();
    }
    box.setLocalPosition(platform::Vector3(BOX_POS.x, BOX_POS.y, 0.0f));
    platform::RectTransform::of(box).setSize(BOX_SIZE);
    if (d.Ptr_TextObj) {
        d.Ptr_TextObj->setLocalPosition(platform::Vector3(TEXT_POS.x, TEXT_POS.y, 0.0f));
        platform::RectTransform::of(*d.Ptr_TextObj).setSize(TEXT_SIZE);
    }
    Object& pictures = s.create("Ptr_Pictures", &box);
    d.Ptr_Pictures = &pictures;
    d.picturesoffset = PICTURES_FROM_CAMERA;
    BuildChest(s, d, box);
    BuildChoices(s, d, box);
    for (Object* o : {d.Ptr_Treasure, d.Ptr_ChoiceBox}) o->setActive(false);
}
