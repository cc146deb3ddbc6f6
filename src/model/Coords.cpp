/*
 * Converts a cell to doubles, thins out lists of cells and logs a cell.
 */
#include "model/Coords.h"

#include <algorithm>

#include "model/DVec2.h"
#include "platform/Log.h"

DVec2 Coords::ToDVec2() const { return {static_cast<double>(x), static_cast<double>(y)}; }

// Scans the kept cells for each entry, so the cost grows with the square of the length; meant for
// short lists.
void Coords::RemoveDuplicates(std::vector<Coords>& list) {
    std::vector<Coords> kept;
    kept.reserve(list.size());
    for (const Coords& c : list) {
        bool seen = std::any_of(kept.begin(), kept.end(), [&c](const Coords& k) { return k.SameCell(c); });
        if (!seen) kept.push_back(c);
    }
    list = std::move(kept);
}

void Coords::Debug_Print(const std::string& s) const {
    platform::Log::line(s + " x " + std::to_string(x) + " y " + std::to_string(y));
}
