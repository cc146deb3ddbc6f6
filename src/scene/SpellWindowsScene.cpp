// The spell list's and the town-gate list's share of the scene: their panels, buttons, row
// templates, row boxes and scrollbars.
#include <string>

#include "platform/Button.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/ValueBar.h"
#include "scene/GameScene.h"
#include "scene/ItemWindowsScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ItemDrag.h"
#include "windows/SpellsWindow.h"
#include "windows/TownWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;
using scene::INK;
using scene::PAPER;

constexpr float ROW_W = 420.0f;
// With ROW_GAP this makes a step of 68 from one row to the next, which MakeList uses to size the
// box.
constexpr float ROW_H = 62.0f;
constexpr float ROW_GAP = 6.0f;
using scene::ROW_COLOR;

Object& Label(platform::Scene& s, const std::string& name, Object* parent, Vector2 pos, Vector2 size, int fontSize,
              TextAnchor align = TextAnchor::MiddleCenter, Color c = PAPER) {
    Object& o = scene::Widget(s, name, parent, pos, size);
    scene::Text(o, "", fontSize, c, align);
    return o;
}

// Returns the object and not the component, so callers fetch the platform::Button from it to add
// their click handler.
Object& Button(platform::Scene& s, const char* name, Object* parent, Vector2 pos, const char* text) {
    return scene::TextButton(s, name, parent, pos, Vector2(130.0f, 58.0f), text, 22, INK, Vector2(6.0f, 4.0f), "Text")
        .object();
}

// A spell row: its number, the name on its own tinted plate (grey when it cannot be cast), the
// skill level, the cost and the AI switch. A town row uses the number and the name only.
Object& MakeListRow(platform::Scene& s, const std::string& name, Object* gui, bool townrow) {
    // The row object holds only the drag and drop components; what can be seen hangs under the
    // body, a child of the same size. The ItemDrag keeps the pointers to these parts.
    Object& row = s.create(name);
    platform::RectTransform::of(row).setSize(Vector2(ROW_W, ROW_H));
    auto& drag = row.add<ItemDrag>();
    row.add<ItemDrop>();
    drag.Ptr_GUI = gui;
    Object& body = scene::Widget(s, "Ptr_Button", &row, Vector2(0.0f, 0.0f), Vector2(ROW_W, ROW_H));
    scene::Panel(body, ROW_COLOR);
    drag.Ptr_Button = &body;
    drag.Ptr_Index = &Label(s, "Ptr_Index", &body, Vector2(-186.0f, 0.0f), Vector2(44.0f, 30.0f), 18);
    Object& plate = scene::Widget(s, "Ptr_SpellButton", &body, Vector2(-30.0f, 0.0f), Vector2(250.0f, 48.0f));
    // Clear at first and without raycasts, so the pointer reaches the body under the plate.
    scene::Panel(plate, Color(0.0f, 0.0f, 0.0f, 0.0f)).raycastTarget = false;
    drag.Ptr_SpellButton = &plate;
    drag.Ptr_Name = &Label(s, "Ptr_Name", &plate, Vector2(0.0f, 0.0f), Vector2(236.0f, 44.0f), 19, TextAnchor::MiddleLeft);
    drag.Ptr_SkillLevel = &Label(s, "Ptr_SkillLevel", &body, Vector2(118.0f, 8.0f), Vector2(50.0f, 26.0f), 18);
    // This caption and the MP one are not stored in the ItemDrag. The town branch below finds them
    // by name, so a renamed caption would stay visible in town rows.
    Label(s, "LevelCaption", &body, Vector2(118.0f, -16.0f), Vector2(50.0f, 18.0f), 12).get<platform::Label>()->text = "LV";
    drag.Ptr_Magic = &Label(s, "Ptr_Magic", &body, Vector2(158.0f, 8.0f), Vector2(40.0f, 26.0f), 18,
                            TextAnchor::MiddleCenter, Color(0.6f, 0.75f, 1.0f, 1.0f));
    Label(s, "MagicCaption", &body, Vector2(158.0f, -16.0f), Vector2(40.0f, 18.0f), 12).get<platform::Label>()->text = "MP";
    Object& ai = scene::TextButton(s, "Ptr_AIButton", &body, Vector2(192.0f, 0.0f), Vector2(32.0f, 46.0f), "AI", 14,
                                   PAPER, Vector2(2.0f, 2.0f), "Text")
                     .object();
    drag.Ptr_AIButton = &ai;
    // A town row is built in full and then has its spell parts switched off, so the pointers in
    // its ItemDrag are set for both kinds of row. The null test covers the captions, which come
    // from a lookup by name.
    if (townrow) {
        for (Object* o : {drag.Ptr_SkillLevel, drag.Ptr_Magic, &ai, body.findChild("LevelCaption"), body.findChild("MagicCaption")}) {
            if (o) o->setActive(false);
        }
    }
    return row;
}

// Carries the objects from MakeList to the caller, which copies those it needs into its window's
// fields. The pointers own nothing.
struct ListParts {
    Object* box;
    Object* gui;
    Object* slider;
    Object* templ;
};

// The row box with its arrows, scrollbar, drag layer and row template under `panel`.
template <class W>
ListParts MakeList(platform::Scene& s, Object& panel, W& window, int rows, bool townrow) {
    // `window` must offer UpButton, DownButton and MoveSlider. A height of 68 per row holds the
    // rows, the gaps between them and half a gap at either end: for three rows, 3 + 3 * 62 + 2 * 6
    // + 3 = 204.
    const float boxH = static_cast<float>(rows) * (ROW_H + ROW_GAP);
    const float boxX = -24.0f;
    // Works out to 210 - 24 + 26 = 212. The box ends at x 186 and the bar, 20 wide, starts at 202,
    // which leaves 16 between them.
    const float barX = ROW_W / 2.0f + boxX + 26.0f;
    Object& box = scene::Widget(s, townrow ? "Ptr_TownBox" : "Ptr_SpellBox", &panel, Vector2(boxX, 10.0f), Vector2(ROW_W, boxH));
    auto& layout = box.add<platform::VerticalLayout>();
    layout.spacing = ROW_GAP;
    layout.paddingTop = ROW_GAP / 2.0f;
    scene::ListArrow(s, "Btn_Up", &panel, Vector2(barX, 10.0f + boxH / 2.0f - 18.0f), scene::ARROW_UP)
        .addClickHandler([&window] { window.UpButton(); });
    scene::ListArrow(s, "Btn_Down", &panel, Vector2(barX, 10.0f - boxH / 2.0f + 18.0f), scene::ARROW_DOWN)
        .addClickHandler([&window] { window.DownButton(); });
    // The 84 taken off leaves 42 at either end for the arrows, whose centres lie 18 inside the
    // ends of the box. For three rows the bar is 120 long.
    scene::ListScrollbar(s, "Slider", &panel, Vector2(barX, 10.0f), Vector2(20.0f, boxH - 84.0f),
                         platform::ValueBar::Direction::TopToBottom)
        .addChangeHandler([&window](float) { window.MoveSlider(); });
    // Covers the same area as the row box. It has to exist before the template row is made,
    // because the rows keep a pointer to it in their ItemDrag.
    Object& gui = scene::Widget(s, "Ptr_GUI", &panel, Vector2(boxX, 10.0f), Vector2(ROW_W, boxH));
    Object& templates = s.create("Templates", &panel);
    templates.setActive(false);
    Object& row = MakeListRow(s, townrow ? "Ptr_TownSlotObj" : "Ptr_SpellSlotObj", &gui, townrow);
    // Captures the drag layer's address and the row kind by value, so copies made after this
    // function returns share the same layer and hide the same parts as the template.
    row.setBuilder([guiObj = &gui, townrow](platform::Scene& scene, const Object& t) -> Object& {
        return MakeListRow(scene, t.name(), guiObj, townrow);
    });
    row.setParent(&templates, false);
    // The scrollbar is looked up by the name it was given above, so the two strings must stay the
    // same.
    return {&box, &gui, panel.findChild("Slider"), &row};
}

// The title's centre lies 40 below the top edge whatever the size: a panel 520 high puts it at y
// 220, one 420 high at 170.
Object& Panel(platform::Scene& s, Object& window, Vector2 size, const char* title) {
    Object& panel = scene::Widget(s, "Ptr_BackgroundObj", &window, Vector2(0.0f, 0.0f), size);
    scene::Sliced(panel, "UI/Panel");
    Object& t = scene::Widget(s, "Title", &panel, Vector2(0.0f, size.y / 2.0f - 40.0f), Vector2(300.0f, 40.0f));
    scene::Text(t, title, 28, INK);
    return panel;
}

// The window must already carry a SpellsWindow. The parts built here are handed to its fields, and
// the buttons, arrows and scrollbar call back into it.
void BuildSpells(platform::Scene& s, Object& window) {
    auto& spells = *window.get<SpellsWindow>();
    // Dims what lies behind the panel, and is skipped when the window has no image of its own.
    if (auto* shade = window.get<platform::Image>()) shade->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
    Object& panel = Panel(s, window, Vector2(520.0f, 520.0f), "SPELLS");
    spells.Ptr_BackgroundObj = &panel;
    Object& magic = scene::Widget(s, "Ptr_MagicText", &panel, Vector2(0.0f, 190.0f), Vector2(300.0f, 30.0f));
    scene::Text(magic, "", 20, Color(0.2f, 0.3f, 0.6f, 1.0f));
    spells.Ptr_MagicText = &magic;
    const ListParts list = MakeList(s, panel, spells, SpellsWindow::ROWS, false);
    spells.Ptr_SpellBox = list.box;
    spells.Slider = list.slider;
    spells.Ptr_SpellSlotObj = list.templ;
    // Three buttons 130 wide at steps of 160 leave 30 between them and span -225 to 225 on a panel
    // that reaches from -260 to 260.
    spells.Done_Btn = &Button(s, "Done_Btn", &panel, Vector2(-160.0f, -205.0f), "DONE");
    spells.Done_Btn->get<platform::Button>()->addClickHandler([&spells] { spells.Close(); });
    spells.Sort_Btn = &Button(s, "Sort_Btn", &panel, Vector2(0.0f, -205.0f), "SORT");
    spells.Sort_Btn->get<platform::Button>()->addClickHandler([&spells] { spells.Sort(); });
    spells.Cast_Btn = &Button(s, "Cast_Btn", &panel, Vector2(160.0f, -205.0f), "CAST");
    spells.Cast_Btn->get<platform::Button>()->addClickHandler([&spells] { spells.ClickCast(); });
}

// Follows the same steps as BuildSpells with a lower panel and no magic text or sort button. The
// `true` given to MakeList selects the town rows and the town object names.
void BuildTownList(platform::Scene& s, Object& window) {
    auto& towns = *window.get<TownWindow>();
    if (auto* shade = window.get<platform::Image>()) shade->color = Color(0.0f, 0.0f, 0.0f, 0.45f);
    Object& panel = Panel(s, window, Vector2(520.0f, 420.0f), "TOWN GATE");
    towns.Ptr_BackgroundObj = &panel;
    const ListParts list = MakeList(s, panel, towns, TownWindow::ROWS, true);
    towns.Ptr_TownBox = list.box;
    towns.Slider = list.slider;
    towns.Ptr_TownSlotObj = list.templ;
    towns.Done_Btn = &Button(s, "Done_Btn", &panel, Vector2(-100.0f, -160.0f), "CLOSE");
    towns.Done_Btn->get<platform::Button>()->addClickHandler([&towns] { towns.Close(); });
    towns.Cast_Btn = &Button(s, "Cast_Btn", &panel, Vector2(100.0f, -160.0f), "GO");
    towns.Cast_Btn->get<platform::Button>()->addClickHandler([&towns] { towns.ClickCast(); });
}

}  // namespace

// The two windows are tested separately, so a menu that has only one of them still gets that one
// built.
void BuildSpellWindows(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    if (menu.Window_Spells) BuildSpells(s, *menu.Window_Spells);
    if (menu.Window_TownListWindow) BuildTownList(s, *menu.Window_TownListWindow);
}
