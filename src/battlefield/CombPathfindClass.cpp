/*
 * Finds a walking path over the battle grid and keeps it for the readers at the end.
 * InitPathFindingNodes sizes the node arrays and has to run before FindPath. FindPath then expands
 * the best open hex again and again: ExporeAdjNodes updates its neighbours and SortOpenNodes
 * brings the next best to Open[0]. Once the goal is touched, RetraceSteps follows the parent links
 * back into Steps, so Steps runs from goal to start and the readers that need walking order go
 * through it backwards.
 */
#include "battlefield/CombPathfindClass.h"

#include <cmath>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"

void CombPathfindClass::InitPathFindingNodes(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    Grid.assign(static_cast<std::size_t>(width * height), MapNode{});
    // One slot per hex is enough, because SortOpenNodes lists a hex at most once.
    Open.assign(static_cast<std::size_t>(width * height), OpenNode{});
    Steps.fill(OpenNode{});
    numberofsteps = 0;
    open_nodes = 0;
}

int CombPathfindClass::FindPath(int fromx, int fromy, int tox, int toy, bool unitblock, bool usevalidmoves,
                                bool stopnexttohex, const CombatEngine& Ptr_CombatEngine) {
    const CombatGridClass* grid = Ptr_CombatEngine.Grid;
    // A search from or toward no hex of the grid finds nothing rather than reading past the nodes.
    if (grid == nullptr || !InNodes(fromx, fromy) || !InNodes(tox, toy) || !grid->IsValidHex(fromx, fromy) ||
        !grid->IsValidHex(tox, toy)) {
        return -1;
    }
    open_nodes = 0;
    startx = fromx;
    starty = fromy;
    endx = tox;
    endy = toy;
    goalpos = grid->HexAt(tox, toy).GetPos();
    // Only the state is reset. The start keeps the G of an earlier search, which does no harm:
    // every other G in this search is counted from it, so all keys shift by the same amount.
    // Parents and costs are written anew when a hex is opened.
    for (MapNode& n : Grid) n.state = NodeState::untested;
    // The start goes in by hand while open_nodes stays 0; the count is first looked at after the
    // start has been expanded.
    Open[0] = OpenNode{static_cast<std::int16_t>(fromx), static_cast<std::int16_t>(fromy)};
    while (true) {
        // A copy, since the sort at the end of ExporeAdjNodes rewrites Open.
        const OpenNode next = Open[0];
        if (ExporeAdjNodes(next.x, next.y, unitblock, usevalidmoves, stopnexttohex, Ptr_CombatEngine)) {
            return RetraceSteps();
        }
        if (open_nodes == 0) return -1;
    }
}

// Closes one hex and opens or improves its neighbours. It returns true as soon as the goal is
// among them with its parent set, and false after re-sorting the open hexes.
bool CombPathfindClass::ExporeAdjNodes(int posx, int posy, bool unitblock, bool usevalidmoves, bool stopnexttohex,
                                       const CombatEngine& Ptr_CombatEngine) {
    const CombatGridClass& grid = *Ptr_CombatEngine.Grid;
    MapNode& here = Node(posx, posy);
    here.state = NodeState::closed;
    for (const Coords& n : grid.HexAt(posx, posy).AdjHexes) {
        const bool isgoal = n.x == endx && n.y == endy;
        // Comes before the checks below, so a goal that is occupied, blocked or not in ValidMoves
        // can still be approached. The goal itself remains part of the path, as Steps[0].
        if (stopnexttohex && isgoal) {
            Node(n.x, n.y).parentx = static_cast<std::int16_t>(posx);
            Node(n.x, n.y).parenty = static_cast<std::int16_t>(posy);
            return true;
        }
        // Hexes at the edge list (-1, -1) for a missing neighbour; InNodes keeps such an entry
        // from being used as an index by Node.
        if (!grid.CanPutUnitOnHex(n.x, n.y) || !InNodes(n.x, n.y)) continue;
        if (usevalidmoves && !CombatEngine::IsValidHexInList(n.x, n.y, Ptr_CombatEngine.ValidMoves)) continue;
        if (unitblock && Ptr_CombatEngine.CheckHexForUnit(n.x, n.y) != -1) continue;
        MapNode& node = Node(n.x, n.y);
        if (node.state == NodeState::closed) continue;
        // Without stopnexttohex the goal has to pass the same checks as any other hex.
        if (isgoal) {
            node.parentx = static_cast<std::int16_t>(posx);
            node.parenty = static_cast<std::int16_t>(posy);
            return true;
        }
        if (node.state == NodeState::open) {
            const double h = CalculateHCost(grid.HexAt(n.x, n.y).GetPos(), goalpos);
            // H depends only on the hex, so this in effect compares G: a hex reached at 6 gets a
            // new parent when here.G is 4, since 4 + 1 is less.
            if (here.G + 1.0 + h < node.G + node.H) {
                node.G = here.G + 1.0;
                node.H = h;
                node.parentx = static_cast<std::int16_t>(posx);
                node.parenty = static_cast<std::int16_t>(posy);
            }
        } else if (node.state == NodeState::untested) {
            node.G = here.G + 1.0;
            node.H = CalculateHCost(grid.HexAt(n.x, n.y).GetPos(), goalpos);
            node.parentx = static_cast<std::int16_t>(posx);
            node.parenty = static_cast<std::int16_t>(posy);
            node.state = NodeState::open;
        }
    }
    SortOpenNodes();
    return false;
}

double CombPathfindClass::CalculateHCost(platform::Vector2 start, platform::Vector2 end) {
    const double dx = static_cast<double>(end.x) - static_cast<double>(start.x);
    const double dy = static_cast<double>(end.y) - static_cast<double>(start.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Rebuilds the open list from the node states, so hexes closed or opened by the last expansion
// need no separate bookkeeping. The row by row scan gives the order that the stable sort keeps for
// ties.
void CombPathfindClass::SortOpenNodes() {
    open_nodes = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Node(x, y).state != NodeState::open) continue;
            Open[static_cast<std::size_t>(open_nodes++)] =
                OpenNode{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        }
    }
    // By G + H, then H; stable on equal keys, so ties go to the lower row, then the lower
    // column. An insertion sort on the keys worked out once.
    std::vector<SortKey>& keyed = sortkeys;
    // The buffer is a member, so its memory is reused from one expansion to the next.
    keyed.resize(static_cast<std::size_t>(open_nodes));
    for (int i = 0; i < open_nodes; ++i) {
        const OpenNode& o = Open[static_cast<std::size_t>(i)];
        const MapNode& n = Node(o.x, o.y);
        const SortKey k{o, n.G + n.H, n.H};
        int j = i;
        for (; j > 0; --j) {
            const SortKey& prev = keyed[static_cast<std::size_t>(j - 1)];
            // Moves k forward only past strictly worse keys: f 5 with h 2 goes ahead of f 5 with h
            // 3, while an equal pair stays as scanned.
            if (!(k.f < prev.f || (k.f == prev.f && k.h < prev.h))) break;
            keyed[static_cast<std::size_t>(j)] = prev;
        }
        keyed[static_cast<std::size_t>(j)] = k;
    }
    for (int i = 0; i < open_nodes; ++i) Open[static_cast<std::size_t>(i)] = keyed[static_cast<std::size_t>(i)].node;
}

// The start is not stored: a path from A over B to C gives Steps C, B and returns 2.
int CombPathfindClass::RetraceSteps() {
    numberofsteps = 0;
    int x = endx;
    int y = endy;
    while (x != startx || y != starty) {
        // Tested before the write, so the index stays inside Steps. A path of exactly 1000 steps
        // still fits; a longer one is dropped whole, not cut short.
        if (numberofsteps == MAX_STEPS) {
            numberofsteps = 0;
            return 0;
        }
        Steps[static_cast<std::size_t>(numberofsteps++)] =
            OpenNode{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        const MapNode& n = Node(x, y);
        x = n.parentx;
        y = n.parenty;
        if (!InNodes(x, y)) break;
    }
    return numberofsteps;
}

// Goes from the last step to the first to give walking order, without the hex the unit stands on.
std::vector<Coords> CombPathfindClass::AddPathToCoordList() const {
    std::vector<Coords> path;
    path.reserve(static_cast<std::size_t>(numberofsteps));
    for (int i = numberofsteps - 1; i >= 0; --i) path.emplace_back(Steps[static_cast<std::size_t>(i)].x,
                                                                   Steps[static_cast<std::size_t>(i)].y, 0);
    return path;
}

void CombPathfindClass::AddPathToEvents(const std::shared_ptr<CombatUnitClass>& Ptr_U, CombatEventSystem& eventsystem,
                                        float speedmod) const {
    // Each step queues two events, the move and then a return to the idle animation, so a path of
    // 3 steps adds 6. The move's time is 8 times speedmod, 4 for a speedmod of 0.5.
    for (int i = numberofsteps - 1; i >= 0; --i) {
        const OpenNode& s = Steps[static_cast<std::size_t>(i)];
        auto walk = std::make_shared<CombatEventClass>();
        walk->type = CombatEventDefs::TYPE_MOVEUNITTOHEX;
        walk->positions.push_back({static_cast<float>(s.x), static_cast<float>(s.y)});
        walk->units.push_back(Ptr_U);
        walk->time = speedmod * 8.0f;
        eventsystem.AddEvent(walk);
        auto idle = std::make_shared<CombatEventClass>();
        idle->type = CombatEventDefs::TYPE_SETUNITANIMATION;
        idle->direction = UnitGFXClass::Direction::invalid;
        idle->action = UnitGFXClass::Action::idle;
        idle->units.push_back(Ptr_U);
        eventsystem.AddEvent(idle);
    }
}

void CombPathfindClass::DrawPath(CombatGridClass& Ptr_Grid) const {
    // Clears earlier flashes first, so hexes of a previous path do not stay lit beside the new
    // one.
    Ptr_Grid.StopAllFlashingHexes();
    for (int i = 0; i < numberofsteps; ++i) {
        const OpenNode& s = Steps[static_cast<std::size_t>(i)];
        Ptr_Grid.SetHexToFlash(s.x, s.y, CombatGridClass::FLASH_SETUP);
    }
}
