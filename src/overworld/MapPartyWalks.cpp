// The bookkeeping of a map's parties that reaches the sprite registry and the collision grid.
#include <string>

#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"

namespace {

bool HasLivingMember(const PartyClass& p) {
    for (const auto& m : p.members)
        if (m && m->IsFlagOn(UnitClass::FLAG_IS_ALIVE)) return true;
    return false;
}

}  // namespace

void MapClass::DeletePartyFromMap(const PartyClass* p) {
    if (p == nullptr) return;
    for (std::size_t i = 0; i < UnitGroups.size(); ++i) {
        if (UnitGroups[i].get() != p) continue;
        PartyClass& party = *UnitGroups[i];
        if (MapUnitGFXEngine* registry = MapEngine::Ptr_MapUnitGFXEngine)
            registry->DeleteUnitGFX(party.Ptr_MapGFX.get());
        party.Ptr_MapGFX.reset();
        UnitGroups.erase(UnitGroups.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// A removal lets the next party slide into the freed place unseen; passes repeat until one
// removes nothing.
void MapClass::CheckForMapForDeadParties() {
    bool clean = false;
    while (!clean) {
        clean = true;
        for (std::size_t i = 0; i < UnitGroups.size(); ++i) {
            const std::shared_ptr<PartyClass> p = UnitGroups[i];
            if (p && !HasLivingMember(*p)) {
                DeletePartyFromMap(p.get());
                clean = false;
            } else if (p) {
                p->UpdateLeaderGraphic();
            }
        }
    }
}

void MapClass::AddGFXForUnitGroups() {
    for (const auto& p : UnitGroups) {
        if (!p) continue;
        const int g = p->GetLeaderGraphic();
        // Sheet -1 would show as slot 0, a stranger.
        if (g == -1) {
            platform::Log::warning("AddGFXForUnitGroups: party " + std::to_string(p->UniqueID) +
                                " has no living member, no sprite");
            continue;
        }
        p->InitGFX(g);
    }
}

void MapClass::AddUnitGroupsToCollisionGrid() {
    for (const auto& p : UnitGroups)
        if (p) p->AddToCollisionGrid(*this);
}

// The count is read again at every step: a party's move may change the list.
void MapClass::UpdateMapGroupsAI(float time) {
    for (std::size_t i = 0; i < UnitGroups.size(); ++i)
        if (const std::shared_ptr<PartyClass> p = UnitGroups[i]) p->UpdateAI(time, *this);
}

void MapClass::UpdateMapGroupsGFX(float time) {
    for (std::size_t i = 0; i < UnitGroups.size(); ++i)
        if (const std::shared_ptr<PartyClass> p = UnitGroups[i]) p->UpdateGFX(time);
}
