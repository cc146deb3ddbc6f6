// What the party's step touches: locks and signs in one step, exits, shops, chests, unhandled
// kinds, enemies and friends, and the lock check's texts, experience and training.
#include "OverworldFixture.h"
#include "combat/CombatEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "model/QuestClass.h"
#include "model/ShopDefs.h"
#include "platform/SpriteRenderer.h"
#include "platform/Log.h"
#include "windows/ControlPadClass.h"
#include "windows/Dialog_Window.h"

namespace {

using Type = MapClass::InfoType;
using Queue = MapEventEngineClass;
using Side = PartyClass::PartyAlignment;

// Each test starts with the party at (5.4, 5.5), inside cell (5, 5), and a wall in cell (6, 5).
// Tests place entries or parties around it, take a step and then read the event queue or the
// battle cue. An entry in the party's own cell is met by standing on it, one on the wall by
// pushing against it.
class MapTouch : public Overworld {
protected:
    void SetUp() override {
        Overworld::SetUp();
        Ground(1, 20, 20);
        map().objectlayer.SetTileAt(WALL, 6, 5, false);  // a wall right of the party's cell
        Enter(1, DVec2(5.4, 5.5));
        GameEngine::Ptr_CombatEngine->ClearCombatCue();
    }
    MapClass& map() { return engine().SaveData->Maps[1]; }
    Queue& queue() { return engine().EventEngine; }
    // One step to the right against the wall; the grids see what was placed since.
    void StepRight() {
        engine().PartyCollisionGrid->InitGrid(map());
        engine().MapInfoGrid->InitGrid(map());
        queue().ClearEvents();
        engine().ControlPad_script->Direction = {0.5f, 0.0f};
        game.backend.setFrameTime(0.05f);
        game.Frames(1);
        // Releasing the pad keeps later frames from taking further steps.
        engine().ControlPad_script->Direction = {0.0f, 0.0f};
    }
    std::vector<int> Queued() {
        std::vector<int> types;
        for (const auto& e : queue().Events) types.push_back(e.type);
        return types;
    }
    std::vector<CombatEngine::CombatCueClass>& Cue() { return GameEngine::Ptr_CombatEngine->CombatCue; }
};

TEST_F(MapTouch, ALockAndASignInOneStepShowTheLockTextAndThenTheSign) {
    auto exit = Info(map(), Type::newmap, 5, 5, 2);  // under the party
    exit->locked = 250;
    Info(map(), Type::sign, 6, 5, 7);  // on the wall
    StepRight();
    // The exit is locked, so no map change is queued, and its text stays ahead of the sign's two
    // dialog events. Lock values count in tenths of a level: 250 shows as 25.
    EXPECT_EQ(Queued(), (std::vector<int>{Queue::TYPE_MAPUNITTEXTPOPUP, Queue::TYPE_DIALOGBOXANIM, Queue::TYPE_DIALOGBOX}));
    EXPECT_EQ(queue().Events[0].strings, std::vector<std::string>{"LOCKED LVL 0 / 25"});
    EXPECT_EQ(queue().Events[2].intvars, (std::vector<int>{static_cast<int>(Dialog_Window::Type::sign), 7, WALL, 49, 0}));
    EXPECT_EQ(exit->locked, 250);
    // A held pad has to be let go before the lock is tried again.
    EXPECT_TRUE(engine().ControlPad_script->lockeduntilup);
}

TEST_F(MapTouch, AnExitQueuesTheMapChange) {
    // The entry's index 3 names the target map, and mapx and mapy the arrival point; all of them
    // travel in the middle event, between closing and opening the box that covers the change.
    auto exit = Info(map(), Type::newmap, 5, 5, 3);
    exit->mapx = 4.0f;
    exit->mapy = 9.0f;
    StepRight();
    ASSERT_EQ(Queued(), (std::vector<int>{Queue::TYPE_BLACKBOXCLOSE, Queue::TYPE_LOADNEWMAP, Queue::TYPE_BLACKBOXOPEN}));
    const auto& load = queue().Events[1];
    EXPECT_EQ(load.intvars, std::vector<int>{3});
    EXPECT_EQ(load.bools, (std::vector<bool>{true, true}));
    EXPECT_DOUBLE_EQ(load.pos[0].x, 4.0);
    EXPECT_DOUBLE_EQ(load.pos[0].y, 9.0);
}

TEST_F(MapTouch, AShopOpensTheWindowOfItsKind) {
    using M = MenuClass::MenuType;
    struct Row {
        std::uint8_t type;
        bool locked;
        M mode;
    };
    // The last row is the blacksmith again with its door locked, so only the lock can explain why
    // no window opens. The tavern shows that an unlocked shop can leave the map window in place
    // too.
    const Row rows[] = {
        {ShopDefs::TYPE_CHURCH, false, M::WINDOW_CHURCH},    {ShopDefs::TYPE_BLACKSMITH, false, M::WINDOW_SHOP},
        {ShopDefs::TYPE_PAWNBROKER, false, M::WINDOW_SHOP},  {ShopDefs::TYPE_POSTOFFICE, false, M::WINDOW_MAIL},
        {ShopDefs::TYPE_TAVERN, false, M::WINDOW_MAP},       {ShopDefs::TYPE_BLACKSMITH, true, M::WINDOW_MAP},
    };
    for (const Row& r : rows) {
        // Each round drops the previous shop entry and enters the map anew, so a window opened by
        // the row before is not mistaken for this row's result. The tavern row, coming after the
        // mail window, relies on it.
        map().infolayer.clear();
        Info(map(), Type::shop, 5, 5, 12);
        auto& shop = engine().SaveData->Shops.ShopList[12];
        shop.type = r.type;
        shop.doorislocked = r.locked;
        Enter(1, DVec2(5.4, 5.5));
        StepRight();
        EXPECT_EQ(mode(), static_cast<int>(r.mode)) << int(r.type) << " " << r.locked;
    }
}

TEST_F(MapTouch, AChestOpensOnceAndWaitsOutTheCooldown) {
    map().objectlayer.SetTileAt(CHEST, 6, 5, false);
    auto chest = Info(map(), Type::chest, 6, 5);
    // Within the cooldown the box would refuse: the chest is left as it was.
    engine().dialog_cooldown_Timer = 0.5f;
    StepRight();
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(chest->type, Type::chest);
    EXPECT_EQ(map().objectlayer.GetTileAt(6, 5), CHEST);

    // The chest changes its type and tile in the same step that queues the treasure box. Were it
    // marked open during the cooldown, the contents would be lost without being shown.
    engine().dialog_cooldown_Timer = 0.0f;
    Enter(1, DVec2(5.4, 5.5));
    StepRight();
    EXPECT_EQ(Queued(), (std::vector<int>{Queue::TYPE_DIALOGBOXANIM, Queue::TYPE_DIALOGBOX}));
    EXPECT_EQ(queue().Events[1].intvars, (std::vector<int>{static_cast<int>(Dialog_Window::Type::treasure), 1, CHEST, 36, 0}));
    EXPECT_EQ(queue().Events[1].items[0], chest->Treasure);
    EXPECT_EQ(chest->type, Type::none);
    EXPECT_EQ(map().objectlayer.GetTileAt(6, 5), CHEST_OPEN);
}

TEST_F(MapTouch, OtherKindsAreLoggedAndPassedOver) {
    platform::Log::Capture log;
    // The door is under the party and the sign on the wall. An unhandled kind must not end the
    // handling of the step, or the sign met with it would stay silent.
    Info(map(), Type::door, 5, 5);
    Info(map(), Type::sign, 6, 5, 4);
    StepRight();
    EXPECT_TRUE(log.contains("found event at 5 5"));
    EXPECT_EQ(Queued(), (std::vector<int>{Queue::TYPE_DIALOGBOXANIM, Queue::TYPE_DIALOGBOX}));
}

TEST_F(MapTouch, AnEnemyIsQueuedForBattleWithTheSideItWasMetFrom) {
    map().objectlayer.SetTileAt(GRASS, 6, 5, false);
    auto enemy = Party(map(), DVec2(6.5, 5.5), Side::enemy);
    auto friendly = Party(map(), DVec2(5.5, 6.5), Side::friend_, 5);
    Enter(1, DVec2(5.4, 5.4));
    engine().PartyCollisionGrid->InitGrid(map());
    engine().ControlPad_script->Direction = {0.5f, 0.5f};  // up and right, into both
    game.backend.setFrameTime(0.05f);
    game.Frames(1);
    ASSERT_EQ(Cue().size(), 1u);
    EXPECT_EQ(Cue()[0].Party, enemy);
    // The direction is the side on which the enemy stands as seen from the party.
    EXPECT_EQ(Cue()[0].direction, UnitGFXDirection::right);
    EXPECT_TRUE(Queued().empty());  // no dialog beside a battle
}

TEST_F(MapTouch, TheLastFriendTouchedDecidesTheDialog) {
    map().objectlayer.SetTileAt(GRASS, 6, 5, false);
    // Dialog 0 means nothing to say, and the last friend met overrides the first even then: with 0
    // the first one's dialog 5 is not used instead, and with 9 the event names the second party.
    for (const int second : {0, 9}) {
        map().GetUnitGroups().clear();
        Party(map(), DVec2(6.5, 5.5), Side::friend_, 5);          // met first, on the right
        auto last = Party(map(), DVec2(5.5, 6.5), Side::friend_, second);  // then above
        Enter(1, DVec2(5.4, 5.4));
        engine().PartyCollisionGrid->InitGrid(map());
        queue().ClearEvents();
        engine().ControlPad_script->Direction = {0.5f, 0.5f};
        game.backend.setFrameTime(0.05f);
        game.Frames(1);
        if (second == 0) {
            EXPECT_TRUE(Queued().empty());
        } else {
            ASSERT_EQ(Queued().size(), 2u);
            EXPECT_EQ(queue().Events[1].intvars[1], 9);
            EXPECT_EQ(queue().Events[1].parties[0], last);
        }
    }
}

TEST_F(MapTouch, AQuestGiverSpeaksByWhetherItsQuestIsDone) {
    map().objectlayer.SetTileAt(GRASS, 6, 5, false);
    auto giver = Party(map(), DVec2(6.5, 5.5), Side::friend_, 3);
    giver->Ptr_Quest = std::make_shared<QuestClass>();
    QuestClass& quest = *giver->Ptr_Quest;
    quest.type = QuestClass::Type::defeatparties;
    quest.map = 1;
    quest.complete_dialog = 21;
    quest.not_done_dialog = 20;
    // The outlaw stands at (15.5, 15.5), well out of reach, so the step touches the giver alone.
    // The quest counts as done once party 8 is gone from map 1, and since the deletion is not
    // undone, false has to come before true.
    auto outlaw = Party(map(), DVec2(15.5, 15.5), Side::enemy);
    outlaw->UniqueID = 8;
    quest.parties = {8};
    for (const bool done : {false, true}) {
        if (done) map().DeletePartyFromMap(outlaw.get());
        Enter(1, DVec2(5.4, 5.5));
        StepRight();
        ASSERT_EQ(Queued().size(), 2u) << done;
        EXPECT_EQ(queue().Events[1].intvars[1], done ? 21 : 20);
    }
}

TEST_F(MapTouch, TheTargetsOfABountyBlinkWhenTheirMapIsEntered) {
    MapClass& far = Ground(7, 10, 10);  // a map without files: it is entered as it stands
    auto target = Party(far, DVec2(3.5, 3.5), Side::enemy);
    target->UniqueID = 5;
    auto other = Party(far, DVec2(5.5, 3.5), Side::enemy);
    other->UniqueID = 6;
    auto giver = Party(map(), DVec2(9.5, 9.5), Side::friend_);
    giver->Ptr_Quest = std::make_shared<QuestClass>();
    giver->Ptr_Quest->type = QuestClass::Type::defeatparties;
    giver->Ptr_Quest->map = 7;
    // Only party 5 is listed, so party 6 on the same map is the counter-check. The giver stands on
    // map 1, so the search for quests has to look beyond the map being entered.
    giver->Ptr_Quest->parties = {5};
    engine().LoadMap(7, false, true, DVec2(1, 1));
    ASSERT_TRUE(target->Ptr_MapGFX);
    // Right after loading, the marker may be in the dark part of the blink, so a hidden one is
    // accepted while Blink is off. The loop below gathers further frames and needs at least one
    // with the marker lit.
    EXPECT_TRUE(target->Ptr_MapGFX->Ptr_QuestRend->enabled || !GameEngine::Ptr_GameEngine->Blink);
    EXPECT_FALSE(other->Ptr_MapGFX->Ptr_QuestRend->enabled);
    game.Frames(2);
    bool shown = false;
    for (int i = 0; i < 12; ++i, game.Frames(1)) shown = shown || target->Ptr_MapGFX->Ptr_QuestRend->enabled;
    EXPECT_TRUE(shown);
    EXPECT_FALSE(other->Ptr_MapGFX->Ptr_QuestRend->enabled);
}

TEST_F(MapTouch, AnInfoEntryAndAnEnemyInOneStepStartNoBattle) {
    map().objectlayer.SetTileAt(GRASS, 6, 5, false);
    Party(map(), DVec2(6.5, 5.5), Side::enemy);
    Info(map(), Type::sign, 5, 5, 2);
    StepRight();
    // A touched entry takes precedence over a battle: the enemy was in reach in the same step and
    // is passed over.
    EXPECT_TRUE(Cue().empty());
    EXPECT_EQ(Queued().size(), 2u);  // the sign
}

TEST_F(MapTouch, TheLockTakesTheFirstBestMemberAndPaysExperience) {
    struct Row {
        int first, second;  // lock skills
        bool opens;
        const char* text;
        int who;  // the member that gains
    };
    // The best skill is held against the lock: 249 fails at 250 and shows as 24, since 249 / 10
    // drops the remainder. On a tie the first member gains. A who of -1 matches no member, so a
    // failed try must pay nobody.
    const Row rows[] = {
        {250, 100, true, "UNLOCKED LVL 25 / 25", 0},
        {100, 250, true, "UNLOCKED LVL 25 / 25", 1},
        {250, 250, true, "UNLOCKED LVL 25 / 25", 0},
        {249, 0, false, "LOCKED LVL 24 / 25", -1},
    };
    for (const Row& r : rows) {
        player().members = {Member(r.first), Member(r.second)};
        MapClass::InfoLayerClass lock;
        lock.locked = 250;
        queue().ClearEvents();
        EXPECT_EQ(engine().MapOpenLock(0, 0, lock), r.opens) << r.text;
        ASSERT_EQ(queue().CountEvents(), 1);
        const auto& e = queue().Events[0];
        EXPECT_EQ(e.strings, std::vector<std::string>{r.text});
        EXPECT_EQ(e.colors[0], r.opens ? ByteColor(0, 200, 100, 255) : ByteColor(255, 60, 100, 255));
        EXPECT_EQ(lock.locked, r.opens ? 0 : 250);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(player().members[static_cast<std::size_t>(m)]->experience, m == r.who ? 25 : 0) << r.text << m;
        }
    }
}

}  // namespace
