#pragma once
// One overworld map's state, kept per map number in the saved game state. Filled when the map
// file is read; the overworld gives it its layers, info objects and parties.
class MapClass {
public:
    static constexpr int MAX_MAPS = 200;

    static constexpr const char* nrbfName = "MapClass";
    template <class V>
    void nrbfMembers(V& /*v*/) {}
};
