/*
 * Boots the game scene without a window loop, draws two parties from a seed and steps the battle
 * until it has a result or a limit is met. The constructor prepares the process-wide services and
 * the registry, and Run then drives the engine that lives there. Run hangs two callbacks on the
 * engine: one counts the turn, checks the field and takes a snapshot, the other compares, tallies
 * and records the pick. Both write into one Result, which the frame loop also reads to see whether
 * the battle still moves. The destructor takes the shared state down again, so harnesses have to
 * live one after another.
 */
#include "AIHarness.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "FieldSnapshot.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "tables/PartyLUTClass.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using S = SkillLUTClass;
using C = CombatEngine;

// Longer than any presentation event, so each one ends in the frame it starts.
constexpr float kLongFrame = 100.0f;
// Frames without a new turn after which the battle counts as hung.
constexpr int kIdleFrames = 500;
// A faulty battle stops listing after this many.
constexpr std::size_t kMostFaults = 10;

// Player's party: the mixed human template; the enemy from any template a map may place.
constexpr int kPlayerTemplate = 4;
// A repeated entry weights the draw: templates 1 and 4 each hold two of the eight places, the
// others one.
constexpr int kEnemyTemplates[] = {1, 1, 4, 4, 2, 3, 7, 8};

// A unit without a body counts as dead, so callers need no null test of their own.
bool IsAlive(const CombatUnitClass& u) { return u.Ptr_ShapeShift && u.Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE); }

std::string NameOf(const CombatUnitClass& u) {
    return (u.Ptr_ShapeShift ? u.Ptr_ShapeShift->name : std::string("?")) + (IsAlive(u) ? "" : " (fallen)");
}

// Looks at both hands, skipping an empty hand or a slot without an item; one gun in either is
// enough.
bool HoldsGun(const UnitClass& body) {
    for (const auto& hand : {body.RHand, body.LHand}) {
        if (!hand || !hand->item) continue;
        const auto t = hand->item->attacktype;
        if (t == ItemClass::AttackTypes::Rifle || t == ItemClass::AttackTypes::Shotgun ||
            t == ItemClass::AttackTypes::Artillery)
            return true;
    }
    return false;
}

}  // namespace

// The order matters. The asset root is set before the scene is built, and the seed comes after the
// first frame, so nothing that booting draws from the shared random source can shift the parties.
// The save data must exist before DrawParties, which fills its player party.
AIHarness::AIHarness(std::uint32_t seed) : seed_(seed) {
    platform::Log::setEcho(false);
    platform::Assets::setRoot(HF_TEST_ASSET_DIR);
    platform::Audio::shared().setRecording(true);
    platform::Scene::setCurrent(&scene_);
    root_ = &BuildGameScene(scene_);
    scene_.step(1.0f / 60.0f);
    platform::Random::shared().seed(seed_);
    platform::Input::shared().reset();
    GameEngine::Ptr_MapEngine->SaveData = std::make_shared<SaveDataClass>();
    SaveDataClass& save = *GameEngine::Ptr_MapEngine->SaveData;
    save.PlayerParty->alignment = PartyAlignment::ally;
    save.PlayerParty->who = PartyClass::PartyType::player;
    save.showbattletutorial = false;
    DrawParties();
}

// Undoes the process-wide state the constructor and the battle left behind, so that the next
// harness or test in the same process does not inherit pins, keys, recorded sounds or pointers
// into this scene.
AIHarness::~AIHarness() {
    platform::Random::shared().clearPins();
    platform::Input::shared().reset();
    platform::Audio::shared().clearCalls();
    GameEngine::ClearRegistry();
    scene_.clear();
    platform::Scene::setCurrent(nullptr);
    platform::Assets::setRoot("");
    MapEngine::Ptr_MapUnitGFXEngine = nullptr;
}

CombatEngine& AIHarness::engine() { return *GameEngine::Ptr_CombatEngine; }

// The calls on the shared random source form one fixed sequence. Adding, dropping or reordering a
// draw changes the parties every seed gives, and the battle after them.
void AIHarness::DrawParties() {
    platform::Random& rnd = platform::Random::shared();
    PartyLUTClass& templates = *GameEngine::Ptr_PartyTemplates;
    const UnitClassLUTClass& classes = *GameEngine::Ptr_UnitTemplates;
    PartyClass& mine = *GameEngine::Ptr_MapEngine->SaveData->PlayerParty;

    // The upper bound of range is left out, as the template index below relies on. The lowest
    // level is thus 6 to 21, the highest up to 6 above it, and a lowest level of 14 gives item
    // level 14 / 3 + 1 = 5.
    const int lvlmin = rnd.range(6, 22);
    const int lvlmax = lvlmin + rnd.range(0, 7);
    const int itemlvl = lvlmin / 3 + 1;
    templates.FillParty(kPlayerTemplate, 2, 4, lvlmin, lvlmax, 1, itemlvl, 0, mine.members);
    const int enemy = kEnemyTemplates[rnd.range(0, static_cast<int>(std::size(kEnemyTemplates)))];
    enemies_ = std::make_shared<PartyClass>();
    enemies_->alignment = PartyAlignment::enemy;
    templates.FillParty(enemy, 2, 5, lvlmin, lvlmax, 1, itemlvl, 0, enemies_->members);
    templates.FillPartyItems(enemy, *enemies_);

    // A summon or a shape change comes from a book: read often enough that the AI's level
    // threshold lets it cast.
    for (PartyClass* party : {&mine, enemies_.get()}) {
        for (const auto& m : party->members) {
            // Only humans reach the one-in-four draw; for other races the test stops early and
            // uses up no random number.
            if (classes.Row(m->unitclass).race != UnitClassLUTClass::TYPE_HUMAN || rnd.range(0, 4) != 0) continue;
            const int skill = rnd.range(0, 2) == 0 ? S::SUMMON : S::SHAPESHIFT_BEAR;
            // Integer division, so a level 10 member reads 10 * 30 / 100 + 1 = 4 times and a level
            // 3 member still once.
            for (int reads = m->level * 30 / 100 + 1; reads > 0; --reads) m->LearnFromBook(skill, 100);
        }
    }
    for (const auto& m : mine.members) m->SetFlag(UnitClass::FLAG_AI_ON);
}

// Press and release fall in one input frame around a single scene step, so a key never stays down
// into the next step. That step is a full battle frame, in which turns can begin.
void AIHarness::Press(const char* key) {
    platform::Input& in = platform::Input::shared();
    const SDL_Keycode k = platform::Input::keyFromName(key);
    in.beginFrame();
    in.keyDown(k);
    scene_.step(kLongFrame);
    in.keyUp(k);
    in.endFrame();
}

// Texts are compared without their "turn N" prefix: after "turn 3: X", a fault X on turn 9 is
// dropped.
void AIHarness::Fault(Result& r, const std::string& what) {
    // A fault that lasts is listed at its first turn only.
    if (std::any_of(r.faults.begin(), r.faults.end(), [&](const std::string& f) { return f.ends_with(": " + what); })) return;
    if (r.faults.size() < kMostFaults) r.faults.push_back("turn " + std::to_string(r.turns) + ": " + what);
}

void AIHarness::CheckField(Result& r) {
    const C& e = engine();
    // One set spans all three lists, so a unit entered twice in the same list is reported too.
    std::set<const CombatUnitClass*> listed;
    for (const C::UnitList* list : {&e.Units, &e.Graveyard, &e.Benchwarmers})
        for (const auto& u : *list)
            if (!listed.insert(u.get()).second)
                Fault(r, NameOf(*u) + " stands in two lists");
    for (std::size_t i = 0; i < e.Units.size(); ++i)
        for (std::size_t j = i + 1; j < e.Units.size(); ++j)
            if (e.Units[i]->hex.SameCell(e.Units[j]->hex) && e.Units[i]->hex.x >= 0)
                Fault(r, NameOf(*e.Units[i]) + " and " + NameOf(*e.Units[j]) + " share hex " +
                             std::to_string(e.Units[i]->hex.x) + "," + std::to_string(e.Units[i]->hex.y));
}

void AIHarness::Note(Result& r, const Decision& d) {
    const CombatMoveClass& m = d.move;
    if ((m.type == CombatMoveDefs::TYPE_SKILL || m.type == CombatMoveDefs::TYPE_ITEM) && m.spell && m.spell->spell) {
        const int t = m.spell->spell->type;
        if (t == S::SUMMON || t == S::REANIMATE) ++r.seen.summons;
        if (t == S::SHAPESHIFT_BEAR) ++r.seen.shapechanges;
        // Summons are kept out of this count whatever their area, since they are tallied above.
        if (m.spell->area >= 100 && GameEngine::Ptr_SkillLUT->Row(t).catagory != S::CAT_SUMMON) ++r.seen.areaspells;
    }
    const C& e = engine();
    if (m.type == CombatMoveDefs::TYPE_ATTACK && d.unit < static_cast<int>(e.Units.size())) {
        const auto& body = e.Units[static_cast<std::size_t>(d.unit)]->Ptr_ShapeShift;
        if (body && HoldsGun(*body)) ++r.seen.guns;
    }
}

AIHarness::Result AIHarness::Run(int turncap) {
    Result r;
    C& e = engine();
    const auto fault = [&](const std::string& what) { Fault(r, what); };
    // Carries the snapshot from one callback to the other. It stays empty when checks are off or
    // the unit index is bad, and the comparison is then skipped.
    std::optional<FieldSnapshot> before;
    e.BeforeAIDecision = [&](int unit) {
        ++r.turns;
        // The hook runs before the snapshot, so what it changes is not blamed on the decision.
        if (beforeDecision) beforeDecision(unit);
        if (!checks) return;
        if (unit < 0 || unit >= static_cast<int>(e.Units.size())) {
            fault("a decision for no unit (" + std::to_string(unit) + ")");
            return;
        }
        const CombatUnitClass& u = *e.Units[static_cast<std::size_t>(unit)];
        if (!IsAlive(u)) fault("the fallen " + NameOf(u) + " has a turn");
        if (e.Status.Phase != C::PHASE_MOVEUNIT) fault("a decision outside the move phase");
        // Checked between turns: a walk stands its unit on each hex it passes, allies' too.
        CheckField(r);
        before.emplace(e);
    };
    e.AfterAIDecision = [&](int unit, const CombatMoveClass& move) {
        Decision d{r.turns, unit, NameOf(*e.Units[static_cast<std::size_t>(unit)]), move};
        if (checks && before) {
            const std::string changed = FieldSnapshot::Difference(*before, FieldSnapshot(e));
            if (!changed.empty()) fault("the decision of " + d.name + " changed the field: " + changed);
            before.reset();
        }
        // Has to come before the push, which moves d away.
        Note(r, d);
        r.decisions.push_back(std::move(d));
        if (afterDecision) afterDecision(unit, move);
    };

    e.AddToCombatCue(enemies_, UnitGFXDirection::up);
    if (!e.DoWaitingCombat()) {
        fault("the battle did not start");
    } else {
        int idle = 0;
        for (int turns = 0;; turns = r.turns) {
            scene_.step(kLongFrame);
            // Recording is on, so the list of sound calls would otherwise grow for the whole
            // battle.
            platform::Audio::shared().clearCalls();
            // Tested before the cap, so a battle decided in the frame that reaches the cap still
            // counts as ended.
            if (e.Combat_Result != C::BATTLERESULT_UNDECIDED) {
                r.ended = true;
                r.result = e.Combat_Result;
                break;
            }
            if (r.turns >= turncap) {
                fault("no result after " + std::to_string(turncap) + " turns");
                break;
            }
            if (r.faults.size() >= kMostFaults) break;
            const auto acting = e.GetCurrentMovingUnit();
            if (e.Status.Phase == C::PHASE_PLAYERSETUNITS) {
                Press("return");
            } else if (e.Status.Phase == C::PHASE_MOVEUNIT && acting && e.IsPlayerControlled(*acting)) {
                if (checks && !IsAlive(*acting)) fault("the fallen " + NameOf(*acting) + " waits for the player");
                Press("a");
            }
            // The variable turns holds the count from the top of this pass. If it was 12 and is
            // still 12, the pass was idle; at 13 the idle count restarts. A turn begun inside
            // Press counts as well.
            idle = r.turns == turns ? idle + 1 : 0;
            if (idle > kIdleFrames) {
                fault("no turn in " + std::to_string(kIdleFrames) + " frames, phase " + std::to_string(e.Status.Phase));
                break;
            }
        }
    }
    // The callbacks capture locals of this call by reference and must not outlive it.
    e.BeforeAIDecision = nullptr;
    e.AfterAIDecision = nullptr;
    return r;
}
