/*
 * Empties, copies and compares item stacks. The queries test IsEmpty before they touch the item,
 * so a null item or a count of 0 gives false or range 0.
 */
#include "model/ItemSlotClass.h"

#include "platform/Log.h"

void ItemSlotClass::Clear() {
    item.reset();
    number = 0;
}

void ItemSlotClass::CopyItem(const ItemSlotClass& Ptr_ItemToCopy, int num) {
    // Runs before the source is read, so the source must be a different slot.
    Clear();
    if (Ptr_ItemToCopy.IsEmpty()) {
        return;
    }
    item = std::make_unique<ItemClass>(*Ptr_ItemToCopy.item);
    number = num;
}

// ID 0 matches nothing, not even an item whose own ID is 0.
bool ItemSlotClass::MatchesID(int ID) const {
    return !IsEmpty() && ID != 0 && item->GetID() == ID;
}

bool ItemSlotClass::MatchesType(ItemClass::Types t) const {
    return !IsEmpty() && t != ItemClass::Types::None && item->type == t;
}

int ItemSlotClass::GetRange() const {
    return IsEmpty() ? 0 : item->range;
}

void ItemSlotClass::Debug_PrintStats() const {
    platform::Log::line(std::string("ItemSlotClass.item = ") + (item ? "ItemClass" : "") +
                        " number = " + std::to_string(number));
}
