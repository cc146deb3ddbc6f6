// A battlefield drawn headless: units of several classes in several poses with their bars and
// side triangles, an effect burst, a rising text and the battle buttons. Saved as a picture.
#include <gtest/gtest.h>

#include <functional>

#include "../shell/HeadlessGame.h"
#include "platform/Random.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/FloatingText.h"
#include "battlefield/HexEffectClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/ResultsWindow.h"
#include "battlefield/CombatTutoral.h"
#include "model/ItemSlotClass.h"
#include "model/SaveDataClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/UnitClass.h"
#include "platform/Label.h"
#include "shell/MenuClass.h"
#include "windows/YesNoWindow.h"

namespace {

using A = UnitGFXClass::Action;
using D = UnitGFXClass::Direction;

// One figure of the picture: the graphic number for Init, its hex, pose, facing and side, and the
// health its bar shows. The health is not used for a death pose.
struct Placed {
    int graphic;
    int x, y;
    A action;
    D facing;
    bool ally;
    int health;
};

TEST(BattlefieldPicture, UnitsOfSeveralClassesAndAnEffect) {
    // The field is random: seeded as a fresh run is, so the picture does not depend on the tests before it.
    platform::Random::shared().seed(platform::Random::kFirstSeed);
    HeadlessGame game;
    game.Frames(1);

    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    menu.OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    combat.Grid->SetBattleTerrainForMap(1);
    combat.Grid->ResetGridStuff();
    // The buttons are switched on by hand, so the picture has all nine whatever the battle's phase
    // would show.
    for (platform::Object* b : {combat.Btn_Info, combat.Btn_Defend, combat.Btn_Spell, combat.Btn_Item, combat.Btn_Auto,
                                combat.Btn_Run, combat.Btn_Options, combat.Btn_Cancel, combat.Btn_Done}) {
        b->setActive(true);
    }

    const Placed units[] = {
        {0, 3, 2, A::idle, D::up, true, 100},          {5, 5, 2, A::attack_rifle, D::upright, true, 80},
        {9, 7, 1, A::attack_casting, D::up, true, 55},  {20, 9, 2, A::walking, D::upleft, true, 100},
        {12, 4, 9, A::attack_pistol, D::downleft, false, 70}, {16, 6, 8, A::attack_bow, D::down, false, 40},
        {21, 8, 9, A::idle, D::downright, false, 100},  {7, 6, 5, A::death, D::down, false, 0},
    };
    // One body serves all the living figures. Their bars still differ because UpdateBarsFake is
    // given the health from the table after SetForCombat has run.
    UnitClass body;
    body.Create("Body", 1, 1);
    for (const Placed& p : units) {
        platform::Object& copy = GameEngine::MakeCopyOfObj(*MapEngine::Ptr_MapUnitGFXEngine->UMapGFXObj);
        copy.setActive(true);
        UnitGFXClass& g = *copy.get<UnitGFXClass>();
        g.Init(p.graphic);
        // The parent is set before the position because GetPosForHex counts from the grid's
        // origin, and Ptr_Units hangs under the grid. The grid's own position must not be added
        // here.
        g.SetParent(combat.Ptr_Units);
        g.SetPos(combat.Grid->GetPosForHex(Coords(p.x, p.y)) + combat.Grid->GetUnitHexOffset());
        g.SetScale(platform::Vector2(1.0f, 1.0f));
        // The order is taken from the figure's own hex and raised by 35, so figures overlap in the
        // order of their hexes.
        g.SetSortOrder(combat.Grid->GetDrawOrderForHex(Coords(p.x, p.y)) + 35);
        // A fallen figure gets no side colour and no bars, only its pose.
        if (p.action != A::death) {
            g.SetForCombat(body, p.ally ? platform::Color(0.0f, 0.0f, 1.0f, 1.0f) : platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
            g.UpdateBarsFake(p.health);
        }
        g.SetAnimation(p.action, 0.0f, p.facing);
    }

    // A fire blast on the bow-woman's hex and the number it took off her.
    platform::Object& hex = *combat.Grid->HexAt(6, 8).GetHexObj();
    platform::Object& fx = GameEngine::MakeCopyOfObj(*combat.SpecialEffects[12]);
    fx.setActive(true);
    fx.get<HexEffectClass>()->InitStatic(0.0f, 5.0f, hex, "Spell", combat.Grid->GetUnitHexOffset());
    fx.get<HexEffectClass>()->SetAngle(0.0f);
    platform::Object& text = GameEngine::MakeCopyOfObj(*combat.Ptr_UnitTextObj);
    text.setParent(&hex, false);
    // Set after the parent, so the 1.6 counts upwards from the hex. The -27 is only text: nothing
    // is taken from the figure, whose bar stays at 40.
    text.setLocalPosition(platform::Vector3(0.0f, 1.6f, 0.0f));
    text.get<SpriteTextClass>()->DisplayRisingText(0.0f, "-27", "Effects", 500, 0.25f, ByteColor(255, 70, 50, 255),
                                                   platform::Vector2(0.0f, 0.01f));
    combat.Ptr_Message->setActive(true);
    combat.Ptr_Message->get<platform::Label>()->text = "CLICK AND DRAG TO ARRANGE YOUR UNITS";

    // The blast and the rising text move with the frames, so another count here gives another
    // picture.
    game.Frames(8);
    EXPECT_TRUE(game.Save("battlefield.png"));
}

TEST(BattlefieldPicture, VictoryPanelWithAGainedItemAndATutorialPage) {
    // The field is random: seeded as a fresh run is, so the picture does not depend on the tests before it.
    platform::Random::shared().seed(platform::Random::kFirstSeed);
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    combat.Grid->SetBattleTerrainForMap(1);
    GameEngine::Ptr_MapEngine->SaveData->Gold.max = 1000000;
    // A fallen outlaw wearing 984 worth: 984 + 250 = 1234.
    auto fallen = std::make_shared<CombatUnitClass>();
    fallen->alignment = PartyAlignment::enemy;
    fallen->Ptr_ShapeShift = std::make_shared<UnitClass>();
    fallen->Ptr_ShapeShift->Body->Put_Item(ItemClass::Types::Rifle, 0, 3, 1);
    // Replaces the price Put_Item gave the rifle, so the sum above holds whatever the item tables
    // say.
    fallen->Ptr_ShapeShift->Body->item->basecost = 984;
    combat.Graveyard = {fallen};
    auto stack = std::make_shared<ItemSlotClass>();
    stack->Put_Item(ItemClass::Types::Rifle, 0, 3, 1);
    combat.DroppedItemList = {stack};
    auto& results = *combat.Ptr_Results->get<ResultsWindow>();
    results.SetResultsWon(5, 420, 105);
    combat.Ptr_Results->setActive(true);
    // Called directly in place of the victory button. It takes the next dropped stack, here the
    // only one, and shows it among the gains. A second call would find the list empty and leave
    // for the map, so there must be just one before the picture.
    results.GainsOK();
    game.Frames(2);
    EXPECT_TRUE(game.Save("victory.png"));

    // The results panel is put away first, so that it does not share the picture with the tutorial
    // page.
    combat.Ptr_Results->setActive(false);
    combat.Ptr_Tutorial->setActive(true);
    auto& tutorial = *combat.Ptr_Tutorial->get<CombatTutoral>();
    tutorial.BeginTutorial();
    // BeginTutorial leaves its question open over the battle; Yes closes it and starts page one.
    // Part then goes straight to page four, without the frames a tap would need to get past the
    // guard.
    GameEngine::Ptr_MenuControl->Window_YesNo->get<YesNoWindow>()->Yes();
    tutorial.Part(4);
    game.Frames(2);
    EXPECT_TRUE(game.Save("tutorial.png"));
}

TEST(BattlefieldPicture, DefeatAndRetreatPanels) {
    // The field is random: seeded as a fresh run is, so the picture does not depend on the tests before it.
    platform::Random::shared().seed(platform::Random::kFirstSeed);
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = *GameEngine::Ptr_CombatEngine;
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    combat.Grid->SetBattleTerrainForMap(4);
    auto& results = *combat.Ptr_Results->get<ResultsWindow>();
    // Pairs a picture's file name with the call that fills the panel. The calls hold results by
    // reference, which is sound because they run within this test.
    struct Panel {
        const char* file;
        std::function<void()> show;
    };
    const Panel panels[] = {
        {"defeat.png", [&] { results.SetResultsLost(); }},
        {"retreat.png", [&] { results.SetResultsFled(1234); }},
    };
    for (const Panel& p : panels) {
        // Both pictures use the same panel, so it is opened, filled, drawn for two frames and
        // closed again before the next. What the retreat shows must therefore replace what the
        // defeat left on it.
        combat.Ptr_Results->setActive(true);
        p.show();
        game.Frames(2);
        EXPECT_TRUE(game.Save(p.file));
        combat.Ptr_Results->setActive(false);
    }
}

}  // namespace
