/*
 * Keeps shared textures and sheet descriptions in two maps keyed by asset path, filled at the
 * first ask. get() and sheet() look in their map first and store only what loaded, so a path that
 * failed is tried afresh next time.
 */
#include "platform/TextureCache.h"

#include <map>

#include "platform/Assets.h"
#include "platform/Texture.h"

namespace platform {

namespace {

struct Cache {
    // std::less<> lets find() take a string_view without building a std::string for each lookup.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<const SpriteSheetInfo>, std::less<>> sheets;
};

Cache& cache() {
    static Cache c;
    return c;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::get(std::string_view assetPath) {
    Cache& c = cache();
    if (auto it = c.textures.find(assetPath); it != c.textures.end()) return it->second;
    auto file = Assets::resolve(assetPath, AssetKind::Texture);
    if (!file) return nullptr;
    // Only the header is read here, so filling the cache decodes no pixels.
    auto t = Texture::fromFile(*file, std::string(assetPath));
    if (t) c.textures.emplace(std::string(assetPath), t);
    return t;
}

std::shared_ptr<const SpriteSheetInfo> TextureCache::sheet(std::string_view assetPath) {
    Cache& c = cache();
    if (auto it = c.sheets.find(assetPath); it != c.sheets.end()) return it->second;
    auto info = loadSheetInfo(assetPath);
    if (!info) return nullptr;
    auto shared = std::make_shared<const SpriteSheetInfo>(std::move(*info));
    c.sheets.emplace(std::string(assetPath), shared);
    return shared;
}

void TextureCache::clear() {
    // Drops the cache's own references; a later get() of the same path makes a new texture with a
    // new id.
    cache().textures.clear();
    cache().sheets.clear();
}

std::size_t TextureCache::size() { return cache().textures.size(); }

std::vector<std::string> TextureCache::decodedMoreThanOnce() {
    std::vector<std::string> out;
    for (const auto& [path, t] : cache().textures) {
        if (t->decodes() > 1) out.push_back(path);
    }
    return out;
}

}  // namespace platform
