// The skill lists' share of the scene: the skill slot template, the skill details window and the
// status-effect list with its row template.
#include <vector>

#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "scene/GameScene.h"
#include "scene/UnitWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/EffectsWindow.h"
#include "windows/SkillSlot.h"
#include "windows/SkillWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;
using scene::INK;
using scene::PAPER;

using scene::ROW_COLOR;
// Marks what can be gained: the NEW label and the number on the increase plate share it.
const Color LEARN_COLOR(0.55f, 0.95f, 0.55f, 1.0f);
// Sets both the height of a row and the height of the list box, so the two stay in step when it
// changes.
constexpr float EFFECT_ROW_H = 30.0f;

// The backing gives up raycasts so that it does not take clicks meant for what lies behind it,
// such as the button that fills a skill row.
Object& Box(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size) {
    Object& o = scene::Widget(s, name, parent, pos, size);
    scene::Sliced(o, "UI/TextBox").raycastTarget = false;
    return o;
}

// Makes a row with no parent and no text. It serves for the template and, through the template's
// builder, for the copies, so a change here reaches both.
Object& EffectRow(platform::Scene& s, const std::string& name) {
    Object& row = s.create(name);
    platform::RectTransform::of(row).setSize(Vector2(360.0f, EFFECT_ROW_H));
    scene::Text(row, "", 18, PAPER, TextAnchor::MiddleLeft);
    return row;
}

}  // namespace

namespace scene {

Object& UwLabel(platform::Scene& s, const std::string& name, Object* parent, Vector2 pos, Vector2 size, int fontSize,
                TextAnchor align, Color c) {
    Object& o = Widget(s, name, parent, pos, size);
    Text(o, "", fontSize, c, align);
    return o;
}

// Returns the button component rather than its object: callers either chain addClickHandler on it
// or call object() to store the object.
platform::Button& UwButton(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size,
                           const char* text, int fontSize) {
    return TextButton(s, name, parent, pos, size, text, fontSize, INK, Vector2(6.0f, 4.0f), "Text");
}

// Builds a row without a parent and fills the pointers of its SkillSlot with the parts made here.
// The caller places the row; a part added to SkillSlot has to be created and assigned here too.
Object& MakeSkillSlot(platform::Scene& s, const std::string& name) {
    Object& row = s.create(name);
    platform::RectTransform::of(row).setSize(Vector2(SKILL_ROW_W, SKILL_ROW_H));
    // The row itself is the button that opens the details.
    scene::Panel(row, Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto& slot = row.add<SkillSlot>();
    // The clear panel above gives the button a surface across the whole row. The plates laid over
    // it turn their raycasts off so that a click on them still counts as a click on the row.
    row.add<platform::Button>().addClickHandler([&slot] { slot.Click(); });
    Object& nameBG = scene::Widget(s, "Ptr_NameBG", &row, Vector2(-70.0f, 0.0f), Vector2(250.0f, SKILL_ROW_H));
    Panel(nameBG, ROW_COLOR).raycastTarget = false;
    slot.Ptr_NameBG = &nameBG;
    slot.Ptr_Name = &UwLabel(s, "Ptr_Name", &nameBG, Vector2(0.0f, 0.0f), Vector2(230.0f, 40.0f), 19,
                             TextAnchor::MiddleLeft, PAPER);
    slot.Ptr_StatBG = &Box(s, "Ptr_StatBG", &row, Vector2(90.0f, 0.0f), Vector2(60.0f, SKILL_ROW_H));
    // Ptr_Now and Ptr_Learn lie on the same spot over the stat box, at x 90, so only one of them
    // can be readable at a time.
    slot.Ptr_Now = &UwLabel(s, "Ptr_Now", &row, Vector2(90.0f, 0.0f), Vector2(56.0f, 40.0f), 22);
    slot.Ptr_Learn = &UwLabel(s, "Ptr_Learn", &row, Vector2(90.0f, 0.0f), Vector2(56.0f, 40.0f), 15);
    slot.Ptr_Learn->get<platform::Label>()->text = "NEW";
    slot.Ptr_Learn->get<platform::Label>()->color = LEARN_COLOR;
    // The plate spans x 130 to 200. Ptr_Up is its child, centred at 165 - 16 = 149 on the left
    // part, while the plus button covers the right end from 164 to 200.
    Object& increase = scene::Widget(s, "Ptr_Increase", &row, Vector2(165.0f, 0.0f), Vector2(70.0f, SKILL_ROW_H));
    Panel(increase, Color(0.1f, 0.07f, 0.05f, 0.85f)).raycastTarget = false;
    slot.Ptr_Increase = &increase;
    slot.Ptr_Up = &UwLabel(s, "Ptr_Up", &increase, Vector2(-16.0f, 0.0f), Vector2(36.0f, 40.0f), 18,
                           TextAnchor::MiddleCenter, LEARN_COLOR);
    // The button is a child of the row and not of the increase plate, so switching the plate off
    // hides Ptr_Up but leaves the button as it was.
    slot.Ptr_Plus_Btn = &UwButton(s, "Ptr_Plus_Btn", &row, Vector2(182.0f, 0.0f), Vector2(36.0f, 40.0f), "+", 22).object();
    return row;
}

Object& MakeEffectsList(platform::Scene& s, Object* parent, Vector2 pos) {
    // The 8 extra units are the layout's top padding of 4 and the same again below the last row.
    // Ten rows, for example, would need 10 * 30 + 8 = 308.
    const float boxH = static_cast<float>(EffectsWindow::ROWS) * EFFECT_ROW_H + 8.0f;
    Object& list = Widget(s, "Ptr_EffectsWindow", parent, pos, Vector2(SKILL_ROW_W + 40.0f, boxH + 10.0f));
    Sliced(list, "UI/DarkPanel").raycastTarget = false;
    auto& fx = list.add<EffectsWindow>();
    Object& rows = Widget(s, "Ptr_List", &list, Vector2(-14.0f, 0.0f), Vector2(360.0f, boxH));
    rows.add<platform::VerticalLayout>().paddingTop = 4.0f;
    fx.Ptr_List = &rows;
    // The handler drops the new value and only tells the window that the bar moved. The handler
    // refers to the EffectsWindow on the list, which is also the bar's parent.
    ListScrollbar(s, "Ptr_Slider", &list, Vector2(SKILL_ROW_W / 2.0f, 0.0f), Vector2(18.0f, boxH - 4.0f), kUwBarDir, kUwBarHandle)
        .addChangeHandler([&fx](float) { fx.Slider(); });
    // Found by name, so this has to come after the scrollbar is made and the two strings must
    // match.
    fx.Ptr_Slider = list.findChild("Ptr_Slider");
    Object& templates = s.create("Templates", &list);
    templates.setActive(false);
    // The row is created without a parent and moved under the inactive holder below, which keeps
    // the template itself off the screen.
    Object& row = EffectRow(s, "Ptr_EffectObj");
    row.setBuilder([](platform::Scene& scene, const Object& t) -> Object& { return EffectRow(scene, t.name()); });
    row.setParent(&templates, false);
    fx.Ptr_EffectObj = &row;
    return list;
}

}  // namespace scene

// Fills a window that already carries a SkillWindow, and does nothing when the menu has no skill
// window. The labels made here are stored in that component; apart from the captions they start
// empty.
void BuildSkillWindow(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    if (!menu.Window_Skill) return;
    Object& window = *menu.Window_Skill;
    auto& details = *window.get<SkillWindow>();
    Object& panel = scene::PopupPanel(s, window, Vector2(480.0f, 560.0f));
    details.Ptr_Name = &scene::UwLabel(s, "Ptr_Name", &panel, Vector2(0.0f, 230.0f), Vector2(420.0f, 50.0f), 30);
    // Pairs a caption and a position with the SkillWindow field that is to receive the value
    // label, so that the loop below can build both boxes with the same code.
    const struct {
        const char* caption;
        float x;
        Object* SkillWindow::*field;
        const char* name;
    } values[] = {{"NOW", -80.0f, &SkillWindow::Ptr_Now, "Ptr_Now"}, {"MAX", 80.0f, &SkillWindow::Ptr_Max, "Ptr_Max"}};
    for (const auto& v : values) {
        Object& box = Box(s, v.caption, &panel, Vector2(v.x, 150.0f), Vector2(130.0f, 70.0f));
        scene::UwLabel(s, "Caption", &box, Vector2(0.0f, 20.0f), Vector2(120.0f, 24.0f), 15).get<platform::Label>()->text =
            v.caption;
        // The member pointer picks the field: the first pass writes details.Ptr_Now and the second
        // details.Ptr_Max. The caption stays fixed and is not kept in the window.
        details.*v.field = &scene::UwLabel(s, v.name, &box, Vector2(0.0f, -10.0f), Vector2(120.0f, 36.0f), 28);
    }
    details.Ptr_Desc = &scene::UwLabel(s, "Ptr_Desc", &panel, Vector2(0.0f, 40.0f), Vector2(420.0f, 120.0f), 18,
                                       TextAnchor::UpperLeft);
    details.Ptr_Add = &scene::UwLabel(s, "Ptr_Add", &panel, Vector2(0.0f, -45.0f), Vector2(420.0f, 40.0f), 17,
                                      TextAnchor::UpperLeft);
    // The order of the entries is the order on the screen, from the top down.
    const std::vector<std::pair<Object* SkillWindow::*, const char*>> lines = {
        {&SkillWindow::Ptr_Power, "Ptr_Power"}, {&SkillWindow::Ptr_Bonus, "Ptr_Bonus"}, {&SkillWindow::Ptr_Cost, "Ptr_Cost"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The index sets the height: the three lines stand at -90, -120 and -150. The last one
        // ends at -164, above the buttons, whose tops are at -200.
        details.*lines[i].first = &scene::UwLabel(s, lines[i].second, &panel,
                                                  Vector2(0.0f, -90.0f - 30.0f * static_cast<float>(i)),
                                                  Vector2(420.0f, 28.0f), 17, TextAnchor::MiddleLeft);
    }
    details.Ptr_UnlearnBtn = &scene::UwButton(s, "Ptr_UnlearnBtn", &panel, Vector2(-110.0f, -230.0f),
                                              Vector2(180.0f, 60.0f), "UNLEARN").object();
    details.Ptr_UnlearnBtn->get<platform::Button>()->addClickHandler([&details] { details.DeleteSkill(); });
    scene::UwButton(s, "Close_Btn", &panel, Vector2(110.0f, -230.0f), Vector2(180.0f, 60.0f), "CLOSE")
        .addClickHandler([&details] { details.Close(); });
}
