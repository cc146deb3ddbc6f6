// The unit list's share of the scene (title, row template with portrait, name and level, rows,
// scrollbar, arrows, cancel) and the sliding extra panel. Both are built hidden: only their own
// openers show them.
#include "platform/Label.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "scene/GameScene.h"
#include "scene/UnitWindowsScene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ExtraWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/UnitListWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;
using scene::PAPER;

// A row takes 84 + 6 = 90 units of height in the list. BuildUnitList derives the box, the arrow
// places and the scrollbar length from that sum, while the panel's 520 by 560 stays fixed and has
// to be changed by hand.
constexpr float ROW_W = 380.0f;
constexpr float ROW_H = 84.0f;
constexpr float ROW_GAP = 6.0f;
using scene::ROW_COLOR;
const Color SHADE(0.0f, 0.0f, 0.0f, 0.55f);

// Builds one row without a parent. It serves both for the template and, through the builder set in
// BuildUnitList, for the copies, so a change here reaches both.
Object& UnitRow(platform::Scene& s, const std::string& name) {
    Object& row = s.create(name);
    platform::RectTransform::of(row).setSize(Vector2(ROW_W, ROW_H));
    scene::Panel(row, ROW_COLOR);
    row.add<platform::Button>();
    // The portrait part spans x -185 to 95 and the level part 95 to 185, so they meet without
    // overlap and leave 5 units at each side of the 380 wide row.
    Object& spriteBG = scene::Widget(s, "SpriteBG", &row, Vector2(-45.0f, 0.0f), Vector2(280.0f, ROW_H - 10.0f));
    scene::Sliced(spriteBG, "UI/DarkPanel").raycastTarget = false;
    Object& sprite = scene::Widget(s, "Sprite", &spriteBG, Vector2(-100.0f, 0.0f), Vector2(64.0f, 64.0f));
    sprite.add<platform::Image>().raycastTarget = false;
    scene::UwLabel(s, "Name", &spriteBG, Vector2(40.0f, 0.0f), Vector2(190.0f, 40.0f), 20, TextAnchor::MiddleLeft, PAPER);
    Object& levelBG = scene::Widget(s, "LevelBG", &row, Vector2(140.0f, 0.0f), Vector2(90.0f, ROW_H - 10.0f));
    scene::Sliced(levelBG, "UI/TextBox").raycastTarget = false;
    scene::UwLabel(s, "Level", &levelBG, Vector2(0.0f, 0.0f), Vector2(84.0f, 40.0f), 18);
    return row;
}

// Needs menu.Window_Spells to be set already: if it is null or has no SpellsWindow, the link at
// the end is skipped silently and a revive has no list to open.
void BuildUnitList(platform::Scene& s, Object* gui, MenuClass& menu) {
    Object& window = scene::Widget(s, "Window_UnitList", gui, Vector2(0.0f, 0.0f), Vector2(scene::REF_W, scene::REF_H));
    // The full-screen shade takes taps itself, so they do not fall through to whatever lies under
    // the list.
    scene::Panel(window, SHADE).raycastTarget = true;
    auto& list = window.add<UnitListWindow>();
    // As wide as the spell list, which a revive opens it over: no second frame shows at its sides.
    Object& panel = scene::Widget(s, "Panel", &window, Vector2(0.0f, 0.0f), Vector2(520.0f, 560.0f));
    scene::Sliced(panel, "UI/Panel");
    list.Ptr_Title = &scene::UwLabel(s, "Ptr_Title", &panel, Vector2(0.0f, 235.0f), Vector2(420.0f, 50.0f), 28);
    const float boxH = UnitListWindow::ROWS * (ROW_H + ROW_GAP);
    Object& box = scene::Widget(s, "Ptr_UnitBox", &panel, Vector2(-20.0f, 10.0f), Vector2(ROW_W, boxH));
    auto& layout = box.add<platform::VerticalLayout>();
    layout.spacing = ROW_GAP;
    // Half a gap above the first row leaves half a gap under the last, so ROWS rows with their
    // gaps fill boxH exactly.
    layout.paddingTop = ROW_GAP / 2.0f;
    list.Ptr_UnitBox = &box;
    // 380 / 2 + 6 = 196 from the panel's centre. The box is shifted 20 to the left and ends at
    // 170, so the 40 wide arrows start at 176, just clear of the rows.
    const float barX = ROW_W / 2.0f + 6.0f;
    scene::ListArrow(s, "Btn_Up", &panel, Vector2(barX, boxH / 2.0f - 10.0f), scene::UW_ARROW_UP, scene::kUwArrowSide)
        .addClickHandler([&list] { list.UpButton(); });
    scene::ListArrow(s, "Btn_Down", &panel, Vector2(barX, -boxH / 2.0f + 30.0f), scene::UW_ARROW_DOWN, scene::kUwArrowSide)
        .addClickHandler([&list] { list.DownButton(); });
    // Taking 100 off boxH leaves 10 units between the bar and each arrow. The handler drops the
    // value it is given, as MoveSlider takes no argument.
    scene::ListScrollbar(s, "Ptr_Slider", &panel, Vector2(barX, 10.0f), Vector2(20.0f, boxH - 100.0f), scene::kUwBarDir, scene::kUwBarHandle)
        .addChangeHandler([&list](float) { list.MoveSlider(); });
    list.Ptr_Slider = panel.findChild("Ptr_Slider");
    list.Cancel_Btn =
        &scene::UwButton(s, "Cancel_Btn", &panel, Vector2(0.0f, -235.0f), Vector2(200.0f, 60.0f), "CANCEL").object();
    list.Cancel_Btn->get<platform::Button>()->addClickHandler([&list] { list.ClickCancel(); });
    Object& templates = s.create("Templates", &window);
    templates.setActive(false);
    // The row stays under an inactive parent, so the template itself is not seen among the real
    // rows.
    Object& row = UnitRow(s, "Ptr_UnitSlotObj");
    row.setBuilder([](platform::Scene& scene, const Object& t) -> Object& { return UnitRow(scene, t.name()); });
    row.setParent(&templates, false);
    list.Ptr_UnitSlotObj = &row;
    window.setActive(false);
    // A battle revive picks its fallen ally here.
    if (auto* spells = menu.Window_Spells ? menu.Window_Spells->get<SpellsWindow>() : nullptr) spells->Window_UnitList = &window;
}

// The height comes from ExtraWindow::Y, so the scene and the component share one number.
void BuildExtraPanel(platform::Scene& s, Object* gui) {
    Object& panel = scene::Widget(s, "Window_Extra", gui, Vector2(115.0f, ExtraWindow::Y), Vector2(200.0f, 300.0f));
    scene::Sliced(panel, "UI/DarkPanel");
    panel.add<ExtraWindow>();
    // Nothing fills or opens the panel: built inactive, it never shows as an empty frame.
    panel.setActive(false);
}

}  // namespace

void BuildUnitListAndExtra(platform::Scene& s, GameEngine& root, MenuClass& menu) {
    BuildUnitList(s, root.Obj_GUI, menu);
    BuildExtraPanel(s, root.Obj_GUI);
}
