/*
 * Fills a party from the templates and answers questions about its members and shared backpack.
 * Create sets the identity fields first, then has the members made, then the items, as that last
 * call takes the whole party. The lookups skip null members and slots, so a party with gaps can
 * still be searched.
 */
#include "model/PartyClass.h"

#include <vector>

#include "shell/GameEngine.h"
#include "tables/PartyLUTClass.h"

void PartyClass::Create(int ID, PartyType w, int group, PartyAIClass::AIType ai, float d, PartyAlignment align,
                        int MemberMin, int MemberMax, int UnitLVLMin, int UnitLVLMax, int ItemLVLMin, int ItemLVLMax,
                        int SkillMax) {
    distance = d;
    UniqueID = ID;
    AI.type = ai;
    who = w;
    alignment = align;
    // Without the templates (a tool reading map files) the party stays empty.
    if (PartyLUTClass* templates = GameEngine::Ptr_PartyTemplates) {
        templates->FillParty(group, MemberMin, MemberMax, UnitLVLMin, UnitLVLMax, ItemLVLMin, ItemLVLMax, SkillMax,
                             members);
        templates->FillPartyItems(group, *this);
    }
}

int PartyClass::GetLeaderGraphic() const {
    for (const auto& m : members)
        if (m && m->IsFlagOn(UnitClass::FLAG_IS_ALIVE)) return m->graphic;
    return -1;
}

bool PartyClass::FindItemOnParty(ItemClass::Types type, int ID, bool equippedOK, bool remove) {
    bool found = false;
    for (const auto& slot : Backpack.itemlist) {
        if (!slot || !slot->MatchesType(type)) continue;
        if (ID > 0 && !slot->MatchesID(ID)) continue;
        found = true;
        // An emptied stack stays until the loop is over, as erasing it here would invalidate the
        // loop's iterators.
        if (remove) --slot->number;
    }
    // Runs on a plain search too, so null and emptied stacks leave the backpack even without
    // remove.
    std::erase_if(Backpack.itemlist, [](const std::shared_ptr<ItemSlotClass>& s) { return !s || s->number <= 0; });
    if (!equippedOK) return found;
    for (const auto& m : members) {
        if (!m) continue;
        for (const auto* worn : {&m->Head, &m->Body, &m->Feet, &m->RHand, &m->LHand, &m->Charm1, &m->Charm2}) {
            ItemSlotClass* slot = worn->get();
            // Worn items are matched by ID alone; type is not consulted.
            if (!slot || !slot->MatchesID(ID)) continue;
            found = true;
            if (remove) slot->Clear();
        }
    }
    return found;
}
