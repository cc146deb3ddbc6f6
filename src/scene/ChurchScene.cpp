// The church: the priest with his text, three offers (each a button with a "Text" child and its
// price), the party's gold and the way out.
#include <array>

#include "platform/Button.h"
#include "scene/SceneHelpers.h"
#include "scene/TradeWindowsScene.h"
#include "shell/MenuClass.h"
#include "windows/ChurchWindow.h"

namespace scene {

using platform::Object;
using platform::TextAnchor;
using platform::Vector2;

namespace {

// Describes one healing offer as data, so that BuildChurchWindow can create the three offers in a
// loop. Each row gives object names, a caption, the ChurchWindow fields that receive the button
// and price label, and the type passed to Heal on a click. The window and its ChurchWindow
// behaviour must exist beforehand; with no church window nothing is built.
struct Offer {
    const char* button;
    const char* cost;
    const char* text;
    Object* ChurchWindow::*buttonField;
    Object* ChurchWindow::*costField;
    int type;
};

// Row order is the order on screen, from top to bottom.
constexpr std::array<Offer, 3> OFFERS = {{
    {"Ptr_Heal_Btn", "Ptr_HealCost", "HEAL", &ChurchWindow::Ptr_Heal_Btn, &ChurchWindow::Ptr_HealCost,
     ChurchWindow::HEALTYPE_HEALTH},
    {"Ptr_Magic_Btn", "Ptr_MagicCost", "MAGIC", &ChurchWindow::Ptr_Magic_Btn, &ChurchWindow::Ptr_MagicCost,
     ChurchWindow::HEALTYPE_MAGIC},
    {"Ptr_All_Btn", "Ptr_AllCost", "ALL", &ChurchWindow::Ptr_All_Btn, &ChurchWindow::Ptr_AllCost,
     ChurchWindow::HEALTYPE_ALL},
}};

}  // namespace

void BuildChurchWindow(platform::Scene& s, MenuClass& menu) {
    if (!menu.Window_Church) return;
    Object& window = *menu.Window_Church;
    ChurchWindow& church = *window.get<ChurchWindow>();
    Object& panel = Widget(s, "Panel", &window, Vector2(0.0f, 90.0f), Vector2(520.0f, 620.0f));
    Sliced(panel, "UI/Panel");
    // The caption is set at once because no field keeps this label for later.
    TradeLabel(s, "Title", &panel, Vector2(0.0f, 270.0f), Vector2(400.0f, 50.0f), 30).get<platform::Label>()->text =
        "CHURCH";
    Townsperson(s, "Priest", &panel, Vector2(-180.0f, 150.0f), "Humans/111011");
    church.Ptr_Dialog = &SpeechBox(s, "Ptr_Dialog", &panel, Vector2(70.0f, 130.0f), Vector2(350.0f, 200.0f), 17,
                                   TextAnchor::UpperLeft);
    for (std::size_t i = 0; i < OFFERS.size(); ++i) {
        const Offer& o = OFFERS[i];
        // Offers sit at -20, -100 and -180; the gold and exit row at -260 continues the same step
        // of 80.
        const float y = -20.0f - 80.0f * static_cast<float>(i);
        // The type is copied into the handler, but the behaviour is held by reference and must
        // outlive the button.
        church.*(o.buttonField) = &TradeButton(s, o.button, &panel, Vector2(-80.0f, y), Vector2(200.0f, 62.0f), o.text,
                                                [&church, t = o.type] { church.Heal(t); });
        // Shares the button's y, so each price stands beside its offer, 40 to the right of the
        // button's edge.
        Object& cost = Widget(s, "CostBox", &panel, Vector2(120.0f, y), Vector2(120.0f, 46.0f));
        Sliced(cost, "UI/TextBox").raycastTarget = false;
        church.*(o.costField) = &TradeLabel(s, o.cost, &cost, Vector2(0.0f, 0.0f), Vector2(116.0f, 42.0f), 20);
    }
    Object& gold = Widget(s, "GoldBox", &panel, Vector2(-150.0f, -260.0f), Vector2(140.0f, 46.0f));
    Sliced(gold, "UI/TextBox").raycastTarget = false;
    church.Ptr_PlayerGold = &TradeLabel(s, "Ptr_PlayerGold", &gold, Vector2(0.0f, 0.0f), Vector2(136.0f, 42.0f), 20);
    church.Exit_Btn = &TradeButton(s, "Exit_Btn", &panel, Vector2(140.0f, -260.0f), Vector2(160.0f, 58.0f), "LEAVE",
                                   [&church] { church.Close(); });
}

}  // namespace scene
