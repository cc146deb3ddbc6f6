#include "platform/TextureCache.h"

#include <map>
#include <string>

#include "platform/Assets.h"
#include "platform/Texture.h"

namespace platform {

namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    std::uint64_t decodes = 0;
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
    ++c.decodes;
    auto t = Texture::loadFile(*file, std::string(assetPath));
    if (t) c.textures.emplace(std::string(assetPath), t);
    return t;
}

void TextureCache::clear() { cache().textures.clear(); }
std::size_t TextureCache::size() { return cache().textures.size(); }
std::uint64_t TextureCache::decodes() { return cache().decodes; }

}  // namespace platform
