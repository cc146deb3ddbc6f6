/*
 * Checks when a party on a map owns a sprite and when it loses it. Parties are added to map 4,
 * AddGFXForUnitGroups makes the sprites, and the tests compare each party's own pointer with the
 * number of children under the registry's MapUnits. The two can differ for a moment: the pointer
 * is cleared at once, while the tests run a frame before they count the children.
 */
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "shell/HeadlessGame.h"

namespace {

struct PartySprites : ::testing::Test {
    HeadlessGame game;
    // The comma runs one frame before the registry pointer is read; game is declared above because
    // members are initialised in order of declaration.
    MapUnitGFXEngine& registry = (game.Frames(1), *MapEngine::Ptr_MapUnitGFXEngine);
    MapEngine& engine = *GameEngine::Ptr_MapEngine;
    MapClass& map = engine.SaveData->Maps[4];
    std::size_t Sprites() const { return registry.MapUnits->childCount(); }
    PartySprites() { engine.SaveData->currentmap = 4; }
};

TEST_F(PartySprites, OnlyPartiesWithALivingLeaderGetASprite) {
    auto alive = PartyOf(2, true, 5);
    auto dead = PartyOf(3, false);
    auto empty = std::make_shared<PartyClass>();
    for (auto& p : {alive, dead, empty}) map.AddPartyToMap(p);
    platform::Log::Capture log;
    map.AddGFXForUnitGroups();
    ASSERT_TRUE(alive->Ptr_MapGFX);
    EXPECT_EQ(alive->GetUnitGFXPtr()->GetSpritePos().y, 0.9f);
    EXPECT_FALSE(dead->Ptr_MapGFX);
    EXPECT_FALSE(empty->Ptr_MapGFX);
    EXPECT_EQ(Sprites(), 1u);
    EXPECT_TRUE(log.contains("AddGFXForUnitGroups: party 3 has no living member, no sprite"));

    dead->UpdateLeaderGraphic();
    EXPECT_FALSE(dead->Ptr_MapGFX) << "left alone";
}

TEST_F(PartySprites, RemovedPartiesAndALeftMapKeepNoSprite) {
    auto a = PartyOf(2, true);
    auto b = PartyOf(3, true);
    map.AddPartyToMap(a);
    map.AddPartyToMap(b);
    map.AddGFXForUnitGroups();
    ASSERT_EQ(Sprites(), 2u);

    map.DeletePartyFromMap(a.get());
    game.Frames(1);
    EXPECT_FALSE(a->Ptr_MapGFX);
    EXPECT_EQ(Sprites(), 1u);
    EXPECT_EQ(map.GetUnitGroups().size(), 1u);

    registry.ClearAllUnitGFX();
    EXPECT_FALSE(b->Ptr_MapGFX) << "forgotten at once";
    game.Frames(1);
    EXPECT_EQ(Sprites(), 0u);

    // A sprite destroyed behind the party's back reads as gone too.
    map.AddGFXForUnitGroups();
    GameEngine::DeleteObj(b->GetUnitGFXPtr()->object());
    game.Frames(1);
    EXPECT_EQ(b->GetUnitGFXPtr(), nullptr);
    // Nothing is checked after this: the call only has to get through with the sprite gone.
    b->UpdateLeaderGraphic();
}

}  // namespace
