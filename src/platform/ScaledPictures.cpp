#include "platform/ScaledPictures.h"

#include "platform/Backend.h"
#include "platform/Texture.h"

namespace platform {

namespace {
constexpr std::uint64_t kKeepFrames = 600;
constexpr long long kBudgetPixels = 1 << 20;
// Pictures made in one frame at most: a copy whose size or colour changes every frame (a zoom, a
// fade) is drawn as it is rather than made again and again.
constexpr int kMadePerFrame = 24;

std::uint64_t keyOf(std::uint64_t texture, DrawPicture picture, const SDL_Rect& s, int w, int h, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b) {
    std::uint64_t k = texture * 0x9E3779B97F4A7C15ull;
    for (std::uint64_t v : {std::uint64_t(picture), std::uint64_t(std::uint32_t(s.x)) << 32 | std::uint32_t(s.y),
                            std::uint64_t(std::uint32_t(s.w)) << 32 | std::uint32_t(s.h), std::uint64_t(std::uint32_t(w)) << 32 | std::uint32_t(h),
                            std::uint64_t(r) << 16 | std::uint64_t(g) << 8 | b})
        k = (k ^ v) * 0x9E3779B97F4A7C15ull;
    return k;
}
}  // namespace

ScaledPictures::~ScaledPictures() { forget(); }

void ScaledPictures::forget() {
    const bool live = owner_ != nullptr && generation_ == Backend::rendererGeneration();
    for (auto& [k, p] : pictures_) {
        if (live && p.scaled != nullptr) SDL_DestroyTexture(p.scaled);
    }
    pictures_.clear();
    pixels_ = 0;
}

SDL_Texture* ScaledPictures::get(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, int w, int h, std::uint64_t frame) {
    if (owner_ != r || generation_ != Backend::rendererGeneration()) {
        pictures_.clear();  // went with the renderer they were made for
        pixels_ = 0;
        owner_ = r;
        generation_ = Backend::rendererGeneration();
    }
    const std::uint64_t id = op.texture->id();
    const std::uint64_t key = keyOf(id, op.picture, op.src, w, h, op.r, op.g, op.b);
    auto [from, to] = pictures_.equal_range(key);
    for (auto it = from; it != to; ++it) {
        const Picture& p = it->second;
        if (p.texture == id && p.picture == op.picture && p.src.x == op.src.x && p.src.y == op.src.y && p.src.w == op.src.w &&
            p.src.h == op.src.h && p.w == w && p.h == h && p.r == op.r && p.g == op.g && p.b == op.b) {
            it->second.usedAt = frame;
            return p.scaled;
        }
    }
    if (frame != madeIn_) madeIn_ = frame, made_ = 0;
    if (made_ == kMadePerFrame) return nullptr;
    ++made_;
    SDL_Texture* scaled = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (scaled == nullptr) return nullptr;
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeNearest);
    SDL_Texture* target = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, scaled);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // The texels as the scaled copy picks them, modulated as it modulates them.
    SDL_SetTextureColorMod(source, op.r, op.g, op.b);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(r, source, &op.src, &all);
    SDL_SetRenderTarget(r, target);
    Picture p;
    p.texture = id;
    p.picture = op.picture;
    p.src = op.src;
    p.w = w, p.h = h;
    p.r = op.r, p.g = op.g, p.b = op.b;
    p.scaled = scaled;
    p.usedAt = frame;
    pictures_.emplace(key, p);
    pixels_ += static_cast<long long>(w) * h;
    return scaled;
}

void ScaledPictures::trim(std::uint64_t frame) {
    const bool live = owner_ != nullptr && generation_ == Backend::rendererGeneration();
    const bool over = pixels_ > kBudgetPixels;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const Picture& p = it->second;
        if (p.usedAt + kKeepFrames < frame || (over && p.usedAt != frame)) {
            if (live) SDL_DestroyTexture(p.scaled);
            pixels_ -= static_cast<long long>(p.w) * p.h;
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
