/*
 * Turns an image into SDL textures on demand and answers questions about its pixels. sdl(),
 * silhouette(), mirrored() and band() first call sync(), which binds the texture to the renderer
 * and drops copies made for another; each then builds its copy once and reuses it. Reads go
 * through view(), which picks the CPU pixels or the locked main copy, and pixels() decodes the
 * file when neither can serve. The pixels are treated as fixed, so opacity and looks are kept once
 * worked out.
 */
#include "platform/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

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
    // Cleared even when nothing was destroyed: the null pointers make the next draw build new
    // copies, and the null owner makes the next sync() bind afresh.
    main_ = silhouette_ = mirrored_ = nullptr;
    bands_.fill(nullptr);
    owner_ = nullptr;
}

namespace {

std::uint64_t g_fileDecodes = 0;
// Raised before each use, so the first texture gets id 1 and 0 stays the mark of one not finished.
std::uint64_t g_made = 0;

// The size a PNG file gives in its header, without decoding it.
bool pngSize(const std::string& filePath, int& width, int& height) {
    Files::noteAccess();
    std::FILE* f = std::fopen(filePath.c_str(), "rb");
    if (f == nullptr) return false;
    // Signature (8 bytes), chunk length (4), chunk type at 12, width at 16, height at 20: 24 bytes
    // reach exactly to the end of the height.
    unsigned char head[24] = {};
    const bool read = std::fread(head, 1, sizeof head, f) == sizeof head;
    std::fclose(f);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers with the high byte first: 00 00 01 40 gives 0x140, or 320.
    auto be32 = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
               std::uint32_t{head[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // The upper bound keeps both casts to int and the later width * height products well in range.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// The pixels of a PNG file as r, g, b, a bytes; nothing (and a log line) when unreadable.
std::vector<Color32> decodePng(const std::string& filePath, int width, int height) {
    Files::noteAccess();
    SDL_Surface* raw = IMG_Load(filePath.c_str());
    if (raw == nullptr) {
        Log::warning("Texture: cannot read " + filePath + ": " + IMG_GetError());
        return {};
    }
    // RGBA32 names the byte order r, g, b, a in memory on every platform, which the copy loop
    // below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // The decoded size must equal the header's: width_ and height_ were set from the header, and
    // every index into the pixels is built on them.
    if (rgba == nullptr || rgba->w != width || rgba->h != height) {
        Log::warning("Texture: cannot convert " + filePath);
        if (rgba != nullptr) SDL_FreeSurface(rgba);
        return {};
    }
    std::vector<Color32> px(static_cast<std::size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, counted in bytes, since a surface may pad its rows beyond 4 *
        // w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            px[static_cast<std::size_t>(y) * rgba->w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return px;
}

}  // namespace

std::uint64_t Texture::fileDecodes() { return g_fileDecodes; }

std::shared_ptr<Texture> Texture::fromPixels(int width, int height, std::vector<Color32> pixels, std::string name) {
    // A wrong pixel count is refused here because later reads index by width and height without
    // checking the vector.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->id_ = ++g_made;
    t->width_ = width;
    t->height_ = height;
    t->setPixels(std::move(pixels));
    t->name_ = std::move(name);
    return t;
}

// Reads the header only. The file is opened again at the first pixels() call, so it must stay in
// place until then.
std::shared_ptr<Texture> Texture::fromFile(const std::string& filePath, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    if (!pngSize(filePath, t->width_, t->height_)) {
        Log::warning("Texture: cannot read " + filePath + ": not a PNG");
        return nullptr;
    }
    t->id_ = ++g_made;
    t->file_ = filePath;
    t->name_ = name.empty() ? filePath : std::move(name);
    return t;
}

std::shared_ptr<Texture> Texture::loadFile(const std::string& filePath, std::string name) {
    auto t = fromFile(filePath, std::move(name));
    // Calling pixels() is what forces the decode now.
    if (t && t->pixels().empty()) return nullptr;
    return t;
}

std::shared_ptr<Texture> Texture::load(std::string_view assetPath) { return TextureCache::get(assetPath); }

void Texture::setPixels(std::vector<Color32> px) const {
    // Worked out while the pixels are at hand, so opaque() can still answer after dropPixels() has
    // freed them.
    opaque_ = std::all_of(px.begin(), px.end(), [](const Color32& c) { return c.a == 255; });
    pixels_ = std::move(px);
}

const std::vector<Color32>& Texture::pixels() const {
    if (!pixels_.empty() || file_.empty()) return pixels_;
    // Counted before the attempt, so a failed decode counts too.
    ++decodes_;
    ++g_fileDecodes;
    std::vector<Color32> px = decodePng(file_, width_, height_);
    // An unreadable file draws nothing rather than failing at every draw.
    if (px.empty()) px.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
    setPixels(std::move(px));
    return pixels_;
}

void Texture::dropPixels() {
    // The software renderer's copy is in memory and readable: it serves every later read.
    if (file_.empty() || !readableCopy_) return;
    pixels_.clear();
    // clear() alone would keep the vector's memory allocated.
    pixels_.shrink_to_fit();
}

Texture::View::~View() {
    // The main copy stays locked as long as the view lives, so views are kept to short scopes.
    // Moving a view hands the lock over, and it is released once.
    if (locked_ != nullptr) SDL_UnlockTexture(locked_);
}

Color32 Texture::View::at(int x, int y) const {
    if (rgba_ != nullptr) return rgba_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x];
    Uint32 v = 0;
    // The pitch is in bytes, so the offset is too; memcpy reads the four bytes without assuming
    // alignment. 0x80FF4020 comes out as r 255, g 64, b 32, a 128.
    std::memcpy(&v, argb_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch_) + 4u * static_cast<std::size_t>(x), 4);
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v),
            static_cast<std::uint8_t>(v >> 24)};
}

bool Texture::readable() const {
    // The generation test keeps a pointer left from an earlier renderer from being used.
    return readableCopy_ && main_ != nullptr && generation_ == Backend::rendererGeneration();
}

Texture::View Texture::view() const {
    View v;
    v.width_ = width_;
    // CPU pixels win while they are held. If the lock fails, control falls through to pixels(),
    // which decodes the file again. That view points into pixels_, so pixels_ must not change
    // while it is in use.
    if (pixels_.empty() && readable()) {
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(main_, nullptr, &data, &pitch) == 0) {
            v.locked_ = main_;
            v.argb_ = static_cast<const std::uint8_t*>(data);
            v.pitch_ = pitch;
            return v;
        }
    }
    v.rgba_ = pixels().data();
    return v;
}

bool Texture::opaque() const {
    // Only a file never decoded needs this; after one decode the stored answer holds, whether or
    // not the pixels are still there.
    if (decodes_ == 0 && !file_.empty()) pixels();
    return opaque_;
}

Color32 Texture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Makes a view for this one read, possibly locking and unlocking the texture; loops over many
    // pixels take one view and call at() on it.
    return view().at(x, y);
}

SDL_Texture* Texture::upload(SDL_Renderer* r, const std::vector<Color32>& px, bool readable) {
    // ARGB8888: the format SDL's software blitters are fastest with (scaled copies above all).
    // Streaming, on the software renderer, lets its copy be read back.
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                       readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (t == nullptr) {
        Log::warning(std::string("Texture: cannot upload ") + name_ + ": " + SDL_GetError());
        return nullptr;
    }
    // Packs each colour as alpha, red, green, blue from the high byte down, the layout View::at()
    // unpacks. px must hold width_ * height_ entries, as the update below reads that many.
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
    // The pointer alone is not enough: a new renderer may get the old one's address, and the
    // generation tells them apart.
    if (owner_ != r || generation_ != Backend::rendererGeneration()) {
        // The old renderer's copy was all there was of the pixels: it comes back to the CPU while
        // that renderer lives, else from the file.
        if (pixels_.empty() && readable()) pixels_ = copyOfPixels();
        // Must follow the rescue above, since forget() destroys the copy it reads.
        forget();
        owner_ = r;
        generation_ = Backend::rendererGeneration();
        SDL_RendererInfo info;
        readableCopy_ = r != nullptr && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

// The view ends with this function, so callers upload from a plain vector with the main copy
// unlocked again.
std::vector<Color32> Texture::copyOfPixels() const {
    const View v = view();
    std::vector<Color32> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) px[static_cast<std::size_t>(y) * width_ + x] = v.at(x, y);
    return px;
}

SDL_Texture* Texture::sdl(SDL_Renderer* r) {
    sync(r);
    // A failed upload leaves main_ null, so the next call tries again.
    if (!main_) {
        main_ = upload(r, pixels(), readableCopy_);
        dropPixels();  // the renderer holds its own copy now
    }
    return main_;
}

SDL_Texture* Texture::silhouette(SDL_Renderer* r) {
    sync(r);
    if (!silhouette_) {
        std::vector<Color32> px = copyOfPixels();
        // Only alpha survives. With white as the base, a colour multiplied in while drawing comes
        // out as that plain colour.
        for (Color32& c : px) c = {255, 255, 255, c.a};
        // Not readable: pixel reads are served by the main copy, so this one can be static.
        silhouette_ = upload(r, px, false);
    }
    return silhouette_;
}

SDL_Texture* Texture::mirrored(SDL_Renderer* r) {
    sync(r);
    if (!mirrored_) {
        const View v = view();
        std::vector<Color32> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) px[static_cast<std::size_t>(y) * width_ + x] = v.at(width_ - 1 - x, y);
        mirrored_ = upload(r, px, false);
    }
    return mirrored_;
}

SDL_Texture* Texture::band(SDL_Renderer* r, int k) {
    if (k < 0 || k >= kBands) return nullptr;
    sync(r);
    if (!bands_[k]) {
        const std::vector<Color32> src = copyOfPixels();
        // Starts as clear white; the loop gives alpha back only to pixels of band k, so each pixel
        // keeps its alpha in just one of the bands.
        std::vector<Color32> px(src.size(), Color32{255, 255, 255, 0});
        for (std::size_t i = 0; i < px.size(); ++i) {
            const Color32& c = src[i];
            float lum = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
            // Mid grey 128 has luminance of about 0.502, times 5 is 2.51, so band 2. Full white
            // reaches about 5, and the min brings it to band 4.
            int b = std::min(kBands - 1, static_cast<int>(lum * kBands));
            if (b == k) px[i].a = c.a;
        }
        bands_[k] = upload(r, px, false);
    }
    return bands_[k];
}

const Texture::Look& Texture::look(int x, int y, int w, int h) const {
    // Four 16-bit fields: (1, 2, 3, 4) gives 0x0001000200030004. The casts to 16 bits keep a
    // negative x or y from spreading into the other fields.
    const auto key = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(x)) << 48) |
                     (static_cast<std::uint64_t>(static_cast<std::uint16_t>(y)) << 32) |
                     (static_cast<std::uint64_t>(static_cast<std::uint16_t>(w)) << 16) | static_cast<std::uint16_t>(h);
    if (auto it = looks_.find(key); it != looks_.end()) return it->second;
    // Asked before the texture was ever drawn: it is not decoded for that (the drawing may yet leave
    // it out), and until it is, nothing is promised of its pixels.
    static const Look kUnknown{};
    // Returned without being stored in looks_, so a later ask, once the pixels can be read, works
    // out the real look.
    if (pixels_.empty() && !file_.empty() && !readable()) return kUnknown;
    bool clear = true, opaque = true, between = false, uniform = true;
    const View v = view();
    auto at = [&](int i, int j) { return i >= 0 && j >= 0 && i < width_ && j < height_ ? v.at(i, j) : Color32{0, 0, 0, 0}; };
    const Color32 first = at(x, y);
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            const Color32 c = at(i, j);  // clear outside
            clear = clear && c.a == 0;
            opaque = opaque && c.a == 255;
            between = between || (c.a != 0 && c.a != 255);
            uniform = uniform && c == first;
        }
    }
    Look l;
    // Order matters for an empty rectangle: no pixel is visited, clear and opaque are both still
    // true, and it counts as Clear. Alphas 0 and 255 together give Binary; a single 128 among them
    // gives Mixed.
    l.coverage = clear ? Coverage::Clear : opaque ? Coverage::Opaque : between ? Coverage::Mixed : Coverage::Binary;
    l.uniform = uniform && w > 0 && h > 0;
    l.color = first;
    // The returned reference stays good as more looks are added, since unordered_map does not move
    // its elements when it rehashes.
    return looks_.emplace(key, l).first->second;
}

}  // namespace platform
