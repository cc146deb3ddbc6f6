// Reach fills with their rings, distances, stepped and sampled lines over the battle grid.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/UsefulFunctions.h"
#include "shell/GameEngine.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// The battle's unit standing on a hex, if any.
const CombatUnitClass* UnitOn(int x, int y) {
    // Without a running battle every hex counts as empty of units.
    if (GameEngine::Ptr_CombatEngine == nullptr) return nullptr;
    return GameEngine::Ptr_CombatEngine->UnitOnHex(x, y);
}

}  // namespace

// The MOVE_ fields are working space shared by all fills, so each fill has to reset them and two
// fills cannot be interleaved.
void CombatGridClass::ClearMovementCalcs() {
    for (auto& row : Hexes) {
        for (HexClass& h : row) {
            h.MOVE_movement = 0;
            h.MOVE_success = false;
            h.MOVE_checked = false;
            h.MOVE_added = false;
        }
    }
}

void CombatGridClass::PlantMovement(int x, int y, int m, bool /*terraincost*/) {
    HexClass& h = HexAt(x, y);
    // m is what the spreading hex has left, and a step costs 100. A hex that has already spread is
    // closed, and one that already has as much or more left keeps its value.
    if (h.MOVE_checked || m - 100 < 0 || h.MOVE_movement >= m - 100) return;
    h.MOVE_movement = m - 100;
    h.MOVE_success = true;
}

// One pass in scan order. A hex planted earlier in the same pass spreads in it too, so a hex
// keeps the ring of whichever hex reached it first in the scan, not its true step count.
bool CombatGridClass::SpreadMovement(bool /*terraincost*/, bool objectblock, PartyAlignment alignment, bool allyblock,
                                     bool enemyblock, std::vector<Coords>& hexes, int /*ring*/) {
    bool nothingspread = true;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            HexClass& h = HexAt(x, y);
            // A hex with 100 left cannot pay for a further step. Without this test its neighbours
            // would still be added to the list below, although they are out of range.
            if (h.MOVE_movement < 200 || h.MOVE_checked) continue;
            nothingspread = false;
            for (const Coords& n : h.AdjHexes) {
                if (!IsValidHex(n.x, n.y)) continue;
                bool d = objectblock ? CanPutUnitOnHex(n.x, n.y) : true;
                bool admitted = d;
                // Only a block by units needs the unit standing there.
                if (const CombatUnitClass* u = d && (enemyblock || allyblock) ? UnitOn(n.x, n.y) : nullptr; u != nullptr) {
                    bool sameside = u->alignment == alignment;
                    // enemyblock admits only units of the given side, and allyblock refuses
                    // exactly those; with both set, an occupied hex is closed whoever stands
                    // there.
                    admitted = (!enemyblock || sameside) && !(sameside && allyblock);
                }
                if (!admitted) continue;
                PlantMovement(n.x, n.y, h.MOVE_movement, false);
                HexClass& nh = HexAt(n.x, n.y);
                // A hex can be met from several neighbours, and this flag lets it into the list
                // only once.
                if (!nh.MOVE_added) {
                    nh.MOVE_added = true;
                    // r temporarily holds what the spreading hex had left; FindHexesForRange turns
                    // it into a ring number at the end.
                    hexes.push_back(Coords(n.x, n.y, h.MOVE_movement));
                }
            }
            h.MOVE_checked = true;
        }
    }
    // True once no hex could spread, which ends the caller's loop. Any other pass closes at least
    // one hex, so the loop comes to an end.
    return nothingspread;
}

std::vector<Coords> CombatGridClass::FindHexesForRange(int centerx, int centery, int range, bool terraincost,
                                                       bool objectblock, PartyAlignment alignment, bool allyblock,
                                                       bool enemyblock, bool ignorecenterhex) {
    std::vector<Coords> listed;
    if (!IsValidHex(centerx, centery)) return listed;
    // When neither obstacles nor units matter, the result depends only on the grid's layout and
    // can be kept. The key leaves out terraincost and alignment because they do not change such a
    // fill. A kept result is returned without touching the MOVE_ fields, so these may still
    // describe an earlier fill.
    const bool layoutonly = KeepAreas && !objectblock && !allyblock && !enemyblock;
    const std::array<int, 4> key{centerx, centery, range, ignorecenterhex ? 1 : 0};
    if (layoutonly) {
        if (keptareascells != Width * Height) {
            keptareas.clear();
            keptareascells = Width * Height;
        }
        if (const auto kept = keptareas.find(key); kept != keptareas.end()) return kept->second;
    }
    ClearMovementCalcs();
    HexClass& c = HexAt(centerx, centery);
    c.MOVE_success = true;
    c.MOVE_movement = range;
    // Marking the centre as added stops its neighbours from listing it again, and keeps it out
    // altogether when ignorecenterhex is set.
    c.MOVE_added = true;
    if (!ignorecenterhex) listed.push_back(Coords(centerx, centery, range + 100));

    // Same-side units never stop the fill itself; allyblock only thins the result.
    while (!SpreadMovement(terraincost, objectblock, alignment, false, enemyblock, listed, 0)) {
    }

    std::vector<Coords> result;
    result.reserve(listed.size());
    for (Coords e : listed) {
        if (allyblock) {
            const CombatUnitClass* u = UnitOn(e.x, e.y);
            if (u != nullptr && u->alignment == alignment) continue;
        }
        // With range 300 the centre was listed with 400 and becomes ring 0, its neighbours with
        // 300 become ring 1, and hexes reached from those with 200 become ring 2. Those last ones
        // have 100 left and end the fill, so a range of 300 covers two rings.
        e.r = (range + 100 - e.r) / 100;
        result.push_back(e);
    }
    if (layoutonly) keptareas.emplace(key, result);
    return result;
}

float CombatGridClass::FindDistanceBetween2Hexes(Coords s, Coords e) const {
    Vector2 d = GetPosForHex(e) - GetPosForHex(s);
    // This equals the larger of |dx| and |dy| when both have the same sign, and their sum when the
    // signs differ: (3, 1) gives 3, (3, -1) gives 4. It works on hex positions, so the result is
    // in position units and not in steps.
    return (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.x - d.y)) * 0.5f;
}

std::vector<Coords> CombatGridClass::GetHexLine(Coords start, Coords end) const {
    std::vector<Coords> line;
    if (!IsValidHex(start.x, start.y)) return line;
    line.push_back(Coords(start.x, start.y, 0));
    Coords current = start;
    for (int i = 0; i < Width * Height + 1; ++i) {
        // The angle is taken anew from each hex reached, so the line keeps correcting itself
        // towards the end. It stops at the end hex or at the grid's edge, and the loop limit
        // covers a line that does neither.
        Coords next = GetAdjHexForAngle(current, GetAngleBetween2Hexes(current, end));
        if (!IsValidHex(next.x, next.y)) break;
        line.push_back(Coords(next.x, next.y, 0));
        current = next;
        if (current.SameCell(end)) break;
    }
    return line;
}

// Repeats the line's steps, counted from its start on every pass, until it is long enough or
// meets the edge. A pass that adds nothing (a line with no step) ends it as well.
std::vector<Coords> CombatGridClass::ContinueHexLine(const std::vector<Coords>& line, int totalhexes) const {
    std::vector<Coords> result = line;
    bool stopped = false;
    do {
        std::size_t before = result.size();
        for (std::size_t i = 1; i < line.size() && !stopped; ++i) {
            // A step is identified by its slot in AdjHexes, not by a coordinate difference,
            // because the slot stands for the same direction on every hex. The slot that led from
            // one line hex to the next is then followed from the last hex of the result.
            const Coords& from = line[i - 1];
            const Coords& last = result.back();
            if (!IsValidHex(from.x, from.y) || !IsValidHex(last.x, last.y)) {
                stopped = true;
                break;
            }
            const auto& steps = HexAt(from.x, from.y).AdjHexes;
            int j = -1;
            for (std::size_t k = 0; k < steps.size(); ++k) {
                if (steps[k].SameCell(line[i])) {
                    j = static_cast<int>(k);
                    break;
                }
            }
            if (j < 0) {
                stopped = true;
                break;
            }
            Coords next = HexAt(last.x, last.y).AdjHexes[static_cast<std::size_t>(j)];
            if (!IsValidHex(next.x, next.y)) {
                stopped = true;
                break;
            }
            result.push_back(Coords(next.x, next.y, 0));
        }
        if (result.size() == before) stopped = true;
    } while (!stopped && static_cast<int>(result.size()) < totalhexes);

    std::size_t keep = static_cast<std::size_t>(std::max(totalhexes, 0));
    // Whole passes can overshoot: a line of 3 hexes extended to 6 grows to 5, then 7, and is cut
    // here. A line already longer than asked is shortened too, and a total of zero or less gives
    // an empty list.
    if (result.size() > keep) result.resize(keep);
    return result;
}

std::vector<Vector2> CombatGridClass::GetVectorLine(Vector2 start, Vector2 end, float increment) {
    std::vector<Vector2> points{start};
    float d = Vector2::distance(start, end);
    float a = UsefulFunctions::AngleInDegree(Vector3(start.x, start.y, 0.0f), Vector3(end.x, end.y, 0.0f));
    // No positive step means no points between the ends (and no division by it).
    int n = 0;
    if (increment > 0.0f) {
        float steps = d / increment;
        // Rounded down: a distance of 10 with increment 3 gives 3 points between the ends, leaving
        // a last gap of 1. A ratio too large for an int gives no points in between, since
        // converting it would be undefined.
        n = steps < static_cast<float>(std::numeric_limits<int>::max()) ? static_cast<int>(steps) : 0;
    }
    Vector2 p = start;
    for (int i = 0; i < n; ++i) {
        p = UsefulFunctions::PlotPointFromAngle(p, a, increment);
        points.push_back(p);
    }
    points.push_back(end);
    return points;
}

// Nearness is the difference in columns plus rows, which is not the number of hex steps. Among
// equals the first in the list wins, so the caller's order matters, and an empty list gives (-1,
// -1).
Coords CombatGridClass::GetClosestHexInList(Coords hex, const std::vector<Coords>& hexlist) {
    Coords best(-1, -1, 0);
    int bestd = std::numeric_limits<int>::max();
    for (const Coords& c : hexlist) {
        int d = std::abs(hex.x - c.x) + std::abs(hex.y - c.y);
        if (d < bestd) {
            bestd = d;
            best = c;
        }
    }
    return best;
}

void CombatGridClass::Swap(std::vector<Coords>& list, int i, int j) {
    // at checks both indices and throws if one is outside the list.
    std::swap(list.at(static_cast<std::size_t>(i)), list.at(static_cast<std::size_t>(j)));
}
