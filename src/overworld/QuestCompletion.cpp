// A quest's completion reaches the map its target parties live on.
#include <string>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/QuestClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

bool QuestClass::CheckForQuestCompletion(PartyClass& party) {
    switch (type) {
        case Type::defeatparties: {
            // A saved quest may name any map; one that is not there is never done.
            if (map < 0 || map >= MapClass::MAX_MAPS) {
                platform::Log::warning("CheckForQuestCompletion: no map " + std::to_string(map));
                return false;
            }
            const MapClass& target = GameEngine::Ptr_MapEngine->SaveData->Maps[static_cast<std::size_t>(map)];
            for (const int id : parties)
                if (target.GetPartyWithIDOf(id)) return false;
            return true;
        }
        case Type::giveitems:
            return HasItemsForQuest(party, false);
        default:
            return false;
    }
}
