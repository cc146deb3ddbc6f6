/*
 * Lets a party wander by giving it one small goal at a time, either a short wait or a walk to a
 * neighbouring cell. UpdateAI advances the current goal and replaces it with a blank one when it
 * ends, is blocked or takes too long. With no goal to pursue it counts down Goal_Cooldown and has
 * PickRandomMapGoal choose the next.
 */
#include "model/PartyAIClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"

namespace {

using Goal = PartyAIClass::GoalClass;

constexpr float kStepEvery = 0.1f;  // seconds between steps
// Has to stay above kNear, or every full step would count as not moved and end the goal.
constexpr double kStep = 0.05;      // tiles per step
constexpr double kNear = 0.02;      // snaps, or counts as not moved
constexpr float kGiveUpAfter = 3.0f;

double Distance(const DVec2& a, const DVec2& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void PartyAIClass::UpdateAI(float time, PartyClass& party, MapClass& Map) {
    if (type == AIType::none) return;
    switch (goal.type) {
        case Goal::GoalType::wait:
            goal.timer -= time;
            if (goal.timer <= 0.0f) goal = GoalClass();
            return;
        case Goal::GoalType::move: {
            goal.movetimer += time;
            if (goal.movetimer < kStepEvery) return;
            goal.movetimer = 0.0f;
            const DVec2 from = party.mappos;
            const double left = Distance(from, goal.pos);
            if (left <= kNear) {
                party.mappos = goal.pos;
                goal = GoalClass();
                return;
            }
            // The share of the remaining way to cover, capped so the last step lands on the goal:
            // 2 tiles left gives 0.025, 0.03 left gives 1. The check above keeps left from being
            // zero.
            const double step = std::min(kStep, left) / left;
            party.MoveBy(DVec2((goal.pos.x - from.x) * step, (goal.pos.y - from.y) * step), Map);
            // MoveBy may stop the party at an obstacle; a goal it can't get nearer to is dropped
            // here.
            if (Distance(from, party.mappos) <= kNear) {
                goal = GoalClass();
                return;
            }
            goal.timer += time;
            if (goal.timer >= kGiveUpAfter) goal = GoalClass();
            return;
        }
        default:
            Goal_Cooldown -= time;
            if (Goal_Cooldown <= 0.0f) {
                Goal_Cooldown = 0.0f;
                PickRandomMapGoal(party, Map);
            }
            return;
    }
}

void PartyAIClass::PickRandomMapGoal(PartyClass& party, MapClass& Map) {
    Goal_Cooldown = 2.0f;
    GoalClass wait(Goal::GoalType::wait);
    wait.timer = 1.0f;
    // One wait is in the list from the start, so a party walled in on all sides still has
    // something to draw.
    std::vector<GoalClass> candidates{wait};

    const Coords cell = party.mappos.ToCoords();
    const MapEngine* engine = GameEngine::Ptr_MapEngine;
    const PartyClass* player = engine && engine->SaveData ? engine->SaveData->PlayerParty.get() : nullptr;
    const Coords at = player ? player->mappos.ToCoords() : Coords(-1000, -1000, 0);
    if (std::abs(cell.x - at.x) > 1 || std::abs(cell.y - at.y) > 1) {
        Goal_Cooldown = 0.0f;
    } else {
        // Beside the player the party lingers more: with all eight neighbours free, 4 of 12
        // candidates are waits, against 1 of 9 elsewhere.
        for (int i = 0; i < 3; ++i) candidates.push_back(wait);
    }

    for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
        for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
            if (x == cell.x && y == cell.y) continue;
            // A neighbour's centre lies exactly one radius past the edge, where the circle test
            // no longer sees the cell, so the cell itself is asked too.
            const DVec2 centre(x + 0.5, y + 0.5);
            if (!Map.CanMoveToTile(party, Coords(x, y, 0))) continue;
            if (!Map.CanMoveToPos(party, centre, party.mappos).blockedAt.empty()) continue;
            GoalClass move(Goal::GoalType::move);
            move.pos = centre;
            candidates.push_back(move);
        }
    }
    // Overrides both values set above, so an enemy's cooldown is 1 second near the player or not.
    if (party.alignment == PartyAlignment::enemy) Goal_Cooldown = 1.0f;
    goal = candidates[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(candidates.size())))];
}
