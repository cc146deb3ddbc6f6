/*
 * Builds sprites from an image: one for the whole of it, or one per frame listed in its sidecar.
 * Sprites of a sheet share a single texture and differ in rectangle, pivot and border.
 */
#include "platform/Sprite.h"

#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"

namespace platform {

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> tex, float ppu) {
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->rect = {0, 0, tex->width(), tex->height()};
    s->pixelsPerUnit = ppu;
    s->name = tex->name();
    // Moved last, because the size and name are read from tex above.
    s->texture = std::move(tex);
    return s;
}

std::vector<std::shared_ptr<Sprite>> Sprite::loadSheet(std::string_view assetPath) {
    std::vector<std::shared_ptr<Sprite>> out;
    auto tex = Texture::load(assetPath);
    if (!tex) return out;
    // A plain image has no sidecar and is one sprite.
    std::error_code ec;
    auto sidecar = std::filesystem::path(Assets::root()) / (std::string(assetPath) + ".sheet.json");
    if (!std::filesystem::is_regular_file(sidecar, ec)) {
        out.push_back(whole(tex));
        return out;
    }
    auto info = TextureCache::sheet(assetPath);
    if (!info) return out;
    for (const auto& f : info->frames) {
        // Subtracting keeps huge values from overflowing x + w. In a 64 pixel wide image a 16 wide
        // frame may start at 48 at most; a frame wider than the image gives a negative limit and
        // fails too.
        if (f.w <= 0 || f.h <= 0 || f.x < 0 || f.y < 0 || f.x > tex->width() - f.w || f.y > tex->height() - f.h) {
            Log::warning("Sprite sheet: frame " + std::to_string(out.size()) + " of " + std::string(assetPath) +
                      " lies outside its image");
            // One bad frame rejects the whole sheet, so frame indices never shift.
            out.clear();
            return out;
        }
        auto s = std::make_shared<Sprite>();
        s->texture = tex;
        s->rect = {f.x, f.y, f.w, f.h};
        s->pivot = f.pivot;
        s->border = f.border;
        s->pixelsPerUnit = info->ppu;
        s->name = std::string(assetPath) + "_" + std::to_string(out.size());
        out.push_back(std::move(s));
    }
    return out;
}

std::shared_ptr<Sprite> Sprite::load(std::string_view assetPath) {
    auto all = loadSheet(assetPath);
    return all.empty() ? nullptr : all.front();
}

}  // namespace platform
