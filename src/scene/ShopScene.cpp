// The shop: the shopkeeper with his text, the stock list (a two-row copy of the item list), two
// comparison panels, buy, sell and leave, and the party's gold.
#include "platform/Button.h"
#include "platform/Image.h"
#include "scene/ItemWindowsScene.h"
#include "scene/SceneHelpers.h"
#include "scene/TradeWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/ShopWindow.h"

namespace scene {

using platform::Color;
using platform::Object;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// Passed both to the template and to its builder, so a rebuilt list has the same number of rows as
// the first one.
constexpr int SHOP_ROWS = 2;
const Color SHOP_BG(0.24f, 0.16f, 0.1f, 1.0f);

// Puts a part label at the top, a boxed icon at the left and a name at the right of one panel,
// then stores the three in the ShopEquipSlot it adds there. The labels start empty and the icon
// starts without a sprite, so they show nothing until they are filled.
Object& ComparisonPanel(platform::Scene& s, const char* name, Object* parent, Vector2 pos) {
    Object& panel = Widget(s, name, parent, pos, Vector2(245.0f, 120.0f));
    Sliced(panel, "UI/DarkPanel").raycastTarget = false;
    auto& slot = panel.add<ShopEquipSlot>();
    Object& part = Widget(s, "BPart", &panel, Vector2(0.0f, 40.0f), Vector2(225.0f, 28.0f));
    Text(part, "", 15, PAPER);
    Object& iconBox = Widget(s, "IconBox", &panel, Vector2(-80.0f, -15.0f), Vector2(60.0f, 60.0f));
    Sliced(iconBox, "UI/TextBox").raycastTarget = false;
    Object& icon = Widget(s, "Icon", &panel, Vector2(-80.0f, -15.0f), Vector2(48.0f, 48.0f));
    icon.add<platform::Image>().raycastTarget = false;
    Object& itemName = Widget(s, "Name", &panel, Vector2(35.0f, -15.0f), Vector2(150.0f, 60.0f));
    Text(itemName, "", 16, PAPER, TextAnchor::MiddleLeft);
    slot.BPart = &part;
    slot.Icon = &icon;
    slot.Name = &itemName;
    return panel;
}

}  // namespace

// A menu without a shop window is left as it is. Otherwise Window_Shop must already carry a
// ShopWindow, because the component is used without a test.
void BuildShopWindow(platform::Scene& s, MenuClass& menu) {
    if (!menu.Window_Shop) return;
    Object& window = *menu.Window_Shop;
    ShopWindow& shop = *window.get<ShopWindow>();

    // The shop's own two-row list template, kept under an inactive holder.
    Object& holder = s.create("ShopTemplates");
    holder.setActive(false);
    Object* details = menu.Window_ItemInfo;
    Object& list = MakeItemList(s, "ShopListTemplate", SHOP_ROWS, details);
    // A copy is made by running MakeItemList again under the template's name. `details` is
    // captured by value because the builder is kept after this function's locals are gone.
    list.setBuilder([details](platform::Scene& scene, const Object& t) -> Object& {
        return MakeItemList(scene, t.name(), SHOP_ROWS, details);
    });
    list.setParent(&holder, false);
    shop.Ptr_ItemsWindowObj = &list;

    Object& bg = Widget(s, "Ptr_ShopBG", &window, Vector2(0.0f, 0.0f), Vector2(REF_W, REF_H));
    Panel(bg, SHOP_BG).raycastTarget = false;
    bg.setActive(false);
    shop.Ptr_ShopBG = &bg;

    Object& top = Widget(s, "Counter", &window, Vector2(0.0f, 300.0f), Vector2(520.0f, 280.0f));
    Sliced(top, "UI/Panel");
    Townsperson(s, "Shopkeeper", &top, Vector2(-190.0f, 40.0f), "Humans/022001");
    // SpeechBox returns its inner text, so Ptr_Dialog is the label to write to and not the box
    // around it.
    shop.Ptr_Dialog = &SpeechBox(s, "Ptr_Dialog", &top, Vector2(60.0f, 10.0f), Vector2(370.0f, 240.0f), 16,
                                 TextAnchor::UpperLeft);
    Object& gold = Widget(s, "GoldBox", &top, Vector2(-190.0f, -95.0f), Vector2(120.0f, 40.0f));
    Sliced(gold, "UI/TextBox").raycastTarget = false;
    shop.Ptr_PlayerGold = &TradeLabel(s, "Ptr_PlayerGold", &gold, Vector2(0.0f, 0.0f), Vector2(116.0f, 36.0f), 18);

    // The stock list's copy goes over this backdrop at the first opening.
    Object& stock = Widget(s, "StockBox", &window, Vector2(0.0f, 0.0f), Vector2(520.0f, 170.0f));
    Sliced(stock, "UI/DarkPanel").raycastTarget = false;

    // At 245 wide and centred on -130 and 130, the panels span -252.5 to -7.5 and 7.5 to 252.5,
    // with 15 between them. Their tops at -95 clear the stock box, whose lower edge is at -85.
    shop.Ptr_EquipSlot1 = &ComparisonPanel(s, "Ptr_EquipSlot1", &window, Vector2(-130.0f, -155.0f));
    shop.Ptr_EquipSlot2 = &ComparisonPanel(s, "Ptr_EquipSlot2", &window, Vector2(130.0f, -155.0f));
    shop.Ptr_EquipSlot1->setActive(false);
    shop.Ptr_EquipSlot2->setActive(false);

    const Vector2 size(150.0f, 56.0f);
    // The three handlers refer to the ShopWindow itself, so it must live as long as the buttons,
    // which hang under its own window.
    shop.Ptr_Buy_Btn = &TradeButton(s, "Ptr_Buy_Btn", &window, Vector2(-170.0f, -265.0f), size, "BUY", [&shop] { shop.BuyItem(); });
    shop.Ptr_Sell_Btn = &TradeButton(s, "Ptr_Sell_Btn", &window, Vector2(0.0f, -265.0f), size, "SELL",
                                     [&shop] { shop.SellPlayerItems(); });
    shop.Ptr_Close_Btn = &TradeButton(s, "Ptr_Close_Btn", &window, Vector2(170.0f, -265.0f), size, "LEAVE",
                                      [&shop] { shop.Close(); });
}

}  // namespace scene
