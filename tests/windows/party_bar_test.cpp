// The party bar: opening and closing at once and by slide, the pad freezing it, swipes, box
// clicks by mode, the selection pulse, the boxes and bars, and the gold.
#include "windows/CastingFixture.h"

#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"
#include "windows/ControlPadClass.h"
#include "windows/UnitBoxClass.h"

namespace {

using S = SkillLUTClass;

// The tests call the bar's methods directly and pass the time by hand through Step, so a slide or
// a pulse can be stopped at an exact moment. Only the test from the screen's lower edge goes
// through real frames and input.
class PartyBarTest : public CastingTest {
public:
    // Closed the panel stands at y -22.1 and open at -12.1, so a full slide covers 10 units.
    float BarY() const { return bar->PartyBar->localPosition().y; }
    // Returns a copy, so a colour taken at one moment can still be checked after further steps.
    platform::Color BoxColor(int b) const {
        return bar->UnitBoxes[static_cast<std::size_t>(b)]->get<platform::SpriteRenderer>()->color;
    }
    // Passes n times dt in all; a large n shows what repeated updates do, not just one long one.
    void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) bar->Update(dt);
    }
    // Press and drag start share one position, so the whole move is measured from there. No
    // OnEndDrag is sent: the drag is still live on return, and a test may go on dragging from it.
    void Swipe(platform::Vector2 from, platform::Vector2 to) {
        platform::PointerEventData d;
        d.position = from;
        bar->OnPointerDown(d);
        bar->OnBeginDrag(d);
        d.position = to;
        bar->OnDrag(d);
    }
};

TEST_F(PartyBarTest, OpensAndClosesAtOnceOrBySlideAndFreezesWhileThePadIsHeld) {
    Member("Ann");
    bar->Close(true);
    EXPECT_FLOAT_EQ(BarY(), -22.1f);
    EXPECT_FALSE(bar->Buttons->activeSelf());
    // The first argument picks at once (true) or by slide, the second the selection mode, and the
    // third the selected box, with -1 for none.
    bar->Open(false, false, -1);
    // The slide takes 0.3 s, so 0.15 s covers half of the 10 units: -22.1 + 5 = -17.1.
    Step(0.15f);
    EXPECT_NEAR(BarY(), -17.1f, 1e-4) << "half way up";
    EXPECT_FALSE(bar->Buttons->activeSelf());
    Map().ControlPad_script->controllerPushed = true;
    // Half a second is more than the 0.15 s the slide still needs, so the bar would be fully open
    // here if the held pad did not stop it.
    Step(0.1f, 5);
    EXPECT_NEAR(BarY(), -17.1f, 1e-4) << "the held pad stops the slide";
    Map().ControlPad_script->controllerPushed = false;
    // Exactly the remaining 0.15 s finishes the slide, which shows that the time under the held
    // pad was not counted.
    Step(0.15f);
    EXPECT_NEAR(BarY(), -12.1f, 1e-4);
    EXPECT_TRUE(bar->Buttons->activeSelf()) << "the buttons come when the slide ends";
    bar->Close(false);
    Step(0.3f);
    EXPECT_NEAR(BarY(), -22.1f, 1e-4);
    // No Step follows: position and buttons must both be right when Open returns.
    bar->Open(true, false, -1);
    EXPECT_FLOAT_EQ(BarY(), -12.1f);
    EXPECT_TRUE(bar->Buttons->activeSelf());
}

TEST_F(PartyBarTest, SwipesJudgedAtTheEdgesOfTheirThresholds) {
    Member("Ann");
    struct Case {
        platform::Vector2 move;
        bool opens;
    };
    const Case cases[] = {
        {{0.0f, 5.0f}, true},     // exactly 5 pixels up is a swipe
        {{4.9f, 4.9f}, false},    // within 5 pixels both ways is not
        {{20.0f, 6.0f}, false},   // mostly sideways
        {{6.0f, 6.0f}, true},     // a tie counts as vertical
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
        // Each row needs a closed bar. The first row opens it, and left open it would make the
        // second row fail whatever its swipe did.
        bar->Close(true);
        Swipe({100.0f, 50.0f}, platform::Vector2(100.0f, 50.0f) + c.move);
        EXPECT_EQ(bar->is_Open, c.opens);
    }
    // One drag that goes up, then back below its start opens and then closes the bar.
    bar->Close(true);
    // The pointer rises 30 pixels from the press at 50 to 80. The next drag to 40 lies 10 below
    // the press, past the 5 pixels needed, and so counts as a swipe down.
    Swipe({100.0f, 50.0f}, {100.0f, 80.0f});
    EXPECT_TRUE(bar->is_Open);
    platform::PointerEventData d;
    d.position = {100.0f, 40.0f};
    bar->OnDrag(d);
    EXPECT_FALSE(bar->is_Open);
    // A drag after the pointer went up does nothing.
    bar->OnEndDrag(d);
    // 150 pixels above the press would open the bar if the drag were still live.
    d.position = {100.0f, 200.0f};
    bar->OnDrag(d);
    EXPECT_FALSE(bar->is_Open);
}

TEST_F(PartyBarTest, BoxesShowTheMembersWithBarsFromTheirSkillsAndTheGoldOnOpening) {
    auto ann = Member("Ann");
    Member("Bob");
    // Only health is hurt: its bar sinks to -1.4 while the untouched energy bar stays at 0, so a
    // bar shows a loss by moving down.
    ann->Skill(S::HEALTH)->AddToDamage(500, true);
    Map().SaveData->Gold.amount = 250;
    // The gold is read on the change from closed to open, so the bar must be closed first for the
    // 250 to show.
    bar->Close(true);
    bar->Open(true, false, -1);
    EXPECT_TRUE(bar->UnitBoxes[1]->activeSelf());
    EXPECT_FALSE(bar->UnitBoxes[2]->activeSelf());
    EXPECT_FALSE(bar->UnitBoxes[3]->activeSelf());
    auto* box = bar->UnitBoxes[0]->get<UnitBoxClass>();
    EXPECT_EQ(box->Name->get<platform::WorldText>()->text, "Ann");
    EXPECT_NEAR(box->HealthBar->localPosition().y, -1.4f, 1e-4);
    EXPECT_NEAR(box->EnergyBar->localPosition().y, 0.0f, 1e-4);
    EXPECT_EQ(bar->Gold->get<platform::WorldText>()->text, "250");
    Map().SaveData->Gold.amount = 10;
    // The bar is already open, so this call does not count as an opening and the label keeps the
    // old amount.
    bar->Open(true, false, -1);
    EXPECT_EQ(bar->Gold->get<platform::WorldText>()->text, "250") << "read only when the bar opens";
}

TEST_F(PartyBarTest, BoxClicksSelectNameTheCastTargetOrOpenTheUnitWindow) {
    auto ann = Member("Ann", {S::HEAL});
    auto bob = Member("Bob");
    bar->Close(true);
    bar->Open(true, true, 0);  // a shop's selection mode
    // Drops the sounds of the setup, so the counts below come from the clicks alone.
    platform::Audio::shared().clearCalls();
    bar->ClickUnitButton(3);
    EXPECT_EQ(Plays("Confirm"), 0) << "no member there: no sound";
    bar->ClickUnitButton(1);
    EXPECT_TRUE(bar->updateselection);
    EXPECT_EQ(bar->selectedunit, 1);
    // Cleared by hand, because otherwise the flag from the first click would let the next check
    // pass without the second click doing anything.
    bar->updateselection = false;
    bar->ClickUnitButton(1);
    EXPECT_TRUE(bar->updateselection) << "the selected member again still counts";
    EXPECT_EQ(Plays("Confirm"), 2);

    // Leaves Bob at 600, so any healing shows as a value above that.
    bob->Skill(S::HEALTH)->AddToDamage(400, true);
    spells->Load(true, false, ann, 0, nullptr);
    auto info = std::make_shared<SpellInfoClass>();
    info->type = SpellInfoClass::TYPE_SPELL;
    info->Ptr_Unit = ann.get();
    // The aliasing shared_ptr points at Ann's skill but shares ownership of Ann. A new shared_ptr
    // made from the raw skill pointer would delete a skill that Ann owns.
    info->CalcStats(false, std::shared_ptr<SkillClass>(ann, ann->Skill(S::HEAL)), ann.get());
    bar->Close(true);  // the shop closes the bar as it leaves
    spells->CastSpell(info, false);
    // With a cast waiting for its target, the click gives the box's index to the spell instead of
    // selecting. The heal has landed when the call returns, and the map is in front again.
    bar->ClickUnitButton(1);
    EXPECT_EQ(info->target, 1);
    EXPECT_GT(Health(*bob), 600);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP);

    // Drops what the cast left queued on the map, so the next click meets an idle map with neither
    // a cast nor a selection pending.
    Map().EventEngine.ClearEvents();
    bar->Open(true, false, -1);
    bar->ClickUnitButton(0);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_UNIT);
    bar->CloseUnitWindow();
    EXPECT_TRUE(bar->is_Open) << "back from the unit window the bar stays open";
    EXPECT_TRUE(bar->Buttons->activeSelf());
}

TEST_F(PartyBarTest, TheSelectedBoxPulsesWithARedCast) {
    Member("Ann");
    Member("Bob");
    bar->Close(true);
    bar->Open(true, true, 1);
    // The rise lasts 0.5 s, so this is phase 0.5: alpha and green stand at half while red is
    // already full, which gives the cast.
    Step(0.25f);
    const platform::Color half = BoxColor(1);
    EXPECT_NEAR(half.r, 1.0f, 1e-4);
    EXPECT_NEAR(half.g, 0.5f * bar->oldboxcolor.g, 1e-4);
    EXPECT_NEAR(half.a, 0.5f, 1e-4);
    Step(0.25f);
    const platform::Color peak = BoxColor(1);  // the rise turns at 0.5 s
    EXPECT_NEAR(peak.r, 1.0f, 1e-4);
    EXPECT_NEAR(peak.g, 0.392f, 1e-3);
    EXPECT_NEAR(peak.b, 0.537f, 1e-3);
    EXPECT_NEAR(peak.a, 1.0f, 1e-4);
    // 0.75 s in all is half way down again, so alpha is back at 0.5.
    Step(0.25f);
    EXPECT_NEAR(BoxColor(1).a, 0.5f, 1e-4);
    EXPECT_EQ(BoxColor(0), bar->oldboxcolor) << "other boxes keep their colour";
}

// On the map the bar starts closed; the player must still be able to reach it.
TEST_F(PartyBarTest, AClosedBarOnTheMapIsSwipedOpenFromTheScreensLowerEdge) {
    Member("Ann");
    menu->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    game.Frames(1);
    // An open bar would make the swipe below prove nothing.
    ASSERT_FALSE(bar->is_Open);
    // Screen points from the lower left, y up.
    game.Drag(platform::Vector2(270.0f, 5.0f), platform::Vector2(270.0f, 80.0f));
    EXPECT_TRUE(bar->is_Open) << "an upward swipe from the bottom edge opens the bar";
    // Gives the opening slide time to end before the downward drag begins.
    game.Frames(30);
    game.Drag(platform::Vector2(270.0f, 60.0f), platform::Vector2(270.0f, 5.0f));
    EXPECT_FALSE(bar->is_Open);
}

TEST_F(PartyBarTest, LabelsFitTheirButtonsAndTheGoldClearsItsCaption) {
    // Without any buttons the loop below would pass without checking one.
    ASSERT_FALSE(bar->Buttons->children().empty());
    for (const auto& b : bar->Buttons->children()) {
        const float face = b->findChild("Face")->localScale().x;
        const float text = b->findChild("Label")->get<platform::WorldText>()->worldSize().x;
        EXPECT_LT(text, face - 0.2f) << b->name();
    }
    // The maximum goes up first, so that the seven-digit amount lies under it.
    Map().SaveData->Gold.SetMax(10000000);
    Map().SaveData->Gold.amount = 9999999;
    bar->Close(true);
    bar->Open(true, false, -1);
    auto* caption = bar->PartyBar->findChild("GoldCaption");
    // Takes the text's position as its left edge and adds a world width to a local x, which holds
    // only while the text is left-aligned and the panel is unscaled.
    const float captionRight = caption->localPosition().x + caption->get<platform::WorldText>()->worldSize().x;
    EXPECT_LT(captionRight, bar->Gold->localPosition().x);
    const float goldRight = bar->Gold->localPosition().x + bar->Gold->get<platform::WorldText>()->worldSize().x;
    EXPECT_LT(goldRight, bar->Buttons->children().front()->localPosition().x - 1.35f) << "the amount runs into BACKPACK";
}


TEST_F(PartyBarTest, ALongNameShrinksToItsBoxAndAShortOneKeepsItsSize) {
    const float box = bar->UnitBoxes[0]->get<platform::SpriteRenderer>()->drawnSize().x;
    float shortSize = 0.0f;
    // The short name comes twice because the same text object is used again: a size left over from
    // the long name shows only in the third pass.
    for (const char* n : {"Wes", "WWWWWWWWWW", "Wes"}) {
        // With the party emptied, the new member always lands in box 0.
        Party().members.clear();
        Member(n);
        bar->Close(true);
        bar->Open(true, false, -1);
        auto* t = bar->UnitBoxes[0]->findChild("Name")->get<platform::WorldText>();
        EXPECT_LT(t->worldSize().x, box) << n;
        // Zero stands for not yet measured, so only the first pass sets the size to compare with.
        if (shortSize == 0.0f) shortSize = t->characterSize;
        // Compared as a string, since == on two char pointers would compare addresses.
        if (std::string(n) == "Wes") {
            EXPECT_FLOAT_EQ(t->characterSize, shortSize) << "a short name after a long one";
        }
    }
}

}  // namespace
