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

namespace {

class Shortcuts {
public:
    const char* name;
    bool fieldonce;
    bool oneblock;
    bool keptsteps;
    bool figuresonce;
    bool standins;
};

constexpr Shortcuts kPlain{"none", false, false, false, false, false};
constexpr Shortcuts kEach[] = {
    {"the field judged once", true, false, false, false, false},
    {"stand-ins for a move", true, false, false, false, true},
    {"copies in one block", false, true, false, false, false},
    {"kept line steps", false, false, true, false, false},
    {"figures at once", false, false, false, true, false},
    {"all", true, true, true, true, true},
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

// The decision's time is the one line part allowed to differ.
std::string WithoutTime(std::string line) {
    const auto at = line.find(" (decided in ");
    return at == std::string::npos ? line : line.substr(0, at);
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
    engine.Grid->KeepSteps = with.keptsteps;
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
    for (const std::string& l : lines.lines()) o.log.push_back(WithoutTime(l));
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
}

class ShortcutTest : public GridTest, public SpellUnits, public ::testing::WithParamInterface<Battle> {
protected:
    void SetUp() override {
        const Battle& b = GetParam();
        Build(b.width, b.height);
        engine.Grid = grid;
        engine.Pathfind->InitPathFindingNodes(b.width, b.height);
        engine.CombatEventHandler->Init();
        aifields::Field f{engine, *grid, std::make_shared<PartyClass>()};
        b.build(f);
    }
};

TEST_P(ShortcutTest, EveryShortcutChoosesAsThePlainLookAhead) {
    // A few seeds: summons, borrowed bodies and the pick draw from the shared source.
    for (std::uint64_t seed : {1u, 7u, 1234u}) {
        platform::Random::shared().seed(seed);
        ExpectSameChoices(engine, 0, "seed " + std::to_string(seed));
    }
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

// Each battle looks ahead every decision seven times; the sanitizer build plays a few.
#ifdef __SANITIZE_ADDRESS__
constexpr int kShortcutSeeds = 3;
#else
constexpr int kShortcutSeeds = HF_AI_HARNESS_SEEDS;
#endif
INSTANTIATE_TEST_SUITE_P(Seeds, ShortcutBattle, ::testing::Range(1, kShortcutSeeds + 1));

}  // namespace
