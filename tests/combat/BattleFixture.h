#pragma once
// The booted game with a battlefield and units standing on it, and the battle's event queue
// played frame by frame at a fixed frame time.
#include <memory>
#include <string>
#include <vector>

#include "../scene/BootedScene.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "overworld/MapEngine.h"
#include "shell/GameEngine.h"

class BattleFixture : public BootedScene {
public:
    using Defs = CombatEventDefs;
    using UnitPtr = std::shared_ptr<CombatUnitClass>;
    using EventPtr = std::shared_ptr<CombatEventClass>;

    void SetUp() override {
        BootedScene::SetUp();
        combat().Grid->ClearObjectsInArea(AllHexes());
        combat().Grid->ResetGridStuff();
        combat().Pathfind->InitPathFindingNodes(combat().Grid->Width, combat().Grid->Height);
        // The queue hands back to the playing phase itself: its entry does nothing, and the
        // reset of the phase's wait shows that the hand-back happened.
        events().return_to_phase = CombatEngine::PHASE_EXECUTEEVENTS;
    }
    void TearDown() override {
        BootedScene::TearDown();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
    }

    CombatEngine& combat() { return *GameEngine::Ptr_CombatEngine; }
    CombatEventSystem& events() { return *combat().CombatEventHandler; }
    CombatGridClass& grid() { return *combat().Grid; }

    std::vector<Coords> AllHexes() {
        std::vector<Coords> all;
        for (int y = 0; y < combat().Grid->Height; ++y) {
            for (int x = 0; x < combat().Grid->Width; ++x) all.emplace_back(x, y);
        }
        return all;
    }

    // A living unit of class 1 with its sprite, standing on (x, y).
    UnitPtr Stand(int x, int y, PartyAlignment side = PartyAlignment::ally, const std::string& name = "Unit") {
        auto body = std::make_shared<UnitClass>();
        body->Create(name, 1, 1);
        auto u = std::make_shared<CombatUnitClass>();
        u->Create(false, body, side, MapEngine::Ptr_MapUnitGFXEngine->UMapGFXObj, combat().Ptr_Units, nullptr);
        u->SetOnHex(x, y, grid());
        combat().Units.push_back(u);
        return u;
    }

    EventPtr Add(int type) {
        auto e = std::make_shared<CombatEventClass>();
        e->type = type;
        events().AddEvent(e);
        return e;
    }
    EventPtr AddWait(float t) {
        EventPtr e = Add(0);
        e->Wait(t);
        return e;
    }

    // One frame of the queue at frame time dt; true once the queue has handed back its phase.
    bool Step(float dt) {
        combat().Status.Wait = 1.0f;
        events().Update(dt);
        return combat().Status.Wait == 0.0f;
    }
    // Frames until the hand-back, counting its own frame; -1 when it has not come after cap frames.
    int PlayAll(float dt, int cap = 100000) {
        for (int f = 1; f <= cap; ++f) {
            if (Step(dt)) return f;
        }
        return -1;
    }

    platform::Vector2 HexPos(int x, int y) { return grid().GetPosForHex(Coords(x, y)) + grid().GetUnitHexOffset(); }
    // The kinds queued, head first.
    std::vector<int> Types() {
        std::vector<int> t;
        for (const auto& e : events().Queued()) t.push_back(e->type);
        return t;
    }
    const CombatEventClass& At(std::size_t i) { return *events().Queued().at(i); }
};
