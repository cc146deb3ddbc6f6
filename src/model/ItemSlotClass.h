#pragma once
// A stack of identical items: one item and a count. Every holder of items (equipment slots,
// backpack and shop stacks, treasure, rewards) keeps them in one of these. The Put_ operations
// are the entry point of the item factory: each clears the slot and fills it anew.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/ItemClass.h"
#include "tables/UnitClassLUTClassDecl.h"

class ItemSlotClass {
public:
    // The most copies one stack holds when stacks merge in a bag.
    static constexpr int MAX_COPIES = 99;

    std::unique_ptr<ItemClass> item;  // may be null
    std::int32_t number = 0;

    ItemSlotClass() = default;
    ItemSlotClass(const ItemSlotClass&) = delete;
    ItemSlotClass& operator=(const ItemSlotClass&) = delete;
    ItemSlotClass(ItemSlotClass&&) = default;
    ItemSlotClass& operator=(ItemSlotClass&&) = default;

    bool IsEmpty() const { return number == 0 || !item; }
    void Clear();
    // This slot becomes a deep copy of the source's item with num copies; an empty source
    // leaves this slot empty.
    void CopyItem(const ItemSlotClass& Ptr_ItemToCopy, int num);
    bool MatchesID(int ID) const;
    bool MatchesType(ItemClass::Types t) const;
    int GetRange() const;

    void Put_Gold(int amount);
    void Put_Gold(int lvlmin, int lvlmax);
    bool Put_Item(ItemClass::Types type, int category, int lvl, int num, bool rareOK = false, int rarechance = 0);
    void Put_Random_Item(int lvlmin, int lvlmax);
    void Put_Random_Treasure(int treasure);
    void FillFromClassEquipList(const std::vector<UnitClassLUTClass::ClassEquipment>& list, int minlevel,
                                int maxlevel, bool rareok);
    void Put_Unique_Item(int index);

    void Debug_PrintStats() const;

    // Save-format binding: members in declaration order.
    template <class V>
    void nrbfMembers(V& v) {
        v("item", item);
        v("number", number);
    }
    static constexpr const char* nrbfName = "ItemSlotClass";

private:
    void Put_Random_GoldOrItem(int nothingchance, int itemchance, int lvlmin, int lvlmax);
    void Put_Random_Equip(int lvlmin, int lvlmax, bool rare, int rarechance);
    // A uniform draw from lo..hi, both included.
    static int Roll(int lo, int hi);
};
