#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"

namespace platform {

Texture::~Texture() { forget(); }

void Texture::forget() {
    // Only a live renderer still owns these; after a new renderer they went with the old one.
    if (owner_ != nullptr && generation_ == Backend::rendererGeneration()) {
        if (main_) SDL_DestroyTexture(main_);
        if (silhouette_) SDL_DestroyTexture(silhouette_);
        if (mirrored_) SDL_DestroyTexture(mirrored_);
        for (auto* b : bands_) if (b) SDL_DestroyTexture(b);
    }
    main_ = silhouette_ = mirrored_ = nullptr;
    bands_.fill(nullptr);
    owner_ = nullptr;
}

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<Color32> pixels, std::string name) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return nullptr;
    static std::uint64_t made = 0;
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = ++made;
    t->width_ = width;
    t->height_ = height;
    t->opaque_ = std::all_of(pixels.begin(), pixels.end(), [](const Color32& c) { return c.a == 255; });
    t->pixels_ = std::move(pixels);
    t->name_ = std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& filePath, std::string name) {
    Files::noteAccess();
    SDL_Surface* raw = IMG_Load(filePath.c_str());
    if (raw == nullptr) {
        Log::warning("Texture: cannot read " + filePath + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (rgba == nullptr) {
        Log::warning("Texture: cannot convert " + filePath);
        return nullptr;
    }
    std::vector<Color32> px(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            px[static_cast<std::size_t>(y) * rgba->w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
        }
    }
    SDL_UnlockSurface(rgba);
    const int w = rgba->w, h = rgba->h;
    SDL_FreeSurface(rgba);
    return fromPixels(w, h, std::move(px), name.empty() ? filePath : std::move(name));
}

std::shared_ptr<Texture> Texture::load(std::string_view assetPath) { return TextureCache::get(assetPath); }

Color32 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

SDL_Texture* Texture::upload(SDL_Renderer* r, const std::vector<Color32>& px) {
    // ARGB8888: the format SDL's software blitters are fastest with (scaled copies above all).
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (t == nullptr) {
        Log::warning(std::string("Texture: cannot upload ") + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    std::vector<Uint32> packed(px.size());
    for (std::size_t i = 0; i < px.size(); ++i) {
        const Color32& c = px[i];
        packed[i] = (Uint32{c.a} << 24) | (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | Uint32{c.b};
    }
    SDL_UpdateTexture(t, nullptr, packed.data(), width_ * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

void Texture::sync(SDL_Renderer* r) {
    if (owner_ != r || generation_ != Backend::rendererGeneration()) {
        forget();
        owner_ = r;
        generation_ = Backend::rendererGeneration();
    }
}

SDL_Texture* Texture::sdl(SDL_Renderer* r) {
    sync(r);
    if (!main_) main_ = upload(r, pixels_);
    return main_;
}

SDL_Texture* Texture::silhouette(SDL_Renderer* r) {
    sync(r);
    if (!silhouette_) {
        std::vector<Color32> px(pixels_.size());
        for (std::size_t i = 0; i < px.size(); ++i) px[i] = {255, 255, 255, pixels_[i].a};
        silhouette_ = upload(r, px);
    }
    return silhouette_;
}

SDL_Texture* Texture::mirrored(SDL_Renderer* r) {
    sync(r);
    if (!mirrored_) {
        std::vector<Color32> px(pixels_.size());
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                px[static_cast<std::size_t>(y) * width_ + x] = pixels_[static_cast<std::size_t>(y) * width_ + (width_ - 1 - x)];
        mirrored_ = upload(r, px);
    }
    return mirrored_;
}

SDL_Texture* Texture::band(SDL_Renderer* r, int k) {
    if (k < 0 || k >= kBands) return nullptr;
    sync(r);
    if (!bands_[k]) {
        std::vector<Color32> px(pixels_.size(), Color32{255, 255, 255, 0});
        for (std::size_t i = 0; i < px.size(); ++i) {
            const Color32& c = pixels_[i];
            float lum = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
            int b = std::min(kBands - 1, static_cast<int>(lum * kBands));
            if (b == k) px[i].a = c.a;
        }
        bands_[k] = upload(r, px);
    }
    return bands_[k];
}

const Texture::Look& Texture::look(int x, int y, int w, int h) const {
    const auto key = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(x)) << 48) |
                     (static_cast<std::uint64_t>(static_cast<std::uint16_t>(y)) << 32) |
                     (static_cast<std::uint64_t>(static_cast<std::uint16_t>(w)) << 16) | static_cast<std::uint16_t>(h);
    if (auto it = looks_.find(key); it != looks_.end()) return it->second;
    bool clear = true, opaque = true, between = false, uniform = true;
    const Color32 first = pixel(x, y);
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            const Color32 c = pixel(i, j);
            clear = clear && c.a == 0;
            opaque = opaque && c.a == 255;
            between = between || (c.a != 0 && c.a != 255);
            uniform = uniform && c == first;
        }
    }
    Look l;
    l.coverage = clear ? Coverage::Clear : opaque ? Coverage::Opaque : between ? Coverage::Mixed : Coverage::Binary;
    l.uniform = uniform && w > 0 && h > 0;
    l.color = first;
    return looks_.emplace(key, l).first->second;
}

}  // namespace platform
