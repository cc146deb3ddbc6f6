/*
 * Checks every wanted item before a second pass takes them, so that one missing item means none
 * are taken.
 */
#include "model/QuestClass.h"

#include "model/PartyClass.h"

bool QuestClass::HasItemsForQuest(PartyClass& party, bool takeitems) {
    for (const auto& want : items)
        if (want && !party.FindItemOnParty(want->type, want->ID, true, false)) return false;
    if (takeitems)
        for (const auto& want : items)
            if (want) party.FindItemOnParty(want->type, want->ID, true, true);
    return true;
}
