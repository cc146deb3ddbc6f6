// Save slot and settings files from outside: every input is listed as a slot's header, loaded as
// a slot's state and read as a settings file. Nothing may crash or hang; what loads must be a
// state the game can stand on and must save and load again. Every input is also read as a
// stream of one map's state and of one party, the parts a slot is made of: a slot is never
// smaller than its 200 maps and 100 shops, and these streams of a few kilobytes run its readers
// of maps, parties, units and items a hundred times as often.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <type_traits>

#include "model/SaveDataClass.h"
#include "platform/Log.h"
#include "platform/nrbf/Nrbf.h"
#include "windows/SaveFile.h"
#include "windows/SettingsWindow.h"

namespace {

// What reads back must write and read back again.
template <class T>
void ReadsBack(std::span<const std::uint8_t> bytes) {
    auto r = platform::nrbf::read<T>(bytes);
    if (!r.ok()) {
        if (r.error.empty()) std::abort();
        return;
    }
    if constexpr (std::is_same_v<T, MapClass>) {
        // As a slot's reader leaves each loaded map.
        if (r.value->loaded()) r.value->ValidateMapData(-1);
    }
    if (!platform::nrbf::read<T>(platform::nrbf::write(*r.value)).ok()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::setEcho(false), true);
    (void)quiet;
    const std::span<const std::uint8_t> bytes(data, size);

    const SaveHeader h = SaveHeader::Read(bytes);
    if (h.name.size() > 3 * SaveHeader::NAME_LENGTH || h.time.size() > 3 * SaveHeader::TIME_LENGTH) std::abort();

    std::string error;
    if (auto state = SaveFile::Read(bytes, error)) {
        if (!state->PlayerParty || state->currentmap < 1 || state->currentmap >= MapClass::MAX_MAPS) std::abort();
        const MapClass& current = state->Maps[static_cast<std::size_t>(state->currentmap)];
        if (!current.loaded()) std::abort();
        (void)current.FlipYAxis(state->PlayerParty->GetMapPos());
        std::string again;
        if (!SaveFile::Read(SaveFile::Write(h, *state), again)) std::abort();
    } else if (error.empty()) {
        std::abort();
    }

    ReadsBack<MapClass>(bytes);
    ReadsBack<PartyClass>(bytes);

    if (auto settings = SettingsWindow::ReadSettings(bytes, error)) {
        for (float v : {settings->musicvolume, settings->soundvolume, settings->controllerpos}) {
            if (!(v >= 0.0f && v <= 1.0f)) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
