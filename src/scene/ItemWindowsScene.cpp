// The item windows' share of the scene: the item-list template (rows with their texts, icon,
// price box and info button, the row box, scrollbar and arrows), the item details and the amount
// dialog.
#include "scene/ItemWindowsScene.h"

#include <array>

#include "platform/Button.h"
#include "platform/Layout.h"
#include "platform/TextInput.h"
#include "platform/ValueBar.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "scene/UnitWindowsScene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemDrag.h"
#include "windows/ItemInfoWindow.h"
#include "windows/ItemsWindow.h"

namespace scene {

using platform::Object;
using platform::Vector2;

// The sheet frame is switched from sliced to simple drawing, so the arrow scales as one picture
// when `side` changes.
platform::Button& ListArrow(platform::Scene& s, const char* name, Object* parent, Vector2 pos, int frame, float side) {
    Object& o = scene::Widget(s, name, parent, pos, Vector2(side, side));
    scene::Sliced(o, "UI/Arrows", frame).type = platform::Image::Type::Simple;
    return o.add<platform::Button>();
}

// The knob takes the full thickness of the track and starts 24 long: a vertical track 20 wide gets
// a 20 x 24 knob, a horizontal one 22 high gets 24 x 22. A direction other than TopToBottom is
// shaped as horizontal.
platform::Scrollbar& ListScrollbar(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size,
                                   platform::ValueBar::Direction dir, float handleSize) {
    Object& bar = scene::Widget(s, name, parent, pos, size);
    scene::Sliced(bar, "UI/ScrollTrack");
    const bool vertical = dir == platform::ValueBar::Direction::TopToBottom;
    Object& knob = scene::Widget(s, "Handle", &bar, Vector2(0.0f, 0.0f),
                                 vertical ? Vector2(size.x, 24.0f) : Vector2(24.0f, size.y));
    scene::Sliced(knob, "UI/ScrollHandle");
    auto& scrollbar = bar.add<platform::Scrollbar>();
    scrollbar.direction = dir;
    scrollbar.handle = knob.selfHandle();
    scrollbar.size = handleSize;
    // Placing comes after the handle, direction and size are set, because it works from them.
    // Callers attach their change handlers to the returned scrollbar, so this first placing can't
    // reach those handlers.
    scrollbar.placeHandle();
    return scrollbar;
}

}  // namespace scene

namespace {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;
using scene::INK;
using scene::PAPER;

using scene::ARROW_DOWN;
using scene::ARROW_UP;
// Texts and buttons as the unit windows make them.
using scene::UwButton;
using scene::UwLabel;
using scene::ROW_COLOR;
const Color BADGE_COLOR(0.1f, 0.07f, 0.05f, 0.85f);
// Lines are 30 apart from y = 0 downwards. Eight would still end at -224, above the buttons' upper
// edge at -240; a ninth would run into them.
constexpr int SKILL_LINES = 4;

// The image is left without a sprite for the owner of the returned object to set, and it takes no
// pointer input.
Object& Picture(platform::Scene& s, const std::string& name, Object* parent, Vector2 pos, Vector2 size) {
    Object& o = scene::Widget(s, name, parent, pos, size);
    o.add<platform::Image>().raycastTarget = false;
    return o;
}

// Fills the fields of the ItemInfoWindow component that the window must already carry. The labels
// made here are mostly empty and are reached later through those fields.
void BuildItemInfo(platform::Scene& s, Object& window, MenuClass& menu) {
    auto& info = *window.get<ItemInfoWindow>();
    Object& panel = scene::PopupPanel(s, window, Vector2(500.0f, 660.0f));
    info.NameObj = &UwLabel(s, "NameObj", &panel, Vector2(0.0f, 290.0f), Vector2(460.0f, 44.0f), 26);
    Object& iconBox = scene::Widget(s, "IconBox", &panel, Vector2(-150.0f, 200.0f), Vector2(110.0f, 110.0f));
    scene::Sliced(iconBox, "UI/TextBox").raycastTarget = false;
    info.IconObj = &Picture(s, "IconObj", &iconBox, Vector2(0.0f, 0.0f), Vector2(88.0f, 88.0f));
    Object& badge = scene::Widget(s, "NumberBox", &iconBox, Vector2(36.0f, -38.0f), Vector2(36.0f, 26.0f));
    scene::Panel(badge, BADGE_COLOR).raycastTarget = false;
    info.NumberObj = &UwLabel(s, "NumberObj", &badge, Vector2(0.0f, 0.0f), Vector2(36.0f, 26.0f), 17,
                              TextAnchor::MiddleCenter, PAPER);
    Object& gold = scene::Widget(s, "GoldObj", &panel, Vector2(90.0f, 200.0f), Vector2(200.0f, 50.0f));
    scene::Sliced(gold, "UI/TextBox").raycastTarget = false;
    UwLabel(s, "Caption", &gold, Vector2(-50.0f, 0.0f), Vector2(90.0f, 40.0f), 16).get<platform::Label>()->text = "VALUE";
    info.ValueObj = &UwLabel(s, "ValueObj", &gold, Vector2(45.0f, 0.0f), Vector2(100.0f, 40.0f), 20);
    info.GoldObj = &gold;
    info.DescObj = &UwLabel(s, "DescObj", &panel, Vector2(0.0f, 70.0f), Vector2(450.0f, 100.0f), 16, TextAnchor::UpperLeft);

    // This list and the name list below run in parallel, so both need the same order and length.
    // Index 3, for example, puts the label named Ptr_Accuracy into the field Ptr_Accuracy at y =
    // -90.
    const std::array<Object* ItemInfoWindow::*, 7> stats = {
        &ItemInfoWindow::Ptr_Damage,   &ItemInfoWindow::Ptr_Range,   &ItemInfoWindow::Ptr_Defense,
        &ItemInfoWindow::Ptr_Accuracy, &ItemInfoWindow::Ptr_Critical, &ItemInfoWindow::Ptr_Counter,
        &ItemInfoWindow::Ptr_Weight,
    };
    const std::array<const char*, 7> statNames = {"Ptr_Damage", "Ptr_Range", "Ptr_Defense", "Ptr_Accuracy",
                                                  "Ptr_Critical", "Ptr_Counter", "Ptr_Weight"};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        info.*stats[i] = &UwLabel(s, statNames[i], &panel, Vector2(-110.0f, 0.0f - 30.0f * static_cast<float>(i)),
                                  Vector2(220.0f, 28.0f), 17, TextAnchor::MiddleLeft);
    }
    for (int i = 0; i < SKILL_LINES; ++i) {
        // The labels are appended, so their index in the list is their line from the top. Building
        // the same window twice would leave eight entries instead of four.
        info.Ptr_Skills.push_back(&UwLabel(s, "Skill" + std::to_string(i), &panel,
                                           Vector2(120.0f, 0.0f - 30.0f * static_cast<float>(i)), Vector2(220.0f, 28.0f),
                                           17, TextAnchor::MiddleLeft));
    }
    info.Drop_Btn = &UwButton(s, "Drop_Btn", &panel, Vector2(-110.0f, -270.0f), Vector2(170.0f, 60.0f), "DROP")
                         .object();
    // Drop_Btn holds the button's object, not the button component, so the component is fetched
    // again to bind the handler.
    info.Drop_Btn->get<platform::Button>()->addClickHandler([&info] { info.Drop(); });
    info.Exit_Btn = &UwButton(s, "Exit_Btn", &panel, Vector2(110.0f, -270.0f), Vector2(170.0f, 60.0f), "CLOSE")
                         .object();
    info.Exit_Btn->get<platform::Button>()->addClickHandler([&info] { info.Close(); });
    // The details and amount windows each hold a pointer to the other. Both are copied from the
    // menu while building, so the menu must have both windows before either is built.
    info.Ptr_Window_ItemConfirm = menu.Window_ItemConfirm;
}

// Gives the amount several controls: step buttons, a typed field, a slider and the two limit
// buttons. Each one calls its own method of the ItemConfirmWindow component, and no amount is
// worked out here.
void BuildItemConfirm(platform::Scene& s, Object& window, MenuClass& menu) {
    auto& box = *window.get<ItemConfirmWindow>();
    Object& panel = scene::PopupPanel(s, window, Vector2(460.0f, 420.0f));
    box.Ptr_Action = &UwLabel(s, "Ptr_Action", &panel, Vector2(0.0f, 170.0f), Vector2(300.0f, 44.0f), 30);
    Object& iconBox = scene::Widget(s, "IconBox", &panel, Vector2(-150.0f, 95.0f), Vector2(84.0f, 84.0f));
    scene::Sliced(iconBox, "UI/TextBox").raycastTarget = false;
    box.Ptr_Icon = &Picture(s, "Ptr_Icon", &iconBox, Vector2(0.0f, 0.0f), Vector2(64.0f, 64.0f));
    box.Ptr_Name = &UwLabel(s, "Ptr_Name", &panel, Vector2(50.0f, 95.0f), Vector2(280.0f, 60.0f), 20, TextAnchor::MiddleLeft);

    UwButton(s, "Less_Btn", &panel, Vector2(-150.0f, 10.0f), Vector2(70.0f, 54.0f), "<", 26)
        .addClickHandler([&box] { box.Less(); });
    Object& field = scene::Widget(s, "Ptr_InputField", &panel, Vector2(0.0f, 10.0f), Vector2(160.0f, 50.0f));
    scene::Sliced(field, "UI/TextBox");
    auto& input = field.add<platform::TextInput>();
    // Six characters allow amounts up to 999999 when digits are typed.
    input.characterLimit = 6;
    Object& typed = UwLabel(s, "Text", &field, Vector2(0.0f, 0.0f), Vector2(150.0f, 46.0f), 24);
    input.textLabel = typed.handle<platform::Label>();
    // The typed text is not passed on, since InputValue takes no argument.
    input.addEndEditHandler([&box](const std::string&) { box.InputValue(); });
    box.Ptr_InputField = &field;
    UwButton(s, "More_Btn", &panel, Vector2(150.0f, 10.0f), Vector2(70.0f, 54.0f), ">", 26)
        .addClickHandler([&box] { box.More(); });

    scene::ListScrollbar(s, "Ptr_ScrollBar", &panel, Vector2(0.0f, -50.0f), Vector2(370.0f, 22.0f), platform::ValueBar::Direction::LeftToRight)
        .addChangeHandler([&box](float) { box.Slider(); });
    // ListScrollbar returns the component, while the field needs its object, so that is looked up
    // by name under the panel. The name must match the one given above, or the lookup won't find
    // the bar.
    box.Ptr_ScrollBar = panel.findChild("Ptr_ScrollBar");

    UwButton(s, "Min_Btn", &panel, Vector2(-150.0f, -105.0f), Vector2(100.0f, 50.0f), "MIN")
        .addClickHandler([&box] { box.Min(); });
    Object& gold = scene::Widget(s, "Ptr_GoldBox", &panel, Vector2(0.0f, -105.0f), Vector2(150.0f, 50.0f));
    scene::Sliced(gold, "UI/TextBox").raycastTarget = false;
    box.Ptr_Cost = &UwLabel(s, "Ptr_Cost", &gold, Vector2(0.0f, 0.0f), Vector2(140.0f, 44.0f), 22);
    box.Ptr_GoldBox = &gold;
    UwButton(s, "Max_Btn", &panel, Vector2(150.0f, -105.0f), Vector2(100.0f, 50.0f), "MAX")
        .addClickHandler([&box] { box.Max(); });

    box.Yes_Btn = &UwButton(s, "Yes_Btn", &panel, Vector2(-95.0f, -170.0f), Vector2(160.0f, 58.0f), "YES").object();
    box.Yes_Btn->get<platform::Button>()->addClickHandler([&box] { box.Yes(); });
    box.No_Btn = &UwButton(s, "No_Btn", &panel, Vector2(95.0f, -170.0f), Vector2(160.0f, 58.0f), "NO").object();
    box.No_Btn->get<platform::Button>()->addClickHandler([&box] { box.No(); });
    box.Ptr_ItemInfoWindow = menu.Window_ItemInfo;
}

}  // namespace

namespace scene {

// Makes the row without a parent; the caller puts it in place. The drag and drop components sit on
// the outer object, while everything visible hangs under the inner Ptr_Button object. A copy is
// made by running this function again, so the info button of each copy is bound to that copy's own
// ItemDrag.
Object& MakeItemRow(platform::Scene& s, const std::string& name, Object* gui) {
    Object& row = s.create(name);
    platform::RectTransform::of(row).setSize(Vector2(ITEM_ROW_W, ITEM_ROW_H));
    auto& drag = row.add<ItemDrag>();
    row.add<ItemDrop>();
    // The rows of one list share this object for their drag images. It is only pointed to, so it
    // must live as long as the rows.
    drag.Ptr_GUI = gui;
    Object& body = Widget(s, "Ptr_Button", &row, Vector2(0.0f, 0.0f), Vector2(ITEM_ROW_W, ITEM_ROW_H));
    Panel(body, ROW_COLOR);
    drag.Ptr_Button = &body;
    drag.Ptr_Index = &UwLabel(s, "Ptr_Index", &body, Vector2(-186.0f, 0.0f), Vector2(40.0f, 30.0f), 17,
                              TextAnchor::MiddleCenter, PAPER);
    Object& iconBox = Widget(s, "IconBox", &body, Vector2(-136.0f, 0.0f), Vector2(54.0f, 54.0f));
    Sliced(iconBox, "UI/TextBox").raycastTarget = false;
    drag.Ptr_Icon = &Picture(s, "Ptr_Icon", &iconBox, Vector2(0.0f, 0.0f), Vector2(44.0f, 44.0f));
    Object& badge = Widget(s, "AmountBox", &iconBox, Vector2(17.0f, -18.0f), Vector2(26.0f, 18.0f));
    Panel(badge, BADGE_COLOR).raycastTarget = false;
    drag.Ptr_Amount = &UwLabel(s, "Ptr_Amount", &badge, Vector2(0.0f, 0.0f), Vector2(26.0f, 18.0f), 13,
                               TextAnchor::MiddleCenter, PAPER);
    drag.Ptr_Name = &UwLabel(s, "Ptr_Name", &body, Vector2(0.0f, 0.0f), Vector2(200.0f, 56.0f), 18, TextAnchor::MiddleLeft,
                             PAPER);
    Object& cost = Widget(s, "Ptr_CostBox", &body, Vector2(137.0f, 0.0f), Vector2(80.0f, 36.0f));
    Sliced(cost, "UI/TextBox").raycastTarget = false;
    drag.Ptr_Cost = &UwLabel(s, "Ptr_Cost", &cost, Vector2(0.0f, 0.0f), Vector2(74.0f, 32.0f), 16);
    drag.Ptr_CostBox = &cost;
    UwButton(s, "InfoButton", &body, Vector2(188.0f, 0.0f), Vector2(38.0f, 44.0f), "?", 22)
        .addClickHandler([&drag] { drag.PushInfoButton(); });
    return row;
}

// All sizes follow from the row count. Four rows give a box of 4 * 70 = 280 and a slider of 280 -
// 84 = 196. Use at least two rows: a single one would make the slider's height 70 - 84, below
// zero.
Object& MakeItemList(platform::Scene& s, const std::string& name, int rows, Object* details) {
    const float boxH = static_cast<float>(rows) * (ITEM_ROW_H + ITEM_ROW_GAP);
    const float boxX = -24.0f;
    // The column's middle is 210 - 24 + 26 = 212. The row box ends at 186 and the arrows, 36 wide,
    // begin at 194, so they don't touch.
    const float barX = ITEM_ROW_W / 2.0f + boxX + 26.0f;
    Object& list = s.create(name);
    platform::RectTransform::of(list).setSize(Vector2(ITEM_ROW_W + 60.0f, boxH + 8.0f));
    auto& items = list.add<ItemsWindow>();
    items.Ptr_ItemInfoWindowObj = details;

    Object& box = Widget(s, "Ptr_ItemBox", &list, Vector2(boxX, 0.0f), Vector2(ITEM_ROW_W, boxH));
    auto& layout = box.add<platform::VerticalLayout>();
    layout.spacing = ITEM_ROW_GAP;
    // Half a gap above the first row leaves the other half below the last one. With four rows that
    // is 2 + 4 * 66 + 3 * 4 + 2 = 280, exactly the height of the box.
    layout.paddingTop = ITEM_ROW_GAP / 2.0f;
    items.Ptr_ItemBox = &box;

    scene::ListArrow(s, "Btn_Up", &list, Vector2(barX, boxH / 2.0f - 18.0f), ARROW_UP).addClickHandler([&items] { items.UpButton(); });
    scene::ListArrow(s, "Btn_Down", &list, Vector2(barX, -boxH / 2.0f + 18.0f), ARROW_DOWN)
        .addClickHandler([&items] { items.DownButton(); });
    // The slider fits between the arrows: with four rows it reaches 98 from the middle, and the
    // arrows' inner edges are at 104.
    scene::ListScrollbar(s, "Slider", &list, Vector2(barX, 0.0f), Vector2(20.0f, boxH - 84.0f), platform::ValueBar::Direction::TopToBottom)
        .addChangeHandler([&items](float) { items.MoveSlider(); });
    items.Slider = list.findChild("Slider");

    // Drag images sit over everything in the list, measured from the middle of the row box.
    Object& gui = Widget(s, "Ptr_GUI", &list, Vector2(boxX, 0.0f), Vector2(ITEM_ROW_W, boxH));
    Object& templates = s.create("Templates", &list);
    templates.setActive(false);
    Object& row = MakeItemRow(s, "Ptr_ItemSlotObj", &gui);
    // The builder keeps a pointer to this list's drag layer, so rows copied from this template use
    // the layer of the list they belong to. A copied list is built afresh by MakeItemList and gets
    // a layer and row template of its own.
    row.setBuilder([guiObj = &gui](platform::Scene& scene, const Object& t) -> Object& {
        return MakeItemRow(scene, t.name(), guiObj);
    });
    // The row was made without a parent, so it has to be moved under the inactive holder here.
    row.setParent(&templates, false);
    items.Ptr_ItemSlotObj = &row;
    return list;
}

}  // namespace scene

void BuildItemWindows(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    // Each window is built only if the menu has it. The list template below is made either way,
    // and without a details window it simply carries a null pointer for it.
    if (menu.Window_ItemInfo) BuildItemInfo(s, *menu.Window_ItemInfo, menu);
    if (menu.Window_ItemConfirm) BuildItemConfirm(s, *menu.Window_ItemConfirm, menu);
    // The list the backpack and the shop copy, kept under an inactive holder.
    Object& holder = s.create("ItemTemplates");
    holder.setActive(false);
    Object* details = menu.Window_ItemInfo;
    Object& list = scene::MakeItemList(s, "ItemListTemplate", scene::ITEM_LIST_ROWS, details);
    // The pointer is captured by value because the builder is kept after this function returns,
    // when the local variable is gone. Every list it makes opens on the same details object.
    list.setBuilder([details](platform::Scene& scene, const Object& t) -> Object& {
        return scene::MakeItemList(scene, t.name(), scene::ITEM_LIST_ROWS, details);
    });
    list.setParent(&holder, false);
}
