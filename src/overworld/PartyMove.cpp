// A party's collision-corrected step with what the player's party touched, its best member in
// a skill, and its sprite and collision-grid entry on the open map.
#include "battlefield/UnitGFXClass.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UsefulFunctions.h"
#include "overworld/MapEngine.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "shell/GameEngine.h"

namespace {

// Appends the tile's info entry to out. An index outside infolayer, an empty slot or an entry of
// type none adds nothing. Only the tile under the party sets infofoundat, so entries from blocked
// cells never overwrite that position.
void AddInfoAt(const MapClass& map, int x, int y, PartyClass::MoveInfo& out, bool underParty) {
    const int idx = GameEngine::Ptr_MapEngine->MapInfoGrid->GetInfoForMapTile(x, y);
    if (idx < 0 || idx >= static_cast<int>(map.infolayer.size())) return;
    const std::shared_ptr<MapClass::InfoLayerClass>& info = map.infolayer[static_cast<std::size_t>(idx)];
    if (!info || info->type == MapClass::InfoType::none) return;
    out.info.push_back(info);
    if (underParty) out.infofoundat = Coords(x, y, 0);
}

}  // namespace

// Turns the sprite, lets the map check the step, stores the resulting position and, for the
// player's party only, gathers what was touched.
PartyClass::MoveInfo PartyClass::MoveBy(DVec2 amount, MapClass& map) {
    if (UnitGFXClass* gfx = Ptr_MapGFX.get()) {
        const float angle = UsefulFunctions::GetAngleFromVector(amount.ToVec2());
        // Set before the collision check, so a party that is blocked still turns towards the way
        // it tried to go.
        gfx->SetAnimation(UnitGFXClass::Action::walking, 0.0f, UsefulFunctions::GetDirectionFromAngle(angle));
    }
    MoveInfo result;
    const DVec2 target(mappos.x + amount.x, mappos.y + amount.y);
    result.movecheck = map.CanMoveToPos(*this, target, mappos);
    // An unobstructed step lands exactly on target; a single blocked cell is enough to use the
    // map's corrected position instead.
    mappos = result.movecheck.blockedAt.empty() ? target : result.movecheck.correctedpos;
    if (who != PartyType::player) return result;

    // Taken after mappos has changed, so it is the cell the party ends in, not the one it left.
    const Coords cell = mappos.ToCoords();
    AddInfoAt(map, cell.x, cell.y, result, true);
    const PartyCollisionGridClass& grid = *GameEngine::Ptr_MapEngine->PartyCollisionGrid;
    for (const Coords& c : result.movecheck.blockedAt) {
        if (!map.MapPosIsValid(c.x, c.y)) continue;
        AddInfoAt(map, c.x, c.y, result, false);
        if (auto other = grid.CheckForAnotherPartyOnTile(c.x, c.y, this)) result.parties.push_back(std::move(other));
    }
    return result;
}

PartyClass::MemberSkillSearchClass PartyClass::FindMemberWithTheHighestSkillOf(std::uint8_t type) const {
    MemberSkillSearchClass best;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const UnitClass* m = members[i].get();
        if (!m || !m->HasSkill(type, true) || !m->IsFlagOn(UnitClass::FLAG_IS_ALIVE)) continue;
        const int level = m->SkillCurrent(type);
        // Strictly greater, so of two members at the same level the one earlier in members is
        // kept.
        if (level > best.level) {
            best.level = static_cast<std::int16_t>(level);
            best.who = static_cast<int>(i);
        }
    }
    return best;
}

int PartyClass::UsePartySkill(std::uint8_t type, bool train) {
    const MemberSkillSearchClass best = FindMemberWithTheHighestSkillOf(type);
    if (best.who < 0) return 0;
    // The level was copied into best before this call, so the caller gets the level from before
    // the training.
    if (train) members[static_cast<std::size_t>(best.who)]->TrainSkill(type, 0);
    return best.level;
}

void PartyClass::AddToCollisionGrid(const MapClass& Map) {
    GameEngine::Ptr_MapEngine->PartyCollisionGrid->AddPartyToGrid(*this, mappos, Map);
}

// MoveBy changes only mappos and the animation; the sprite is handed the new position here.
void PartyClass::UpdateGFX(float time) {
    if (UnitGFXClass* gfx = Ptr_MapGFX.get()) gfx->UpdateMap(time, mappos);
}
