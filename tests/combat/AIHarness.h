#pragma once
// Headless AI-against-AI battles on the booted game scene, for tests and benchmarks.
//
// AIHarness(seed) boots the whole scene (no drawing) and draws, from the seed, the player's party
// and an enemy party from the game's party templates at levels where area spells, rifles and
// their volleys are learned; some members have read books of SUMMON or SHAPESHIFT. Run() starts
// the battle from the queue and plays it with every unit on automatic: the player's members get
// FLAG_AI_ON, the arrangement is confirmed with Return, the tutorial is off, and a turn that still
// waits for the player (a borrowed body is a new unit without the flag) gets the Auto key. Frames
// are so long that every presentation event ends at once. The battle stops when EndCombat gives a
// result, or at the turn cap.
//
// While it plays, Run() checks (when `checks` is on) that no dead unit gets a turn, that every
// unit stands in at most one list and no two units on one hex, and that each AI decision leaves
// the field as it was (FieldSnapshot); what fails is listed in the result's faults.
//
// To watch or repeat each decision, set the hooks before Run(): beforeDecision runs in the
// decision's frame before GetBestMove (engine().Units[unit] decides; a hook may run GetBestMove
// itself if it restores what that changes: the shared random source and the scratch state),
// afterDecision gets the pick before it is carried out. The result lists every decision.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatMoveClass.h"
#include "platform/Scene.h"

class CombatEngine;
class GameEngine;
class PartyClass;

class AIHarness {
public:
    static constexpr int kTurnCap = 400;

    // One AI decision of a real turn.
    struct Decision {
        int turn = 0;
        int unit = 0;  // index in Units
        std::string name;
        CombatMoveClass move;
    };
    // What the battle showed: chosen and carried out, by kind.
    struct Seen {
        int summons = 0;       // SUMMON or REANIMATE casts
        int shapechanges = 0;  // SHAPESHIFT casts
        int guns = 0;          // attacks with a rifle, shotgun or artillery
        int areaspells = 0;    // casts and items that strike an area
    };
    struct Result {
        bool ended = false;  // EndCombat gave a result before the cap
        int result = 0;      // a CombatEngine::BATTLERESULT_ value
        int turns = 0;
        std::vector<std::string> faults;
        std::vector<Decision> decisions;
        Seen seen;
    };

    explicit AIHarness(std::uint32_t seed);
    ~AIHarness();
    AIHarness(const AIHarness&) = delete;
    AIHarness& operator=(const AIHarness&) = delete;

    Result Run(int turncap = kTurnCap);

    CombatEngine& engine();

    bool checks = true;
    std::function<void(int unit)> beforeDecision;
    std::function<void(int unit, const CombatMoveClass& move)> afterDecision;

private:
    void DrawParties();
    void Press(const char* key);
    void Fault(Result& r, const std::string& what);
    void CheckField(Result& r);
    void Note(Result& r, const Decision& d);

    std::uint32_t seed_;
    platform::Scene scene_;
    GameEngine* root_ = nullptr;
    std::shared_ptr<PartyClass> enemies_;
};
