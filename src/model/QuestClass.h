#pragma once
// A quest held by the party that gives it: defeat certain parties of a map, or bring certain
// items. Saved with its giver.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "platform/nrbf/Binding.h"

class PartyClass;

class QuestClass {
public:
    enum class Type : std::int32_t { none = 0, defeatparties = 1, giveitems = 2, rescue = 3 };

    // An item to bring: its type and unique number (0 or less: any item of the type).
    class ItemID {
    public:
        ItemClass::Types type = ItemClass::Types::None;
        std::int32_t ID = 0;

        ItemID() = default;
        ItemID(ItemClass::Types t, int id) : type(t), ID(id) {}

        static constexpr const char* nrbfName = "QuestClass+ItemID";
        template <class V>
        void nrbfMembers(V& v) {
            v("type", type);
            v("ID", ID);
        }
    };

    class RewardClass {
    public:
        std::int32_t dialog = 0;
        std::int32_t experience = 0;  // for every member
        std::shared_ptr<ItemSlotClass> Treasure = std::make_shared<ItemSlotClass>();

        static constexpr const char* nrbfName = "QuestClass+RewardClass";
        template <class V>
        void nrbfMembers(V& v) {
            v("dialog", dialog);
            v("experience", experience);
            v("Treasure", Treasure);
        }
    };

    Type type = Type::none;
    std::int32_t map = 0;  // where the parties to defeat live
    bool completed = false;
    std::int32_t complete_dialog = 0;
    std::int32_t not_done_dialog = 0;
    std::vector<std::shared_ptr<ItemID>> items;
    std::vector<std::int32_t> parties;  // UniqueIDs on map
    std::shared_ptr<RewardClass> reward = std::make_shared<RewardClass>();

    // Whether the player's party carries every item asked for (backpack or worn); with
    // takeitems and success the items are taken from it.
    bool HasItemsForQuest(PartyClass& party, bool takeitems);
    // Whether the quest is fulfilled: its target parties gone from their map, or its items on
    // the party. Rescues and empty quests never are.
    bool CheckForQuestCompletion(PartyClass& party);

    static constexpr const char* nrbfName = "QuestClass";
    friend constexpr const char* nrbfEnumName(Type) { return "QuestClass+Type"; }
    template <class V>
    void nrbfMembers(V& v) {
        v("type", type);
        v("map", map);
        v("completed", completed);
        v("complete_dialog", complete_dialog);
        v("not_done_dialog", not_done_dialog);
        v("items", items);
        v("parties", parties, platform::nrbf::AsList{});
        v("reward", reward);
    }
};
