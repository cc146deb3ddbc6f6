// Words for the names of rare items.
#include <array>
#include <string>
#include <string_view>

#include "model/ItemLUTClass.h"
#include "platform/Random.h"

namespace {

// Each word stands once, so all 35 are equally likely. The count must match the words, or the
// leftover entries would be drawn as empty names.
constexpr std::array<std::string_view, 35> kWeaponWords{
    "JEWELED", "GOLD", "DIAMOND", "RUBY", "JADE", "ANCIENT", "ELITE", "POWER", "SUPER", "MAGIC",
    "DARK", "LIGHT", "CRYPTIC", "PRIZED", "RUNE", "DEADLY", "SHARP", "KEEN", "FINE", "FORGED",
    "STORM", "GRAND", "REGAL", "SUPREME", "ULTIMATE", "BLOODY", "MIGHTY", "FATE", "WRATH", "PERFECT",
    "GUARDIAN", "SAVAGE", "DEMON", "FIERCE", "ABYSSAL",
};

// Many words also appear in the weapon list, so a word alone does not tell the kind of item.
constexpr std::array<std::string_view, 35> kArmorWords{
    "JEWELED", "GOLD", "DIAMOND", "RUBY", "JADE", "ANCIENT", "ELITE", "POWER", "SUPER", "MAGIC",
    "DARK", "LIGHT", "CRYPTIC", "PRIZED", "RUNE", "FORGED", "SOLID", "PLATED", "FINE", "GOBLIN",
    "STORM", "GRAND", "REGAL", "SUPREME", "ULTIMATE", "RED", "MIGHTY", "LUCKY", "MASTER", "PERFECT",
    "GUARDIAN", "SAVAGE", "DEMON", "QUALITY", "SHINY",
};

// Has 30 words rather than 35; the draw adapts to the length by itself.
constexpr std::array<std::string_view, 30> kCharmWords{
    "JEWELED", "GOLD", "DIAMOND", "RUBY", "JADE", "ANCIENT", "ELITE", "POWER", "SUPER", "MAGIC",
    "DARK", "LIGHT", "HERO", "PRIZED", "RUNE", "FORGED", "PLATED", "FINE", "GOBLIN", "STORM",
    "GRAND", "ULTIMATE", "LUCKY", "MASTER", "PERFECT", "GUARDIAN", "SAVAGE", "DEMON", "QUALITY", "SHINY",
};

// N is deduced from the list passed in, so one body serves lists of different lengths.
template <std::size_t N>
std::string DrawWord(const std::array<std::string_view, N>& words) {
    // The upper bound is excluded: 35 words give indexes 0 to 34.
    return std::string(words[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(N)))]);
}

}  // namespace

// Draws are independent of each other, so two items in a row can get the same word.
std::string ItemLUTClass::GenerateRandomWeaponName() { return DrawWord(kWeaponWords); }
std::string ItemLUTClass::GenerateRandomArmorName() { return DrawWord(kArmorWords); }
std::string ItemLUTClass::GenerateRandomCharmName() { return DrawWord(kCharmWords); }
