#pragma once
// The backpack of a party (and the stock of a shop): an ordered list of item stacks. Adding copies
// items into the bag's own stacks; stacks are shared, so a holder may keep using a stack after the
// bag has let it go.
#include <memory>
#include <vector>

#include "model/ItemSlotClass.h"

class BagClass {
public:
    std::vector<std::shared_ptr<ItemSlotClass>> itemlist;

    // Adds num copies of item's item (all of them when num is 0).
    void AddItem(const ItemSlotClass& item, int num, bool capat99);
    // The stack loses number copies; a stack left empty leaves the list.
    void RemoveItem(ItemSlotClass& ptr_item, int number);
    int CountItemsOfSameType(const ItemSlotClass& itm) const;
    static bool CanCombineItems(const ItemClass& i1, const ItemClass& i2);
    // Merges the stack at index i2 into the stack at index i1.
    bool CombineItems(int i1, int i2);
    // Drag and drop of one stack onto another.
    void SwapItems(const ItemSlotClass& ptr_item1, const ItemSlotClass& ptr_item2);
    void Clean();
    void Sort();
    void SetPlayerStartItems(bool testmode);

    // Save-format binding.
    template <class V>
    void nrbfMembers(V& v) {
        v("itemlist", itemlist);
    }
    static constexpr const char* nrbfName = "BagClass";

private:
    int IndexOf(const ItemSlotClass& stack) const;
};
