// The equipment window: seven slot panels (label, worn item with its icon and name, information
// and change buttons), the two totals and the done button.
#include <array>

#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/SceneHelpers.h"
#include "scene/TradeWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/EquipWindow.h"

namespace scene {

using platform::Object;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// One slot described by pointers to members of EquipWindow, so a single loop can fill the right
// field and call the right methods for each slot.
struct SlotRow {
    const char* name;
    Object* EquipWindow::*panel;
    void (EquipWindow::*change)();
    void (EquipWindow::*info)();
};

// The order here is the order on screen, top to bottom. The last row is centred at 330 - 600 =
// -270 and ends at -316, just above the totals, which begin at -320. An eighth row would cover
// them, so adding a slot means moving the totals and the button too.
constexpr std::array<SlotRow, 7> SLOTS = {{
    {"Ptr_Head", &EquipWindow::Ptr_Head, &EquipWindow::EquipHead, &EquipWindow::HeadInfo},
    {"Ptr_RHand", &EquipWindow::Ptr_RHand, &EquipWindow::EquipRHand, &EquipWindow::RHandInfo},
    {"Ptr_LHand", &EquipWindow::Ptr_LHand, &EquipWindow::EquipLHand, &EquipWindow::LHandInfo},
    {"Ptr_Body", &EquipWindow::Ptr_Body, &EquipWindow::EquipBody, &EquipWindow::BodyInfo},
    {"Ptr_Feet", &EquipWindow::Ptr_Feet, &EquipWindow::EquipFeet, &EquipWindow::FeetInfo},
    {"Ptr_Charm1", &EquipWindow::Ptr_Charm1, &EquipWindow::EquipCharm1, &EquipWindow::Charm1Info},
    {"Ptr_Charm2", &EquipWindow::Ptr_Charm2, &EquipWindow::EquipCharm2, &EquipWindow::Charm2Info},
}};

}  // namespace

void BuildEquipWindow(platform::Scene& s, MenuClass& menu) {
    if (!menu.Window_Equip) return;
    Object& window = *menu.Window_Equip;
    // The window must already carry its EquipWindow component, since the result is used without a
    // null test.
    EquipWindow& eq = *window.get<EquipWindow>();
    Object& frame = Widget(s, "Panel", &window, Vector2(0.0f, 0.0f), Vector2(520.0f, 900.0f));
    Sliced(frame, "UI/Panel");
    TradeLabel(s, "Title", &frame, Vector2(0.0f, 410.0f), Vector2(400.0f, 50.0f), 30).get<platform::Label>()->text =
        "EQUIPMENT";
    for (std::size_t i = 0; i < SLOTS.size(); ++i) {
        const SlotRow& r = SLOTS[i];
        Object& panel = Widget(s, r.name, &frame, Vector2(0.0f, 330.0f - 100.0f * static_cast<float>(i)),
                               Vector2(470.0f, 92.0f));
        Sliced(panel, "UI/DarkPanel").raycastTarget = false;
        Object& part = Widget(s, "Part", &panel, Vector2(-120.0f, 30.0f), Vector2(200.0f, 26.0f));
        Text(part, "", 16, PAPER, TextAnchor::MiddleLeft);
        Object& item = Widget(s, "Item", &panel, Vector2(-60.0f, -10.0f), Vector2(320.0f, 64.0f));
        Object& iconBox = Widget(s, "IconBox", &item, Vector2(-125.0f, 0.0f), Vector2(60.0f, 60.0f));
        Sliced(iconBox, "UI/TextBox").raycastTarget = false;
        // The icon is a sibling of its box, not a child, so it repeats the offset of -125. Move
        // the two together.
        Object& icon = Widget(s, "Icon", &item, Vector2(-125.0f, 0.0f), Vector2(48.0f, 48.0f));
        icon.add<platform::Image>().raycastTarget = false;
        Object& name = Widget(s, "Name", &item, Vector2(40.0f, 0.0f), Vector2(250.0f, 56.0f));
        Text(name, "", 18, PAPER, TextAnchor::MiddleLeft);
        // Each handler keeps its own copy of the member pointer, which ties the button to its slot
        // after the loop has moved on. The component is held by reference and must outlive the
        // buttons.
        TradeButton(s, "Info", &panel, Vector2(130.0f, -10.0f), Vector2(46.0f, 50.0f), "?", [&eq, f = r.info] { (eq.*f)(); });
        TradeButton(s, "Change", &panel, Vector2(192.0f, -10.0f), Vector2(70.0f, 50.0f), "SET",
                    [&eq, f = r.change] { (eq.*f)(); });
        // Only the panel gets a field. Its inner parts carry the same names in each slot and are
        // stored nowhere here.
        eq.*(r.panel) = &panel;
    }
    Object& totals = Widget(s, "Totals", &frame, Vector2(0.0f, -345.0f), Vector2(470.0f, 50.0f));
    Sliced(totals, "UI/TextBox").raycastTarget = false;
    TradeLabel(s, "DefenseCaption", &totals, Vector2(-170.0f, 0.0f), Vector2(120.0f, 40.0f), 17, TextAnchor::MiddleLeft)
        .get<platform::Label>()->text = "DEFENSE";
    eq.Ptr_Defense = &TradeLabel(s, "Ptr_Defense", &totals, Vector2(-70.0f, 0.0f), Vector2(70.0f, 40.0f), 20);
    TradeLabel(s, "SpeedCaption", &totals, Vector2(60.0f, 0.0f), Vector2(140.0f, 40.0f), 17, TextAnchor::MiddleLeft)
        .get<platform::Label>()->text = "SPEED LOSS";
    eq.Ptr_SpeedPenalty = &TradeLabel(s, "Ptr_SpeedPenalty", &totals, Vector2(180.0f, 0.0f), Vector2(80.0f, 40.0f), 20);
    eq.Done_Btn = &TradeButton(s, "Done_Btn", &frame, Vector2(0.0f, -410.0f), Vector2(160.0f, 56.0f), "DONE",
                               [&eq] { eq.Close(); });
    // The pointer is copied now, so the menu must have its item window before this function runs.
    eq.Ptr_ItemInfoWindow = menu.Window_ItemInfo;
}

}  // namespace scene
