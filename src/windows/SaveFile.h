#pragma once
// The save slot file: a fixed 74-byte header (version, slot name, save time) and then the whole
// game state as one record stream. Reading accepts only a state the game can play: the stream
// must read back into the saved classes and end the file, the current map must be a loaded map
// and the player's party must be there; the maps' data is made harmless.
#include <cstdint>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

class SaveDataClass;

class SaveHeader {
public:
    static constexpr int VERSION_LENGTH = 4;
    static constexpr int NAME_LENGTH = 20;
    static constexpr int TIME_LENGTH = 50;
    static constexpr int LENGTH = VERSION_LENGTH + NAME_LENGTH + TIME_LENGTH;

    std::int32_t version = 0;
    std::string name;
    std::string time;

    // The 74 bytes: the version little-endian, each text cut to its field and zero padded.
    std::vector<std::uint8_t> Bytes() const;
    // From the first 74 bytes of a file (fewer: the rest count as zero). Every zero byte of a
    // text field is dropped; bytes that are not UTF-8 read as U+FFFD.
    static SaveHeader Read(std::span<const std::uint8_t> bytes);
    // "MM/dd/yyyy hh:mm:ss tt" of one moment, local time.
    static std::string TimeText(std::time_t moment);
};

class SaveFile {
public:
    // Far above any saved game; a larger file is not read.
    static constexpr std::size_t MAX_BYTES = 64u << 20;

    // Header and state, the whole file.
    static std::vector<std::uint8_t> Write(const SaveHeader& header, const SaveDataClass& state);
    // The state behind the header of a whole file; null with the error text when it is not one.
    static std::shared_ptr<SaveDataClass> Read(std::span<const std::uint8_t> file, std::string& error);
};
