// The battlefield in the booted game scene: drawn for each map, touched through the input
// surface, and its popups.
#include <gtest/gtest.h>

#include <string>

#include "battlefield/BattlePopups.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferencePictures.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/UnitWindow.h"

using platform::Vector2;

namespace {

class BattlefieldScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
        platform::Camera::main() = platform::Camera{};
        platform::Input::shared().reset();
        platform::Scene::setCurrent(&scene);
        root = &BuildGameScene(scene);
        driver.runFrame();
        combat = GameEngine::Ptr_CombatEngine;
        ASSERT_NE(combat, nullptr);
        ASSERT_NE(combat->Grid, nullptr);
        grid = combat->Grid;
        root->Obj_MenuControl->get<MenuClass>()->OpenWindow(MenuClass::MenuType::WINDOW_COMBAT, true);
    }

    void TearDown() override {
        GameEngine::ClearRegistry();
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
        platform::Camera::main() = platform::Camera{};
    }

    // The window pixel (y up) over the centre of a hex.
    Vector2 ScreenOf(Coords hex) const {
        return platform::Camera::main().worldToScreen(grid->GetPos() + grid->GetPosForHex(hex));
    }

    std::string LabelOf(platform::Object* o) const { return o->get<platform::Label>()->text; }

    platform::Log::Capture log;
    platform::HeadlessBackend backend{540, 960, 1.0f / 60.0f};
    platform::Scene scene;
    platform::FrameDriver driver{backend, scene};
    GameEngine* root = nullptr;
    CombatEngine* combat = nullptr;
    CombatGridClass* grid = nullptr;
};

}  // namespace

TEST_F(BattlefieldScene, TheBootedGridIsBuiltAtItsPlaceWithRoomBelowForTheButtons) {
    EXPECT_EQ(grid->Width, 13);
    EXPECT_EQ(grid->Height, 12);
    EXPECT_GE(grid->Height, 8);
    EXPECT_EQ(grid->GetPos(), CombatGridClass::FIXED_GRID_POSITION);
    EXPECT_TRUE(log.contains("Width = 13 Height = 12 hexsize.x 1.4 hexsize.y 1.2"));
    EXPECT_EQ(combat->Ptr_Units->parent(), combat->Ptr_Grid);
    EXPECT_EQ(grid->HexLense->parent(), combat->Ptr_Grid);
    // Every hex lies inside the visible world, and the lowest is well above the screen's bottom.
    platform::Vector2 half = {13.0f * 9.0f / 16.0f, 13.0f};
    for (Coords c : {Coords(0, 0), Coords(12, 0), Coords(0, 11), Coords(11, 11)}) {
        Vector2 p = grid->GetPos() + grid->GetPosForHex(c);
        EXPECT_LT(std::abs(p.x) + grid->hexsize.w / 2, half.x) << c.x << "," << c.y;
        EXPECT_LT(std::abs(p.y) + grid->hexsize.h / 2, half.y) << c.x << "," << c.y;
    }
    EXPECT_LT(-half.y + 6.0f, grid->GetPos().y - grid->hexsize.h / 2);
}

// Saved beside the test's temporary files; look at them after a change of the art or layout.
TEST_F(BattlefieldScene, EachMapsBattlefieldIsDrawn) {
    for (int map = 1; map <= 4; ++map) {
        SCOPED_TRACE(map);
        platform::Random::shared().seed(static_cast<std::uint64_t>(map) * 11);
        grid->SetBattleTerrainForMap(map);
        grid->StopAllFlashingHexes();
        grid->HighlightHexes(grid->FindHexesForRange(6, 1, 300, false, true, PartyAlignment::ally, false, false, false),
                             CombatGridClass::FLASH_SETUP);
        const Coords cursor(6, 6);
        grid->SetHexLensePos(grid->GetPosForHex(cursor));
        grid->SetHexLenseOrder(grid->GetDrawOrderForHex(cursor));
        grid->SetHexLenseVisibility(true);
        for (int i = 0; i < 8; ++i) driver.runFrame();
        const std::string name = "battlefield_map" + std::to_string(map) + ".png";
        std::string path = ::testing::TempDir() + name;
        ASSERT_TRUE(backend.savePng(path));
        EXPECT_EQ(pictures::Compare(backend, name, path), "");
        std::cout << "battlefield of map " << map << ": " << path << "\n";

        // The ground shows its kind's colour at a free hex centre, and the grid's corners are drawn.
        for (Coords c : {Coords(0, 0), Coords(12, 11), Coords(0, 11), Coords(12, 0)}) {
            Vector2 s = ScreenOf(c);
            platform::Color32 px = backend.pixel(static_cast<int>(s.x), static_cast<int>(960 - s.y));
            EXPECT_GT(px.r + px.g + px.b, 60) << c.x << "," << c.y;
        }
    }
}

TEST_F(BattlefieldScene, TouchesOnTheSurfaceReachTheControllerAsHexes) {
    // The player's unit is the one moving, so the move phase waits for the player again once the
    // unit window's done has handed back.
    auto unit = std::make_shared<CombatUnitClass>();
    unit->Ptr_ShapeShift = std::make_shared<UnitClass>();
    unit->Ptr_ShapeShift->SetFlag(UnitClass::FLAG_IS_ALIVE);
    combat->Units.push_back(unit);
    combat->Status.Unit = 0;

    // A right press on a unit's hex while a unit moves asks for that unit's details, up to the
    // grid's corners.
    for (Coords hex : {Coords(4, 7), Coords(0, 0), Coords(12, 0), Coords(0, 11), Coords(12, 11)}) {
        SCOPED_TRACE(std::to_string(hex.x) + "," + std::to_string(hex.y));
        unit->hex = hex;
        combat->Status.Phase = CombatEngine::PHASE_MOVEUNIT;
        log.clear();
        backend.mouseDown(ScreenOf(hex), platform::PointerButton::Right);
        driver.runFrame();
        EXPECT_TRUE(log.contains("PHASE_UNITINFOSCREEN"));
        backend.mouseUp(ScreenOf(hex), platform::PointerButton::Right);
        driver.runFrame();
        GameEngine::Ptr_MenuControl->Window_Unit->get<UnitWindow>()->Close(true);
        driver.runFrame();
    }

    // A drag in a scrolling phase marks the grid drag (so the release acts on no hex) and leaves
    // the grid where it stands; the release clears the mark.
    combat->Status.Phase = CombatEngine::PHASE_MOVEUNIT;
    backend.mouseDown(ScreenOf({6, 6}));
    driver.runFrame();
    backend.mouseMove(ScreenOf({6, 6}) + Vector2(40.0f, -30.0f));
    driver.runFrame();
    backend.mouseMove(ScreenOf({6, 6}) + Vector2(80.0f, -60.0f));
    driver.runFrame();
    EXPECT_TRUE(combat->Status.Grid_Drag);
    EXPECT_EQ(grid->GetPos(), CombatGridClass::FIXED_GRID_POSITION);
    backend.mouseUp(ScreenOf({6, 6}) + Vector2(80.0f, -60.0f));
    driver.runFrame();
    EXPECT_FALSE(combat->Status.Grid_Drag);

    // Outside the scrolling phases a drag is nothing.
    combat->Status.Phase = CombatEngine::PHASE_ADVANCETIMETILLUNITTURN;
    backend.mouseDown(ScreenOf({6, 6}));
    driver.runFrame();
    backend.mouseMove(ScreenOf({6, 6}) + Vector2(80.0f, 0.0f));
    driver.runFrame();
    EXPECT_FALSE(combat->Status.Grid_Drag);
    backend.mouseUp(ScreenOf({6, 6}) + Vector2(80.0f, 0.0f));
    driver.runFrame();
}

TEST_F(BattlefieldScene, PopupsShowOnlyTheCountsTheyAreGiven) {
    platform::Object* areaObj = scene.find("Ptr_AreaPopup");
    platform::Object* infoObj = scene.find("Ptr_InfoPopup");
    ASSERT_NE(areaObj, nullptr);
    ASSERT_NE(infoObj, nullptr);
    auto& area = *areaObj->get<AreaPopupClass>();
    area.SetInfo(3, 0);
    EXPECT_TRUE(area.Ptr_Range->activeSelf());
    EXPECT_EQ(LabelOf(area.Ptr_Range), "3 RANGE");
    EXPECT_FALSE(area.Ptr_Area->activeSelf());
    area.SetInfo(0, 0);
    EXPECT_FALSE(area.Ptr_Range->activeSelf());
    EXPECT_FALSE(area.Ptr_Area->activeSelf());
    area.SetInfo(0, 2);
    EXPECT_EQ(LabelOf(area.Ptr_Area), "2 AREA");

    auto& info = *infoObj->get<InfoPopupClass>();
    info.SetInfo(7, 0, 2);
    EXPECT_EQ(LabelOf(info.Ptr_Hexes), "7 HEXES");
    EXPECT_EQ(LabelOf(info.Ptr_Enemies), "2 ENEMIES");
    EXPECT_FALSE(info.Ptr_Allies->activeSelf());
    EXPECT_TRUE(info.Ptr_Hexes->activeSelf());

    auto& name = *combat->Ptr_SpellNamePopup->get<NamePopupClass>();
    name.ChangeName("FIREBALL");
    EXPECT_EQ(LabelOf(name.Ptr_Name), "FIREBALL");
}

TEST_F(BattlefieldScene, TheBattleDialogResumesThePhaseItInterrupted) {
    auto& dialog = *combat->Ptr_CombatDialog->get<CombatDialogWindow>();
    combat->SetPhase(CombatEngine::PHASE_CONFIRMMOVE, -1);
    dialog.Load("Hold your fire!");
    EXPECT_EQ(combat->Status.Phase, CombatEngine::PHASE_DIALOG);
    EXPECT_EQ(LabelOf(dialog.Ptr_Text), "Hold your fire!");
    dialog.Close();
    EXPECT_TRUE(log.contains("CombatDialogWindow Close Phase = 7"));
    EXPECT_EQ(combat->Status.Phase, CombatEngine::PHASE_CONFIRMMOVE);
}
