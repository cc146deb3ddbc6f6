/*
 * Converts points to cells, rounds them and logs them.
 */
#include "model/DVec2.h"

#include <cmath>

#include "model/Coords.h"
#include "model/NumberText.h"
#include "platform/Log.h"

// Truncation maps both -0.7 and 0.7 to cell 0.
Coords DVec2::ToCoords() const {
    return {static_cast<int>(std::trunc(x)), static_cast<int>(std::trunc(y)), 0};
}

void DVec2::TrimTilePos() {
    x = std::round(x);
    y = std::round(y);
}

void DVec2::Debug_Print(const std::string& s) const {
    platform::Log::line(s + " x " + ShortNumberText(x) + " y " + ShortNumberText(y));
}
