// Real casts played through the battle frame of the running game: a fire blast over two outlaws
// and a heal of a wounded ally, with pictures of the tint and of the burst.
#include <gtest/gtest.h>

#include <functional>

#include "../shell/HeadlessGame.h"
#include "platform/Random.h"
#include "BattleScreen.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatMoveClass.h"
#include "model/SpellInfoClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;
using Defs = CombatEventDefs;

void Cast(CombatEngine& combat, const std::shared_ptr<CombatUnitClass>& caster, int id, int power, int area,
          Coords at) {
    auto cast = std::make_shared<SpellInfoClass>();
    cast->spell = std::make_shared<SkillClass>();
    cast->spell->Create(static_cast<std::uint8_t>(id), 0, 0);
    cast->skillpower = power;
    cast->area = area;
    cast->x = at.x;
    cast->y = at.y;
    CombatMoveClass move;
    move.spell = cast;
    caster->UseSpell(SaveDataClassDifficulty::easy, false, combat.Units, move, 1.0f, nullptr);
    combat.Status.Phase = CombatEngine::PHASE_EXECUTEEVENTS;
}

// A picture taken a number of frames after the first head step it matches began.
struct Picture {
    std::function<bool(const CombatEventClass&)> when;
    int after;
    const char* file;
    int since = -1;
    bool taken = false;
};
std::function<bool(const CombatEventClass&)> Kind(int type) {
    return [type](const CombatEventClass& e) { return e.type == type; };
}

// Plays the queue to its end through the running game's frames.
void PlayOut(HeadlessGame& game, CombatEventSystem& events, std::vector<Picture>& pictures) {
    for (int frames = 0; events.CountEvents() > 0 && frames < 3000; ++frames) {
        const CombatEventClass& head = *events.Queued().front();
        for (Picture& p : pictures) {
            if (p.since < 0 && p.when(head)) p.since = 0;
        }
        game.Frames(1);
        for (Picture& p : pictures) {
            if (p.since >= 0 && !p.taken && ++p.since == p.after) p.taken = game.Save(p.file);
        }
    }
}

TEST(SpellPlayback, AFireBlastTintsTheFieldBurstsOverTheAreaAndHurtsBothOutlaws) {
    // The field is random: seeded as a fresh run is, so the picture does not depend on the tests before it.
    platform::Random::shared().seed(platform::Random::kFirstSeed);
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = battlescreen::Open({{6, 3}, {6, 7}, {6, 8}, {7, 8}});
    auto caster = battlescreen::Enter(combat, "Shaman", 3, PartyAlignment::ally, {6, 3});
    auto first = battlescreen::Enter(combat, "Outlaw", 12, PartyAlignment::enemy, {6, 8});
    auto second = battlescreen::Enter(combat, "Rustler", 12, PartyAlignment::enemy, {7, 8});
    const int health = first->Ptr_ShapeShift->SkillCurrent(S::HEALTH);

    Cast(combat, caster, S::FIRE, 60, 200, first->hex);
    EXPECT_LT(first->Ptr_ShapeShift->SkillCurrent(S::HEALTH), health);
    EXPECT_LT(second->Ptr_ShapeShift->SkillCurrent(S::HEALTH), second->Ptr_ShapeShift->SkillMax(S::HEALTH));

    CombatEventSystem& events = *combat.CombatEventHandler;
    std::vector<Picture> pictures{
        {Kind(Defs::TYPE_TINTSCREENENTER), 7, "spell_fire_tint.png"},
        {Kind(Defs::TYPE_HEXBOMBANIM), 14, "spell_fire_burst.png"},
    };
    PlayOut(game, events, pictures);
    EXPECT_TRUE(pictures[0].taken);
    EXPECT_TRUE(pictures[1].taken);
    EXPECT_EQ(events.CountEvents(), 0);
    EXPECT_EQ(combat.Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
}

TEST(SpellPlayback, AHealGlowsOverTheWoundedAllyAndShowsItsAmount) {
    // The field is random: seeded as a fresh run is, so the picture does not depend on the tests before it.
    platform::Random::shared().seed(platform::Random::kFirstSeed);
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = battlescreen::Open({{6, 3}, {8, 4}});
    auto caster = battlescreen::Enter(combat, "Healer", 3, PartyAlignment::ally, {6, 3});
    auto wounded = battlescreen::Enter(combat, "Gunslinger", 5, PartyAlignment::ally, {8, 4});
    SkillClass& h = *wounded->Ptr_ShapeShift->Skill(S::HEALTH);
    h.SetDamage(static_cast<std::int16_t>(h.GetMax() / 2));
    const int before = h.GetCurrent();

    Cast(combat, caster, S::HEAL, 80, 100, wounded->hex);
    EXPECT_GT(h.GetCurrent(), before);

    CombatEventSystem& events = *combat.CombatEventHandler;
    auto healsound = [](const CombatEventClass& e) {
        return e.type == Defs::TYPE_PLAYSOUND && e.intvars == std::vector<int>{26};
    };
    std::vector<Picture> pictures{
        {healsound, 20, "spell_heal_glow.png"},
        {Kind(Defs::TYPE_FLOATHEXTEXT), 15, "spell_heal_text.png"},
    };
    PlayOut(game, events, pictures);
    EXPECT_TRUE(pictures[0].taken);
    EXPECT_TRUE(pictures[1].taken);
    EXPECT_EQ(events.CountEvents(), 0);
}

}  // namespace
