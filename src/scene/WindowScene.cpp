/*
 * Builds the game's windows as hidden objects and hands their addresses to MenuClass, through
 * which other code reaches them. A table drives the first step: each row becomes a full-screen
 * object under the GUI, with an optional background and component. Only then do the separate
 * builders fill in contents, because they dereference the pointers and components the table step
 * has set. The party bar goes its own way: it is made of world sprites and has no canvas parent.
 */
#include <functional>

#include "platform/Button.h"
#include "platform/SpriteRenderer.h"
#include "platform/View.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/CharSelectScreen.h"
#include "shell/GameEngine.h"
#include "shell/MainMenuWindow.h"
#include "shell/MenuClass.h"
#include "windows/BackpackWindow.h"
#include "windows/ChurchWindow.h"
#include "windows/Dialog_Window.h"
#include "windows/EquipWindow.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemInfoWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/MailWindow.h"
#include "windows/PartyWindow.h"
#include "windows/SaveWindowClass.h"
#include "windows/SettingsWindow.h"
#include "windows/ShopWindow.h"
#include "windows/SkillWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/TownWindow.h"
#include "windows/UnitWindow.h"
#include "windows/YesNoWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using platform::Vector3;

using scene::REF_H;
using scene::REF_W;
const Color PANEL_COLOR(0.16f, 0.11f, 0.08f, 0.96f);
// Zero alpha works as a marker: BuildWindows then adds no panel at all, so the window has no
// background that could take taps.
const Color NO_PANEL(0.0f, 0.0f, 0.0f, 0.0f);

// Wraps the adding of a component in a plain function, so that a table row can name the
// component's type through a function pointer.
template <class T>
void Attach(Object& o) {
    o.add<T>();
}

// One window object on the canvas: a full-screen panel carrying the window's component.
struct WindowRow {
    const char* name;
    // The MenuClass pointer that receives the created object.
    Object* MenuClass::*field;
    Color panel;
    // May be null for a window that gets no component here.
    void (*attach)(Object&);
};

// Rows are created in this order under one parent, and later ones draw over earlier ones. A window
// that opens over another therefore has to stand below it in the table; the yes/no question comes
// last so that it covers the rest of them.
const WindowRow WINDOWS[] = {
    {"Window_MainMenu", &MenuClass::Window_MainMenu, PANEL_COLOR, &Attach<MainMenuWindow>},
    {"Window_Class_Select", &MenuClass::Window_Class_Select, PANEL_COLOR, &Attach<CharSelectScreen>},
    {"Window_Map", &MenuClass::Window_Map, NO_PANEL, nullptr},
    {"Window_Combat", &MenuClass::Window_Combat, NO_PANEL, nullptr},
    {"Window_CombatTutorial", &MenuClass::Window_CombatTutorial, PANEL_COLOR, nullptr},
    {"Window_Unit", &MenuClass::Window_Unit, PANEL_COLOR, &Attach<UnitWindow>},
    {"Window_Skill", &MenuClass::Window_Skill, PANEL_COLOR, &Attach<SkillWindow>},
    {"Window_Equip", &MenuClass::Window_Equip, PANEL_COLOR, &Attach<EquipWindow>},
    {"Window_Spells", &MenuClass::Window_Spells, PANEL_COLOR, &Attach<SpellsWindow>},
    {"Window_TownListWindow", &MenuClass::Window_TownListWindow, PANEL_COLOR, &Attach<TownWindow>},
    {"Window_Saves", &MenuClass::Window_Saves, PANEL_COLOR, &Attach<SaveWindowClass>},
    {"Window_Settings", &MenuClass::Window_Settings, PANEL_COLOR, &Attach<SettingsWindow>},
    // The save slots open the keyboard over themselves for a slot's name.
    {"Window_Keyboard", &MenuClass::Window_Keyboard, PANEL_COLOR, &Attach<KeyboardWindow>},
    {"Window_Shop", &MenuClass::Window_Shop, PANEL_COLOR, &Attach<ShopWindow>},
    {"Window_Church", &MenuClass::Window_Church, PANEL_COLOR, &Attach<ChurchWindow>},
    {"Window_Mail", &MenuClass::Window_Mail, PANEL_COLOR, &Attach<MailWindow>},
    // The shop opens the backpack over itself for a sale.
    {"Window_Backpack", &MenuClass::Window_Backpack, PANEL_COLOR, &Attach<BackpackWindow>},
    // The item pop-ups draw over the backpack and the shop.
    {"Window_ItemInfo", &MenuClass::Window_ItemInfo, PANEL_COLOR, &Attach<ItemInfoWindow>},
    {"Window_ItemConfirm", &MenuClass::Window_ItemConfirm, PANEL_COLOR, &Attach<ItemConfirmWindow>},
    {"Window_Dialog", &MenuClass::Window_Dialog, NO_PANEL, &Attach<Dialog_Window>},
    {"Window_YesNo", &MenuClass::Window_YesNo, NO_PANEL, &Attach<YesNoWindow>},
};

// The window must already carry MainMenuWindow. The title is created after the banner at the same
// place, so it draws on top of it.
void BuildMainMenu(platform::Scene& s, Object& window) {
    Object& frame = scene::Widget(s, "Frame", &window, Vector2(0.0f, 0.0f), Vector2(REF_W - 24.0f, REF_H - 24.0f));
    scene::Sliced(frame, "UI/Frame").raycastTarget = false;
    Object& banner = scene::Widget(s, "Banner", &window, Vector2(0.0f, 220.0f), Vector2(500.0f, 120.0f));
    scene::Sliced(banner, "UI/Panel").raycastTarget = false;
    Object& title = scene::Widget(s, "Title", &window, Vector2(0.0f, 220.0f), Vector2(480.0f, 80.0f));
    scene::Text(title, "HEX FRONTIER", 52, Color(0.36f, 0.2f, 0.08f, 1.0f));
    // The label is 30 high and centred 30 above the lower edge, so 15 units stay free beneath it.
    // Its text starts empty, and the component gets the pointer to fill it.
    Object& version = scene::Widget(s, "Ptr_Version", &window, Vector2(0.0f, -REF_H / 2 + 30.0f), Vector2(300.0f, 30.0f));
    scene::Text(version, "", 16, Color(0.8f, 0.75f, 0.65f, 1.0f));
    window.get<MainMenuWindow>()->Ptr_Version = &version;
}

void BuildDialog(platform::Scene& s, Object& window, MenuClass& menu) {
    // The centre lies 170 above the lower edge and half the height is 110, so the box ends 60
    // units above the edge.
    Object& box = scene::Widget(s, "Dialog_Box", &window, Vector2(0.0f, -REF_H / 2 + 170.0f), Vector2(500.0f, 220.0f));
    scene::Panel(box, PANEL_COLOR);
    Object& text = scene::Widget(s, "Ptr_TextObj", &box, Vector2(0.0f, 0.0f), Vector2(470.0f, 190.0f));
    // Centred, as the questions are.
    scene::Text(text, "", 18, Color::white(), platform::TextAnchor::UpperCenter);
    auto* dialog = window.get<Dialog_Window>();
    dialog->Ptr_DialogBoxObj = &box;
    dialog->Ptr_TextObj = &text;
    BuildDialogBox(s, window, box);
    // The box has its own hidden state besides the window's: activating the window alone does not
    // show it.
    box.setActive(false);
    menu.Dialog_Box = &box;
}

// Fixes the size, font size and colour that the YES and NO buttons share and passes the rest on to
// the scene helper of the same name.
platform::Button& TextButton(platform::Scene& s, const char* name, Object* parent, Vector2 pos, const char* text) {
    return scene::TextButton(s, name, parent, pos, Vector2(140.0f, 56.0f), text, 22, Color(0.2f, 0.1f, 0.04f, 1.0f),
                             Vector2(0.0f, 0.0f), "Text");
}

void BuildYesNo(platform::Scene& s, Object& window) {
    // Despite its name this is the component, not the panel. The handlers capture the pointer by
    // value, as the local variable ends with this function.
    auto* box = window.get<YesNoWindow>();
    Object& panel = scene::Widget(s, "Panel", &window, Vector2(0.0f, 0.0f), Vector2(440.0f, 220.0f));
    scene::Sliced(panel, "UI/Panel");
    Object& text = scene::Widget(s, "Ptr_Text", &panel, Vector2(0.0f, 40.0f), Vector2(400.0f, 90.0f));
    scene::Text(text, "", 24, Color(0.2f, 0.1f, 0.04f, 1.0f));
    // Buttons 140 wide at -100 and 100 leave 60 units between YES and NO.
    TextButton(s, "Yes_Btn", &panel, Vector2(-100.0f, -55.0f), "YES").addClickHandler([box] { box->Yes(); });
    TextButton(s, "No_Btn", &panel, Vector2(100.0f, -55.0f), "NO").addClickHandler([box] { box->No(); });
    box->Ptr_Text = &text;
    box->Yes_Btn = panel.findChild("Yes_Btn");
    box->No_Btn = panel.findChild("No_Btn");
}

// The party bar lives in the world, on the GUI layer, along the lower edge of the screen.
void BuildPartyBar(platform::Scene& s, MenuClass& menu) {
    Object& window = s.create("Window_Party");
    PartyWindow& party = window.add<PartyWindow>();
    Object& bar = s.create("PartyBar", &window);
    bar.setLocalPosition(Vector3(0.0f, party.ybase, 0.0f));  // the bar starts open; the map mode closes it
    Object& strip = s.create("Strip", &bar);
    // Tall enough to back the gold and the button row above the member boxes.
    strip.setLocalPosition(Vector3(0.0f, 0.8f, 0.0f));
    // Twice the orthographic size is the visible height, and 9/16 of that is the width of the
    // portrait screen: a size of 8 would give 16 * 9 / 16 = 9. With a height of 5.6 around 0.8, a
    // sprite of one unit reaches from 2.0 below the bar's origin to 3.6 above it.
    strip.setLocalScale(Vector3(2.0f * CAMERA_ORTHOGRAPHIC_SIZE * 9.0f / 16.0f, 5.6f, 1.0f));
    auto& sprite = strip.add<platform::SpriteRenderer>();
    sprite.sprite = scene::WhiteSprite();
    sprite.color = Color(0.22f, 0.17f, 0.26f, 1.0f);  // darker than the member boxes on it
    sprite.setSorting("GUI", 0);
    Object& buttons = s.create("Buttons", &bar);
    buttons.setActive(false);
    // Both pointers are set before BuildPartyBoxes runs, so it receives a party window that
    // already knows its bar and buttons.
    party.PartyBar = &bar;
    party.Buttons = &buttons;
    BuildPartyBoxes(s, party, bar);
    window.setActive(false);
    menu.Window_Party = &window;
}

}  // namespace

// The order matters. The loop has to finish first, since the builders after it read the pointers
// it stores; the unit window, for one, copies the addresses of the question and equip windows, and
// the unit list links itself to the spell window.
void BuildWindows(platform::Scene& s, GameEngine& root, MenuClass& menu) {
    for (const WindowRow& row : WINDOWS) {
        Object& w = scene::Widget(s, row.name, root.Obj_GUI, Vector2(0.0f, 0.0f), Vector2(REF_W, REF_H));
        // A background takes taps over the whole screen and so shields the windows beneath it.
        // Rows with NO_PANEL leave that to their contents.
        if (row.panel.a > 0.0f) scene::Panel(w, row.panel).raycastTarget = true;
        if (row.attach) row.attach(w);
        // The address is kept for later use, so the scene must not move its objects in memory
        // after this.
        menu.*(row.field) = &w;
        w.setActive(false);
    }
    BuildMainMenu(s, *menu.Window_MainMenu);
    BuildDialog(s, *menu.Window_Dialog, menu);
    BuildYesNo(s, *menu.Window_YesNo);
    BuildNameAndFileWindows(s, root, menu);
    BuildPartyBar(s, menu);
    BuildUnitWindow(s, root, menu);
    BuildSkillWindow(s, root, menu);
    BuildUnitListAndExtra(s, root, menu);
}
