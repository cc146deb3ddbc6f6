/*
 * Searches a grid of cells for a chain from start to goal, then walks that chain back to hand it
 * out or draw it. InitPathFindingNodes must size the nodes for a map before FindPath will search
 * it. FindPath keeps expanding Open[0]; each expansion that does not reach the goal updates the
 * neighbours in Grid and rebuilds Open, which puts the best candidate back in slot 0. The result
 * lives as parent links in Grid together with start and end, and RetraceSteps reads these for both
 * GetSteps and DrawPath.
 */
#include "overworld/PathfindClass.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "model/MapClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapTileEffectClass.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

namespace {

// How long a drawn path stays on the map.
constexpr float STEP_MARK_SECONDS = 5.0f;

// Truncation goes towards zero, so -0.4 would land in cell 0; FindPath therefore tests the sign of
// a position before its cell is taken.
Coords CellOf(const DVec2& p) { return Coords(static_cast<int>(std::trunc(p.x)), static_cast<int>(std::trunc(p.y))); }

}  // namespace

void PathfindClass::InitPathFindingNodes(const MapClass& Map) {
    width = std::max(Map.mapwidth, 0);
    height = std::max(Map.mapheight, 0);
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Grid.assign(cells, MapNode{});
    // One slot per cell, so SortOpenNodes has room even if the whole grid were open.
    Open.assign(cells, Coords{});
    Steps.assign(MAX_STEPS, DVec2{});
    adjnodes.fill(Coords{});
    open_nodes = 0;
    numberofsteps = 0;
}

bool PathfindClass::FindPath(const PartyClass* party, const DVec2& startpos, const DVec2& endpos, const MapClass& Map) {
    // Written so that a position that is not a number fails too.
    auto inside = [](double v, int size) { return v >= 0 && std::trunc(v) <= size - 1; };
    // On a map 10 wide, x = 9.9 passes because it truncates to 9, and x = 10.0 fails.
    if (!inside(startpos.x, Map.mapwidth) || !inside(startpos.y, Map.mapheight) || !inside(endpos.x, Map.mapwidth) ||
        !inside(endpos.y, Map.mapheight))
        return false;
    // Nodes made for another map would be read past their end.
    if (Map.mapwidth != width || Map.mapheight != height || Grid.empty()) return false;
    open_nodes = 0;
    start = startpos;
    end = endpos;
    // Only the state is reset. A cell's G, H and parent are overwritten when it is first opened;
    // the start keeps its old G, which shifts all costs of this search equally and leaves their
    // order unchanged.
    for (MapNode& n : Grid) n.state = NodeState::untested;
    Open[0] = CellOf(startpos);
    // The body runs before the test because the start sits in Open[0] while open_nodes is still 0.
    do {
        if (ExporeAdjNodes(party, Open[0].x, Open[0].y, Map)) return true;
    } while (open_nodes > 0);
    platform::Log::line("Path was never solved");
    return false;
}

// Closes the given cell and offers itself as parent to its neighbours. It returns true as soon as
// the goal is among them, without comparing other ways in. Grid is indexed with the map's width,
// so the nodes must have been made for this same map.
bool PathfindClass::ExporeAdjNodes(const PartyClass* /*party*/, int posx, int posy, const MapClass& Map) {
    const Coords goal = CellOf(end);
    const int w = Map.mapwidth;
    Grid[static_cast<std::size_t>(posx + posy * w)].state = NodeState::closed;
    const int G = Grid[static_cast<std::size_t>(posx + posy * w)].G;
    adjnodes = {Coords(posx - 1, posy + 1), Coords(posx, posy + 1),     Coords(posx + 1, posy + 1),
                Coords(posx - 1, posy),     Coords(posx + 1, posy),     Coords(posx - 1, posy - 1),
                Coords(posx, posy - 1),     Coords(posx + 1, posy - 1)};
    for (const Coords& a : adjnodes) {
        // Neighbours of an edge cell lie outside the map.
        if (!Map.MapPosIsValid(a.x, a.y)) continue;
        MapNode& n = Grid[static_cast<std::size_t>(a.x + a.y * w)];
        if (n.state == NodeState::closed) continue;
        if (a.x == goal.x && a.y == goal.y) {
            n.parent = Coords(posx, posy);
            return true;
        }
        const int newG = G + 10;
        // Counts horizontal and vertical distance separately. With the goal 3 right and 2 up, H is
        // 50, and a diagonal step towards it costs 10 but lowers H by 20, so diagonals are
        // favoured.
        const int newH = 10 * (std::abs(a.x - goal.x) + std::abs(a.y - goal.y));
        if (n.state == NodeState::open) {
            // H is the same for the same cell and goal, so this comes down to a smaller G.
            if (newG + newH < n.G + n.H) {
                n.G = newG;
                n.H = newH;
                n.parent = Coords(posx, posy);
            }
        } else {
            n.G = newG;
            n.H = newH;
            n.parent = Coords(posx, posy);
            n.state = NodeState::open;
        }
    }
    SortOpenNodes();
    return false;
}

// Rebuilds Open from the states in Grid, which is how a cell just closed drops out, then
// bubble-sorts it. Entries beyond open_nodes are leftovers and must not be read.
void PathfindClass::SortOpenNodes() {
    open_nodes = 0;
    for (std::size_t i = 0; i < Grid.size(); ++i)
        if (Grid[i].state == NodeState::open)
            Open[static_cast<std::size_t>(open_nodes++)] =
                Coords(static_cast<int>(i) % width, static_cast<int>(i) / width);
    auto before = [this](const Coords& a, const Coords& b) {
        const MapNode& na = Grid[static_cast<std::size_t>(a.x + a.y * width)];
        const MapNode& nb = Grid[static_cast<std::size_t>(b.x + b.y * width)];
        const int fa = na.G + na.H, fb = nb.G + nb.H;
        // Lowest G + H first, and on a tie the cell estimated nearer to the goal. Full ties keep
        // their grid order because only a strict "before" swaps.
        return fa < fb || (fa == fb && na.H < nb.H);
    };
    for (int pass = 0; pass < open_nodes - 1; ++pass) {
        bool swapped = false;
        for (int i = 0; i + 1 < open_nodes; ++i) {
            if (before(Open[static_cast<std::size_t>(i + 1)], Open[static_cast<std::size_t>(i)])) {
                std::swap(Open[static_cast<std::size_t>(i)], Open[static_cast<std::size_t>(i + 1)]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

// Follows the parents from the goal's cell and stops at the start's cell, which is not stored.
// From (2,2) to (4,4) by way of (3,3), Steps holds (4,4), (3,3) and the count is 2.
int PathfindClass::RetraceSteps() {
    numberofsteps = 0;
    const Coords from = CellOf(start);
    Coords c = CellOf(end);
    while (!(c.x == from.x && c.y == from.y)) {
        // A chain of exactly MAX_STEPS is kept. The limit also ends a chain of parents that never
        // meets the start, and the count of 0 then tells callers there is no path.
        if (numberofsteps > MAX_STEPS - 1) {
            numberofsteps = 0;
            platform::Log::line("Too many Steps, quitting");
            break;
        }
        // A parent outside the nodes (never searched) ends the chain.
        if (c.x < 0 || c.y < 0 || c.x >= width || c.y >= height) {
            numberofsteps = 0;
            break;
        }
        Steps[static_cast<std::size_t>(numberofsteps++)] = DVec2(c.x, c.y);
        c = Grid[static_cast<std::size_t>(c.x + c.y * width)].parent;
    }
    return numberofsteps;
}

std::vector<DVec2> PathfindClass::GetSteps() {
    RetraceSteps();
    std::vector<DVec2> list;
    // Steps runs goal first, so it is read backwards. For a goal of (4.2,4.6) reached through
    // (3,3), the list becomes (3.5,3.5), (4.2,4.6).
    for (int i = numberofsteps - 1; i >= 0; --i) {
        const DVec2& s = Steps[static_cast<std::size_t>(i)];
        list.emplace_back(s.x + 0.5, s.y + 0.5);
    }
    // The goal itself in place of its cell's centre; start and goal in one cell give only the goal.
    if (!list.empty()) list.pop_back();
    list.push_back(end);
    return list;
}

void PathfindClass::DrawPath() {
    RetraceSteps();
    if (numberofsteps == 0) return;
    MapEngine* engine = GameEngine::Ptr_MapEngine;
    if (!engine || !engine->Obj_MapTileEffect) return;
    for (int i = numberofsteps - 1, number = 1; i >= 0; --i, ++number) {
        const DVec2& s = Steps[static_cast<std::size_t>(i)];
        platform::Object& copy = GameEngine::MakeCopyOfObj(*engine->Obj_MapTileEffect);
        // Beside the template, in the map window's frame, where the marker's position is meant.
        copy.setParent(engine->Obj_MapTileEffect->parent(), false);
        copy.setActive(true);
        const Coords cell = CellOf(s);
        copy.setName("step " + std::to_string(number) + " x " + std::to_string(cell.x) + " y " + std::to_string(cell.y));
        if (auto* marker = copy.get<MapTileEffectClass>())
            marker->Init(DVec2(cell.x, cell.y), STEP_MARK_SECONDS, platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
}
