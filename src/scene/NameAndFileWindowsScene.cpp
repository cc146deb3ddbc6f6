// The on-screen keyboard, the save slots and the settings window.
#include <functional>

#include "platform/Button.h"
#include "platform/Layout.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "platform/ValueBar.h"
#include "windows/KeyboardWindow.h"
#include "windows/SaveWindowClass.h"
#include "windows/SettingsWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;

// Darker than the shared INK; Btn and Caption use it for all the text in this file.
const Color DARK_INK(0.2f, 0.1f, 0.04f, 1.0f);

// The zero inset makes the label as large as the button, and the child is named "Text" instead of
// the shared builder's default "Label".
platform::Button& Btn(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, const char* text,
                      int fontSize = 22) {
    return scene::TextButton(s, name, parent, pos, size, text, fontSize, DARK_INK, Vector2(0.0f, 0.0f), "Text");
}

void BuildKeyboard(platform::Scene& s, Object& window) {
    // A plain pointer, so the click handlers below can capture it by value and still use it after
    // this function has returned. The component must outlive the buttons.
    auto* keyboard = window.get<KeyboardWindow>();
    Object& panel = scene::Widget(s, "Panel", &window, Vector2(0.0f, 0.0f), Vector2(520.0f, 560.0f));
    scene::Sliced(panel, "UI/Panel");

    Object& box = scene::Widget(s, "TextBox", &panel, Vector2(0.0f, 215.0f), Vector2(470.0f, 70.0f));
    scene::Sliced(box, "UI/TextBox");
    Object& text = scene::Widget(s, "Ptr_TextObj", &box, Vector2(0.0f, 0.0f), Vector2(440.0f, 60.0f));
    scene::Text(text, "", 32, DARK_INK);

    // The keys: eight to a row from the top left; made from the template on the first opening.
    Object& keys = scene::Widget(s, "Ptr_Keyboard", &panel, Vector2(0.0f, 15.0f), Vector2(490.0f, 300.0f));
    auto& grid = keys.add<platform::GridLayout>();
    // Eight cells of 56 with seven gaps of 6 make 490, the exact width of the key area. Five rows
    // of 56 with four gaps of 5 make 300, its exact height, so 40 keys fit. Change cell, spacing
    // and area together.
    grid.cellSize = Vector2(56.0f, 56.0f);
    grid.spacing = Vector2(6.0f, 5.0f);
    grid.columns = 8;

    // The template is a child of the panel and not of the key area, so the grid does not count it
    // as a key. It has the grid's cell size and stays inactive, so the "A" is not seen.
    Object& key = Btn(s, "Ptr_KeyObj", &panel, Vector2(0.0f, 0.0f), Vector2(56.0f, 56.0f), "A", 28).object();
    key.setActive(false);

    const float row = -215.0f;
    // Four buttons 112 wide stand 124 apart, leaving gaps of 12. The outer ones end at 242 from
    // the centre, inside the panel's half width of 260.
    const Vector2 size(112.0f, 60.0f);
    Btn(s, "Btn_Delete", &panel, Vector2(-186.0f, row), size, "DELETE", 20).addClickHandler([keyboard] { keyboard->Delete(); });
    Btn(s, "Btn_Case", &panel, Vector2(-62.0f, row), size, "a / A", 22).addClickHandler([keyboard] { keyboard->ToggleCase(); });
    Btn(s, "Btn_Cancel", &panel, Vector2(62.0f, row), size, "CANCEL", 20).addClickHandler([keyboard] { keyboard->Cancel(); });
    platform::Button& ok = Btn(s, "OK_Btn", &panel, Vector2(186.0f, row), size, "OK", 24);
    ok.addClickHandler([keyboard] { keyboard->Close(); });

    // The locals are references to scene objects, so these addresses stay good after the function
    // ends.
    keyboard->Ptr_KeyObj = &key;
    keyboard->Ptr_Keyboard = &keys;
    keyboard->Ptr_TextObj = &text;
    keyboard->OK_Btn = &ok.object();
}

// Returns the object, not its label, because the windows' fields hold objects. The anchor places
// the text within the rectangle; `pos` places the rectangle itself.
Object& Caption(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, const char* text,
               int fontSize, platform::TextAnchor anchor = platform::TextAnchor::MiddleLeft) {
    Object& o = scene::Widget(s, name, parent, pos, size);
    scene::Text(o, text, fontSize, DARK_INK, anchor);
    return o;
}

// A horizontal scrollbar from 0 to 1 whose change runs `changed`.
Object& ValueScrollbar(platform::Scene& s, const char* name, Object* parent, Vector2 pos, float width,
                       std::function<void()> changed) {
    Object& bar = scene::Widget(s, name, parent, pos, Vector2(width, 30.0f));
    scene::Sliced(bar, "UI/ScrollTrack");
    Object& knob = scene::Widget(s, "Handle", &bar, Vector2(0.0f, 0.0f), Vector2(30.0f, 30.0f));
    scene::Sliced(knob, "UI/ScrollHandle");
    auto& scrollbar = bar.add<platform::Scrollbar>();
    scrollbar.direction = platform::ValueBar::Direction::LeftToRight;
    scrollbar.size = 0.12f;
    scrollbar.handle = knob.selfHandle();
    // The new value is dropped, since the callback takes no argument. A callback that needs the
    // value has to read it from the scrollbar.
    scrollbar.addChangeHandler([changed = std::move(changed)](float) { changed(); });
    return bar;
}

// A window's panel of the given height with its title along the top.
Object& TitledPanel(platform::Scene& s, Object& window, float height, const char* title) {
    Object& panel = scene::Widget(s, "Panel", &window, Vector2(0.0f, 0.0f), Vector2(510.0f, height));
    scene::Sliced(panel, "UI/Panel");
    // The title's centre is 45 below the panel's top edge whatever the height: for 800 that is 400
    // - 45 = 355.
    Caption(s, "Title", &panel, Vector2(0.0f, height / 2.0f - 45.0f), Vector2(400.0f, 50.0f), title, 35,
            platform::TextAnchor::MiddleCenter);
    return panel;
}

void BuildSettings(platform::Scene& s, Object& window) {
    auto* w = window.get<SettingsWindow>();
    Object& panel = TitledPanel(s, window, 800.0f, "SETTINGS");

    // One row of the table: texts, height, the methods its controls call, and the window fields
    // that receive the objects made. Pointers to members let a single loop fill differently named
    // fields.
    struct VolumeRow {
        const char* caption;
        const char* bar;
        const char* value;
        float y;
        void (SettingsWindow::*changed)();
        void (SettingsWindow::*step)(bool);  // none for the pad
        void (SettingsWindow::*reset)();
        platform::Object* SettingsWindow::*barField;
        platform::Object* SettingsWindow::*valueField;
    };
    const VolumeRow rows[] = {
        {"MUSIC VOLUME", "Ptr_MusicSlider", "Ptr_MusicText", 270.0f, &SettingsWindow::MusicSlider,
         &SettingsWindow::MusicSliderButton, &SettingsWindow::MusicResetVolume, &SettingsWindow::Ptr_MusicSlider,
         &SettingsWindow::Ptr_MusicText},
        {"SOUND VOLUME", "Ptr_SoundSlider", "Ptr_SoundText", 160.0f, &SettingsWindow::SoundSlider,
         &SettingsWindow::SoundSliderButton, &SettingsWindow::SoundResetVolume, &SettingsWindow::Ptr_SoundSlider,
         &SettingsWindow::Ptr_SoundText},
        {"PAD POSITION", "Ptr_ControllerSlider", "Ptr_ControllerText", 50.0f, &SettingsWindow::ControllerSlider,
         nullptr, &SettingsWindow::ControllerResetPos, &SettingsWindow::Ptr_ControllerSlider,
         &SettingsWindow::Ptr_ControllerText},
    };
    // `r.y` is the row's base line: the caption and value stand 34 above it and the controls 4
    // below. For 270 that gives 304 and 266. Rows are 110 apart.
    for (const VolumeRow& r : rows) {
        Caption(s, "Caption", &panel, Vector2(-90.0f, r.y + 34.0f), Vector2(300.0f, 30.0f), r.caption, 22);
        w->*(r.valueField) = &Caption(s, r.value, &panel, Vector2(150.0f, r.y + 34.0f), Vector2(80.0f, 30.0f), "", 22,
                                      platform::TextAnchor::MiddleRight);
        // The handler copies the method pointer, since the table is a local array and a scrollbar
        // can change long after it is gone.
        w->*(r.barField) = &ValueScrollbar(s, r.bar, &panel, Vector2(-40.0f, r.y - 4.0f), 270.0f,
                                           [w, f = r.changed] { (w->*f)(); });
        // Calling through a null method pointer is undefined, so a row without a step method gets
        // no "-" and "+" buttons. From left to right the full row is "-" to -183, the bar from
        // -175 to 95, "+" from 103 to 147, and RESET from 158.
        if (r.step) {
            Btn(s, "Btn_Down", &panel, Vector2(-205.0f, r.y - 4.0f), Vector2(44.0f, 44.0f), "-", 28)
                .addClickHandler([w, f = r.step] { (w->*f)(false); });
            Btn(s, "Btn_Up", &panel, Vector2(125.0f, r.y - 4.0f), Vector2(44.0f, 44.0f), "+", 28)
                .addClickHandler([w, f = r.step] { (w->*f)(true); });
        }
        Btn(s, "Btn_Reset", &panel, Vector2(200.0f, r.y - 4.0f), Vector2(84.0f, 44.0f), "RESET", 16)
            .addClickHandler([w, f = r.reset] { (w->*f)(); });
    }

    // At -118 and 118 these buttons leave 16 between them and end at 228, inside the panel's half
    // width of 255.
    const Vector2 wide(220.0f, 56.0f);
    platform::Button& fps = Btn(s, "Ptr_FPSBtn", &panel, Vector2(-118.0f, -50.0f), wide, "SHOW FPS", 20);
    fps.addClickHandler([w] { w->ShowFPSBtn(); });
    platform::Button& cap = Btn(s, "Ptr_FPSCap", &panel, Vector2(118.0f, -50.0f), wide, "CAP FPS", 20);
    cap.addClickHandler([w] { w->FPSCap(); });
    platform::Button& fps30 = Btn(s, "Ptr_FPS30Btn", &panel, Vector2(-118.0f, -118.0f), wide, "30 FPS", 20);
    fps30.addClickHandler([w] { w->FPS30Button(); });
    // Stands exactly on top of the 30 FPS button, so only one of the two may be active at a time.
    platform::Button& fps60 = Btn(s, "Ptr_FPS60Btn", &panel, Vector2(-118.0f, -118.0f), wide, "60 FPS", 20);
    fps60.addClickHandler([w] { w->FPS60Button(); });
    platform::Button& debug = Btn(s, "Ptr_CharDebugMode", &panel, Vector2(118.0f, -118.0f), wide, "CHAR DEBUG OFF", 18);
    debug.addClickHandler([w] { w->CharDebugBtn(); });
    Object& difficulty = Caption(s, "Ptr_Difficulty", &panel, Vector2(0.0f, -180.0f), Vector2(400.0f, 34.0f), "", 22,
                                 platform::TextAnchor::MiddleCenter);

    // Three buttons of 146 set 156 apart, with gaps of 10.
    const Vector2 small(146.0f, 56.0f);
    platform::Button& save = Btn(s, "Ptr_SaveBtn", &panel, Vector2(-156.0f, -250.0f), small, "SAVE", 22);
    save.addClickHandler([w] { w->SaveGame(); });
    platform::Button& load = Btn(s, "Ptr_LoadBtn", &panel, Vector2(0.0f, -250.0f), small, "LOAD", 22);
    load.addClickHandler([w] { w->LoadGame(); });
    platform::Button& quit = Btn(s, "Ptr_QuitBtn", &panel, Vector2(156.0f, -250.0f), small, "QUIT", 22);
    quit.addClickHandler([w] { w->QuitToMainMenu(); });
    platform::Button& exit = Btn(s, "Ptr_ExitBtn", &panel, Vector2(0.0f, -335.0f), Vector2(240.0f, 64.0f), "CLOSE", 26);
    exit.addClickHandler([w] { w->Close(); });

    w->Ptr_FPSBtn = &fps.object();
    w->Ptr_FPSCap = &cap.object();
    w->Ptr_FPS30Btn = &fps30.object();
    w->Ptr_FPS60Btn = &fps60.object();
    w->Ptr_CharDebugMode = &debug.object();
    w->Ptr_Difficulty = &difficulty;
    w->Ptr_SaveBtn = &save.object();
    w->Ptr_LoadBtn = &load.object();
    w->Ptr_QuitBtn = &quit.object();
    w->Ptr_ExitBtn = &exit.object();
    // The build starts with 30 FPS showing and 60 FPS hidden.
    fps60.object().setActive(false);
}

// Tied to the split in SlotY, three above and two below, and to the panel's height of 846. A
// change here needs both checked.
constexpr int SAVE_SLOTS = 5;

// A slot's name or time: one line that shrinks, and at its smallest is cut, to fit the slot, for
// a damaged file's header holds anything.
Object& SlotText(platform::Scene& s, const char* name, Object* parent, Vector2 pos, Vector2 size, const char* text,
                 int fontSize, int smallest) {
    Object& o = Caption(s, name, parent, pos, size, text, fontSize);
    // Caption has just added this label, so the lookup finds it.
    auto* label = o.get<platform::Label>();
    label->wrap = false;
    label->bestFit = true;
    label->minFontSize = smallest;
    return o;
}

// The global message shows in the middle of the screen: the slots leave a band free there, three
// slots above it and two below, so no message covers a slot.
constexpr float SLOT_H = 100.0f, SLOT_GAP = 12.0f, MESSAGE_BAND = 60.0f;

// Gives the centre of slot `i`, counted from 0 down the screen and measured from the window's
// middle. The step is 112 and the edge 30 + 50 = 80, so the five centres are 304, 192, 80, -80 and
// -192. The slots nearest the middle end at 30 and -30, which keeps the band of 60 free.
float SlotY(int i) {
    const float step = SLOT_H + SLOT_GAP, edge = MESSAGE_BAND / 2.0f + SLOT_H / 2.0f;
    return i < 3 ? edge + static_cast<float>(2 - i) * step : -(edge + static_cast<float>(i - 3) * step);
}

void BuildSaves(platform::Scene& s, Object& window) {
    auto* w = window.get<SaveWindowClass>();
    Object& panel = TitledPanel(s, window, 846.0f, "SAVED GAMES");
    // Replaces the centred position from TitledPanel. With the panel raised by 22, each child that
    // must keep its place relative to the window has 22 taken off: slot 0 sits at 282 in the
    // panel, which is 304 in the window.
    panel.setLocalPosition(platform::Vector3(0.0f, 22.0f, 0.0f));
    for (int i = 0; i < SAVE_SLOTS; ++i) {
        // Names count from 1 but indexes from 0, so "Btn_Slot1" calls ClickSlot(0). The button's
        // own text is empty because the number, name and time are separate captions on its face.
        platform::Button& slot = Btn(s, ("Btn_Slot" + std::to_string(i + 1)).c_str(), &panel, Vector2(0.0f, SlotY(i) - 22.0f),
                                     Vector2(460.0f, SLOT_H), "", 20);
        slot.addClickHandler([w, i] { w->ClickSlot(i); });
        Object& face = slot.object();
        Caption(s, "Number", &face, Vector2(-190.0f, 0.0f), Vector2(50.0f, 50.0f), std::to_string(i + 1).c_str(), 34,
                platform::TextAnchor::MiddleCenter);
        // The names and times are appended in slot order, so index `i` in both lists belongs to
        // slot `i`. A second build on the same window would append five more to each and break
        // that match.
        w->Ptr_Names.push_back(&SlotText(s, "Name", &face, Vector2(30.0f, 18.0f), Vector2(360.0f, 40.0f), "-EMPTY-", 28, 14));
        w->Ptr_Times.push_back(&SlotText(s, "Time", &face, Vector2(30.0f, -24.0f), Vector2(360.0f, 30.0f), "", 18, 10));
    }
    // Written as -330 in the window less the panel's 22. Its top edge is then at -298, below the
    // last slot's bottom at -242.
    platform::Button& exit = Btn(s, "Exit_Btn", &panel, Vector2(0.0f, -330.0f - 22.0f), Vector2(240.0f, 64.0f), "CLOSE", 26);
    exit.addClickHandler([w] { w->Close(); });
    w->Exit_Btn = &exit.object();
}

}  // namespace

// The three windows must exist and carry their components before this runs, since the builders use
// them without a check. The builders share nothing, so their order is free.
void BuildNameAndFileWindows(platform::Scene& s, GameEngine& /*root*/, MenuClass& menu) {
    BuildKeyboard(s, *menu.Window_Keyboard);
    BuildSettings(s, *menu.Window_Settings);
    BuildSaves(s, *menu.Window_Saves);
}
