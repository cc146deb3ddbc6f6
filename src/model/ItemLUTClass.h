#pragma once
// The unique-item service and the item texts. It holds no unique items: every lookup answers
// with no item.
#include <memory>
#include <string>
#include <vector>

#include "model/ItemClass.h"

class ItemLUTClass {
public:
    // The answer of GetUniqueItem: an item (null for none) and how many of it.
    class UniqueInfoClass {
    public:
        std::unique_ptr<ItemClass> item;
        int number = 0;
    };

    ItemLUTClass() = default;
    void Init() {}

    static UniqueInfoClass GetUniqueItem(int index);

    // One word for the name of a rare item, drawn from its list.
    static std::string GenerateRandomWeaponName();
    static std::string GenerateRandomArmorName();
    static std::string GenerateRandomCharmName();

    // The sentence the item screens show for the item's description code.
    static std::string GetDescriptionString(const ItemClass& i);

private:
    [[maybe_unused]] std::vector<ItemClass> SpecialRares;
};
