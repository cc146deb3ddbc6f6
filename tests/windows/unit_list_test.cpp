// The list of fallen allies (rows from their current bodies, scrolling by buttons, keys and the
// scrollbar, picks and cancel) and the sliding extra panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Label.h"
#include "platform/ValueBar.h"
#include "scene/BootedScene.h"
#include "windows/ExtraWindow.h"
#include "windows/UnitListWindow.h"

namespace {

// Drives the fallen-ally list and the extra panel in a booted scene, mostly through the button
// methods and key presses a player would cause. Fallen puts units straight into the combat
// engine's graveyard, Open loads the list from it, and Rows and Bar read back what the scene
// objects show. Picks, cancels and scrollbar changes come back through callbacks that fill the
// members below. The graveyard has to be filled before Open, and it is emptied before and after
// each list test because it belongs to the engine and not to the fixture.
class UnitListTest : public BootedScene {
protected:
    void SetUp() override {
        BootedScene::SetUp();
        window = &find("Window_UnitList");
        list = window->get<UnitListWindow>();
        window->setActive(true);
        GameEngine::Ptr_CombatEngine->Graveyard.clear();
        list->Ptr_Slider->get<platform::ValueBar>()->addChangeHandler([this](float) { ++barChanges; });
    }
    void TearDown() override {
        GameEngine::Ptr_CombatEngine->Graveyard.clear();
        BootedScene::TearDown();
    }
    std::shared_ptr<CombatUnitClass> Fallen(const std::string& name, PartyAlignment side, int level = 1) {
        auto body = std::make_shared<UnitClass>();
        body->name = name;
        body->level = static_cast<std::int16_t>(level);
        auto u = std::make_shared<CombatUnitClass>();
        u->alignment = side;
        u->Ptr_ShapeShift = body;
        GameEngine::Ptr_CombatEngine->Graveyard.push_back(u);
        return u;
    }
    void Open() {
        list->Load("REVIVE WHOM?", [this](const std::shared_ptr<CombatUnitClass>& u) { picked.push_back(u); },
                   [this] { ++cancels; });
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (platform::Object* r : list->UnitSlots)
            if (r->activeSelf()) out.push_back(r->findChild("SpriteBG")->findChild("Name")->get<platform::Label>()->text);
        return out;
    }
    float Bar() const { return list->Ptr_Slider->get<platform::ValueBar>()->value(); }

    platform::Object* window = nullptr;
    UnitListWindow* list = nullptr;
    std::vector<std::shared_ptr<CombatUnitClass>> picked;
    int cancels = 0;
    int barChanges = 0;
};

TEST_F(UnitListTest, OnlyFallenAlliesAreListedAndPicked) {
    // Enemies stand on both sides of Wade, so rows have to be numbered after filtering: key 1
    // picks him although he is second in the graveyard.
    Fallen("Bandit", PartyAlignment::enemy);
    auto wade = Fallen("Wade", PartyAlignment::ally, 4);
    Fallen("Outlaw", PartyAlignment::enemy);
    Open();
    EXPECT_EQ(list->Ptr_Title->get<platform::Label>()->text, "REVIVE WHOM?");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Wade"});
    EXPECT_EQ(list->UnitSlots[0]->findChild("LevelBG")->findChild("Level")->get<platform::Label>()->text, "LVL 4");
    // One row is listed, so key 2 has nothing to pick and must not call back.
    PressKey(SDLK_2);
    EXPECT_TRUE(picked.empty());
    PressKey(SDLK_KP_1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], wade);
    PressKey(SDLK_ESCAPE);
    EXPECT_EQ(cancels, 1);
}

TEST_F(UnitListTest, AChangedShapeShowsAsThatShape) {
    auto u = Fallen("Wade", PartyAlignment::ally, 3);
    auto wolf = std::make_shared<UnitClass>();
    wolf->name = "Wolf";
    wolf->level = 7;
    // The list takes name and level through this pointer, so the replacement has to come before
    // Open.
    u->Ptr_ShapeShift = wolf;
    Open();
    EXPECT_EQ(Rows(), std::vector<std::string>{"Wolf"});
    EXPECT_EQ(list->UnitSlots[0]->findChild("LevelBG")->findChild("Level")->get<platform::Label>()->text, "LVL 7");
}

TEST_F(UnitListTest, ScrollingByButtonsKeysAndTheBar) {
    for (int i = 0; i < 6; ++i) Fallen("U" + std::to_string(i), PartyAlignment::ally);
    Open();
    // Loading may move the bar by itself, so the count starts from here.
    barChanges = 0;
    list->DownButton();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"U1", "U2", "U3", "U4"}));
    // Six units in four rows leave two scroll steps, so index 1 puts the bar at 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(barChanges, 1);
    PressKey(SDLK_PAGEDOWN);
    PressKey(SDLK_DOWN);
    EXPECT_EQ(list->index, 2);
    EXPECT_EQ(barChanges, 2);  // the last press changed nothing
    list->Ptr_Slider->get<platform::ValueBar>()->setValue(0.0f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"U0", "U1", "U2", "U3"}));
    // Keys count rows on screen: with the bar back at 0, the third row is U2.
    PressKey(SDLK_3);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0]->Ptr_ShapeShift->name, "U2");
}

TEST_F(UnitListTest, AShortListClicksButDoesNotScroll) {
    for (int i = 0; i < 4; ++i) Fallen("U" + std::to_string(i), PartyAlignment::ally);
    Open();
    platform::Audio::shared().clearCalls();
    list->UpButton();
    list->DownButton();
    const auto& calls = platform::Audio::shared().calls();
    // Counts the sounds equal to the first one, which must be two, one for each button. The empty
    // check is there because front on an empty list is undefined; the count is then 0 and the test
    // fails.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), calls.empty() ? std::string() : calls.front()), 2);
    EXPECT_EQ(list->index, 0);
    EXPECT_EQ(Rows().size(), 4u);
}

TEST_F(UnitListTest, KeysWaitForTheCancelButton) {
    Fallen("Wade", PartyAlignment::ally);
    Open();
    // The list's keys depend on this button being active, so hiding it silences both the row pick
    // and the cancel.
    list->Cancel_Btn->setActive(false);
    PressKey(SDLK_1);
    PressKey(SDLK_ESCAPE);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(cancels, 0);
}

class ExtraPanelTest : public BootedScene {};

TEST_F(ExtraPanelTest, SlidesOverItsFrameTimeAndIgnoresARepeat) {
    platform::Object& o = find("Window_Extra");
    EXPECT_FALSE(o.activeSelf());  // nothing fills it: never an empty frame on screen
    o.setActive(true);
    ExtraWindow& panel = *o.get<ExtraWindow>();
    const auto x = [&] { return o.localPosition().x; };
    panel.Close(true);
    EXPECT_FALSE(panel.CheckIsOpen());
    EXPECT_FLOAT_EQ(x(), 215.0f);
    panel.Open(false);
    panel.Update(0.15f);
    // The slide covers 100 units, from 215 closed to 115 open, in 0.3 seconds, so 0.15 seconds is
    // half way: 165.
    EXPECT_FLOAT_EQ(x(), 165.0f);
    panel.Open(false);  // already opening: nothing restarts
    EXPECT_EQ(panel.animate, ExtraWindow::OPENING);
    // These two steps bring the total to 0.35 seconds, past the end, and the position stops at
    // 115. Had the second Open restarted the slide, 0.2 seconds would leave it unfinished.
    panel.Update(0.1f);
    panel.Update(0.1f);
    EXPECT_FLOAT_EQ(x(), 115.0f);
    EXPECT_EQ(panel.animate, ExtraWindow::IDLE);
    panel.Close(false);
    panel.Update(0.3f);
    EXPECT_FLOAT_EQ(x(), 215.0f);
    EXPECT_FLOAT_EQ(o.localPosition().y, -70.0f);
}

}  // namespace
