#pragma once
// Shop kinds and the size of the shop table. A shop of type 0 is an empty slot.
#include <cstdint>

class ShopDefs {
public:
    static constexpr int MAX_SHOPS = 100;
    static constexpr std::uint8_t TYPE_CHURCH = 3;
    static constexpr std::uint8_t TYPE_TAVERN = 4;
    static constexpr std::uint8_t TYPE_BLACKSMITH = 5;
    static constexpr std::uint8_t TYPE_ARMORER = 6;
    static constexpr std::uint8_t TYPE_JEWELER = 7;
    static constexpr std::uint8_t TYPE_ALCHEMIST = 8;
    static constexpr std::uint8_t TYPE_ENCHANTER = 9;
    static constexpr std::uint8_t TYPE_PAWNBROKER = 10;
    static constexpr std::uint8_t TYPE_POSTOFFICE = 11;
};
