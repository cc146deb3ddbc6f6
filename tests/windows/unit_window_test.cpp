// The unit window in its four uses: which controls each offers, its texts, browsing, the battle
// AI switch, renaming and dismissing, the child windows it opens, and the level-up pick.
#include <gtest/gtest.h>

#include "UnitWindowFixture.h"
#include "model/ShopsClass.h"
#include "platform/Button.h"
#include "tables/ClassSkT.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/EquipWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/YesNoWindow.h"

namespace {

// Opens the unit window for a prepared party and checks it through its controls: which are shown,
// what they say and what they do to the unit. A table of situations drives the first test; the
// later ones build members with Member, call Open with flags for party, combat and level-up, then
// act through window methods, key presses or a child window's own callbacks. Child windows disable
// the unit window's buttons until they report back, so several tests look at the Done button to
// tell who has control. LevelUpTest adds a known skill table for the picks.
struct Situation {
    const char* name;
    bool playerparty, combat, levelup;
    int members, index;
    bool alive, canfire;
    // Expected: left, right, spells, equip, AI, dismiss, done, backpack, banner, info clickable.
    bool left, right, spells, equip, ai, fire, done, backpack, banner, info;
};

// Values are positional, so a field added to the middle of Situation shifts every row. Some rows
// pin rules that override a flag: "alone" has canfire set yet offers no dismissal, since a party
// keeps its last member, and "own unit in battle" matches "battle info" although it belongs to the
// player, since combat hides the same controls.
const Situation SITUATIONS[] = {
    {"middle member", true, false, false, 3, 1, true, true, true, true, true, true, true, true, true, true, false, true},
    {"last of three", true, false, false, 3, 2, true, true, true, false, true, true, true, true, true, true, false, true},
    {"alone", true, false, false, 1, 0, true, true, false, false, true, true, true, false, true, true, false, true},
    {"not dismissable", true, false, false, 2, 0, true, false, false, true, true, true, true, false, true, true, false, true},
    {"fallen member", true, false, false, 2, 0, false, true, false, true, false, true, true, true, true, true, false, true},
    {"battle info", false, true, false, 2, 0, true, true, false, false, false, true, false, false, true, false, false, false},
    {"own unit in battle", true, true, false, 2, 0, true, true, false, false, false, true, false, false, true, false, false, false},
    {"level-up", true, false, true, 3, 1, true, true, false, false, false, false, false, false, false, false, true, false},
};

TEST_F(UnitWindowTest, EachSituationOffersItsOwnControls) {
    for (const Situation& c : SITUATIONS) {
        // The party is rebuilt for each row, so a flag removed for one case does not reach the
        // next.
        party().members.clear();
        for (int m = 0; m < c.members; ++m) Member("M" + std::to_string(m), {{S::HEALTH, 300}});
        UnitClass& u = *party().members[static_cast<std::size_t>(c.index)];
        if (!c.alive) u.RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        if (!c.canfire) u.RemoveFlag(UnitClass::FLAG_CAN_FIRE);
        Open(c.index, c.playerparty, c.combat, c.levelup);
        UnitWindow& w = window();
        EXPECT_EQ(Shown(w.Ptr_LeftButton), c.left) << c.name;
        EXPECT_EQ(Shown(w.Ptr_RightButton), c.right) << c.name;
        EXPECT_EQ(Shown(w.Ptr_Spell_Btn), c.spells) << c.name;
        EXPECT_EQ(Shown(w.Ptr_Equip_Btn), c.equip) << c.name;
        EXPECT_EQ(Shown(w.Ptr_AI_Btn), c.ai) << c.name;
        EXPECT_EQ(Shown(w.Ptr_Fire_Btn), c.fire) << c.name;
        EXPECT_EQ(Shown(w.Ptr_Done_Btn), c.done) << c.name;
        EXPECT_EQ(Shown(w.Ptr_Backpack_Btn), c.backpack) << c.name;
        EXPECT_EQ(Shown(w.Ptr_LevelUP), c.banner) << c.name;
        EXPECT_EQ(w.Ptr_InfoObj->get<platform::Button>()->interactable, c.info) << c.name;
        EXPECT_FALSE(Shown(w.Ptr_Hire_Btn)) << c.name;
        EXPECT_FALSE(Shown(w.Ptr_Back_Btn)) << c.name;
        EXPECT_EQ(Text(w.Ptr_Status), c.alive ? "ALIVE" : "DEAD") << c.name;
    }
}

TEST_F(UnitWindowTest, TheTextsShowTheUnit) {
    auto u = Member("Wade", {{S::HEALTH, 300}});
    u->level = 3;
    u->experience = 120;
    u->kills = 4;
    Open(0);
    UnitWindow& w = window();
    EXPECT_EQ(Text(w.Ptr_Name), "Wade");
    EXPECT_EQ(Text(w.Ptr_Class), GameEngine::Ptr_UnitTemplates->Row(1).unitclass);
    EXPECT_EQ(Text(w.Ptr_Level), "LEVEL: 3");
    EXPECT_EQ(Text(w.Ptr_ExpNow), "EXP: 120");
    EXPECT_EQ(Text(w.Ptr_ExpNext), "NEXT: " + std::to_string(UnitClass::GetExpForNextLevel(3)));
    EXPECT_EQ(Text(w.Ptr_Kills), "KILLS: 4");
    // The text counts hundreds above a base of 100, so a range of 350 would read (350 - 100) / 100
    // = 2.5.
    const float move = static_cast<float>(u->GetMovementRange() - 100) / 100.0f;
    EXPECT_EQ(Text(w.Ptr_Move), "MOVE: " + platform::formatFloat(move));
    // The expected move text is made with formatFloat too, so its dropping of trailing zeros is
    // checked on its own here.
    EXPECT_EQ(platform::formatFloat(2.5f), "2.5");
    EXPECT_EQ(platform::formatFloat(2.0f), "2");
}

TEST_F(UnitWindowTest, TheArrowsBrowseThePartyAndStopAtItsEnds) {
    for (const char* n : {"A", "B", "C"}) Member(n, {{S::HEALTH, 300}});
    // Starts on the last of three: two steps left reach index 0, and the third call has to leave
    // it there even though it bypasses the hidden button.
    Open(2);
    window().LeftArrow();
    EXPECT_EQ(Text(window().Ptr_Name), "B");
    EXPECT_TRUE(Shown(window().Ptr_RightButton));
    window().LeftArrow();
    EXPECT_EQ(Text(window().Ptr_Name), "A");
    EXPECT_EQ(window().unitindex, 0);
    EXPECT_FALSE(Shown(window().Ptr_LeftButton));
    window().LeftArrow();
    EXPECT_EQ(window().unitindex, 0);
}

TEST_F(UnitWindowTest, TheAISwitchFlipsTheFlagWithItsColoursAndMessage) {
    auto u = Member("Wade", {{S::HEALTH, 300}});
    u->RemoveFlag(UnitClass::FLAG_AI_ON);
    Open(0);
    platform::Object* ai = window().Ptr_AI_Btn;
    const auto colour = [&] { return ai->get<platform::Image>()->color.toColor32(); };
    const auto label = [&] { return ai->child(0)->get<platform::Label>()->color.toColor32(); };
    EXPECT_EQ(colour(), platform::Color32(132, 110, 110, 255));
    window().AIBtn();
    EXPECT_TRUE(u->IsFlagOn(UnitClass::FLAG_AI_ON));
    EXPECT_EQ(root->Global_Message_Text->get<platform::Label>()->text, "AI ON!");
    // Switching on halves the button's four channels, rounded down: 132, 110, 110, 255 become 66,
    // 55, 55, 127. The label goes to 127 in its colours but keeps its full alpha.
    EXPECT_EQ(colour(), platform::Color32(66, 55, 55, 127));
    EXPECT_EQ(label(), platform::Color32(127, 127, 127, 255));
    window().AIBtn();
    EXPECT_FALSE(u->IsFlagOn(UnitClass::FLAG_AI_ON));
    EXPECT_EQ(root->Global_Message_Text->get<platform::Label>()->text, "AI OFF!");
    EXPECT_EQ(label(), platform::Color32(255, 255, 255, 255));
}

TEST_F(UnitWindowTest, EquipmentOpensReadOnlyFromBattleAndGivesTheWindowBack) {
    Member("Wade", {{S::HEALTH, 300}});
    Member("Rose", {{S::HEALTH, 300}});
    EquipWindow& equip = *menu().Window_Equip->get<EquipWindow>();
    for (const bool combat : {false, true}) {
        Open(0, true, combat);
        window().Equip();
        EXPECT_EQ(equip.canchangeequip, !combat) << combat;
        EXPECT_EQ(equip.Ptr_Unit, party().members[0]) << combat;
        EXPECT_FALSE(window().Ptr_Done_Btn->get<platform::Button>()->enabled) << combat;
        // Calling the handler directly takes the place of pressing Done. It has to close the
        // equipment window and enable the unit window's buttons again before the next pass opens
        // both anew.
        equip.Ptr_DoneFunc();
        EXPECT_TRUE(window().Ptr_Done_Btn->get<platform::Button>()->enabled) << combat;
        EXPECT_FALSE(menu().Window_Equip->activeSelf()) << combat;
    }
}

TEST_F(UnitWindowTest, KeysActOnlyThroughReadyButtonsOneAtATime) {
    Member("Wade", {{S::HEALTH, 300}, {S::STRENGTH, 200}});
    Open(0);
    PressKey(SDLK_5);  // four slots: nothing
    EXPECT_FALSE(menu().Window_Skill->activeSelf());
    // Number keys are matched to slots in order, on the keypad too: 2 opens the second skill.
    PressKey(SDLK_KP_2);
    ASSERT_TRUE(menu().Window_Skill->activeSelf());
    EXPECT_EQ(details().Ptr_Skill->type, S::STRENGTH);
    // The details have disabled the unit window: its Return does nothing, the details' closes.
    PressKey(SDLK_RETURN);
    EXPECT_FALSE(menu().Window_Skill->activeSelf());
    EXPECT_EQ(dones, 0);
    EXPECT_TRUE(window().Ptr_Done_Btn->get<platform::Button>()->enabled);
    PressKey(SDLK_SPACE);
    EXPECT_EQ(dones, 1);
}

// Fault: the R key renamed whoever was shown, so an enemy from the battle's info kept a new name.
TEST_F(UnitWindowTest, OnlyAManagedMemberIsRenamed) {
    Member("Wade", {{S::HEALTH, 300}});
    Member("Rose", {{S::HEALTH, 300}});
    KeyboardWindow& keyboard = *menu().Window_Keyboard->get<KeyboardWindow>();
    // Opened as a battle's info on a unit outside the managed party, where the rename key must do
    // nothing.
    Open(0, false, true);
    PressKey(SDLK_r);
    EXPECT_FALSE(menu().Window_Keyboard->activeSelf());

    Open(1);
    PressKey(SDLK_r);
    ASSERT_TRUE(menu().Window_Keyboard->activeSelf());
    EXPECT_EQ(keyboard.maxletters, 10);
    EXPECT_EQ(keyboard.Text(), "Rose");
    keyboard.Ptr_CancelFunc();
    EXPECT_EQ(party().members[1]->name, "Rose");
    EXPECT_TRUE(window().Ptr_Done_Btn->get<platform::Button>()->enabled);
    window().RenameUnit();
    // The handler takes the text as its argument; the member's name and the shown label must both
    // follow without the window being opened again.
    keyboard.Ptr_DoneFunc("");
    EXPECT_EQ(party().members[1]->name, "");
    EXPECT_EQ(Text(window().Ptr_Name), "");
    EXPECT_FALSE(menu().Window_Keyboard->activeSelf());
}

TEST_F(UnitWindowTest, DismissingAsksAndSendsTheMemberToTheMercenaries) {
    Member("Wade", {{S::HEALTH, 300}});
    auto rose = Member("Rose", {{S::HEALTH, 300}});
    auto& mercs = GameEngine::Ptr_MapEngine->SaveData->Shops.Mercenaries;
    const std::size_t before = mercs.size();
    YesNoWindow& box = *menu().Window_YesNo->get<YesNoWindow>();
    Open(1);
    window().Fire();
    EXPECT_EQ(Text(box.Ptr_Text), "DISMISS Rose?");
    box.No();
    EXPECT_EQ(party().members.size(), 2u);
    EXPECT_EQ(dones, 0);
    EXPECT_TRUE(window().Ptr_Fire_Btn->get<platform::Button>()->enabled);
    window().Fire();
    // Yes moves the very same unit object to the end of the mercenary list, which is why the check
    // compares pointers, and then ends the window once.
    box.Yes();
    ASSERT_EQ(party().members.size(), 1u);
    EXPECT_EQ(mercs.size(), before + 1);
    EXPECT_EQ(mercs.back(), rose);
    EXPECT_EQ(dones, 1);
}

// Replaces the skill template of class row 1 for the length of a test, so the skills on offer are
// known. The table is reached through the engine, so the old template is kept in saved and put
// back in TearDown; without that, later tests in the same run could meet these two skills in place
// of the real ones.
class LevelUpTest : public UnitWindowTest {
protected:
    // Class 1 offers AIM and LUCK at level 2; the unit knows HEALTH, STRENGTH and AGILITY.
    void SetUp() override {
        UnitWindowTest::SetUp();
        auto& tmpl = GameEngine::Ptr_UnitTemplates->Row(1).SkillTemplate;
        saved = tmpl;
        tmpl = UnitClassLUTClass::ClassSkT{};
        tmpl.ChangeSkill(S::AIM, 2, -1);
        tmpl.ChangeSkill(S::LUCK, 2, -1);
        unit = Member("Wade", {{S::HEALTH, 300}, {S::STRENGTH, 230}, {S::AGILITY, 200}});
        // The upper end of each range decides the pick: 40 gives a plus of 4 for AIM, which is
        // then learned with a floor of 40, and 70 gives a plus of 7 for LUCK.
        unit->Skills[S::AIM]->SetLevelUpRange(20, 40);
        unit->Skills[S::LUCK]->SetLevelUpRange(30, 70);
        Member("Rose", {{S::HEALTH, 300}});
    }
    void TearDown() override {
        GameEngine::Ptr_UnitTemplates->Row(1).SkillTemplate = saved;
        UnitWindowTest::TearDown();
    }
    int Value(int id) { return unit->Skills[static_cast<std::size_t>(id)]->GetCurrent(); }

    UnitClassLUTClass::ClassSkT saved;
    std::shared_ptr<UnitClass> unit;
};

TEST_F(LevelUpTest, ShowingLevelsUpOnceAndListsLearnedThenLearnableSkills) {
    Open(0, true, false, true);
    // Loading the window raises the level, not the pick, so the skills for level 2 are already on
    // offer.
    EXPECT_EQ(unit->level, 2);
    EXPECT_EQ(Text(window().Ptr_Level), "LEVEL: 2");
    EXPECT_EQ(window().skilllist, (std::vector<int>{S::HEALTH, S::STRENGTH, S::AGILITY, S::AIM, S::LUCK}));
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::HEALTH), Name(S::STRENGTH), Name(S::AGILITY), Name(S::AIM)}));
    // The plus buttons: 5 on a learned skill, rng_high / 10 on a learnable one, which shows
    // its learn marker in place of a value.
    EXPECT_EQ(Text(Slot(1).Ptr_Up), "5");
    EXPECT_TRUE(Shown(Slot(1).Ptr_Now));
    EXPECT_EQ(Text(Slot(3).Ptr_Up), "4");
    EXPECT_FALSE(Shown(Slot(3).Ptr_Now));
    EXPECT_TRUE(Shown(Slot(3).Ptr_Learn));
    // Five skills in four slots leave one scroll step, so the end of the bar drops HEALTH and
    // brings in LUCK.
    SetScroll(window().Ptr_Skills_Slider, 1.0f);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::STRENGTH), Name(S::AGILITY), Name(S::AIM), Name(S::LUCK)}));
    EXPECT_EQ(Text(Slot(3).Ptr_Up), "7");
}

// Fault: the level-up offered the arrows, and every member shown was levelled up and restored.
TEST_F(LevelUpTest, NoBrowsingDuringALevelUp) {
    Open(0, true, false, true);
    EXPECT_FALSE(Shown(window().Ptr_RightButton));
    EXPECT_FALSE(Shown(window().Ptr_LeftButton));
    PressKey(SDLK_ESCAPE);
    PressKey(SDLK_RETURN);
    EXPECT_EQ(dones, 0);  // a pick is the only way out
    // Rose is the neighbour the arrows would have led to; she must stay at the level she started
    // with.
    EXPECT_EQ(party().members[1]->level, 1);
    EXPECT_EQ(unit->level, 2);
}

TEST_F(LevelUpTest, APickOnANewSkillLearnsItAndClosesOnce) {
    Open(0, true, false, true);
    // Counted before the pick: with three skills learned, the new one takes place 4.
    const int learned = unit->CountLearnedSkills();
    Slot(3).Ptr_Plus_Btn->get<platform::Button>()->click();
    EXPECT_EQ(dones, 1);
    ASSERT_TRUE(unit->HasSkill(S::AIM, false));
    EXPECT_EQ(unit->Skills[S::AIM]->GetFloor(), 40);
    EXPECT_EQ(unit->GetSkillPlacedAt(learned + 1), S::AIM);
    // Shown after the pick: the list without plus buttons, the new skill with its value.
    EXPECT_FALSE(Shown(Slot(0).Ptr_Plus_Btn));
    // Showing the window again after the pick must not level the unit a second time.
    EXPECT_EQ(unit->level, 2);
}

TEST_F(LevelUpTest, APickOnAKnownSkillRaisesItByFive) {
    Open(0, true, false, true);
    const int before = Value(S::STRENGTH);
    // Skills are stored at ten times the shown number, so 230 reads as 23. The plus of 5 therefore
    // adds 50 and would make that 28.
    EXPECT_EQ(Text(Slot(1).Ptr_Now), std::to_string(before / 10));
    Slot(1).Ptr_Plus_Btn->get<platform::Button>()->click();
    EXPECT_EQ(dones, 1);
    EXPECT_EQ(Value(S::STRENGTH), before + 50);
    // No slot order is assumed after the pick, so all slots are searched. IsEmpty comes first in
    // the chain because Ptr_Skill is read right after it.
    bool shownAfter = false;
    for (int s = 0; s < UnitWindow::SLOTS; ++s)
        shownAfter |= !Slot(s).IsEmpty() && Slot(s).Ptr_Skill->type == S::STRENGTH &&
                      Text(Slot(s).Ptr_Now) == std::to_string((before + 50) / 10);
    EXPECT_TRUE(shownAfter);
}

// A unit read from a save may have no record for a skill: its slot shows empty.
TEST_F(LevelUpTest, AMissingSkillRecordShowsAsAnEmptySlot) {
    unit->Skills[S::AIM] = nullptr;
    Open(0, true, false, true);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(S::HEALTH), Name(S::STRENGTH), Name(S::AGILITY), "-"}));
    Slot(3).Click();
    EXPECT_FALSE(menu().Window_Skill->activeSelf());
    // The plus of an empty slot must not count as a pick, or the level-up would close with nothing
    // gained.
    Slot(3).Ptr_Plus_Btn->get<platform::Button>()->click();
    EXPECT_EQ(dones, 0);
}

}  // namespace
