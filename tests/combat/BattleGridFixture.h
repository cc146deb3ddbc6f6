#pragma once
// A built battle with one enemy and two allies on a cleared field, each unit put where a case
// needs it, for the grid input, the targets and the spell aiming.
#include <algorithm>
#include <vector>

#include "ControllerFixture.h"
#include "combat/CombatEventSystem.h"

class BattleGridFixture : public ControllerFixture {
protected:
    static constexpr int FOE = 0, ALLY = 1, OTHER = 2;

    void SetUp() override {
        ControllerFixture::SetUp();
        StartBattle(1, 2);
        Frame();
        std::vector<Coords> all;
        for (int y = 0; y < grid().Height; ++y) {
            for (int x = 0; x < grid().Width; ++x) all.emplace_back(x, y);
        }
        grid().ClearObjectsInArea(all);
        events().ClearEvents();
    }

    CombatEventSystem& events() { return *combat().CombatEventHandler; }
    CombatUnitClass& U(int i) { return *combat().Units.at(static_cast<std::size_t>(i)); }
    void Put(int i, Coords h) { U(i).SetOnHex(h.x, h.y, grid()); }
    void Block(Coords h) { grid().HexAt(h.x, h.y).PutObject(0, {0.0f, 0.25f}, nullptr); }

    // The unit's turn, begun as the phase machine begins it, with its highlights.
    void TurnOf(int i) {
        combat().Status.Unit = i;
        combat().HighLightMovementArea(U(i));
        combat().HighLightValidTargets(&U(i), true);
        combat().SetPhase(CombatEngine::PHASE_MOVEUNIT, -1);
        events().ClearEvents();
    }
    void Tap(Coords h) {
        combat().PressHex(h.x, h.y, platform::PointerButton::Left);
        combat().ReleaseHex(h.x, h.y, platform::PointerButton::Left);
    }
    std::vector<int> Kinds() {
        std::vector<int> k;
        for (const auto& e : events().Queued()) k.push_back(e->type);
        return k;
    }
    bool Queues(int type) {
        auto k = Kinds();
        return std::find(k.begin(), k.end(), type) != k.end();
    }
    void PlayEvents() {
        for (int i = 0; i < 3000 && combat().Status.Phase == CombatEngine::PHASE_EXECUTEEVENTS; ++i) Frame();
    }
};
