/*
 * Fills, merges, reorders and removes the stacks in itemlist, and holds the stacks it fills to
 * MAX_COPIES. AddItem tops up matching stacks before it appends new ones. CombineItems is the
 * merge step behind both SwapItems and Clean, and Sort finishes by calling Clean. RemoveItem and
 * SwapItems take a stack by reference and find it by address through IndexOf, so they must be
 * given the bag's own stack and not an equal copy.
 */
#include "model/BagClass.h"

#include <algorithm>

namespace {

// A list read from a save may hold null entries; they count as empty stacks.
bool HasItem(const std::shared_ptr<ItemSlotClass>& s) {
    return s && s->item;
}

}  // namespace

int BagClass::IndexOf(const ItemSlotClass& stack) const {
    for (std::size_t i = 0; i < itemlist.size(); ++i) {
        if (itemlist[i].get() == &stack) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Spills over from stack to stack. With a matching stack 5 short of MAX_COPIES and num 8, that
// stack fills up and the remaining 3 go on to the next match or to a new stack.
void BagClass::AddItem(const ItemSlotClass& item, int num, bool capat99) {
    if (item.IsEmpty()) {
        return;
    }
    // The whole stack is resolved before the cap is tested, so a whole-stack add obeys it too.
    if (num == 0) {
        num = item.number;
    }
    // The cap is all or nothing: adding 3 when the bag is 2 short adds none. It counts the same
    // item across all stacks, not per stack.
    if (capat99 && CountItemsOfSameType(item) > ItemSlotClass::MAX_COPIES - num) {
        return;
    }
    for (const auto& stack : itemlist) {
        if (!HasItem(stack) || !CanCombineItems(*stack->item, *item.item)) {
            continue;
        }
        if (stack->number + num <= ItemSlotClass::MAX_COPIES) {
            stack->number += num;
            return;
        }
        num = stack->number + num - ItemSlotClass::MAX_COPIES;
        stack->number = ItemSlotClass::MAX_COPIES;
    }
    while (num > 0) {
        auto stack = std::make_shared<ItemSlotClass>();
        int take = std::min(num, ItemSlotClass::MAX_COPIES);
        stack->CopyItem(item, take);
        itemlist.push_back(std::move(stack));
        num -= take;
    }
}

// Asking for more than the stack holds stops at zero.
void BagClass::RemoveItem(ItemSlotClass& ptr_item, int number) {
    ptr_item.number = std::max(0, ptr_item.number - number);
    if (ptr_item.number > 0) {
        return;
    }
    int index = IndexOf(ptr_item);
    if (index >= 0) {
        // This drops the bag's share of the stack, which may destroy ptr_item, so it must not be
        // touched afterwards unless the caller holds its own share.
        itemlist.erase(itemlist.begin() + index);
    }
}

int BagClass::CountItemsOfSameType(const ItemSlotClass& itm) const {
    if (!itm.item) {
        return 0;
    }
    int count = 0;
    for (const auto& stack : itemlist) {
        if (HasItem(stack) && ItemClass::IsSameItem(*stack->item, *itm.item)) {
            count += stack->number;
        }
    }
    return count;
}

bool BagClass::CanCombineItems(const ItemClass& i1, const ItemClass& i2) {
    return i1.CanStack() && i2.CanStack() && ItemClass::IsSameItem(i1, i2);
}

bool BagClass::CombineItems(int i1, int i2) {
    const int count = static_cast<int>(itemlist.size());
    // The same stack twice would merge a stack with itself.
    if (i1 == i2 || i1 < 0 || i2 < 0 || i1 >= count || i2 >= count) {
        return false;
    }
    const auto& pa = itemlist[static_cast<std::size_t>(i1)];
    const auto& pb = itemlist[static_cast<std::size_t>(i2)];
    if (!HasItem(pa) || !HasItem(pb) || !CanCombineItems(*pa->item, *pb->item)) {
        return false;
    }
    ItemSlotClass& a = *pa;
    ItemSlotClass& b = *pb;
    // Copies that do not fit stay in b: stacks 10 short of MAX_COPIES and of 15 become a full one
    // and one of 5. A sum of exactly MAX_COPIES takes the other branch, and b disappears.
    if (a.number + b.number >= ItemSlotClass::MAX_COPIES + 1) {
        b.number = b.number + a.number - ItemSlotClass::MAX_COPIES;
        a.number = ItemSlotClass::MAX_COPIES;
    } else {
        // The copies move before the erase, which may destroy b and shifts the indices of later
        // stacks.
        a.number += b.number;
        itemlist.erase(itemlist.begin() + i2);
    }
    return true;
}

void BagClass::SwapItems(const ItemSlotClass& ptr_item1, const ItemSlotClass& ptr_item2) {
    if (&ptr_item1 == &ptr_item2) {
        return;  // dropping a stack onto itself changes nothing
    }
    int i1 = IndexOf(ptr_item1);
    int i2 = IndexOf(ptr_item2);
    if (i1 < 0 || i2 < 0) {
        return;
    }
    // Merging is tried first; stacks that cannot combine trade places instead.
    if (!CombineItems(i1, i2)) {
        std::swap(itemlist[static_cast<std::size_t>(i1)], itemlist[static_cast<std::size_t>(i2)]);
    }
}

void BagClass::Clean() {
    // Every pair in both orders; removals shorten both loops as they go.
    for (int i = 0; i < static_cast<int>(itemlist.size()); ++i) {
        for (int j = 0; j < static_cast<int>(itemlist.size()); ++j) {
            // A merge inside this loop can shorten the list until i itself lies past the end.
            if (j != i && i < static_cast<int>(itemlist.size())) {
                CombineItems(i, j);
            }
        }
    }
}

void BagClass::Sort() {
    // Orders by sort order, then by ID; entries without an item get the key (0, 0), so they can be
    // compared without touching a null.
    auto key = [](const std::shared_ptr<ItemSlotClass>& s) {
        return HasItem(s) ? std::pair(s->item->GetSortOrder(), s->item->GetID()) : std::pair(0, 0);
    };
    std::sort(itemlist.begin(), itemlist.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    Clean();
}
