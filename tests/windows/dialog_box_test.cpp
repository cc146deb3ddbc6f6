// The dialog box: requests and the cooldown, lines and their delay, choices, chests, signs with
// their tile picture, and closing back to the map.
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "model/ItemSlotClass.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Mesh.h"
#include "tables/SkillLUTClass.h"

namespace {

using Menu = MenuClass::MenuType;

// Checks both ways into the dialog box: Open only queues a pause and a request on the map's event
// engine, while LoadDBox fills and shows the box at once. Most content tests use LoadDBox and read
// the labels, the tile mesh, the gold and the backpack directly. Between loads they clear isopen
// by hand instead of calling Close, because Close also starts the map's cooldown and queues the
// next chest of a chain.
TEST_F(DialogTest, ARequestQueuesThePauseAndTheBoxUnlessTheCooldownRuns) {
    map->dialog_cooldown_Timer = 0.4f;
    box->Open(Type::sign, 1, nullptr, nullptr, 5, 49, 0);
    EXPECT_EQ(map->EventEngine.CountEvents(), 0);
    map->dialog_cooldown_Timer = 0.0f;
    auto chest = std::make_shared<ItemSlotClass>();
    box->Open(Type::treasure, 1, nullptr, chest, 7, 36, 3);
    // Two events and not four: the request made during the cooldown was dropped, not kept for
    // later.
    ASSERT_EQ(map->EventEngine.CountEvents(), 2);
    EXPECT_EQ(map->EventEngine.Events[0].type, Events::TYPE_DIALOGBOXANIM);
    const auto& request = map->EventEngine.Events[1];
    EXPECT_EQ(request.type, Events::TYPE_DIALOGBOX);
    // The first number is the box type, and the rest are Open's numbers in the order they were
    // passed: dialog 1, tile 7, then 36 and 3.
    EXPECT_EQ(request.intvars, (std::vector<int>{1, 1, 7, 36, 3}));
    // The request holds the same chest object, so emptying it in the box also empties the one its
    // owner keeps.
    EXPECT_EQ(request.items[0], chest);
}

TEST_F(DialogTest, LinesWaitTheirDelayThenReturnGoesOnAndClosesBackToTheMapWithTheCooldown) {
    auto cook = Party("Cook", 999);
    box->Dialog = {};
    Talk(cook);
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_DIALOG);
    EXPECT_TRUE(box->isopen);
    EXPECT_TRUE(box->Ptr_UnitGFX->activeSelf());
    EXPECT_EQ(Shown(), "Default: 999");
    // Added while the box is already open, so going on must read the current list and not a copy
    // taken at opening.
    box->Dialog.push_back("SECOND");
    PressKey(SDLK_RETURN);  // inside the 0.2 s after the line came up
    EXPECT_EQ(Shown(), "Default: 999");
    Wait(0.25f);
    PressKey(SDLK_SPACE);
    EXPECT_EQ(Shown(), "SECOND");
    // The second line has its own delay, so the tap has to wait as well.
    Wait(0.25f);
    box->object().get<platform::Button>()->click();  // a tap on the box does the same
    EXPECT_FALSE(box->isopen);
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
    EXPECT_FLOAT_EQ(map->dialog_cooldown_Timer, 1.0f);
    // Sound 50 goes with the return to the map; the chain test below expects none when another
    // chest follows.
    EXPECT_EQ(Played(50), 1);
    EXPECT_EQ(Played(49), 1);
}

TEST_F(DialogTest, AChoiceScreenAnswersByItsButtonsAndReturnStillClosesIt) {
    auto cook = Party("Cook", 100);
    Talk(cook);
    EXPECT_TRUE(box->Ptr_ChoiceBox->activeSelf());
    EXPECT_FALSE(box->Ptr_TextObj->activeSelf());
    // While the answers show, the button covering the whole box is off, so a tap beside an answer
    // cannot skip the question. It comes back with the plain line further down.
    EXPECT_FALSE(box->object().get<platform::Button>()->enabled);
    EXPECT_TRUE(box->Ptr_Option3->activeSelf());
    EXPECT_FALSE(box->Ptr_Option4->activeSelf());
    box->Ptr_Option1->get<platform::Button>()->click();
    // The first answer leads to a screen with two answers. A 0 marks an unused place, and its
    // option is hidden.
    EXPECT_EQ(box->choices, (std::array<int, 4>{102, 103, 0, 0}));
    EXPECT_FALSE(box->Ptr_Option3->activeSelf());
    box->Ptr_Option2->get<platform::Button>()->click();
    EXPECT_TRUE(box->Ptr_TextObj->activeSelf());
    EXPECT_FALSE(box->Ptr_ChoiceBox->activeSelf());
    EXPECT_TRUE(box->object().get<platform::Button>()->enabled);
    // The second answer is number 103, the refusal, so no quest is attached to the cook.
    EXPECT_EQ(cook->Ptr_Quest, nullptr);

    Wait(0.25f);
    PressKey(SDLK_RETURN);
    Talk(cook);
    ASSERT_TRUE(box->Ptr_ChoiceBox->activeSelf());
    PressKey(SDLK_RETURN);
    EXPECT_FALSE(box->isopen);
    EXPECT_EQ(menu().currentMenu, Menu::WINDOW_MAP);
}

TEST_F(DialogTest, ChestsGiveTheirContentOnce) {
    auto wealthy = Unit("Banker", 1);
    testunits::Give(*wealthy, SkillLUTClass::WEALTH, 120);
    Player().members.push_back(wealthy);
    struct Row {
        const char* name;
        int startGold;
        // A maker instead of a finished chest, because opening empties the stack and each row
        // needs a full one.
        std::function<std::shared_ptr<ItemSlotClass>()> chest;
        int gold;
        int arrows;  // in the backpack afterwards
    };
    auto gold = [](int n) {
        return [n] {
            auto s = std::make_shared<ItemSlotClass>();
            s->Put_Gold(n);
            return s;
        };
    };
    auto arrows = [] {
        auto s = std::make_shared<ItemSlotClass>();
        s->item = std::make_unique<ItemClass>();
        s->item->type = ItemClass::Types::Arrow;
        s->item->name = "ARROWS";
        s->item->SetFlag(ItemClass::Flags::Stackable);
        s->item->SetID(77);
        s->number = 5;
        return s;
    };
    // The banker's wealth of 120 turns 100 gold into 102. From 999,990 that would be 1,000,092, so
    // it stops at the maximum of 1,000,000. The 5 arrows join the 98 already carried to make 103,
    // so the backpack does not stop at 99.
    for (const Row& row : {
             Row{"gold with the wealth bonus", 0, gold(100), 102, 98},
             Row{"gold up to the cap", 999'990, gold(100), 1'000'000, 98},
             Row{"items past 99", 0, arrows, 0, 103},
         }) {
        SCOPED_TRACE(row.name);
        map->SaveData->Gold.amount = row.startGold;
        Player().Backpack.itemlist.clear();
        Player().Backpack.AddItem(*arrows(), 98, false);
        auto chest = row.chest();
        // Taken before the box opens, because loading the chest empties it.
        const std::string name = chest->item->name;
        box->LoadDBox(Type::treasure, 1, nullptr, chest, 3, 36, 0);
        EXPECT_TRUE(box->Ptr_Treasure->activeSelf());
        EXPECT_TRUE(box->Ptr_NumberBox->activeSelf());
        EXPECT_EQ(box->Ptr_Item->get<platform::Label>()->text, name);
        EXPECT_NE(box->Ptr_Icon->get<platform::Image>()->sprite, nullptr);
        EXPECT_EQ(map->SaveData->Gold.Count(), row.gold);
        EXPECT_EQ(Player().Backpack.CountItemsOfSameType(*arrows()), row.arrows);
        EXPECT_TRUE(chest->IsEmpty());
        box->isopen = false;

        // Opened again, the same chest is empty and gives nothing.
        box->LoadDBox(Type::treasure, 1, nullptr, chest, 3, 36, 0);
        EXPECT_EQ(box->Ptr_Item->get<platform::Label>()->text, "EMPTY!");
        EXPECT_FALSE(box->Ptr_NumberBox->activeSelf());
        EXPECT_EQ(map->SaveData->Gold.Count(), row.gold);
        box->isopen = false;
    }
}

TEST_F(DialogTest, ClosingAChestOpensTheNextOneOfTheChain) {
    std::vector<std::shared_ptr<ItemSlotClass>> chests;
    for (int n : {5, 6, 7}) {
        chests.push_back(std::make_shared<ItemSlotClass>());
        chests.back()->Put_Gold(n);
    }
    box->LoadMultiDBox(chests, 36);
    // The first chest is queued and the others wait in treasure_list.
    EXPECT_EQ(QueuedChest(), chests[0]);
    // Without this, the chest found after Close could be the request made by LoadMultiDBox.
    map->EventEngine.ClearEvents();
    box->LoadDBox(Type::treasure, 0, nullptr, chests[0], 0, 36, 0);
    Wait(0.25f);
    box->Close();
    EXPECT_EQ(QueuedChest(), chests[1]);
    // The follow-up request carries dialog 0 and ends in 49 and 0, not in the 36 given to
    // LoadMultiDBox.
    EXPECT_EQ(map->EventEngine.Events.back().intvars, (std::vector<int>{1, 0, 0, 49, 0}));
    EXPECT_EQ(box->treasure_list, (std::vector<std::shared_ptr<ItemSlotClass>>{chests[2]}));
    EXPECT_FLOAT_EQ(map->dialog_cooldown_Timer, 1.0f);
    EXPECT_EQ(Played(50), 0);
}

TEST_F(DialogTest, SignsShowTheirLineAndTheirTileCutFromTheSheet) {
    auto uv = [this] { return box->mesh_filter->uv; };
    using V = platform::Vector2;
    box->LoadDBox(Type::sign, 7, nullptr, nullptr, 7, 49, 0);
    EXPECT_EQ(Shown(), "Default: 7");
    ASSERT_TRUE(box->Ptr_TileObj->activeSelf());
    // Tile 7 of a 5-wide sheet: row 1, column 2, rows counted from the top.
    const float third = 1.0f / 3.0f;
    // The corners run lower left, lower right, upper left, upper right. Column 2 of 5 spans 0.4 to
    // 0.6, and the middle one of three rows spans a third to two thirds.
    const std::vector<V> tile7 = {V(0.4f, third), V(0.6f, third), V(0.4f, 2 * third), V(0.6f, 2 * third)};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(uv()[i].x, tile7[i].x, 1e-5);
        EXPECT_NEAR(uv()[i].y, tile7[i].y, 1e-5);
    }
    box->isopen = false;
    box->LoadDBox(Type::sign, 1, nullptr, nullptr, -1, 49, 0);
    EXPECT_FALSE(box->Ptr_TileObj->activeSelf());
    // Vertex 3 is the upper right corner, so the picture is as wide as a tile on the map.
    EXPECT_EQ(box->mesh_filter->vertices[3].x, map->Map_Window->TileLayer.tilescalex);
}

TEST_F(DialogTest, AnAnimatedTileShowsItsCurrentFrameAsTheBoxRuns) {
    map->TileLUT = std::make_shared<TileLUTCLass>();
    // Nine entries, 0 to 8: tile 8 is the last with an entry, and tile 12 lies past the end.
    map->TileLUT->Tiles.emplace(9);
    auto& frames = (*map->TileLUT->Tiles)[8].FrameArray;
    frames = {{3, 0.5f}, {4, 0.5f}};
    box->LoadDBox(Type::sign, 1, nullptr, nullptr, 8, 49, 0);
    EXPECT_NEAR(box->mesh_filter->uv[0].x, 0.6f, 1e-5);  // tile 3: column 3
    // Past the first frame's 0.5 s but short of the second frame's end at 1.0 s.
    Wait(0.55f);
    EXPECT_NEAR(box->mesh_filter->uv[0].x, 0.8f, 1e-5);  // tile 4: column 4
    // A tile number past the tileset reads no frames: it shows itself.
    box->isopen = false;
    box->LoadDBox(Type::sign, 1, nullptr, nullptr, 12, 49, 0);
    // Tile 12 is row 2, column 2 of the sheet: its left edge is at 0.4 and its upper edge at a
    // third, as it is the bottom row.
    EXPECT_NEAR(box->mesh_filter->uv[0].x, 0.4f, 1e-5);
    EXPECT_NEAR(box->mesh_filter->uv[2].y, 1.0f / 3.0f, 1e-5);
}

TEST_F(DialogTest, WithoutAUsableSheetTheTilePictureIsHidden) {
    // 0 stands for no texture at all; 12 pixels are less than one tile, which leaves zero columns.
    for (int width : {0, 12}) {
        SCOPED_TRACE(width);
        map->Map_Window->TileMaterial->mainTexture =
            width ? platform::Texture::fromPixels(width, 20, std::vector<platform::Color32>(static_cast<std::size_t>(width) * 20), "Narrow")
                  : nullptr;
        box->LoadDBox(Type::sign, 1, nullptr, nullptr, 4, 49, 0);
        EXPECT_FALSE(box->Ptr_TileObj->activeSelf());
        Wait(0.1f);  // the frame step redraws it without dividing by the missing columns
        EXPECT_FALSE(box->Ptr_TileObj->activeSelf());
        box->isopen = false;
    }
}

}  // namespace
