// A save slot's bytes stay what they were: a seeded game saved with the clock fixed, and the slot
// the whole-game playthrough saved, read and written again, come out byte for byte as the files
// kept in the fixtures. Other readers of the format depend on every byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Random.h"
#include "scene/BootedScene.h"
#include "shell/GameGlobals.h"
#include "windows/PlayedState.h"
#include "windows/SaveFile.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kSlots = std::string(HF_FIXTURE_DIR) + "/slots/";

Bytes Kept(const std::string& name) {
    auto bytes = platform::Files::readFile(kSlots + name);
    return bytes ? *bytes : Bytes{};
}

// Where the bytes first differ, and a copy of them to look at.
std::string Difference(const Bytes& made, const Bytes& kept, const std::string& name) {
    std::size_t at = 0;
    while (at < made.size() && at < kept.size() && made[at] == kept[at]) ++at;
    const auto copy = std::filesystem::temp_directory_path() / ("made_" + name);
    platform::Files::writeFile(copy.string(), made);
    return name + ": " + std::to_string(made.size()) + " bytes made, " + std::to_string(kept.size()) +
           " kept, first difference at byte " + std::to_string(at) + "; the made file is " + copy.string();
}

class SaveFileBytes : public BootedScene {};

TEST_F(SaveFileBytes, ASeededGameSavedWithTheClockFixedIsTheKeptFile) {
    const char* tz = std::getenv("TZ");
    const std::string oldTz = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    platform::Random::shared().seed(34);
    auto state = played::Make();
    SaveHeader h;
    h.version = GameGlobals::SaveVersion;
    h.name = "Seeded";
    h.time = SaveHeader::TimeText(1798761599);
    const Bytes made = SaveFile::Write(h, *state);
    if (tz) ::setenv("TZ", oldTz.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();

    const Bytes kept = Kept("seeded_game.sav");
    EXPECT_TRUE(made == kept) << Difference(made, kept, "seeded_game.sav");
}

TEST_F(SaveFileBytes, ThePlaythroughsSlotReadAndWrittenAgainIsTheSameFile) {
    const Bytes kept = Kept("playthrough.sav");
    ASSERT_EQ(kept.size(), 288092u);
    std::string error;
    auto state = SaveFile::Read(kept, error);
    ASSERT_NE(state, nullptr) << error;
    const Bytes made = SaveFile::Write(SaveHeader::Read(kept), *state);
    EXPECT_TRUE(made == kept) << Difference(made, kept, "playthrough.sav");
}

}  // namespace
