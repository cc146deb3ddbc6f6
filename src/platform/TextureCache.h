#pragma once
// One texture per asset path for the whole run: a sheet, tileset or image asked for again (a
// battle start, a map change, a second slot of the same sheet) is the texture already decoded.
// The scene empties it when it clears.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

class Texture;

class TextureCache {
public:
    // The texture of a PNG by asset path without extension, decoded on its first ask; nothing
    // (and a log line, at every ask) when it is missing or unreadable.
    static std::shared_ptr<Texture> get(std::string_view assetPath);
    // Forgets every texture; those still in use live on with their users.
    static void clear();
    static std::size_t size();
    // Image files decoded since the start of the run.
    static std::uint64_t decodes();
};

}  // namespace platform
