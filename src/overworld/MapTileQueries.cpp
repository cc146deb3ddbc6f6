// Whether a party may enter a cell, and how a party's circle is stopped at blocked cells. The
// tileset and the collision grid are the overworld engine's.
#include <cmath>
#include <optional>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "overworld/MapEngine.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/TileLUTCLass.h"
#include "shell/GameEngine.h"

namespace {

using Pass = TileLUTCLass::PassType;

const TileLUTCLass::TileInfoClass& TileInfo(int id) {
    static const TileLUTCLass none;
    const MapEngine* engine = GameEngine::Ptr_MapEngine;
    const TileLUTCLass& table = engine && engine->TileLUT ? *engine->TileLUT : none;
    return table.Tile(id);
}

}  // namespace

bool MapClass::IsTileBlocked(const PartyClass& party, int x, int y, bool checkforparty) const {
    if (x < 0 || y < 0 || !loaded_ || x > mapwidth - 1 || y > mapheight - 1) return true;
    const bool isPlayer = party.who == PartyClass::PartyType::player;
    if (isPlayer && !CanSeeTile(x, y)) return true;

    const int o = objectlayer.GetTileAt(x, y);
    if (o >= 1) {
        const Pass p = TileInfo(o).Pass;
        if (p == Pass::noone) return true;
        if (p == Pass::player && !isPlayer) return true;
        if (p == Pass::forcepass) return false;
    }
    const int g = tilelayer.GetTileAt(x, y);
    if (g < 1) return true;
    const Pass p = TileInfo(g).Pass;
    if (p == Pass::noone) return true;
    if (p == Pass::player && !isPlayer) return true;

    if (!checkforparty) return false;
    const MapEngine* engine = GameEngine::Ptr_MapEngine;
    if (!engine || !engine->PartyCollisionGrid) return false;
    return engine->PartyCollisionGrid->CheckForAnotherPartyOnTile(x, y, &party) != nullptr;
}

bool MapClass::CanMoveToTile(const PartyClass& party, const Coords& tile) const {
    return !IsTileBlocked(party, tile.x, tile.y, true);
}

// The circle is tested against the cell ahead on each axis, then against the diagonal cell its
// shrunken edge reaches into; an axis already stopped needs no corner test.
MapClass::MoveCheck MapClass::CanMoveToPos(const PartyClass& party, const DVec2& pos, const DVec2& from) const {
    const float r = party.party_radius * 0.5f;
    const Coords c = from.ToCoords();
    const float dx = static_cast<float>(pos.x - from.x);
    const float dy = static_cast<float>(pos.y - from.y);
    MoveCheck check;
    check.correctedpos = pos;

    // One axis: the step's direction, the distance from the facing edge and where the circle stops.
    struct Axis {
        int dir;
        float dist, limit;
    };
    auto axis = [r](float d, int cell, double to) {
        const int dir = d < 0 ? -1 : 1;
        const float edge = static_cast<float>(dir > 0 ? cell + 1 : cell);
        return Axis{dir, std::fabs(static_cast<float>(to) - edge), dir > 0 ? edge - r : edge + r};
    };
    const Axis ax = axis(dx, c.x, pos.x);
    const Axis ay = axis(dy, c.y, pos.y);
    // A blocked cell within reach of the circle stops it on that axis.
    auto stops = [&](const Axis& a, const Coords& cell, double& coord) {
        const bool blocked = !CanMoveToTile(party, cell);
        if (blocked && a.dist < r) {
            check.blockedAt.push_back(cell);
            coord = a.limit;
        }
        return blocked;
    };
    const bool xBlocked = dx != 0 && stops(ax, Coords(c.x + ax.dir, c.y), check.correctedpos.x);
    const bool yBlocked = dy != 0 && stops(ay, Coords(c.x, c.y + ay.dir), check.correctedpos.y);

    // The row or column the circle, shrunk by 0.1, reaches into across the other axis.
    auto reach = [r](double v) {
        const float f = static_cast<float>(v - std::trunc(v));
        if (f == 0.5f) return std::optional<int>{};
        const float s = f > 0.5f ? r - 0.1f : -(r - 0.1f);
        return std::optional<int>{static_cast<int>(std::trunc(static_cast<float>(v) + s))};
    };
    if (dx != 0 && !xBlocked)
        if (auto row = reach(check.correctedpos.y)) stops(ax, Coords(c.x + ax.dir, *row), check.correctedpos.x);
    if (dy != 0 && !yBlocked)
        if (auto col = reach(check.correctedpos.x)) stops(ay, Coords(*col, c.y + ay.dir), check.correctedpos.y);
    return check;
}

void MapClass::TriggerSwitch(int x, int y) {
    if (!MapPosIsValid(x, y)) return;
    const int o = objectlayer.GetTileAt(x, y);
    if (o < 0) return;
    const MapEngine* engine = GameEngine::Ptr_MapEngine;
    if (!engine || !engine->TileLUT) return;
    const std::int16_t sw = engine->TileLUT->Tile(o).SwitchTile;
    if (sw != 0) objectlayer.SetTileAt(sw, x, y, false);
}
