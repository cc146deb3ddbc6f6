// The town-gate list: which maps it lists, selection and scrolling, the cast it completes, and
// the spell list under it held still.
#include "windows/CastingFixture.h"

namespace {

using S = SkillLUTClass;

class TownListTest : public CastingTest {
public:
    // The defaults make a map that the list accepts, so a test names only the flag it turns off.
    // The cell is derived from the number, (4, 6) for map 2, so a wrong destination shows up in
    // the coordinates.
    void Town(int map, const std::string& name, bool loaded = true, bool town = true, bool visited = true) {
        MapClass& m = Map().SaveData->Maps[static_cast<std::size_t>(map)];
        m.loaded(loaded);
        m.is_town = town;
        m.visited = visited;
        m.town_name = name;
        m.town_x = map * 2;
        m.town_y = map * 3;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (platform::Object* row : towns->TownButtons) {
            if (!row->activeSelf()) continue;
            auto* d = row->get<ItemDrag>();
            // The number label carries its own dot, so a row reads "2." plus "Mesa".
            out.push_back(d->Ptr_Index->get<platform::Label>()->text + d->Ptr_Name->get<platform::Label>()->text);
        }
        return out;
    }
    // Casting the gate opens the town list and leaves the spell waiting for a destination. The
    // returned info is the same object that the list completes, so tests read the chosen target
    // and cell from it.
    std::shared_ptr<SpellInfoClass> OpenGate(const std::shared_ptr<UnitClass>& u) {
        OpenList(u);
        auto info = std::make_shared<SpellInfoClass>();
        info->type = SpellInfoClass::TYPE_SPELL;
        info->Ptr_Unit = u.get();
        // The skill pointer shares ownership with the unit, so it frees nothing itself and keeps
        // the unit alive while it is held.
        info->CalcStats(false, std::shared_ptr<SkillClass>(u, u->Skill(S::TOWN_GATE)), u.get());
        spells->CastSpell(info, false);
        return info;
    }
};

TEST_F(TownListTest, ListsOnlyLoadedVisitedTownsByMapNumber) {
    auto ann = Member("Ann", {S::TOWN_GATE});
    Town(7, "Dry Creek");
    // Maps 3, 4 and 5 each fail exactly one condition: visited, town or loaded. Map 7 is set up
    // before map 2, so the order of the rows must come from the number.
    Town(2, "Mesa");
    Town(3, "Unseen", true, true, false);
    Town(4, "Not a town", true, false, true);
    Town(5, "Unread", false, true, true);
    OpenGate(ann);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2.Mesa", "7.Dry Creek"}));
    EXPECT_FALSE(towns->Slider->activeSelf());
}

TEST_F(TownListTest, ScrollsAndTheSecondTapGatesToTheTownsCell) {
    auto ann = Member("Ann", {S::TOWN_GATE});
    for (int m : {1, 2, 3, 4}) Town(m, "T" + std::to_string(m));
    Map().SaveData->currentmap = 1;
    auto info = OpenGate(ann);
    // Two presses reach the last of the three rows and the third scrolls by one. Four towns allow
    // just that one step, so the slider stands at 1.0.
    for (int i = 0; i < 3; ++i) Key(SDLK_DOWN);
    EXPECT_EQ(towns->selectedbutton, 2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"2.T2", "3.T3", "4.T4"}));
    EXPECT_NEAR(towns->Slider->get<platform::ValueBar>()->value(), 1.0f, 1e-5);
    // Row 2 is selected, so this click only moves the selection. After the scroll, row 0 stands
    // for map 2, and the next click must add that offset to reach target 2 and cell (4, 6).
    towns->ClickButton(0);
    EXPECT_TRUE(Map().EventEngine.Events.empty()) << "a first tap only selects";
    // Energy is read between the clicks, so the drop belongs to the confirming one.
    const int energy = Energy(*ann);
    towns->ClickButton(0);
    EXPECT_EQ(info->target, 2);
    EXPECT_EQ(info->x, 4);
    EXPECT_EQ(info->y, 6);
    EXPECT_LT(Energy(*ann), energy);
    EXPECT_FALSE(menu->Window_TownListWindow->activeSelf());
    EXPECT_FALSE(menu->Window_Spells->activeSelf());
}

TEST_F(TownListTest, ClosingPaysNothingAndReturnsToTheMap) {
    auto ann = Member("Ann", {S::TOWN_GATE});
    Town(1, "Home");
    // Energy is read before the gate is opened, so a charge on opening the list would be noticed
    // as well as one on closing it.
    const int energy = Energy(*ann);
    OpenGate(ann);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->currentMenu, MenuClass::MenuType::WINDOW_MAP);
    EXPECT_EQ(Energy(*ann), energy);
    EXPECT_TRUE(Map().EventEngine.Events.empty());
}

TEST_F(TownListTest, TheSpellListUnderneathTakesNoKeysWhileTheTownListIsOpen) {
    auto ann = Member("Ann", {S::TOWN_GATE});
    for (int m : {1, 2, 3}) Town(m, "T" + std::to_string(m));
    auto info = OpenGate(ann);
    // Three towns fit without scrolling, so row 1 is map 2. This first click selects it and leaves
    // the confirmation to the key.
    towns->ClickButton(1);  // select the second town
    Key(SDLK_RETURN);       // read by the town list alone
    EXPECT_EQ(info->target, 2);
    ASSERT_NE(First(MapEventEngineClass::TYPE_LOADNEWMAP), nullptr);
    // The queued map change carries the chosen map number as its only integer, so the key
    // confirmed the selected town and not the first row.
    EXPECT_EQ(First(MapEventEngineClass::TYPE_LOADNEWMAP)->intvars, (std::vector<int>{2}));
}

}  // namespace
