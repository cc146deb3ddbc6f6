// The AI's shortcuts against the plain look-ahead: on every battle, and before every decision of
// whole AI-against-AI battles, the decision with each shortcut and with all of them must judge
// every unit alike, list the same candidates with the same scores, pick the same one, make the
// same random draws and log the same lines as the decision without any.
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AIFields.h"
#include "AIHarness.h"
#include "SpellUnits.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/GridFixture.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatMoveClass.h"
#include "model/SpellInfoClass.h"
#include "platform/nrbf/Nrbf.h"

namespace {

class Shortcuts {
public:
    const char* name;
    bool fieldonce;
    bool oneblock;
    bool keptsteps;
    bool figuresonce;
    bool standins;
    bool scratch;
    bool keptareas;
};

constexpr Shortcuts kPlain{"none", false, false, false, false, false, false, false};
constexpr Shortcuts kEach[] = {
    {"the field judged once", true, false, false, false, false, false, false},
    {"stand-ins for a move", true, false, false, false, true, false, false},
    {"copies in one block", false, true, false, false, false, false, false},
    {"kept line steps", false, false, true, false, false, false, false},
    {"figures at once", false, false, false, true, false, false, false},
    {"one scratch field", false, false, false, false, false, true, false},
    {"kept fills", false, false, false, false, false, false, true},
    {"all", true, true, true, true, true, true, true},
};

// Everything a decision shows: each unit's figures, each candidate in its final order, the pick, the log and the
// next draw of the shared random source (which moves on with every draw the decision made).
class Outcome {
public:
    std::vector<std::string> candidates;
    std::vector<std::string> figures;
    std::string pick;
    std::vector<std::string> log;
    int nextdraw = 0;
};

std::string Describe(const CombatMoveClass& m) {
    char line[256];
    const SpellInfoClass* s = m.spell.get();
    std::snprintf(line, sizeof line, "type %d from %d,%d at %d,%d cast %d aim %d,%d bonus %d rating %d positioning %d "
                  "hitsally %d distance %a useless %d",
                  m.type, m.hex.x, m.hex.y, m.target.x, m.target.y, s && s->spell ? s->spell->type : -1, s ? s->x : -1,
                  s ? s->y : -1, s ? s->bonus : -1, m.rating, m.positioning, m.hitsally ? 1 : 0,
                  static_cast<double>(m.distancefromtarget), m.useless ? 1 : 0);
    return line;
}

using Builder = std::function<void(aifields::Field&)>;

class Battle {
public:
    const char* name;
    int width;
    int height;
    Builder build;
};
void PrintTo(const Battle& b, std::ostream* os) { *os << b.name; }

const Battle kBattles[] = {
    {"hemmed", 7, 7, aifields::Hemmed},
    {"hemmed reviver", 7, 7, aifields::HemmedReviver},
    {"every kind of candidate", 7, 7, [](aifields::Field& f) { aifields::EveryKindOfCandidate(f); }},
    {"wounded foe", 7, 7, [](aifields::Field& f) { aifields::WoundedFoe(f); }},
    {"summoner and bear", 7, 7, aifields::SummonerAndBear},
    {"rifleman", 7, 7, [](aifields::Field& f) { aifields::Gunner(f, ItemClass::Types::Rifle, ItemClass::AttackTypes::Rifle); }},
    {"shotgunner", 7, 7,
     [](aifields::Field& f) { aifields::Gunner(f, ItemClass::Types::Shotgun, ItemClass::AttackTypes::Shotgun); }},
    {"artillerist", 7, 7,
     [](aifields::Field& f) { aifields::Gunner(f, ItemClass::Types::Artillery, ItemClass::AttackTypes::Artillery); }},
    {"five against five", 13, 12, [](aifields::Field& f) { aifields::Lines(f, 5, 300); }},
    {"full field", 13, 12, [](aifields::Field& f) { aifields::Lines(f, 19, 14000); }},
};

// What a decision may leave behind that the next one could read: the random source, the valid
// moves, the path finder's last path and the fill marks.
class Scratch {
public:
    explicit Scratch(const CombatEngine& engine)
        : random(platform::Random::shared()), validmoves(engine.ValidMoves), path(*engine.Pathfind) {
        for (const auto& row : engine.Grid->Hexes)
            for (const HexClass& h : row) marks.push_back({h.MOVE_movement, h.MOVE_success, h.MOVE_checked, h.MOVE_added});
    }
    void Restore(CombatEngine& engine) const {
        platform::Random::shared() = random;
        engine.ValidMoves = validmoves;
        *engine.Pathfind = path;
        std::size_t i = 0;
        for (auto& row : engine.Grid->Hexes) {
            for (HexClass& h : row) {
                const std::array<int, 4>& m = marks[i++];
                h.MOVE_movement = m[0];
                h.MOVE_success = m[1] != 0;
                h.MOVE_checked = m[2] != 0;
                h.MOVE_added = m[3] != 0;
            }
        }
    }

private:
    platform::Random random;
    std::vector<Coords> validmoves;
    CombPathfindClass path;
    std::vector<std::array<int, 4>> marks;
};

Outcome Decide(CombatEngine& engine, int unit, const Scratch& before, const Shortcuts& with) {
    before.Restore(engine);
    CombatAIClass ai;
    ai.Init(&engine);
    ai.shortcuts.fieldonce = with.fieldonce;
    ai.shortcuts.oneblock = with.oneblock;
    ai.shortcuts.figuresonce = with.figuresonce;
    ai.shortcuts.standins = with.standins;
    ai.shortcuts.scratch = with.scratch;
    engine.Grid->KeepSteps = with.keptsteps;
    engine.Grid->KeepAreas = with.keptareas;
    platform::Log::Capture lines;
    Outcome o;
    o.pick = Describe(ai.GetBestMove(unit, engine.Units[static_cast<std::size_t>(unit)]));
    for (const CombatMoveClass& m : ai.MoveList) o.candidates.push_back(Describe(m));
    for (const auto& u : engine.Units) {
        const CombatUnitClass::AIDataClass& d = u->AIData;
        o.figures.push_back(std::to_string(d.physicaldefense) + " " + std::to_string(d.magicaldefense) + " " +
                            std::to_string(d.physicaldamage) + " " + std::to_string(d.magicaldamage) + " " +
                            std::to_string(d.physicalrange) + " " + std::to_string(d.magicalrange));
    }
    o.log = lines.lines();
    o.nextdraw = platform::Random::shared().range(0, 1 << 30);
    return o;
}

// The unit's decision with every shortcut against the plain one; the engine is left as the plain
// decision found it, scratch, random source and shortcuts too.
void ExpectSameChoices(CombatEngine& engine, int unit, const std::string& where) {
    const Scratch before(engine);
    const Outcome plain = Decide(engine, unit, before, kPlain);
    ASSERT_FALSE(plain.candidates.empty()) << where;
    for (const Shortcuts& with : kEach) {
        SCOPED_TRACE(where + ", " + with.name);
        const Outcome o = Decide(engine, unit, before, with);
        EXPECT_EQ(o.figures, plain.figures);
        EXPECT_EQ(o.candidates, plain.candidates);
        EXPECT_EQ(o.pick, plain.pick);
        EXPECT_EQ(o.log, plain.log);
        EXPECT_EQ(o.nextdraw, plain.nextdraw);
    }
    before.Restore(engine);
    engine.Grid->KeepSteps = true;
    engine.Grid->KeepAreas = true;
}

class BattleTest : public GridTest, public SpellUnits {
protected:
    void Enter(const Battle& b) {
        Build(b.width, b.height);
        engine.Grid = grid;
        engine.Pathfind->InitPathFindingNodes(b.width, b.height);
        engine.CombatEventHandler->Init();
        aifields::Field f{engine, *grid, std::make_shared<PartyClass>()};
        b.build(f);
        ai.Init(&engine);
    }
    // The first unit's candidates, listed on the field judged.
    void List() {
        const auto me = engine.Units[0];
        ai.JudgeField(*me);
        ai.ListCandidates(me);
        ai.MarkUselessFills(me->hex);
    }
    CombatAIClass ai;
};

class ShortcutTest : public BattleTest, public ::testing::WithParamInterface<Battle> {
protected:
    void SetUp() override { Enter(GetParam()); }
};

TEST_P(ShortcutTest, EveryShortcutChoosesAsThePlainLookAhead) {
    // A few seeds: summons, borrowed bodies and the pick draw from the shared source.
    for (std::uint64_t seed : {1u, 7u, 1234u}) {
        platform::Random::shared().seed(seed);
        ExpectSameChoices(engine, 0, "seed " + std::to_string(seed));
    }
}

// A copy's whole state: its fields, its body's bytes as saved and which body it is.
std::string StateOf(const CombatUnitClass& c) {
    std::string s = std::to_string(c.initiative) + " " + std::to_string(static_cast<int>(c.alignment)) + " " +
                    std::to_string(c.hex.x) + "," + std::to_string(c.hex.y) + " " + std::to_string(c.isdefending) +
                    std::to_string(c.is_summoned) + " " + std::to_string(c.summonedunitcount) + " " +
                    std::to_string(reinterpret_cast<std::uintptr_t>(c.Ptr_ShapeShift.get())) + " ";
    if (c.Ptr_ShapeShift) {
        const auto bytes = platform::nrbf::write(*c.Ptr_ShapeShift);
        s.append(bytes.begin(), bytes.end());
    }
    return s;
}

// The scratch field puts back only the copies marked before a candidate: every copy a candidate
// changes when carried out on new copies of the field must be among them.
TEST_P(ShortcutTest, EveryUnitACandidateChangesIsMarkedBeforeItIsCarriedOut) {
    List();
    ASSERT_FALSE(ai.MoveList.empty());
    for (const CombatMoveClass& listed : ai.MoveList) {
        if (listed.useless) continue;
        SCOPED_TRACE(Describe(listed));
        CombatMoveClass m = listed;
        CombatEngine::UnitList copies = engine.MakeCopyOfUnits();
        std::vector<std::string> before;
        for (const auto& c : copies) before.push_back(StateOf(*c));
        ai.CarryOut(true, m, copies, 0);

        ai.lookahead.Begin(engine.Units, true);
        ai.TouchWhatItCanChange(listed, 0);
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (StateOf(*copies[i]) != before[i]) {
                EXPECT_TRUE(ai.lookahead.Touched(i)) << "unit " << i << " changed";
            }
        }
        ai.lookahead.End();
    }
}

// With a unit left out of the marks, the look-ahead scores otherwise than the plain one, so the
// comparison above catches it: a struck foe keeps its wounds on the scratch field and its
// strength counts as it was copied, or, never marked, it has no body there to be struck.
class UnmarkedTest : public BattleTest {
protected:
    void SetUp() override {
        Enter(*std::find_if(std::begin(kBattles), std::end(kBattles),
                            [](const Battle& b) { return std::string(b.name) == "rifleman"; }));
    }
};

TEST_F(UnmarkedTest, AStruckUnitLeftUnmarkedGivesAnotherScore) {
    List();
    // The units a candidate carried out on the list hurt (a copy without a body is unhurt).
    auto hurt = [&](const CombatEngine::UnitList& list) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < engine.Units.size(); ++i)
            if (list[i]->Ptr_ShapeShift &&
                list[i]->Ptr_ShapeShift->SkillCurrent(S::HEALTH) < engine.Units[i]->Ptr_ShapeShift->SkillCurrent(S::HEALTH))
                out.push_back(i);
        return out;
    };
    // A shot through two foes that spares the rifleman's friend.
    const auto shot = std::find_if(ai.MoveList.begin(), ai.MoveList.end(), [&](const CombatMoveClass& m) {
        if (m.type != CombatMoveDefs::TYPE_ATTACK) return false;
        CombatMoveClass trial = m;
        CombatEngine::UnitList copies = engine.MakeCopyOfUnits();
        ai.CarryOut(true, trial, copies, 0);
        return !trial.hitsally && hurt(copies).size() >= 2;
    });
    ASSERT_NE(shot, ai.MoveList.end());
    CombatMoveClass plain = *shot;
    ai.ExecuteMove(true, plain, 0);

    std::vector<std::size_t> struck;
    auto scratch = [&](bool markall) {
        CombatMoveClass m = *shot;
        if (markall)
            ai.TouchWhatItCanChange(m, 0);
        else
            ai.lookahead.Touch(0);
        ai.CarryOut(true, m, ai.lookahead.Units(), 0);
        ai.ScoreSimulatedMove(m, ai.lookahead.Units(), 0);
        struck = hurt(ai.lookahead.Units());
        ai.lookahead.Restore();
        return m.rating;
    };
    ai.lookahead.Begin(engine.Units, true);
    EXPECT_EQ(scratch(true), plain.rating);
    EXPECT_EQ(scratch(true), plain.rating) << "put back, the field is as new";
    // The foes marked before have their bodies on the field: unmarked now, they stay struck.
    EXPECT_NE(scratch(false), plain.rating);
    EXPECT_EQ(hurt(ai.lookahead.Units()), struck) << "unmarked, the struck foes stay struck";
    EXPECT_NE(scratch(false), plain.rating);
    ai.lookahead.End();
    // Never marked, a foe has no body on the field to be struck: the shot scores otherwise too.
    ai.lookahead.Begin(engine.Units, true);
    EXPECT_NE(scratch(false), plain.rating);
    EXPECT_TRUE(struck.empty());
    ai.lookahead.End();
}

INSTANTIATE_TEST_SUITE_P(Battles, ShortcutTest, ::testing::ValuesIn(kBattles),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

// Every decision of whole AI-against-AI battles, before it is made.
class ShortcutBattle : public ::testing::TestWithParam<int> {};

TEST_P(ShortcutBattle, EveryDecisionChoosesAsThePlainLookAhead) {
    AIHarness harness(static_cast<std::uint32_t>(GetParam()));
    harness.checks = false;
    int decisions = 0;
    harness.beforeDecision = [&](int unit) {
        ExpectSameChoices(harness.engine(), unit, "decision " + std::to_string(++decisions));
    };
    harness.Run();
    EXPECT_GT(decisions, 0);
}

// Each battle looks ahead every decision nine times; the sanitizer build plays a few.
#ifdef __SANITIZE_ADDRESS__
constexpr int kShortcutSeeds = 3;
#else
constexpr int kShortcutSeeds = HF_AI_HARNESS_SEEDS;
#endif
INSTANTIATE_TEST_SUITE_P(Seeds, ShortcutBattle, ::testing::Range(1, kShortcutSeeds + 1));

}  // namespace
