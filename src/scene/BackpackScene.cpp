// The backpack window: its panel with the copied item list, the title, the position counter and
// the eight action buttons (those never shown together share a place).
#include "platform/Button.h"
#include "scene/SceneHelpers.h"
#include "scene/TradeWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/BackpackWindow.h"

namespace scene {

using platform::Object;
using platform::Vector2;

// Fills an already created backpack window: parts are made under one panel and their addresses
// stored in the BackpackWindow behaviour, which must already sit on the window object. Without a
// backpack window nothing is built. Click handlers hold that behaviour by reference, so it has to
// outlive the buttons. Which button of a shared place is visible is not decided here.
void BuildBackpackWindow(platform::Scene& s, MenuClass& menu) {
    if (!menu.Window_Backpack) return;
    Object& window = *menu.Window_Backpack;
    BackpackWindow& bp = *window.get<BackpackWindow>();
    Object& panel = Widget(s, "Ptr_BackgroundObj", &window, Vector2(0.0f, 0.0f), Vector2(520.0f, 500.0f));
    Sliced(panel, "UI/Panel");
    bp.Ptr_BackgroundObj = &panel;
    bp.Ptr_Title = &TradeLabel(s, "Ptr_Title", &panel, Vector2(-40.0f, 205.0f), Vector2(360.0f, 50.0f), 30);
    Object& countBox = Widget(s, "CountBox", &panel, Vector2(195.0f, 205.0f), Vector2(100.0f, 40.0f));
    Sliced(countBox, "UI/TextBox").raycastTarget = false;
    bp.Ptr_Count = &TradeLabel(s, "Ptr_Count", &countBox, Vector2(0.0f, 0.0f), Vector2(96.0f, 36.0f), 18);

    const Vector2 size(112.0f, 56.0f);
    const float row = -200.0f;
    // Fixes size and row so that a call varies just the x position, caption and handler. Centres
    // 120 apart with a width of 112 leave gaps of 8.
    auto button = [&](const char* name, float x, const char* text, auto click) {
        return &TradeButton(s, name, &panel, Vector2(x, row), size, text, click);
    };
    bp.Use_Btn = button("Use_Btn", -180.0f, "USE", [&bp] { bp.ClickUseButton(); });
    bp.Sell_Btn = button("Sell_Btn", -180.0f, "SELL", [&bp] { bp.ClickSellButton(); });
    bp.Equip_Btn = button("Equip_Btn", -180.0f, "EQUIP", [&bp] { bp.ClickEquipButton(); });
    bp.Drop_Btn = button("Drop_Btn", -60.0f, "DROP", [&bp] { bp.ClickDropButton(); });
    bp.None_Btn = button("None_Btn", -60.0f, "NONE", [&bp] { bp.ClickNoneButton(); });
    bp.Sort_Btn = button("Sort_Btn", 60.0f, "SORT", [&bp] { bp.Sort(); });
    bp.Exit_Btn = button("Exit_Btn", 180.0f, "EXIT", [&bp] { bp.Close(); });
    bp.Back_Btn = button("Back_Btn", 180.0f, "BACK", [&bp] { bp.ClickBackButton(); });

    // Looked up by name, so the template has to be in the scene before this builder runs.
    bp.Ptr_ItemsWindowObj = s.find("ItemListTemplate");
    bp.Ptr_ItemConfirmWindowObj = menu.Window_ItemConfirm;
}

}  // namespace scene
