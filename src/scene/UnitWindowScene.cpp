// The unit window's share of the scene: frame, portrait with the browsing arrows, the info area
// (a button: renaming), texts, level-up banner, skill slots with their scrollbar and template,
// the effect list and the buttons.
#include "platform/Label.h"
#include "platform/Layout.h"
#include "scene/GameScene.h"
#include "scene/UnitWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/UnitWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;
using scene::INK;
using scene::PAPER;

// UwLabel takes no text, so the caption's words are put on the Label component afterwards.
Object& Caption(platform::Scene& s, const char* name, Object* parent, Vector2 pos, const char* text) {
    Object& o = scene::UwLabel(s, name, parent, pos, Vector2(200.0f, 28.0f), 17, TextAnchor::MiddleLeft);
    o.get<platform::Label>()->text = text;
    return o;
}

// Places the upper half of the frame and hands the objects to the UnitWindow. Positions count from
// the frame's centre, and with a height of 910 the frame's edges lie at y 455 and -455.
void BuildTop(platform::Scene& s, Object& frame, UnitWindow& w) {
    Object& banner = scene::Widget(s, "Ptr_LevelUP", &frame, Vector2(0.0f, 412.0f), Vector2(300.0f, 48.0f));
    scene::Sliced(banner, "UI/DarkPanel").raycastTarget = false;
    scene::UwLabel(s, "Text", &banner, Vector2(0.0f, 0.0f), Vector2(280.0f, 40.0f), 28, TextAnchor::MiddleCenter,
                   Color(1.0f, 0.85f, 0.3f, 1.0f))
        .get<platform::Label>()->text = "LEVEL UP!";
    w.Ptr_LevelUP = &banner;
    // A level-up has no done button: where it would stand, the banner says what the pick is.
    Object& hint = scene::Widget(s, "PickHint", &banner, Vector2(0.0f, -322.0f - 412.0f), Vector2(470.0f, 78.0f));
    scene::Sliced(hint, "UI/DarkPanel").raycastTarget = false;
    scene::UwLabel(s, "Text", &hint, Vector2(0.0f, 13.0f), Vector2(450.0f, 34.0f), 24, TextAnchor::MiddleCenter,
                   Color(1.0f, 0.85f, 0.3f, 1.0f))
        .get<platform::Label>()->text = "PICK ONE SKILL TO RAISE";
    scene::UwLabel(s, "Detail", &hint, Vector2(0.0f, -19.0f), Vector2(450.0f, 26.0f), 16, TextAnchor::MiddleCenter, PAPER)
        .get<platform::Label>()->text = "ONE TAP ON ITS + CHOOSES IT";

    Object& portrait = scene::Widget(s, "PortraitBox", &frame, Vector2(-140.0f, 310.0f), Vector2(150.0f, 150.0f));
    scene::Sliced(portrait, "UI/TextBox").raycastTarget = false;
    Object& graphic = scene::Widget(s, "Ptr_Graphic", &portrait, Vector2(0.0f, 0.0f), Vector2(128.0f, 128.0f));
    graphic.add<platform::Image>().raycastTarget = false;
    w.Ptr_Graphic = &graphic;

    // The handlers here hold the UnitWindow by reference, so the component has to live at least as
    // long as these buttons. Both are parts of the same window object.
    scene::ListArrow(s, "Ptr_LeftButton", &frame, Vector2(-235.0f, 310.0f), scene::UW_ARROW_LEFT, scene::kUwArrowSide)
        .addClickHandler([&w] { w.LeftArrow(); });
    // ListArrow's result is used only to hang the handler on, so the object is looked up by name.
    // The string must match the one passed to ListArrow.
    w.Ptr_LeftButton = frame.findChild("Ptr_LeftButton");
    scene::ListArrow(s, "Ptr_RightButton", &frame, Vector2(235.0f, 310.0f), scene::UW_ARROW_RIGHT, scene::kUwArrowSide)
        .addClickHandler([&w] { w.RightArrow(); });
    w.Ptr_RightButton = frame.findChild("Ptr_RightButton");

    // Across the frame the left arrow ends at -215, the portrait box runs from -215 to -65, the
    // info area from -52 to 208, and the right arrow starts at 215. Widening one of them makes it
    // run into its neighbour.
    Object& info = scene::Widget(s, "Ptr_InfoObj", &frame, Vector2(78.0f, 310.0f), Vector2(260.0f, 150.0f));
    // Unlike the portrait box, this picture keeps its raycastTarget setting, since the whole area
    // is the rename button.
    scene::Sliced(info, "UI/TextBox");
    info.add<platform::Button>().addClickHandler([&w] { w.RenameUnit(); });
    w.Ptr_InfoObj = &info;
    w.Ptr_Name = &scene::UwLabel(s, "Ptr_Name", &info, Vector2(0.0f, 45.0f), Vector2(240.0f, 40.0f), 26);
    w.Ptr_Class = &scene::UwLabel(s, "Ptr_Class", &info, Vector2(0.0f, 10.0f), Vector2(240.0f, 28.0f), 18);
    w.Ptr_Level = &scene::UwLabel(s, "Ptr_Level", &info, Vector2(0.0f, -22.0f), Vector2(240.0f, 28.0f), 18);
    w.Ptr_Status = &scene::UwLabel(s, "Ptr_Status", &info, Vector2(0.0f, -52.0f), Vector2(240.0f, 28.0f), 18);

    Object& stats = scene::Widget(s, "Stats", &frame, Vector2(0.0f, 196.0f), Vector2(470.0f, 70.0f));
    scene::Sliced(stats, "UI/DarkPanel").raycastTarget = false;
    // Each entry pairs a UnitWindow pointer with the label it will hold. The places form two
    // columns and two rows: labels 220 wide at x -115 and 115 leave 10 units between them.
    const struct {
        Object* UnitWindow::*field;
        const char* name;
        Vector2 pos;
    } texts[] = {{&UnitWindow::Ptr_ExpNow, "Ptr_ExpNow", {-115.0f, 16.0f}},
                 {&UnitWindow::Ptr_ExpNext, "Ptr_ExpNext", {115.0f, 16.0f}},
                 {&UnitWindow::Ptr_Move, "Ptr_Move", {-115.0f, -16.0f}},
                 {&UnitWindow::Ptr_Kills, "Ptr_Kills", {115.0f, -16.0f}}};
    // The member access binds first, so this reads as w.*(t.field): the new label's address goes
    // into the field the entry names.
    for (const auto& t : texts)
        w.*t.field = &scene::UwLabel(s, t.name, &stats, t.pos, Vector2(220.0f, 30.0f), 18, TextAnchor::MiddleLeft, PAPER);
}

void BuildSkills(platform::Scene& s, Object& frame, UnitWindow& w) {
    Caption(s, "SkillsCaption", &frame, Vector2(-120.0f, 140.0f), "SKILLS");
    // One slot takes 50 + 6 = 56 units, so the box grows by 56 for each slot added to
    // UnitWindow::SLOTS. The captions and the effect list below have fixed places and do not move
    // along.
    const float boxH = UnitWindow::SLOTS * (scene::SKILL_ROW_H + scene::SKILL_ROW_GAP);
    Object& slots = scene::Widget(s, "Ptr_SkillSlots", &frame, Vector2(-15.0f, 10.0f), Vector2(scene::SKILL_ROW_W, boxH));
    auto& layout = slots.add<platform::VerticalLayout>();
    layout.spacing = scene::SKILL_ROW_GAP;
    layout.paddingTop = scene::SKILL_ROW_GAP / 2.0f;
    w.Ptr_SkillSlots = &slots;
    // 400 / 2 + 8 = 208, and the box, shifted 15 to the left, ends at 185, so the bar starts 13
    // units beside it at 198. There are no arrows here, so it runs the full height of the box.
    scene::ListScrollbar(s, "Ptr_Skills_Slider", &frame, Vector2(scene::SKILL_ROW_W / 2.0f + 8.0f, 10.0f), Vector2(20.0f, boxH), scene::kUwBarDir, scene::kUwBarHandle)
        .addChangeHandler([&w](float) { w.SkillsSlider(); });
    w.Ptr_Skills_Slider = frame.findChild("Ptr_Skills_Slider");
    Object& templates = s.create("Templates", &frame);
    templates.setActive(false);
    Object& slot = scene::MakeSkillSlot(s, "Ptr_SkillSLotObj");
    // Copies are built afresh by the same function as the template, under the template's name. The
    // lambda captures nothing and so depends on no local of this function.
    slot.setBuilder([](platform::Scene& scene, const Object& t) -> Object& { return scene::MakeSkillSlot(scene, t.name()); });
    slot.setParent(&templates, false);
    w.Ptr_SkillSLotObj = &slot;

    Caption(s, "EffectsCaption", &frame, Vector2(-120.0f, -130.0f), "EFFECTS");
    w.Ptr_EffectsWindow = &scene::MakeEffectsList(s, &frame, Vector2(0.0f, -195.0f));
}

// Three columns 165 apart hold buttons 150 wide, which leaves 15 between them; rows 66 apart hold
// buttons 56 high, which leaves 10. The last row ends at -422 - 28 = -450, only 5 above the
// frame's lower edge, so a further row needs a taller frame.
void BuildButtons(platform::Scene& s, Object& frame, UnitWindow& w) {
    const Vector2 size(150.0f, 56.0f);
    const struct {
        const char* name;
        const char* text;
        Vector2 pos;
        Object* UnitWindow::*field;
        // A plain function pointer, filled from lambdas that capture nothing. The lambdas let an
        // entry pass an argument, as Spell(true) does.
        void (*click)(UnitWindow&);
    } buttons[] = {
        {"Ptr_Equip_Btn", "EQUIP", {-165.0f, -290.0f}, &UnitWindow::Ptr_Equip_Btn, [](UnitWindow& u) { u.Equip(); }},
        {"Ptr_Spell_Btn", "SPELLS", {0.0f, -290.0f}, &UnitWindow::Ptr_Spell_Btn, [](UnitWindow& u) { u.Spell(true); }},
        {"Ptr_Backpack_Btn", "BACKPACK", {165.0f, -290.0f}, &UnitWindow::Ptr_Backpack_Btn,
         [](UnitWindow& u) { u.OpenBackPack(); }},
        {"Ptr_AI_Btn", "AI", {-165.0f, -356.0f}, &UnitWindow::Ptr_AI_Btn, [](UnitWindow& u) { u.AIBtn(); }},
        {"Ptr_Fire_Btn", "DISMISS", {0.0f, -356.0f}, &UnitWindow::Ptr_Fire_Btn, [](UnitWindow& u) { u.Fire(); }},
        {"Ptr_Done_Btn", "DONE", {165.0f, -356.0f}, &UnitWindow::Ptr_Done_Btn, [](UnitWindow& u) { u.Done(); }},
        {"Ptr_Back_Btn", "BACK", {-165.0f, -422.0f}, &UnitWindow::Ptr_Back_Btn, [](UnitWindow& u) { u.Back(); }},
        {"Ptr_Hire_Btn", "HIRE", {0.0f, -422.0f}, &UnitWindow::Ptr_Hire_Btn, [](UnitWindow& u) { u.Hire(); }},
    };
    for (const auto& b : buttons) {
        // The table is a local array and is gone once this function returns, while the handler
        // runs later. The pointer is therefore copied out and captured by value; capturing b by
        // reference would leave it dangling.
        auto* click = b.click;
        scene::UwButton(s, b.name, &frame, b.pos, size, b.text, 19).addClickHandler([&w, click] { click(w); });
        w.*b.field = frame.findChild(b.name);
    }
}

}  // namespace

// Without a unit window nothing is built. If there is one, it must already carry its UnitWindow
// component, as the result of get is dereferenced unchecked.
void BuildUnitWindow(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    if (!menu.Window_Unit) return;
    UnitWindow& w = *menu.Window_Unit->get<UnitWindow>();
    Object& frame = scene::Widget(s, "Ptr_Background", menu.Window_Unit, Vector2(0.0f, 0.0f), Vector2(520.0f, 910.0f));
    scene::Sliced(frame, "UI/Panel");
    w.Ptr_Background = &frame;
    // These two pointers are copied as they are now, so the question and equip windows must exist
    // before this runs. A null would be copied without notice.
    w.Ptr_YesNoWindow = menu.Window_YesNo;
    w.Ptr_EquipWindow = menu.Window_Equip;
    BuildTop(s, frame, w);
    BuildSkills(s, frame, w);
    BuildButtons(s, frame, w);
}
