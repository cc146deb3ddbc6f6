#pragma once
// Fixed description sentences of quest and unique items, codes 1000 to 1141.
#include <string_view>

// The sentence of a quest or unique item code; empty when the code is outside 1000..1141.
std::string_view QuestItemText(int code);
