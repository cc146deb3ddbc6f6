#pragma once
// One texture per asset path for the whole run: a sheet, tileset or image asked for again (a
// battle start, a map change, a second slot of the same sheet) is the texture already made, and
// a sheet's sidecar is read once. Textures decode their pixels when first needed. The scene
// empties the cache when it clears.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Texture;
struct SpriteSheetInfo;

class TextureCache {
public:
    // The texture of a PNG by asset path without extension; nothing (and a log line, at every
    // ask) when it is missing or no PNG.
    static std::shared_ptr<Texture> get(std::string_view assetPath);
    // The frames a sheet's sidecar lists; nothing (and a log line, at every ask) when the
    // sidecar is missing or damaged.
    static std::shared_ptr<const SpriteSheetInfo> sheet(std::string_view assetPath);
    // Forgets everything; textures still in use live on with their users.
    static void clear();
    static std::size_t size();
    // Paths of the cached textures whose file was decoded more than once.
    static std::vector<std::string> decodedMoreThanOnce();
};

}  // namespace platform
