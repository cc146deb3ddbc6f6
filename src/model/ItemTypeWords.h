#pragma once
// Words for item types: the upper-case word shown inside descriptions and the member name
// written by the debug dump.
#include <string>
#include <string_view>

#include "model/ItemClass.h"

// The word of GetNameForItemType; "BLANK" for every type without one.
std::string_view ItemTypeWord(ItemClass::Types t);

// The enumeration member's own name ("Throwing_Knives"); the number itself for unknown values.
std::string ItemTypeMemberName(ItemClass::Types t);
