/*
 * Looks up and updates one map's parties, info objects, cells and explored mask. The searches walk
 * their list in order and skip null entries. Random picks first collect the candidates and then
 * draw one of them evenly, with a fixed result when there are none. Cell reads give -1 outside the
 * map, and the fog calls have no effect, or report a cell as unseen, while no fog grid exists.
 */
#include "model/MapClass.h"

#include <algorithm>

#include "model/PartyClass.h"
#include "model/ShopDefs.h"
#include "model/ShopsClass.h"
#include "platform/Random.h"

void MapClass::AddPartyToMap(std::shared_ptr<PartyClass> p) { UnitGroups.push_back(std::move(p)); }

std::shared_ptr<PartyClass> MapClass::GetPartyWithIDOf(int ID) const {
    for (const auto& p : UnitGroups)
        if (p && p->UniqueID == ID) return p;
    return nullptr;
}

// Gives one more than the highest ID in use: parties 3 and 7 lead to 8 in either order. Without
// parties the result is -1.
int MapClass::GetUnusedUniqueID() const {
    int id = -1;
    for (const auto& p : UnitGroups)
        if (p && p->UniqueID >= id) id = p->UniqueID + 1;
    return id;
}

int MapClass::GetRandomPartyWithIDAboveZero() const {
    std::vector<int> ids;
    for (const auto& p : UnitGroups)
        if (p && p->UniqueID > 0) ids.push_back(p->UniqueID);
    // Since only IDs above zero are collected, 0 can stand for no party found.
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(ids.size())))];
}

void MapClass::ClearAllPartyGFXPointers() {
    for (const auto& p : UnitGroups)
        if (p) p->Ptr_MapGFX.reset();
}

MapClass::InfoLayerClass MapClass::GetRandomInfoOfType(InfoType t) const {
    std::vector<const InfoLayerClass*> found;
    for (const auto& info : infolayer)
        if (info && info->type == t) found.push_back(info.get());
    // The default entry has type none, so a caller can tell it from a real find by its type.
    if (found.empty()) return InfoLayerClass{};
    // A copy that shares the entry's treasure.
    return *found[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(found.size())))];
}

// Returns the shop number of the first tavern in file order, or 0 when the map has none.
int MapClass::GetTavernOnMap(const ShopsClass& Ptr_ShopLUT) const {
    for (const auto& info : infolayer) {
        if (!info || info->type != InfoType::shop) continue;
        // The number is used as an index into ShopList below, so entries outside the list are
        // passed over first.
        if (info->index < 0 || info->index >= static_cast<int>(Ptr_ShopLUT.ShopList.size())) continue;
        if (Ptr_ShopLUT.ShopList[static_cast<std::size_t>(info->index)].type == ShopDefs::TYPE_TAVERN)
            return info->index;
    }
    return 0;
}

// Checks against the map's size before asking the layer, so a layer that wraps does not do so
// through this call.
int MapClass::GetTileAt(int x, int y) const {
    if (!MapPosIsValid(x, y)) return -1;
    return tilelayer.GetTileAt(x, y);
}

int MapClass::GetObjectAt(int x, int y) const {
    if (!MapPosIsValid(x, y)) return -1;
    return objectlayer.GetTileAt(x, y);
}

bool MapClass::CanSeeTile(int x, int y) const {
    if (!MapPosIsValid(x, y) || !loaded_ || !foglayer || !foglayer->contains(x, y)) return false;
    return foglayer->at(x, y) != 0;
}

void MapClass::ExploreWholeMap() {
    if (!foglayer) return;
    std::fill(foglayer->cells().begin(), foglayer->cells().end(), std::uint8_t{1});
}

void MapClass::Explore(int startx, int starty, int width, int height) {
    if (!loaded_ || !foglayer) return;
    // Only the start is clipped to 0; the end still counts from the unclipped start. A start of -2
    // with width 5 covers columns 0 to 2. Cells past the far edges are dropped by the contains
    // test.
    for (int x = std::max(startx, 0); x < startx + width; ++x)
        for (int y = std::max(starty, 0); y < starty + height; ++y)
            if (foglayer->contains(x, y)) foglayer->at(x, y) = 1;
}

int MapClass::GetMusicForMap(int m) {
    switch (m) {
        case 2: return 9;
        case 3: return 6;
        case 4: return 3;
        default: return 15;
    }
}
