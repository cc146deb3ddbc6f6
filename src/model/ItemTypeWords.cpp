/*
 * Turns an item type into one of two texts, both taken from a single constant table. The lookups
 * use the type's value directly as the row index, so the rows must stand in enumeration order, and
 * a compile-time check stops the build when they do not. Values past the end never touch the table
 * and get a fallback text instead. The two texts can differ for the same type: Medkit has the word
 * BLANK but the member name Medkit.
 */
#include "model/ItemTypeWords.h"

#include <array>
#include <string>

namespace {

using T = ItemClass::Types;

// The views point at string literals, so they stay valid for the whole run.
struct TypeWords {
    T type;
    std::string_view member;
    std::string_view word;
};

// A new type needs a row at its own position. If the row is forgotten, the array's last element is
// filled with zeros, its type no longer equals its index and the build fails.
constexpr std::array<TypeWords, ItemClass::TYPE_COUNT> kTypeWords{{
    {T::None, "None", "BLANK"},
    {T::Gold, "Gold", "GOLD"},
    {T::Potion, "Potion", "POTION"},
    {T::Medkit, "Medkit", "BLANK"},
    {T::Canteen, "Canteen", "BLANK"},
    {T::Scepter, "Scepter", "SCEPTER"},
    {T::Staff, "Staff", "STAFF"},
    {T::Spear, "Spear", "SPEAR"},
    {T::Sword, "Sword", "SWORD"},
    {T::Shield, "Shield", "SHIELD"},
    {T::Jewel, "Jewel", "JEWEL"},
    {T::Ring, "Ring", "RING"},
    {T::Double_Axe, "Double_Axe", "DOUBLE AXE"},
    {T::Hammer, "Hammer", "HAMMER"},
    {T::Claws, "Claws", "CLAWS"},
    {T::Dagger, "Dagger", "DAGGER"},
    {T::Ninja_Star, "Ninja_Star", "NINJA STAR"},
    {T::Axe, "Axe", "AXE"},
    {T::Helm, "Helm", "HELM"},
    {T::Arrow, "Arrow", "ARROW"},
    {T::Mace, "Mace", "MACE"},
    {T::Egg, "Egg", "BLANK"},
    {T::Light_Armor, "Light_Armor", "LIGHT ARMOR"},
    {T::Trash, "Trash", "BLANK"},
    {T::Bow, "Bow", "BOW"},
    {T::Heavy_Armor, "Heavy_Armor", "HEAVY ARMOR"},
    {T::Book, "Book", "BOOK"},
    {T::Club, "Club", "CLUB"},
    {T::Scroll, "Scroll", "SCROLL"},
    {T::Throwing_Knives, "Throwing_Knives", "BLANK"},
    {T::Pistol, "Pistol", "BLANK"},
    {T::Rifle, "Rifle", "BLANK"},
    {T::Shotgun, "Shotgun", "BLANK"},
    {T::Artillery, "Artillery", "BLANK"},
    {T::Explosive, "Explosive", "BLANK"},
    {T::Brass_Knuckles, "Brass_Knuckles", "BLANK"},
    {T::Rock, "Rock", "BLANK"},
    {T::Hat, "Hat", "BLANK"},
    {T::Vest, "Vest", "BLANK"},
    {T::Boots, "Boots", "BOOTS"},
    {T::Pelt, "Pelt", "BLANK"},
    {T::Antlers, "Antlers", "BLANK"},
    {T::Meat, "Meat", "BLANK"},
    {T::Teeth, "Teeth", "BLANK"},
    {T::Scalp, "Scalp", "BLANK"},
}};

// Evaluated by the compiler only, so the check costs nothing at run time.
constexpr bool InTypeOrder() {
    for (std::size_t i = 0; i < kTypeWords.size(); ++i) {
        if (static_cast<std::size_t>(kTypeWords[i].type) != i) return false;
    }
    return true;
}
static_assert(InTypeOrder(), "the rows are indexed by type");

}  // namespace

std::string_view ItemTypeWord(ItemClass::Types t) {
    auto i = static_cast<std::size_t>(t);
    return i < kTypeWords.size() ? kTypeWords[i].word : "BLANK";
}

// An unknown value such as 200 comes back as the text "200", so a dump still shows what was
// stored.
std::string ItemTypeMemberName(ItemClass::Types t) {
    auto i = static_cast<std::size_t>(t);
    return i < kTypeWords.size() ? std::string(kTypeWords[i].member) : std::to_string(i);
}
