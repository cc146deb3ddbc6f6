#pragma once
// The wandering mind of a party on the map: its kind and its current goal. Saved with the party.
#include <cstdint>

#include "model/DVec2.h"

class MapClass;
class PartyClass;

class PartyAIClass {
public:
    enum class AIType : std::uint8_t { none = 0, wander = 1, chase = 2 };

    class GoalClass {
    public:
        enum class GoalType : std::uint8_t { none = 0, follow = 1, move = 2, attack = 3, wait = 4 };

        GoalType type = GoalType::none;
        DVec2 pos{0.0, 0.0};
        float timer = 0.0f;
        float movetimer = 0.0f;

        GoalClass() = default;
        explicit GoalClass(GoalType t) : type(t) {}

        static constexpr const char* nrbfName = "PartyAIClass+GoalClass";
        friend constexpr const char* nrbfEnumName(GoalType) { return "PartyAIClass+GoalClass+GoalType"; }
        template <class V>
        void nrbfMembers(V& v) {
            v("type", type);
            v("pos", pos);
            v("timer", timer);
            v("movetimer", movetimer);
        }
    };

    AIType type = AIType::none;
    GoalClass goal;

    // One frame of the wandering mind: wait out a wait, step toward a move goal (giving up when
    // blocked or after 3 s of steps), or pick a new goal once the cooldown has run out.
    void UpdateAI(float time, PartyClass& party, MapClass& Map);

    static constexpr const char* nrbfName = "PartyAIClass";
    friend constexpr const char* nrbfEnumName(AIType) { return "PartyAIClass+AIType"; }
    template <class V>
    void nrbfMembers(V& v) {
        v("type", type);
        v("goal", goal);
        v("Goal_Cooldown", Goal_Cooldown);
    }

private:
    // A wait, or a step to a free neighbour cell; a party beside the player mostly waits.
    void PickRandomMapGoal(PartyClass& party, MapClass& Map);

    float Goal_Cooldown = 0.0f;
};
