#pragma once
// What a battle's field holds that an AI decision may not change: the unit lists, each unit's
// place, turn state, body (flags, level, skills, effects, equipment) and its party's backpack,
// the grid's terrain and obstacles, the phase, the event queue and the unit graphics. Left out is
// what a decision refreshes: skill bonuses from equipment and the speed penalty (RefreshStats),
// the AI figures, ValidMoves and the grid's path-search marks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CombatEngine;

class FieldSnapshot {
public:
    explicit FieldSnapshot(const CombatEngine& engine);

    // Empty when both hold the same; else the first value that differs, named.
    static std::string Difference(const FieldSnapshot& before, const FieldSnapshot& after);

private:
    struct Entry {
        std::string_view what;
        int unit;   // index in the list named by what; -1 for the field itself
        int index;  // a skill, effect or slot number; -1 when none
        std::int64_t value;
        bool SameKey(const Entry& o) const { return what == o.what && unit == o.unit && index == o.index; }
    };
    void Add(std::string_view what, int unit, int index, std::int64_t value) {
        entries.push_back({what, unit, index, value});
    }
    static std::string Describe(const Entry& e);

    std::vector<Entry> entries;
};
