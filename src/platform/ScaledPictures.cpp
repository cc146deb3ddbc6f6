/*
 * Keeps two caches for scaled copies: ready-made textures, and lists of rectangles for shapes that
 * are purely white or clear. Both lookups first check that the renderer is still the one the
 * entries came from, then search by hash and compare the full fields. A miss makes a new entry if
 * the frame's allowance permits, and otherwise returns null so the caller can draw another way.
 * Trimming belongs after the frame's lookups and needs the same frame number, because it spares
 * what was used in that frame.
 */
#include "platform/ScaledPictures.h"

#include "platform/Backend.h"
#include "platform/Texture.h"

namespace platform {

namespace {
constexpr std::uint64_t kKeepFrames = 600;
// 1,048,576 pixels, as much as one 1024 x 1024 picture. Rectangle lists aren't counted, as they
// hold no texture.
constexpr long long kBudgetPixels = 1 << 20;
// Pictures made in one frame at most: a copy whose size or colour changes every frame (a zoom, a
// fade) is drawn as it is rather than made again and again.
constexpr int kMadePerFrame = 24;

std::uint64_t keyOf(std::uint64_t texture, DrawPicture picture, const SDL_Rect& s, int w, int h, std::uint8_t r, std::uint8_t g,
                    std::uint8_t b) {
    std::uint64_t k = texture * 0x9E3779B97F4A7C15ull;
    // Each int passes through uint32 before it is widened; a negative y of -1 would otherwise
    // sign-extend and overwrite the x half. Colours pack as bytes: 1, 2, 3 gives 0x010203.
    for (std::uint64_t v : {std::uint64_t(picture), std::uint64_t(std::uint32_t(s.x)) << 32 | std::uint32_t(s.y),
                            std::uint64_t(std::uint32_t(s.w)) << 32 | std::uint32_t(s.h), std::uint64_t(std::uint32_t(w)) << 32 | std::uint32_t(h),
                            std::uint64_t(r) << 16 | std::uint64_t(g) << 8 | b})
        k = (k ^ v) * 0x9E3779B97F4A7C15ull;
    return k;
}
}  // namespace

ScaledPictures::~ScaledPictures() { forget(); }

void ScaledPictures::forget() {
    // Textures die with their SDL renderer, so they are destroyed here only while that renderer's
    // generation is current. Otherwise the pointers are just dropped, as destroying them would be
    // a second free.
    const bool live = owner_ != nullptr && generation_ == Backend::rendererGeneration();
    for (auto& [k, p] : pictures_) {
        if (live && p.scaled != nullptr) SDL_DestroyTexture(p.scaled);
    }
    pictures_.clear();
    shapes_.clear();
    pixels_ = 0;
}

void ScaledPictures::renew(SDL_Renderer* r) {
    if (owner_ != r || generation_ != Backend::rendererGeneration()) {
        pictures_.clear();  // went with the renderer they were made for
        shapes_.clear();
        pixels_ = 0;
        owner_ = r;
        generation_ = Backend::rendererGeneration();
    }
}

bool ScaledPictures::mayMake(std::uint64_t frame) {
    // The first request of a new frame resets the count. Both caches draw on it, and an attempt
    // counts even if making the texture then fails.
    if (frame != madeIn_) madeIn_ = frame, made_ = 0;
    if (made_ == kMadePerFrame) return false;
    ++made_;
    return true;
}

SDL_Texture* ScaledPictures::scaledTexels(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, std::uint8_t cr, std::uint8_t cg,
                                          std::uint8_t cb, int w, int h) {
    SDL_Texture* scaled = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (scaled == nullptr) return nullptr;
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeNearest);
    // The caller may be drawing into a target of its own, so that target is remembered and set
    // again below.
    SDL_Texture* target = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, scaled);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    // The texels as the scaled copy picks them, modulated as it modulates them.
    SDL_SetTextureColorMod(source, cr, cg, cb);
    // Full alpha and no blending carry the texels' own alpha over unchanged; the copy's alpha is
    // left for the later 1:1 draw. These settings stay on the source afterwards.
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(r, source, &op.src, &all);
    SDL_SetRenderTarget(r, target);
    return scaled;
}

SDL_Texture* ScaledPictures::get(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, int w, int h, std::uint64_t frame) {
    renew(r);
    const std::uint64_t id = op.texture->id();
    const std::uint64_t key = keyOf(id, op.picture, op.src, w, h, op.r, op.g, op.b);
    auto [from, to] = pictures_.equal_range(key);
    // Different pictures can share a hash, so each candidate is compared field by field before it
    // is used.
    for (auto it = from; it != to; ++it) {
        const Picture& p = it->second;
        if (p.texture == id && p.picture == op.picture && p.src.x == op.src.x && p.src.y == op.src.y && p.src.w == op.src.w &&
            p.src.h == op.src.h && p.w == w && p.h == h && p.r == op.r && p.g == op.g && p.b == op.b) {
            // Marking the use keeps the picture through this frame's trim, even over budget.
            it->second.usedAt = frame;
            return p.scaled;
        }
    }
    if (!mayMake(frame)) return nullptr;
    SDL_Texture* scaled = scaledTexels(r, source, op, op.r, op.g, op.b, w, h);
    if (scaled == nullptr) return nullptr;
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

namespace {
// The runs of opaque white pixels, rows with the same runs as the row above joined to its
// rectangles; false when a pixel is neither clear nor opaque white.
bool whiteRects(const std::vector<std::uint32_t>& px, int w, int h, std::vector<SDL_Rect>& rects) {
    // Runs are half-open column pairs. Two rows of clear, white, white, clear both give (1, 3), so
    // they end as one rectangle at x 1, y 0, 2 wide and 2 high.
    std::vector<std::pair<int, int>> above, runs;
    std::size_t firstAbove = 0;
    for (int y = 0; y < h; ++y) {
        runs.clear();
        const std::uint32_t* row = &px[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w;) {
            // Zero alpha is clear whatever the colour bits hold.
            if (row[x] >> 24 == 0) { ++x; continue; }
            const int from = x;
            while (x < w && row[x] == 0xFFFFFFFFu) ++x;
            // No white pixel was passed, so this one is partly transparent or coloured and the
            // shape is refused.
            if (x == from) return false;
            runs.emplace_back(from, x);
        }
        // firstAbove and above stay as they are here, so a tall stack of equal rows keeps growing
        // the same rectangles.
        if (y > 0 && runs == above) {
            for (std::size_t i = 0; i < runs.size(); ++i) ++rects[firstAbove + i].h;
            continue;
        }
        firstAbove = rects.size();
        for (const auto& [from, to] : runs) rects.push_back(SDL_Rect{from, y, to - from, 1});
        above.swap(runs);
    }
    return true;
}
}  // namespace

const std::vector<SDL_Rect>* ScaledPictures::spans(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, int w, int h,
                                                   std::uint64_t frame) {
    renew(r);
    const std::uint64_t id = op.texture->id();
    // Colour is left out of the key: the shape is the same for every tint, and the caller fills it
    // in its own colour.
    const std::uint64_t key = keyOf(id, op.picture, op.src, w, h, 0, 0, 0);
    auto [from, to] = shapes_.equal_range(key);
    for (auto it = from; it != to; ++it) {
        Shape& s = it->second;
        if (s.texture == id && s.picture == op.picture && s.src.x == op.src.x && s.src.y == op.src.y && s.src.w == op.src.w &&
            s.src.h == op.src.h && s.w == w && s.h == h) {
            s.usedAt = frame;
            return s.white ? &s.rects : nullptr;
        }
    }
    if (!mayMake(frame)) return nullptr;
    // White modulation leaves the texels' colours as they are, which the test for pure white
    // relies on.
    SDL_Texture* scaled = scaledTexels(r, source, op, 255, 255, 255, w, h);
    if (scaled == nullptr) return nullptr;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    SDL_Texture* target = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, scaled);
    const bool read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
    SDL_SetRenderTarget(r, target);
    SDL_DestroyTexture(scaled);
    Shape s;
    s.texture = id;
    s.picture = op.picture;
    s.src = op.src;
    s.w = w, s.h = h;
    s.usedAt = frame;
    s.white = read && whiteRects(px, w, h, s.rects);
    // The scan may have added rectangles before it met a bad pixel. The refusal itself is kept, so
    // later frames skip the costly read-back.
    if (!s.white) s.rects.clear();
    // The pointer returned leads into a map node, which rehashing doesn't move; it holds until the
    // entry is erased by trim, forget or a renderer change.
    Shape& kept = shapes_.emplace(key, std::move(s))->second;
    return kept.white ? &kept.rects : nullptr;
}

void ScaledPictures::trim(std::uint64_t frame) {
    const bool live = owner_ != nullptr && generation_ == Backend::rendererGeneration();
    // Measured once before the loop: when over budget, everything not used this frame goes, even
    // after the total has dropped below the limit.
    const bool over = pixels_ > kBudgetPixels;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const Picture& p = it->second;
        // A picture last used in frame 100 survives frame 700 and goes in 701.
        if (p.usedAt + kKeepFrames < frame || (over && p.usedAt != frame)) {
            if (live) SDL_DestroyTexture(p.scaled);
            pixels_ -= static_cast<long long>(p.w) * p.h;
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(shapes_, [frame](const auto& kv) { return kv.second.usedAt + kKeepFrames < frame; });
}

}  // namespace platform
