// Save slot and settings files from outside: every input is listed as a slot's header, loaded as
// a slot's state and read as a settings file. Nothing may crash or hang; what loads must be a
// state the game can stand on and must save and load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "model/SaveDataClass.h"
#include "platform/Log.h"
#include "windows/SaveFile.h"
#include "windows/SettingsWindow.h"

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

    if (auto settings = SettingsWindow::ReadSettings(bytes, error)) {
        for (float v : {settings->musicvolume, settings->soundvolume, settings->controllerpos}) {
            if (!(v >= 0.0f && v <= 1.0f)) std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
