// The dialog tree over the numbers that act on the game or build their text from it.
#include <gtest/gtest.h>

#include <functional>

#include "DialogFixture.h"
#include "combat/CombatEngine.h"
#include "model/QuestClass.h"

namespace {

// Runs single dialog numbers through LoadDialog and checks the text they leave and what they do to
// the game. The party spoken to is box->Ptr_Party, and a quest is attached to that party: job
// numbers such as 102, 302 and 402 create it, and 106, 306 and 406 pay its reward and remove it.
// Hiring and fights act on the same party. Event and combat queues are shared with the game, so
// tests clear them before counting.
class TreeTest : public DialogTest {
public:
    void SetUp() override {
        DialogTest::SetUp();
        spoken = Party("Hank", 0, 2);
        box->Ptr_Party = spoken;
        box->Dialog.clear();
        map->EventEngine.ClearEvents();
        GameEngine::Ptr_CombatEngine->ClearCombatCue();
    }
    // The line the number leaves, or the question of a choice screen.
    std::string Run(int number) {
        // Cleared first because a choice screen leaves the list empty. An old line left in it
        // would be returned in place of the question.
        box->Dialog.clear();
        box->LoadDialog(number);
        return box->Dialog.empty() ? Question() : box->Dialog.back();
    }
    // Adds a place where people may appear. The job numbers place their party there and refuse the
    // job on a map that has none.
    void SpawnPoint(int mapnum, int x, int y) {
        auto info = std::make_shared<MapClass::InfoLayerClass>();
        info->type = MapClass::InfoLayerClass::InfoType::spawnnpc;
        info->tile_locx = static_cast<std::int16_t>(x);
        info->tile_locy = static_cast<std::int16_t>(y);
        map->SaveData->Maps[static_cast<std::size_t>(mapnum)].infolayer.push_back(info);
    }
    static bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
    std::shared_ptr<QuestClass> Quest(QuestClass::Type type, int gold, int experience) {
        auto q = std::make_shared<QuestClass>();
        q->type = type;
        q->reward->Treasure->Put_Gold(gold);
        q->reward->experience = experience;
        return q;
    }
    std::shared_ptr<PartyClass> spoken;
};

TEST_F(TreeTest, NumbersThatActOrBuildTheirTextFromTheGame) {
    struct Row {
        int number;
        std::function<void(TreeTest&)> setup;
        std::function<void(TreeTest&, const std::string& text)> check;
    };
    const std::vector<Row> rows = {
        {100, nullptr,
         [](TreeTest& t, const std::string& q) {
             // The name in the question is that of the player's leader, not of the person
             // speaking.
             EXPECT_TRUE(Contains(q, "Ada"));
             EXPECT_FALSE(Contains(q, "Hank"));
             EXPECT_EQ(t.box->choices, (std::array<int, 4>{101, 104, 105, 0}));
         }},
        {200, nullptr, [](TreeTest&, const std::string& q) { EXPECT_TRUE(Contains(q, "Ada")); }},
        {300, nullptr, [](TreeTest&, const std::string& q) { EXPECT_TRUE(Contains(q, "Ada")); }},
        {400, nullptr, [](TreeTest&, const std::string& q) { EXPECT_TRUE(Contains(q, "Ada")); }},
        {201, nullptr,
         [](TreeTest& t, const std::string& q) {
             EXPECT_TRUE(Contains(q, " 400 "));  // level 2 at 200 a level
             EXPECT_EQ(t.box->choices, (std::array<int, 4>{202, 203, 0, 0}));
         }},
        {102, nullptr,
         [](TreeTest& t, const std::string&) {
             const auto q = t.spoken->Ptr_Quest;
             ASSERT_NE(q, nullptr);
             EXPECT_EQ(q->type, QuestClass::Type::giveitems);
             ASSERT_EQ(q->items.size(), 1u);
             EXPECT_EQ(q->items[0]->type, ItemClass::Types::Meat);
             // The same ID as the meat in the test of the paid reward below, where 106 takes one
             // piece from the stack.
             EXPECT_EQ(q->items[0]->ID, 1001);
             EXPECT_EQ(q->complete_dialog, 106);
             EXPECT_EQ(q->not_done_dialog, 107);
             EXPECT_EQ(q->reward->Treasure->number, 10);
             EXPECT_EQ(q->reward->experience, 50);
             EXPECT_TRUE(q->parties.empty());
             EXPECT_EQ(q->map, 0);
         }},
        {401, nullptr,
         [](TreeTest& t, const std::string& q) {
             const CriminalClass& outlaw = t.map->criminal;
             EXPECT_NE(outlaw.name, "BLANK");
             EXPECT_NE(outlaw.crime, "BLANK");
             const auto first = q.find(outlaw.name);
             ASSERT_NE(first, std::string::npos);
             // Searches again from just past the first hit, because the question has to name the
             // outlaw twice.
             EXPECT_NE(q.find(outlaw.name, first + 1), std::string::npos);
             EXPECT_TRUE(Contains(q, outlaw.crime));
             // The spaces keep a longer number containing 15 from matching. Number 402 puts the
             // same 15 gold into its quest.
             EXPECT_TRUE(Contains(q, " 15 "));
         }},
        {999, nullptr, [](TreeTest&, const std::string& line) { EXPECT_EQ(line, "Default: 999"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        // A row may leave its setup null, and calling an empty std::function would throw.
        if (row.setup) row.setup(*this);
        const std::string text = Run(row.number);
        row.check(*this, text);
    }
}

TEST_F(TreeTest, ARewardIsPaidOnceWithItsChestQueuedAndTheQuestRemoved) {
    Player().members.push_back(Unit("Dead", 1));
    // A fallen member, to show that the experience goes to the dead as well as the living.
    Player().members.back()->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    for (int number : {106, 306, 406}) {
        SCOPED_TRACE(number);
        map->EventEngine.ClearEvents();
        spoken->Ptr_Quest = Quest(QuestClass::Type::defeatparties, 15, 100);
        // Kept here because the number removes the quest, and the treasure must still be compared
        // afterwards.
        const auto treasure = spoken->Ptr_Quest->reward->Treasure;
        std::vector<int> before;
        for (const auto& m : Player().members) before.push_back(m->experience);
        Run(number);
        // Each member gets the full 100; it is not divided among them.
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Player().members[i]->experience, before[i] + 100);
        EXPECT_EQ(spoken->Ptr_Quest, nullptr);
        ASSERT_EQ(map->EventEngine.CountEvents(), 2);
        EXPECT_EQ(QueuedChest(), treasure);  // the reward's own stack, still holding the gold
        EXPECT_EQ(treasure->number, 15);
        EXPECT_EQ(map->EventEngine.Events.back().intvars, (std::vector<int>{1, 1, 0, 36, 0}));

        // The same number again, the quest gone: nothing more is paid.
        Run(number);
        // Still the two events of the first payment, as the queue was not cleared in between.
        EXPECT_EQ(map->EventEngine.CountEvents(), 2);
        EXPECT_EQ(Player().members[0]->experience, before[0] + 100);
    }
}

TEST_F(TreeTest, TheMeatIsTakenWhenItsRewardIsPaid) {
    auto meat = std::make_shared<ItemSlotClass>();
    meat->item = std::make_unique<ItemClass>();
    meat->item->type = ItemClass::Types::Meat;
    meat->item->SetID(1001);
    meat->item->SetFlag(ItemClass::Flags::Stackable);
    meat->number = 2;
    // The backpack shares this stack, so the count can be read from meat afterwards.
    Player().Backpack.itemlist = {meat};
    // Number 102 has to run first, since 106 pays out the quest it leaves. One of the two pieces
    // is then taken.
    Run(102);
    ASSERT_NE(spoken->Ptr_Quest, nullptr);
    Run(106);
    EXPECT_EQ(meat->number, 1);
    EXPECT_EQ(spoken->Ptr_Quest, nullptr);
}

TEST_F(TreeTest, Hiring) {
    struct Row {
        const char* name;
        int members;
        int gold;
        bool hired;
        int goldAfter;
    };
    std::string refusalFull, refusalGold, success;
    // Hank is level 2 and costs 2 * 200 = 400. The gold must be more than the cost: 400 is
    // refused, and 401 hires him and leaves 1. A party of three is full whatever its gold.
    for (const Row& row : {Row{"a full party, gold no matter", 3, 5000, false, 5000},
                           Row{"gold equal to the cost", 1, 400, false, 400},
                           Row{"one gold more", 1, 401, true, 1}}) {
        SCOPED_TRACE(row.name);
        // Cuts the party back to its leader, so that nobody from an earlier row counts toward the
        // limit.
        Player().members.resize(1);
        while (static_cast<int>(Player().members.size()) < row.members) Player().members.push_back(Unit("Extra", 1));
        map->SaveData->Gold.amount = row.gold;
        spoken = Party("Hank", 200, 2);
        box->Ptr_Party = spoken;
        // Held separately, because hiring moves him out of spoken and leaves that party without
        // members.
        const auto hank = spoken->members[0];
        map->SaveData->currentmap = 2;
        // The party stands on the current map, so that its removal after the hire can be seen; a
        // refusal leaves it there.
        map->SaveData->Maps[2].GetUnitGroups() = {spoken};
        platform::Audio::shared().clearCalls();
        const std::string line = Run(202);
        EXPECT_EQ(map->SaveData->Gold.Count(), row.goldAfter);
        EXPECT_EQ(Player().members.back() == hank, row.hired);
        EXPECT_EQ(spoken->members.empty(), row.hired);
        EXPECT_EQ(map->SaveData->Maps[2].GetUnitGroups().empty(), row.hired);
        EXPECT_EQ(Played(29), row.hired ? 1 : 0);
        (row.members == 3 ? refusalFull : row.hired ? success : refusalGold) = line;
    }
    // The texts are compared with each other and not with fixed wording, so they can be rewritten
    // as long as each outcome has its own.
    EXPECT_NE(refusalFull, refusalGold);
    EXPECT_NE(refusalGold, success);
}

TEST_F(TreeTest, JobsPlaceTheirPartyOnAnotherMapWithAQuestToDefeatIt) {
    struct Row {
        int number;
        int mapnum;
        PartyAlignment alignment;
        int partydialog, complete, notdone;
    };
    for (const Row& row : {Row{302, 1, PartyAlignment::friend_, 310, 306, 307},
                           Row{402, 4, PartyAlignment::enemy, 410, 406, 407}}) {
        SCOPED_TRACE(row.number);
        MapClass& target = map->SaveData->Maps[static_cast<std::size_t>(row.mapnum)];
        // No spawn point for people: no party, no quest.
        spoken->Ptr_Quest = nullptr;
        // Runs before SpawnPoint adds a place, and keeps the refusal to compare with the line of a
        // placed party.
        const std::string refused = Run(row.number);
        EXPECT_EQ(spoken->Ptr_Quest, nullptr);
        EXPECT_TRUE(target.GetUnitGroups().empty());

        SpawnPoint(row.mapnum, 6, 3);
        // Number 402 names its party's leader after map->criminal, so an outlaw has to be picked
        // first.
        map->criminal.Spawn();
        // The second pass uses the same spawn point again: another party is added, and the quest
        // now points to the newer one.
        for (int time = 0; time < 2; ++time) {
            // Read before the run, because the placed party takes this ID and the next free one is
            // then different.
            const int id = target.GetUnusedUniqueID();
            const std::string line = Run(row.number);
            ASSERT_EQ(target.GetUnitGroups().size(), static_cast<std::size_t>(time + 1));
            const auto placed = target.GetUnitGroups().back();
            EXPECT_EQ(placed->UniqueID, id);
            EXPECT_EQ(placed->who, PartyClass::PartyType::npc);
            EXPECT_EQ(placed->alignment, row.alignment);
            EXPECT_EQ(placed->Dialog, row.partydialog);
            // The spawn cell 6, 3 becomes 6.5, 3.0: half a cell is added across but none in
            // height.
            EXPECT_DOUBLE_EQ(placed->mappos.x, 6.5);
            EXPECT_DOUBLE_EQ(placed->mappos.y, 3.0);
            ASSERT_FALSE(placed->members.empty());
            // rfind from position 0 finds the name only at the very start of the line.
            EXPECT_EQ(line.rfind(placed->members[0]->name, 0), 0u) << line;
            EXPECT_NE(line, refused);
            if (row.number == 402) {
                EXPECT_EQ(placed->members[0]->name, map->criminal.name);
                EXPECT_GE(placed->members.size(), 2u);
            }
            const auto q = spoken->Ptr_Quest;
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->type, QuestClass::Type::defeatparties);
            // The quest knows its target by unique ID, not by a pointer to the party.
            EXPECT_EQ(q->parties, (std::vector<std::int32_t>{id}));
            EXPECT_EQ(q->map, row.mapnum);
            EXPECT_EQ(q->complete_dialog, row.complete);
            EXPECT_EQ(q->not_done_dialog, row.notdone);
            EXPECT_EQ(q->reward->Treasure->number, 15);
            EXPECT_EQ(q->reward->experience, 100);
        }
    }
}

TEST_F(TreeTest, AFightTurnsThePartyIntoABossQueuedFromItsDirection) {
    struct Row {
        int number;
        DVec2 at;
        UnitGFXDirection from;
    };
    // The directions are seen from the player at 5, 5. A party at 5, 9 is four cells higher in y
    // and comes from up; one at 1, 5 comes from the left.
    Player().mappos = DVec2(5.0, 5.0);
    for (const Row& row : {Row{310, DVec2(5.0, 9.0), UnitGFXDirection::up}, Row{410, DVec2(1.0, 5.0), UnitGFXDirection::left}}) {
        SCOPED_TRACE(row.number);
        GameEngine::Ptr_CombatEngine->ClearCombatCue();
        spoken = Party("Patron", row.number);
        // Starts as a friend, so that the change to enemy must come from the number itself.
        spoken->alignment = PartyAlignment::friend_;
        spoken->mappos = row.at;
        box->Ptr_Party = spoken;
        Run(row.number);
        EXPECT_EQ(spoken->alignment, PartyAlignment::enemy);
        EXPECT_TRUE(spoken->members[0]->IsFlagOn(UnitClass::FLAG_IS_BOSS));
        const auto& cue = GameEngine::Ptr_CombatEngine->CombatCue;
        ASSERT_EQ(cue.size(), 1u);
        EXPECT_EQ(cue[0].Party, spoken);
        EXPECT_EQ(cue[0].direction, row.from);
    }
}

}  // namespace
