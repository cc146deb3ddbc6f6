// The spell list in battle and on the map, the party bar with portraits and bars, the member
// choice and the town list, drawn headless and saved as pictures to look at.
#include "windows/CastingFixture.h"

namespace {

using S = SkillLUTClass;
using Menu = MenuClass::MenuType;

class SpellPicturesTest : public CastingTest {
public:
    // A member of a real class, so its portrait comes from the unit sheets.
    std::shared_ptr<UnitClass> Hero(const std::string& name, short cls, std::vector<int> known) {
        auto u = std::make_shared<UnitClass>();
        u->Create(name, cls, static_cast<int>(Party().members.size()) + 1);
        for (int id : known) u->IncreaseOrLearnSkill(id, 100);
        Party().members.push_back(u);
        return u;
    }
};

TEST_F(SpellPicturesTest, SpellListPartyBarMemberChoiceAndTownList) {
    auto ann = Hero("Ann", 1, {S::HEAL, S::PURIFY, S::MASSHEAL, S::REVIVE, S::TOWN_GATE, S::FIRE});
    auto bob = Hero("Bob", 2, {});
    Hero("Cid", 3, {});
    bob->Skill(S::HEALTH)->AddToDamage(static_cast<std::int16_t>(bob->SkillMax(S::HEALTH) / 2), true);
    ann->Skill(S::ENERGY)->AddToDamage(static_cast<std::int16_t>(ann->SkillMax(S::ENERGY) / 3), true);
    Map().SaveData->Gold.amount = 1250;

    menu->OpenWindow(Menu::WINDOW_MAP, true);
    bar->Open(true, false, -1);
    game.Frames(2);
    EXPECT_TRUE(game.Save("party_bar.png"));

    OpenList(ann, true);
    game.Frames(2);
    EXPECT_TRUE(game.Save("spells_battle.png"));
    OpenList(ann, false);
    Key(SDLK_DOWN);
    game.Frames(2);
    EXPECT_TRUE(game.Save("spells_map.png"));

    Key(SDLK_RETURN);  // the selected heal waits for a member
    ASSERT_EQ(menu->currentMenu, Menu::WINDOW_SELECTPARTYUNIT);
    game.Frames(2);
    EXPECT_TRUE(game.Save("member_choice.png"));

    for (int m : {1, 2, 4}) {
        MapClass& map = Map().SaveData->Maps[static_cast<std::size_t>(m)];
        map.loaded(true);
        map.is_town = true;
        map.visited = true;
    }
    Map().SaveData->Maps[1].town_name = "Mountain Town";
    Map().SaveData->Maps[2].town_name = "Tavern";
    Map().SaveData->Maps[4].town_name = "Lake Camp";
    menu->OpenWindow(Menu::WINDOW_MAP, true);
    OpenList(ann, false);
    auto gate = std::make_shared<SpellInfoClass>();
    gate->Ptr_Unit = ann.get();
    gate->CalcStats(false, std::shared_ptr<SkillClass>(ann, ann->Skill(S::TOWN_GATE)), ann.get());
    spells->CastSpell(gate, false);
    ASSERT_TRUE(menu->Window_TownListWindow->activeSelf());
    game.Frames(2);
    EXPECT_TRUE(game.Save("town_list.png"));

    // A heal on Bob, part way through its presentation.
    spells->CancelTownGate();
    auto heal = std::make_shared<SpellInfoClass>();
    heal->Ptr_Unit = ann.get();
    heal->CalcStats(false, std::shared_ptr<SkillClass>(ann, ann->Skill(S::HEAL)), ann.get());
    heal->target = 1;
    spells->ExecuteSpellMap(heal);
    for (int i = 0; i < 40 && Map().EventEngine.GetCurrentEventType() != MapEventEngineClass::TYPE_PLAYERPARTYUNITTEXTPOPUP; ++i)
        game.Frames(1);
    game.Frames(8);
    EXPECT_TRUE(game.Save("heal_midway.png"));
}

}  // namespace
