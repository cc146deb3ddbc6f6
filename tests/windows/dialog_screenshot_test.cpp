// Pictures of the dialog box: a conversation with its portrait and answers, a sign with its tile
// and a chest with its item.
#include <gtest/gtest.h>

#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/unit_maker.h"
#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "platform/Material.h"
#include "platform/Random.h"
#include "platform/Texture.h"
#include "shell/HeadlessGame.h"
#include "shell/MenuClass.h"
#include "windows/Dialog_Window.h"

namespace {

// Loads a conversation, a sign and a chest into the dialog box one after another and saves a
// picture of each, plus one after an answer is clicked. The test requires just that the pictures
// can be saved; it does not compare their pixels. LoadDBox is called directly and isopen cleared
// by hand in between, so no queue or cooldown takes part.
TEST(DialogPictures, AConversationASignAndAChest) {
    HeadlessGame game;
    game.Frames(1);
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    Dialog_Window& box = *GameEngine::Ptr_DialogWindow;
    // Seeded before the units are made, so that random draws come out the same on each run and the
    // pictures stay comparable.
    platform::Random::shared().seed(25);
    map.SaveData = std::make_shared<SaveDataClass>();
    map.SaveData->Gold.SetMax(1'000'000);
    auto ada = std::make_shared<UnitClass>(testunits::MakeUnit());
    ada->name = "Ada";
    map.SaveData->PlayerParty->members = {ada};
    if (map.Map_Window == nullptr) {
        map.Map_Window = &game.scene.create("TestMapView").add<MapWindow>();
        map.Map_Window->TileMaterial = platform::Material::create("TestTiles", platform::Material::Kind::Default);
    }
    // A sheet that is already loaded is kept with its tile size. The size is set just together
    // with the sheet loaded here, since the two must match for the sign's tile to be cut
    // correctly.
    if (!map.Map_Window->TileMaterial->mainTexture) {
        map.Map_Window->TileMaterial->mainTexture = platform::Texture::load("Maps/MountainTown/MountainTownTiles");
        map.tilesizex = map.tilesizey = 16;
    }
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);

    auto cook = std::make_shared<PartyClass>();
    auto unit = std::make_shared<UnitClass>(testunits::MakeUnit());
    unit->graphic = 3;
    cook->members = {unit};
    box.LoadDBox(Dialog_Window::Type::unit, 100, cook, nullptr, -1, 49, 0);
    game.Frames(2);
    EXPECT_TRUE(game.Save("dialog_choices.png"));
    box.ClickChoice(1);
    game.Frames(2);
    EXPECT_TRUE(game.Save("dialog_line.png"));
    box.isopen = false;

    box.LoadDBox(Dialog_Window::Type::sign, 1, nullptr, nullptr, 58, 49, 0);
    game.Frames(2);
    EXPECT_TRUE(game.Save("dialog_sign.png"));
    box.isopen = false;

    auto chest = std::make_shared<ItemSlotClass>();
    chest->Put_Item(ItemClass::Types::Rifle, 0, 2, 1);
    box.LoadDBox(Dialog_Window::Type::treasure, 1, nullptr, chest, 59, 36, 0);
    game.Frames(2);
    EXPECT_TRUE(game.Save("dialog_chest.png"));
}

}  // namespace
