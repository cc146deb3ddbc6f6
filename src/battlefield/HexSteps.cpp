// Distances along hex lines, kept per pair of hexes: the AI measures every unit against every
// other once per candidate, and each walk computes an angle per step.
#include "battlefield/CombatGridClass.h"

namespace {

int WalkedSteps(const std::vector<Coords>& line) { return line.size() < 2 ? 0 : static_cast<int>(line.size()) - 1; }

}  // namespace

int CombatGridClass::StepsBetween(Coords a, Coords b) const {
    if (a.SameCell(b)) return 0;
    // A line towards a hex off the grid is walked each time.
    if (!KeepSteps || !IsValidHex(a.x, a.y) || !IsValidHex(b.x, b.y)) return WalkedSteps(GetHexLine(a, b));
    const std::size_t cells = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
    if (keptsteps.size() != cells * cells) keptsteps.assign(cells * cells, -1);
    const std::size_t i = static_cast<std::size_t>(a.x + a.y * Width) * cells + static_cast<std::size_t>(b.x + b.y * Width);
    if (keptsteps[i] < 0) keptsteps[i] = static_cast<std::int16_t>(WalkedSteps(GetHexLine(a, b)));
    return keptsteps[i];
}
