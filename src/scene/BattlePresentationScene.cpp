// The battle presentation's share of the scene: the 43 effect templates, the floating-text
// holder and its world-text templates, the flash and tint layers, the prompt line, the nine
// battle buttons, the tutorial pages and the results panel.
#include <array>
#include <cstdio>
#include <string>

#include "battlefield/CombatTutoral.h"
#include "battlefield/FloatingText.h"
#include "battlefield/HexEffectClass.h"
#include "battlefield/MessageText.h"
#include "battlefield/ResultsWindow.h"
#include "battlefield/ScreenLayers.h"
#include "combat/CombatEngine.h"
#include "platform/Button.h"
#include "platform/Flipbook.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "scene/GameScene.h"
#include "scene/SceneHelpers.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ItemInfoWindow.h"

namespace {

using platform::Color;
using platform::Object;
using platform::Vector2;
using platform::Vector3;
using scene::REF_H;
using scene::REF_W;

// Builds the battle's visuals and controls and hands them to the CombatEngine by storing object
// addresses in its fields. BuildBattlePresentation drives the other builders: effects, texts and
// layers hang from the engine's own object and need no window, while the message, buttons, results
// and tutorial depend on the menu's windows. Effect and unit-text templates carry a builder that
// makes a new object through the same function as the template. Click handlers refer to the engine
// or the results behaviour, which must therefore outlive the buttons.
constexpr int EFFECT_COUNT = 43;
constexpr float EFFECT_FPS = 12.0f;
using scene::INK;
using scene::PAPER;

// Pads the number to two digits, so 7 gives "Effects/Effect07". BuildEffects cuts the last two
// characters off again for the object's name, so numbers must stay below 100 to keep names
// distinct.
std::string EffectPath(int n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Effects/Effect%02d", n);
    return buf;
}

// An effect: the behaviour on the object, the looping animation on its first child.
Object& MakeEffect(platform::Scene& s, const std::string& name, const std::string& sheet) {
    Object& fx = s.create(name);
    fx.add<HexEffectClass>();
    Object& anim = s.create("Anim", &fx);
    auto& r = anim.add<platform::SpriteRenderer>();
    r.setSorting("Effects", 0);
    auto& book = anim.add<platform::Flipbook>();
    book.frames = platform::Sprite::loadSheet(sheet);
    // A sheet without frames leaves the sprite unset, since taking element 0 of an empty list
    // would be undefined.
    if (!book.frames.empty()) r.sprite = book.frames[0];
    // At 12 frames per second a sheet of 6 frames repeats every half second.
    book.framesPerSecond = EFFECT_FPS;
    book.loop = true;
    book.playOnStart = true;
    return fx;
}

// Appends in number order, so with a list that starts empty the index equals the effect's number:
// n = 7 becomes "Effect07" at SpecialEffects[7]. Skipping or reordering an entry would shift the
// later ones.
void BuildEffects(platform::Scene& s, CombatEngine& combat, Object& holder) {
    for (int n = 0; n < EFFECT_COUNT; ++n) {
        const std::string sheet = EffectPath(n);
        Object& fx = MakeEffect(s, "Effect" + sheet.substr(sheet.size() - 2), sheet);
        // The sheet path is captured by value because the local string ends with each pass of the
        // loop, while the builder stays with the template.
        fx.setBuilder([sheet](platform::Scene& scene, const Object& t) -> Object& { return MakeEffect(scene, t.name(), sheet); });
        fx.setParent(&holder, false);
        fx.setActive(false);
        combat.SpecialEffects.push_back(&fx);
    }
}

// Returns the component so that a caller can override the shared settings, as BuildTexts does when
// it lowers the size from 20 to 14 for unit names.
platform::WorldText& WorldTextOn(Object& o) {
    auto& t = o.add<platform::WorldText>();
    t.fontName = "DejaVuSans-Bold";
    t.fontSize = 20;
    t.setSorting("Effects", 0);
    return t;
}

// The holder and both world-text templates stay active: copies are never switched on, and the
// templates themselves hold no text, so they draw nothing.
void BuildTexts(platform::Scene& s, CombatEngine& combat, Object& holder) {
    Object& hexText = s.create("HexTextObj", &holder);
    WorldTextOn(hexText);
    Object& nameText = s.create("UnitNameObj", &holder);
    WorldTextOn(nameText).fontSize = 14;
    // Used for the template and again for its copies, so both get the same two links. The captures
    // refer to the text objects themselves, not to local variables, so the copy of this lambda
    // held by the builder works after the function returns, as long as those objects exist.
    auto make = [&hexText, &nameText](platform::Scene& scene, const std::string& name) -> Object& {
        Object& o = scene.create(name);
        auto& t = o.add<SpriteTextClass>();
        t.HexTextObj = &hexText;
        t.UnitNameObj = &nameText;
        return o;
    };
    Object& tmpl = make(s, "UnitTextObj");
    tmpl.setBuilder([make](platform::Scene& scene, const Object& t) -> Object& { return make(scene, t.name()); });
    tmpl.setParent(&holder, false);
    combat.Ptr_UnitTextObj = &tmpl;
}

// Only the renderer is switched off; the object stays active, so whoever shows the layer must
// enable the renderer. The 2 added to each dimension lets the layer reach past the world's edges.
Object& Layer(platform::Scene& s, const char* name, Object& parent, const char* layer) {
    Object& o = s.create(name, &parent);
    o.setLocalScale(Vector3(WORLD_W + 2.0f, WORLD_H + 2.0f, 1.0f));
    auto& r = o.add<platform::SpriteRenderer>();
    r.sprite = scene::WhiteSprite();
    r.setSorting(layer, 0);
    r.enabled = false;
    return o;
}

// Returns the object rather than its text component, because the fields filled from it hold object
// pointers.
Object& Label(platform::Scene& s, const std::string& name, Object& parent, Vector2 pos, Vector2 size,
              const std::string& text, int fontSize, Color c) {
    Object& o = scene::Widget(s, name, &parent, pos, size);
    scene::Text(o, text, fontSize, c);
    return o;
}

// Fixes the font size, colour and last argument for this scene's buttons and returns the object;
// callers fetch its Button component to attach a click handler.
Object& TextButton(platform::Scene& s, const std::string& name, Object& parent, Vector2 pos, Vector2 size,
                   const std::string& text) {
    return scene::TextButton(s, name, &parent, pos, size, text, 17, INK, Vector2(8.0f, 6.0f)).object();
}

// One table row per button. The member pointers name the engine field that receives the object and
// the method a click calls, so a single loop can wire them all.
struct BattleButton {
    const char* name;
    const char* label;
    Object* CombatEngine::*field;
    void (CombatEngine::*handler)();
};

// Two rows under the grid, in the order a turn uses them.
constexpr std::array<BattleButton, 9> BATTLE_BUTTONS = {{
    {"Btn_Info", "INFO", &CombatEngine::Btn_Info, &CombatEngine::Info_Btn},
    {"Btn_Defend", "DEFEND", &CombatEngine::Btn_Defend, &CombatEngine::Defend_Btn},
    {"Btn_Spell", "SPELL", &CombatEngine::Btn_Spell, &CombatEngine::Spell_Btn},
    {"Btn_Item", "ITEM", &CombatEngine::Btn_Item, &CombatEngine::Item_Btn},
    {"Btn_Auto", "AUTO", &CombatEngine::Btn_Auto, &CombatEngine::AI_Btn},
    {"Btn_Run", "RUN", &CombatEngine::Btn_Run, &CombatEngine::Run_Btn},
    {"Btn_Options", "OPTIONS", &CombatEngine::Btn_Options, &CombatEngine::Settings_Btn},
    {"Btn_Cancel", "CANCEL", &CombatEngine::Btn_Cancel, &CombatEngine::Cancel_Btn},
    {"Btn_Done", "DONE", &CombatEngine::Btn_Done, &CombatEngine::OK_Btn},
}};

void BuildButtons(platform::Scene& s, CombatEngine& combat, Object& window) {
    const float w = 98.0f, h = 46.0f, gap = 6.0f;
    for (std::size_t i = 0; i < BATTLE_BUTTONS.size(); ++i) {
        // The first five entries form the upper row and the other four the lower one: entry 6 is
        // row 1, column 1. Changing the table's length means changing the 5 and the 4 here as
        // well.
        const int row = i < 5 ? 0 : 1;
        const int col = row == 0 ? static_cast<int>(i) : static_cast<int>(i) - 5;
        const int inRow = row == 0 ? 5 : 4;
        // Centres each row around x = 0 with a step of 104. Five buttons start at (0 - 2) * 104 =
        // -208, four at (0 - 1.5) * 104 = -156; dividing by 2.0f keeps that half step.
        const float x = (static_cast<float>(col) - (inRow - 1) / 2.0f) * (w + gap);
        // Measured from the bottom edge: the rows' centres lie 90 and 38 above it.
        const float y = -REF_H / 2 + 90.0f - static_cast<float>(row) * (h + gap);
        const BattleButton& b = BATTLE_BUTTONS[i];
        Object& o = TextButton(s, b.name, window, Vector2(x, y), Vector2(w, h), b.label);
        // The method pointer is copied into the handler, while the engine is captured by
        // reference.
        o.get<platform::Button>()->addClickHandler([&combat, handler = b.handler] { (combat.*handler)(); });
        o.setActive(false);
        combat.*(b.field) = &o;
    }
}

// Each page says only what its button does in this game.
constexpr std::array<std::array<const char*, 2>, 9> TUTORIAL_PAGES = {{
    {"WELCOME TO BATTLE",
     "Units act when their turn comes round.\nTap a lit hex to move there, then DONE.\nTap a foe under the swords to attack it."},
    {"INFO", "Tap INFO, then any unit on the field,\nto see its skills, effects and gear."},
    {"DEFEND", "End the turn braced: until its next turn\nthe unit takes less harm from blows."},
    {"RUN", "Flee the fight, once you say yes.\nIt costs a quarter of your gold.\nThere is no running from a boss."},
    {"OPTIONS", "Music and sound volume, the pad,\nthe frame rate, and QUIT to the menu."},
    {"AUTO", "Let the AI make this unit's move,\nfor this turn only."},
    {"SPELL", "Pick a spell and where it lands.\nDONE casts it; CANCEL goes back."},
    {"ITEM", "Use something from the backpack:\na medkit, a canteen, a bomb or a scroll."},
    {"GOOD LUCK", "Now go and win.\nThe buttons show on your units' turns."},
}};

// Expects Window_CombatTutorial to be set, which the caller checks.
void BuildTutorial(platform::Scene& s, CombatEngine& combat, MenuClass& menu) {
    Object& window = *menu.Window_CombatTutorial;
    // The pages float over the battlefield; the window itself only catches the taps.
    if (auto* backdrop = window.get<platform::Image>()) backdrop->color = Color::clear();
    CombatTutoral& tutorial = window.add<CombatTutoral>();
    // Names count from 1 and slots from 0, so "P1" goes into P[0] and "P9" into P[8]. The pages
    // share one position and all start hidden, so they are meant to be shown one at a time.
    for (std::size_t i = 0; i < TUTORIAL_PAGES.size(); ++i) {
        Object& page = scene::Widget(s, "P" + std::to_string(i + 1), &window, Vector2(0.0f, 40.0f), Vector2(460.0f, 220.0f));
        scene::Sliced(page, "UI/Panel");
        page.add<platform::Button>();
        Label(s, "Title", page, Vector2(0.0f, 70.0f), Vector2(420.0f, 40.0f), TUTORIAL_PAGES[i][0], 26, INK);
        Label(s, "Text", page, Vector2(0.0f, -20.0f), Vector2(420.0f, 120.0f), TUTORIAL_PAGES[i][1], 18, INK);
        page.setActive(false);
        tutorial.P[i] = &page;
    }
    combat.Ptr_Tutorial = &window;
}

// A box with its number; a caption, when given, stands to the left of the number.
Object& Box(platform::Scene& s, const char* name, Object& parent, float y, Object*& numberField, const char* numberName,
            const char* caption = nullptr) {
    Object& box = scene::Widget(s, name, &parent, Vector2(0.0f, y), Vector2(360.0f, 46.0f));
    scene::Sliced(box, "UI/TextBox");
    if (caption == nullptr) {
        // The field is passed as a reference to a pointer, so this writes straight into the
        // caller's ResultsWindow.
        numberField = &Label(s, numberName, box, Vector2(0.0f, 0.0f), Vector2(340.0f, 40.0f), "", 20, INK);
        return box;
    }
    // The two labels meet without overlapping: the caption spans -165 to 25 and the number 25 to
    // 165, inside a box reaching 180 either way.
    Label(s, "Caption", box, Vector2(-70.0f, 0.0f), Vector2(190.0f, 40.0f), caption, 20, INK);
    numberField = &Label(s, numberName, box, Vector2(95.0f, 0.0f), Vector2(140.0f, 40.0f), "", 20, INK);
    return box;
}

void BuildResults(platform::Scene& s, CombatEngine& combat, Object& window) {
    Object& panel = scene::Widget(s, "Ptr_Results", &window, Vector2(0.0f, 0.0f), Vector2(REF_W, REF_H));
    ResultsWindow& results = panel.add<ResultsWindow>();
    Object& cover = scene::Widget(s, "Ptr_Cover", &panel, Vector2(0.0f, 60.0f), Vector2(440.0f, 520.0f));
    scene::Sliced(cover, "UI/Panel").raycastTarget = true;
    results.Ptr_Cover = &cover;
    results.Ptr_WhatHappened = &Label(s, "Ptr_WhatHappened", cover, Vector2(0.0f, 200.0f), Vector2(400.0f, 60.0f), "", 40, INK);
    // Enemies, experience and gold won stack at 110, 55 and 0, which leaves 9 between boxes 46
    // high. The gold-lost box below reuses the place at 110, so it must not be visible together
    // with the enemies box.
    results.Ptr_Enemies_Box = &Box(s, "Ptr_Enemies_Box", cover, 110.0f, results.Ptr_Enemies_Number, "Ptr_Enemies_Number");
    results.Ptr_Experience_Box =
        &Box(s, "Ptr_Experience_Box", cover, 55.0f, results.Ptr_Experience_Number, "Ptr_Experience_Number");
    results.Ptr_GoldWon_Box =
        &Box(s, "Ptr_GoldWon_Box", cover, 0.0f, results.Ptr_GoldWon_Number, "Ptr_GoldWon_Number", "GOLD WON:");
    results.Ptr_GoldLost_Box =
        &Box(s, "Ptr_GoldLost_Box", cover, 110.0f, results.Ptr_GoldLost_Number, "Ptr_GoldLost_Number", "GOLD LOST:");

    Object& gains = scene::Widget(s, "Ptr_Gains", &cover, Vector2(0.0f, -85.0f), Vector2(360.0f, 90.0f));
    scene::Sliced(gains, "UI/DarkPanel");
    // The icon ends at x = -112 and the two text lines start at -110, just right of it.
    Object& icon = scene::Widget(s, "Ptr_Item_Icon", &gains, Vector2(-140.0f, 0.0f), Vector2(56.0f, 56.0f));
    scene::Panel(icon, Color::white());
    results.Ptr_Item_Icon = &icon;
    results.Ptr_Item_Name = &Label(s, "Ptr_Item_Name", gains, Vector2(20.0f, 14.0f), Vector2(260.0f, 32.0f), "", 18, PAPER);
    results.Ptr_Item_Number = &Label(s, "Ptr_Item_Number", gains, Vector2(20.0f, -18.0f), Vector2(260.0f, 28.0f), "", 16, PAPER);
    results.Ptr_Gains = &gains;

    // Three buttons share this place and caption and differ in the ResultsWindow method they call,
    // so the one matching the battle's outcome has to be the one shown.
    Object& victory = TextButton(s, "Ptr_VictoryOKBtn", cover, Vector2(0.0f, -200.0f), Vector2(200.0f, 50.0f), "CONTINUE");
    victory.get<platform::Button>()->addClickHandler([&results] { results.GainsOK(); });
    results.Ptr_VictoryOKBtn = &victory;
    Object& defeat = TextButton(s, "Ptr_DefeatOKBtn", cover, Vector2(0.0f, -200.0f), Vector2(200.0f, 50.0f), "CONTINUE");
    defeat.get<platform::Button>()->addClickHandler([&results] { results.DefeatOK(); });
    results.Ptr_DefeatOKBtn = &defeat;
    Object& fled = TextButton(s, "Ptr_FledBtn", cover, Vector2(0.0f, -200.0f), Vector2(200.0f, 50.0f), "CONTINUE");
    fled.get<platform::Button>()->addClickHandler([&results] { results.FledOK(); });
    results.Ptr_FledBtn = &fled;
    // The gains panel and the buttons start hidden one by one, so activating the results panel
    // alone does not reveal them. The number boxes are left active here.
    for (Object* o : {&gains, &victory, &defeat, &fled}) o->setActive(false);

    panel.setActive(false);
    combat.Ptr_Results = &panel;
}

}  // namespace

// Requires Obj_CombatEngine to be set and to carry its CombatEngine already; neither is checked.
void BuildBattlePresentation(platform::Scene& s, GameEngine& root, MenuClass& menu) {
    Object& combatObj = *root.Obj_CombatEngine;
    CombatEngine& combat = *combatObj.get<CombatEngine>();

    // A unit that dies at the start of its turn flickers between red and white.
    combat.DeathFlash = {ByteColor(255, 40, 40, 255), ByteColor(255, 255, 255, 255), ByteColor(255, 40, 40, 255),
                         ByteColor(120, 0, 0, 255)};

    Object& effects = s.create("SpecialEffects", &combatObj);
    BuildEffects(s, combat, effects);
    // A struck unit flickers between red and white.
    combat.PhysicalHitFlash = {{255, 40, 40, 255}, {255, 255, 255, 255}, {200, 0, 0, 255}, {255, 255, 255, 255}};
    Object& texts = s.create("Texts", &combatObj);
    BuildTexts(s, combat, texts);

    Object& flash = Layer(s, "Ptr_FlashLayer", combatObj, "Flash");
    flash.add<FlashLayerClass>();
    combat.Ptr_FlashLayer = &flash;
    Object& tint = Layer(s, "Ptr_TintLayer", combatObj, "Tint");
    tint.add<TintLayerClass>();
    combat.Ptr_TintLayer = &tint;

    // The item pictures every window shows, by icon number; the results panel shows its loot with them.
    if (menu.Window_ItemInfo != nullptr) {
        // Done ahead of the combat window check, so the icons are loaded even when there is no
        // combat window.
        if (auto* info = menu.Window_ItemInfo->get<ItemInfoWindow>()) info->IconGFX = platform::Sprite::loadSheet("Icons/Items");
    }

    // Past this point everything is parented to the combat window. Without it the engine's
    // message, button, results and tutorial pointers are not set here, even if a tutorial window
    // exists.
    if (menu.Window_Combat == nullptr) return;
    Object& window = *menu.Window_Combat;
    // Centred 36 below the top edge and 40 high, so the line starts 16 below that edge.
    Object& message = Label(s, "Ptr_Message", window, Vector2(0.0f, REF_H / 2 - 36.0f), Vector2(520.0f, 40.0f), "", 20, PAPER);
    message.add<CombatMessage>();
    message.setActive(false);
    combat.Ptr_Message = &message;
    BuildButtons(s, combat, window);
    BuildResults(s, combat, window);
    if (menu.Window_CombatTutorial) BuildTutorial(s, combat, menu);
}
