#pragma once
// Walking paths between hexes of the battle grid: an A* search over the hexes' neighbour lists
// that keeps the last path found, read back as hexes or queued as the walk of a unit. Every step
// costs 1; the estimate is the straight distance between hex centres in world units.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Coords.h"
#include "platform/Vec.h"

class CombatEngine;
class CombatEventSystem;
class CombatGridClass;
class CombatUnitClass;

class CombPathfindClass {
public:
    static constexpr int MAX_STEPS = 1000;

    enum class NodeState : std::uint8_t { closed = 0, open = 1, untested = 2 };

    class MapNode {
    public:
        double G = 1.0;
        double H = 0.0;
        NodeState state = NodeState::untested;
        std::int16_t parentx = -1;
        std::int16_t parenty = -1;
    };

    class OpenNode {
    public:
        std::int16_t x = 0;
        std::int16_t y = 0;
    };

    int width = 0;
    int height = 0;
    int open_nodes = 0;
    int startx = 0;
    int starty = 0;
    int endx = 0;
    int endy = 0;
    std::vector<OpenNode> Open;
    // The open nodes with their keys, while SortOpenNodes sorts them.
    class SortKey {
    public:
        OpenNode node;
        double f = 0.0;
        double h = 0.0;
    };
    std::vector<SortKey> sortkeys;
    std::vector<MapNode> Grid;
    std::array<OpenNode, MAX_STEPS> Steps{};
    int numberofsteps = 0;

    void InitPathFindingNodes(int w, int h);
    // The number of steps found (the path is in Steps, goal first); -1 when the goal cannot be
    // reached, leaving the last path as it was; 0 for an empty path or one over MAX_STEPS steps.
    int FindPath(int fromx, int fromy, int tox, int toy, bool unitblock, bool usevalidmoves, bool stopnexttohex,
                 const CombatEngine& Ptr_CombatEngine);
    bool ExporeAdjNodes(int posx, int posy, bool unitblock, bool usevalidmoves, bool stopnexttohex,
                        const CombatEngine& Ptr_CombatEngine);
    static double CalculateHCost(platform::Vector2 start, platform::Vector2 end);
    void SortOpenNodes();
    int RetraceSteps();

    // Readers of the last path.
    std::vector<Coords> AddPathToCoordList() const;
    void AddPathToEvents(const std::shared_ptr<CombatUnitClass>& Ptr_U, CombatEventSystem& eventsystem,
                         float speedmod) const;
    void DrawPath(CombatGridClass& Ptr_Grid) const;

private:
    MapNode& Node(int x, int y) { return Grid[static_cast<std::size_t>(x + y * width)]; }
    bool InNodes(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    platform::Vector2 goalpos{0.0f, 0.0f};
};
