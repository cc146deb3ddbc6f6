// The end of a battle: experience with its kill percentage and bonuses, loot rolls at the edges
// of a chance, the level-up prompts, the three results, and the way back to the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/ResultsWindow.h"
#include "battlefield/UnitGFXClass.h"
#include "model/MapClass.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/SkillSlot.h"
#include "windows/UnitWindow.h"

namespace {

using S = SkillLUTClass;
using UnitPtr = std::shared_ptr<CombatUnitClass>;

// Sets up small battles, puts units in the graveyard by hand and calls the steps that close a
// battle, to check what the party gains or loses. Units still fighting are in Units and the fallen
// in Graveyard, and the payouts are worked out from these two lists. The cases therefore arrange
// the fallen first and end the battle or ask for a tally afterwards. Later cases follow the phases
// onward through level-ups and results to the map.
class BattleEndTest : public ControllerFixture {
protected:
    // Three enemies (indices 0-2) and three members of the player's party (3-5), none wise, so
    // experience arrives as given.
    void SetUp() override {
        ControllerFixture::SetUp();
        StartBattle(3, 3);
        Frame();
        for (const auto& u : combat().Units) {
            u->Ptr_ShapeShift->Skills[S::WISDOM].reset();
            u->Ptr_ShapeShift->experience = 0;
            u->Ptr_ShapeShift->level = 1;
        }
        combat().CombatEventHandler->ClearEvents();
    }
    // Returns a shared pointer by value, so the unit stays reachable after it leaves the list.
    // Indices shift when a unit falls or is inserted, so fetch the units a case needs beforehand.
    UnitPtr At(int i) { return combat().Units.at(static_cast<std::size_t>(i)); }
    // Takes a unit off the field into the graveyard, fallen.
    void Fall(const UnitPtr& u) {
        u->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        // The unit must still be in Units, because erasing at end() is undefined. Pass a pointer
        // held outside the list, as At gives: a reference to the list's own element would no
        // longer name this unit after the erase.
        combat().Units.erase(std::find(combat().Units.begin(), combat().Units.end(), u));
        combat().Graveyard.push_back(u);
    }
    static std::shared_ptr<ItemSlotClass> Stack(const std::string& name, int count) {
        auto s = std::make_shared<ItemSlotClass>();
        s->item = std::make_unique<ItemClass>();
        s->item->name = name;
        s->number = count;
        return s;
    }
    std::string Text(platform::Object* o) { return o->get<platform::Label>()->text; }
    ResultsWindow& Results() { return *combat().Ptr_Results->get<ResultsWindow>(); }
};

TEST_F(BattleEndTest, AVictoryPaysKillBonusesFirstThenSharesAmongTheLivingOnly) {
    UnitPtr a = At(0), b = At(1), c = At(2), hero = At(3), side = At(4), fallen = At(5);
    // Levels 1, 2 and 3 are worth 50, 100 and 150, which makes 300 before the percentage and 306
    // after it. Two members are still alive, so each gets 153.
    a->Ptr_ShapeShift->level = 1;
    b->Ptr_ShapeShift->level = 2;
    c->Ptr_ShapeShift->level = 3;
    // Both a living and a fallen member hold a bonus. The hero ends with 40 + 153 = 193 and his
    // bonus is cleared, while the 70 of the fallen is not paid out.
    hero->bonusexperience = 40;
    fallen->bonusexperience = 70;
    Fall(a);
    Fall(b);
    Fall(c);
    Fall(fallen);
    // Battle effects leave the members, poison stays.
    hero->Ptr_ShapeShift->Effects->WriteEffect(EffectsClass::TYPE_HASTE, 20, 5);
    hero->Ptr_ShapeShift->Effects->WriteEffect(EffectsClass::TYPE_POISON, 20, 5);

    combat().EndCombat(true);
    EXPECT_EQ(combat().results_enemieskilled, 3);
    EXPECT_EQ(combat().results_experienceearned, 306) << "(50 + 100 + 150) x 102 / 100";
    EXPECT_EQ(combat().results_experienceperunit, 153);
    EXPECT_EQ(hero->Ptr_ShapeShift->experience, 40 + 153);
    EXPECT_EQ(hero->bonusexperience, 0);
    EXPECT_EQ(side->Ptr_ShapeShift->experience, 153);
    EXPECT_EQ(fallen->Ptr_ShapeShift->experience, 0) << "no share and no bonus for the fallen";
    EXPECT_FALSE(fallen->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_FALSE(a->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE)) << "fallen enemies stay fallen";
    EXPECT_EQ(hero->Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_HASTE), 0);
    EXPECT_EQ(hero->Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_POISON), 20);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_CHECKFORLEVELUP);
}

TEST_F(BattleEndTest, AnEnemyLeftStandingIsRestoredAndAFlightGivesNoExperience) {
    UnitPtr standing = At(0);
    SkillClass& health = *standing->Ptr_ShapeShift->Skill(S::HEALTH);
    // The division yields an int, so it is cast back to the narrower type the setter takes. Half
    // damage gives the restoration something to undo.
    health.SetDamage(static_cast<std::int16_t>(health.GetMax() / 2));
    standing->Ptr_ShapeShift->Effects->WriteEffect(EffectsClass::TYPE_HASTE, 20, 5);
    // One enemy does fall, so the zero kills and zero experience below come from the flight and
    // not from an empty graveyard.
    Fall(At(1));
    combat().EndCombat(false);
    EXPECT_EQ(health.GetDamage(), 0);
    EXPECT_EQ(standing->Ptr_ShapeShift->EffectStrength(EffectsClass::TYPE_HASTE), 0);
    EXPECT_EQ(combat().results_enemieskilled, 0);
    EXPECT_EQ(combat().results_experienceearned, 0);
    // After the fall the list has lost its second enemy, so index 2 is now the first party member,
    // who was at 3.
    EXPECT_EQ(At(2)->Ptr_ShapeShift->experience, 0);
    EXPECT_TRUE(combat().DroppedItemList.empty());
}

TEST_F(BattleEndTest, LootDropsWhenTheRollDoesNotExceedTheChance) {
    UnitPtr foe = At(0);
    // This is a reference to the class's own drop list, so the assignment below replaces what the
    // battle will read.
    auto& table = GameEngine::Ptr_UnitTemplates->Row(foe->Ptr_OriginalUnit->unitclass).dropped_items;
    table = {{Stack("Zero hit", 2), 0}, {Stack("Zero miss", 1), 0}, {Stack("Half hit", 3), 50},
             {Stack("Half miss", 1), 50}, {Stack("Sure", 1), 99}};
    Fall(foe);
    // The members' training resistances draw too; without members only the loot does.
    save().PlayerParty->members.clear();
    {
        // One pinned roll per entry, in table order: 0 against 0 drops, 1 against 0 does not, 50
        // against 50 drops, 51 against 50 does not, and 99 against 99 drops. An entry drops when
        // its roll is no higher than its chance.
        platform::ScopedPins rolls({0, 1, 50, 51, 99});
        combat().EndCombat(true);
        // No pin may be left over, which shows that the entries which miss have drawn their roll
        // as well.
        EXPECT_EQ(platform::Random::shared().pinsLeft(), 0u);
    }
    std::vector<std::pair<std::string, int>> dropped;
    for (const auto& s : combat().DroppedItemList) dropped.emplace_back(s->item->name, s->number);
    EXPECT_EQ(dropped, (std::vector<std::pair<std::string, int>>{{"Zero hit", 2}, {"Half hit", 3}, {"Sure", 1}}));
    EXPECT_NE(combat().DroppedItemList[0]->item.get(), table[0].item->item.get()) << "a copy, not the table's item";
}

TEST_F(BattleEndTest, LevelUpsAreOfferedInOrderAgainWhileReadyAndNeverToASummon) {
    UnitPtr hero = At(3), side = At(4);
    // A summoned ally belongs to no party; ready or not, it is never offered the window.
    auto summon = std::make_shared<CombatUnitClass>();
    auto wolf = Member("Wolf");
    wolf->level = 1;
    // Far more than a first level costs, so if the wolf is passed over it is not for want of
    // experience.
    wolf->experience = 100000;
    wolf->SetFlag(UnitClass::FLAG_IS_ALIVE);
    summon->Create(true, wolf, PartyAlignment::ally, nullptr, nullptr, nullptr);
    summon->is_summoned = true;
    // Placing the summon first moves the hero from index 3 to 4, and it would also be the first
    // one offered a level if summons were not skipped.
    combat().Units.insert(combat().Units.begin(), summon);
    hero->Ptr_ShapeShift->experience = 125 + 300;  // two levels: 125 for the first, 300 for the second
    side->Ptr_ShapeShift->experience = 125;

    combat().SetPhase(CombatEngine::PHASE_CHECKFORLEVELUP, -1);
    Frame();
    ASSERT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    std::vector<int> kinds;
    for (const auto& e : combat().CombatEventHandler->Queued()) kinds.push_back(e->type);
    using D = CombatEventDefs;
    EXPECT_EQ(kinds, (std::vector<int>{D::TYPE_MOVEHEXLENSE, D::TYPE_PLAYSOUND, D::TYPE_FLASHSPRITECOLOR, 0,
                                       D::TYPE_FLOATHEXTEXT, 0, D::TYPE_RESETALLUNITSPRITEREND, D::TYPE_LEVELUPUNIT}));
    // This refers to the live queue, so it has to be read before the loop below runs more frames
    // and uses the events up.
    const auto& q = combat().CombatEventHandler->Queued();
    EXPECT_EQ(q[1]->intvars.at(0), 31);
    EXPECT_EQ(q[2]->colors, GameEngine::Ptr_MapEngine->LevelUpFlash);
    EXPECT_FALSE(q[2]->colors.empty());
    EXPECT_EQ(q[4]->strings.at(0), "LEVEL UP!");
    EXPECT_EQ(q[7]->intvars.at(0), 4) << "the hero's place, behind the summon";

    // Who levels, in order, until the results come; each level-up window is answered by a pick.
    std::vector<std::string> levelled;
    int heroLevel = 1, sideLevel = 1;
    UnitWindow& window = *menu().Window_Unit->get<UnitWindow>();
    // The limit of 4000 frames ends the loop if the results phase is not reached, and the check
    // after it then reports the failure.
    for (int i = 0; i < 4000 && combat().Status.Phase != CombatEngine::PHASE_VIEWCOMBATRESULTS; ++i) {
        Frame();
        // The level-up waits for the player, so the first skill's plus button is clicked once the
        // window is open. Without this pick the phases would not move on.
        if (combat().Status.Phase == CombatEngine::PHASE_LEVELUPUNIT && menu().Window_Unit->activeSelf())
            window.Slot(0)->Ptr_Plus_Btn->get<platform::Button>()->click();
        // The comma keeps both actions under the one condition: note the name, then remember the
        // new level so the same rise is not noted again. The hero must appear twice before the
        // side member, as he is offered a second level at once.
        if (hero->Ptr_ShapeShift->level != heroLevel) levelled.push_back("hero"), heroLevel = hero->Ptr_ShapeShift->level;
        if (side->Ptr_ShapeShift->level != sideLevel) levelled.push_back("side"), sideLevel = side->Ptr_ShapeShift->level;
    }
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_VIEWCOMBATRESULTS);
    EXPECT_EQ(levelled, (std::vector<std::string>{"hero", "hero", "side"}));
    EXPECT_EQ(wolf->level, 1);
}

TEST_F(BattleEndTest, TheResultsCountKillsAndAFlightCostsAQuarterOfTheGold) {
    save().enemies_killed = 10;
    save().Gold.max = 1000000;
    struct Row {
        int result, kills, gold, goldafter;
    };
    // A goldafter of -1 skips the gold check. A loss keeps all 500, fleeing with 1000 costs 250
    // and leaves 750, and fleeing with 3 costs nothing because a quarter of 3 rounds down to 0.
    for (Row r : {Row{CombatEngine::BATTLERESULT_WIN, 3, 0, -1}, Row{CombatEngine::BATTLERESULT_LOSS, 0, 500, 500},
                  Row{CombatEngine::BATTLERESULT_FLED, 0, 1000, 750}, Row{CombatEngine::BATTLERESULT_FLED, 0, 3, 3}}) {
        SCOPED_TRACE(r.result);
        save().Gold.amount = r.gold;
        const int before = save().enemies_killed;
        combat().Combat_Result = r.result;
        combat().results_enemieskilled = r.kills;
        // Entering the phase does the counting, the gold loss and the opening of the window, so no
        // frame is run before the checks. The kills and the gold must therefore be set first.
        combat().SetPhase(CombatEngine::PHASE_VIEWCOMBATRESULTS, -1);
        EXPECT_EQ(save().enemies_killed, before + r.kills);
        EXPECT_TRUE(combat().Ptr_Results->activeSelf());
        if (r.goldafter >= 0) {
            EXPECT_EQ(save().Gold.amount, r.goldafter);
        }
        if (r.result == CombatEngine::BATTLERESULT_FLED) {
            EXPECT_EQ(Text(Results().Ptr_GoldLost_Number), std::to_string(r.gold - r.goldafter));
        }
    }
}

TEST_F(BattleEndTest, GoldFromTheFallenIsTheirWornWorthPlusABaseAndCannotWrap) {
    UnitPtr a = At(0), b = At(1);
    // All seven slots are emptied so that the hat put on below is the only thing of worth this
    // enemy wears.
    for (auto* slot : {a->Ptr_ShapeShift->Head.get(), a->Ptr_ShapeShift->RHand.get(), a->Ptr_ShapeShift->LHand.get(),
                       a->Ptr_ShapeShift->Body.get(), a->Ptr_ShapeShift->Feet.get(), a->Ptr_ShapeShift->Charm1.get(),
                       a->Ptr_ShapeShift->Charm2.get()}) {
        slot->Clear();
    }
    a->Ptr_ShapeShift->Head->CopyItem(*Stack("Hat", 1), 1);
    a->Ptr_ShapeShift->Head->item->basecost = 100;
    Fall(a);
    Fall(At(3));  // a fallen ally pays nothing
    // The hat gives 100 and the fallen enemy a base of 250, so the tally is 350. The ally's grave
    // adds nothing.
    EXPECT_EQ(combat().TallyGoldFromDeadEnemies(), 100 + 250);

    // Worth from a damaged save: two items at the top of the range.
    b->Ptr_ShapeShift->Head->CopyItem(*Stack("Crown", 1), 1);
    b->Ptr_ShapeShift->Feet->CopyItem(*Stack("Boots", 1), 1);
    // Two items at the maximum exceed what a 32-bit integer can hold, so the tally must stop at
    // the maximum instead of turning negative. The other slots of this enemy need no clearing,
    // since more worth cannot raise a total that is already capped.
    b->Ptr_ShapeShift->Head->item->basecost = std::numeric_limits<std::int32_t>::max();
    b->Ptr_ShapeShift->Feet->item->basecost = std::numeric_limits<std::int32_t>::max();
    Fall(b);
    EXPECT_EQ(combat().TallyGoldFromDeadEnemies(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(BattleEndTest, BothWaysBackToTheMapEndTheBattleAndRemoveDefeatedParties) {
    // The leader fell: the map sprite must show the next living member's sheet.
    PartyClass& player = *save().PlayerParty;
    // The two members get different sheets, so the sprite checked at the end shows which of them
    // the map figure was drawn from.
    player.members[0]->graphic = 3;
    player.members[1]->graphic = 7;
    for (bool fled : {false, true}) {
        SCOPED_TRACE(fled ? "retreat" : "victory");
        player.members[0]->SetFlag(UnitClass::FLAG_IS_ALIVE);
        // The map figure is made while the leader is alive, and he falls afterwards. It thus
        // starts out with the leader's sheet 3 and has to change to 7 on the way back.
        player.InitGFX(3);
        player.members[0]->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        save().currentmap = 4;
        MapClass& map = save().Maps[4];
        auto beaten = Party(PartyAlignment::enemy, 2, "Beaten");
        for (const auto& m : beaten->members) m->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        auto alive = Party(PartyAlignment::enemy, 1, "Alive");
        // One party has no living member and the other has one, so the map must keep the second
        // and drop the first.
        map.GetUnitGroups() = {beaten, alive};
        MusicClass& music = *root->Music;
        music.Play(9, false);  // a track that pauses rather than stops
        combat().MapMusic = 11;
        // The phase is written directly instead of through SetPhase, so the work done on entering
        // the results does not run here.
        combat().Status.Phase = CombatEngine::PHASE_VIEWCOMBATRESULTS;
        if (fled) Results().FledOK();
        else combat().ReturnToMap();
        EXPECT_EQ(combat().Status.Phase, 0);
        EXPECT_EQ(GameEngine::Ptr_MenuControl->currentMenu, MenuClass::MenuType::WINDOW_MAP);
        EXPECT_EQ(map.GetUnitGroups(), (std::vector<std::shared_ptr<PartyClass>>{alive}));
        EXPECT_EQ(music.GetMusicPlaying(), 11);
        // The way back after a victory does not stop the track first; a retreat does.
        EXPECT_EQ(music.Tracks[9].Music->isPaused(), !fled);
        UnitGFXClass& leader = *player.Ptr_MapGFX.get();
        // The frame is set explicitly so that the sprite is up to date before it is looked for in
        // the sheet.
        leader.CallSetFrame();
        const auto sheet = MapEngine::Ptr_MapUnitGFXEngine->GetUnitFrames(7);
        ASSERT_TRUE(sheet && !sheet->empty());
        EXPECT_NE(std::find(sheet->begin(), sheet->end(), leader.GetSpriteRend()->sprite), sheet->end());
        // Both passes use the same party and music player, so the figure is removed and the music
        // stopped before the next one starts.
        player.RemoveUnitGFX();
        music.Stop(true);
    }
}

}  // namespace

namespace {

TEST_F(BattleEndTest, TheBattlesItemLevelAndARandomItemComeFromWhatTheFallenEnemiesWore) {
    // With an empty graveyard the level falls back to 1, and a random item must still come back.
    EXPECT_EQ(combat().GetMaxItemLevelFromBattle(), 1) << "nobody fell";
    EXPECT_NE(combat().GetRandomItemFromBattle(), nullptr);

    UnitPtr a = At(0), b = At(1);
    for (const UnitPtr& u : {a, b}) {
        for (auto* slot : {u->Ptr_ShapeShift->Head.get(), u->Ptr_ShapeShift->RHand.get(), u->Ptr_ShapeShift->LHand.get(),
                           u->Ptr_ShapeShift->Body.get(), u->Ptr_ShapeShift->Feet.get(),
                           u->Ptr_ShapeShift->Charm1.get(), u->Ptr_ShapeShift->Charm2.get()}) {
            slot->Clear();
        }
    }
    // The hat of level 3 and the boots of level 5 count, while the deed of level 9 is passed over
    // as a quest item. The battle's item level is therefore 5, not 9.
    a->Ptr_ShapeShift->Head->CopyItem(*Stack("Hat", 1), 1);
    a->Ptr_ShapeShift->Head->item->level = 3;
    b->Ptr_ShapeShift->Feet->CopyItem(*Stack("Boots", 1), 1);
    b->Ptr_ShapeShift->Feet->item->level = 5;
    // A quest item is never loot, however high its level.
    b->Ptr_ShapeShift->Body->CopyItem(*Stack("Deed", 1), 1);
    b->Ptr_ShapeShift->Body->item->level = 9;
    b->Ptr_ShapeShift->Body->item->SetFlag(ItemClass::Flags::Quest_Item);
    Fall(a);
    Fall(b);
    EXPECT_EQ(combat().GetMaxItemLevelFromBattle(), 5);
    // The pick is random, so it is repeated to give each kind of result a chance to show up.
    for (int i = 0; i < 20; ++i) {
        const auto item = combat().GetRandomItemFromBattle();
        ASSERT_TRUE(item && !item->IsEmpty());
        // This compares the slot pointers themselves, so a worn item counts when the enemy's own
        // slot is handed back. Anything else must be of the battle's level, 5.
        const bool worn = item == a->Ptr_ShapeShift->Head || item == b->Ptr_ShapeShift->Feet;
        EXPECT_TRUE(worn || item->item->level == 5) << item->item->name;
        EXPECT_NE(item, b->Ptr_ShapeShift->Body);
    }
}

}  // namespace
