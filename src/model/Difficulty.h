#pragma once
// The game's difficulty. It belongs to the saved game-state root, which names it
// SaveDataClass::Difficulty (a using-declaration there); it lives here so that units and tables
// can take it without the whole game state.
#include <cstdint>

enum class SaveDataClassDifficulty : std::int32_t { easy = 0, normal = 1, hard = 2 };

// The name the save format records for the enum.
constexpr const char* nrbfEnumName(SaveDataClassDifficulty) { return "SaveDataClass+Difficulty"; }
