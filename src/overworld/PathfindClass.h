#pragma once
// A best-first search over the cells of the current map, eight neighbours a cell, every step
// costing 10, with the found path retraced into positions. It ignores walkability.
#include <array>
#include <cstdint>
#include <vector>

#include "model/Coords.h"
#include "model/DVec2.h"

class MapClass;
class PartyClass;

class PathfindClass {
public:
    static constexpr int MAX_STEPS = 1000;

    enum class NodeState : std::uint8_t { closed = 0, open = 1, untested = 2 };

    class MapNode {
    public:
        int G = 0;  // cost from the start
        int H = 0;  // estimate to the end
        NodeState state = NodeState::untested;
        Coords parent;
    };

    int width = 0;
    int height = 0;
    int open_nodes = 0;
    DVec2 start{0.0, 0.0};
    DVec2 end{0.0, 0.0};
    std::vector<Coords> Open;
    std::vector<MapNode> Grid;  // cell (x, y) at x + y * width
    std::array<Coords, 8> adjnodes{};
    std::vector<DVec2> Steps = std::vector<DVec2>(MAX_STEPS);  // end first
    int numberofsteps = 0;

    void InitPathFindingNodes(const MapClass& Map);
    // The party is not looked at.
    bool FindPath(const PartyClass* party, const DVec2& startpos, const DVec2& endpos, const MapClass& Map);
    bool ExporeAdjNodes(const PartyClass* party, int posx, int posy, const MapClass& Map);
    void SortOpenNodes();
    int RetraceSteps();
    std::vector<DVec2> GetSteps();
    void DrawPath();
};
