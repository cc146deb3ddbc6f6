/*
 * Draws an outlaw by picking a name and a crime independently of each other from two fixed lists.
 */
#include "overworld/CriminalClass.h"

#include <array>

#include "platform/Random.h"

namespace {

constexpr std::array<const char*, 17> kOutlawNames = {
    "Amos Blackwater", "Big Nose Tobin", "Calico Jane",    "Deacon Rusk",   "Elias Fenwick", "Gentleman Pruitt",
    "Hollis Greer",    "Iron Jaw Bodie", "Jericho Stamp",  "Lucky Ned Orr", "Mattie Kincaid", "Preacher Voss",
    "Quint Harrow",    "Sly Abner Cobb", "Tom Two-Guns",   "Whiskey Lou",   "Yancy Shard",
};

constexpr std::array<const char*, 3> kCrimes = {"Robbing trains", "Robbing travellers", "Raising a war party"};

template <std::size_t N>
const char* PickOne(const std::array<const char*, N>& list) {
    // Relies on range leaving out its upper end: 17 names need an index of 0 to 16, and operator[]
    // does not check it.
    return list[static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(N)))];
}

}  // namespace

void CriminalClass::Spawn() {
    name = PickOne(kOutlawNames);
    crime = PickOne(kCrimes);
}
