#pragma once
// A decoded image kept as RGBA pixels; the GPU-side copies (and the effect material's silhouette
// and luminance bands) are made lazily for whichever renderer draws it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Color.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace platform {

class Texture {
public:
    static constexpr int kBands = 5;

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Pixels are r, g, b, a bytes, rows from the top.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<Color32> pixels,
                                               std::string name = {});
    // A PNG by asset path without extension, through the texture cache (one texture per path);
    // nothing (and a log line) when missing or unreadable.
    static std::shared_ptr<Texture> load(std::string_view assetPath);
    // A PNG file decoded afresh, named after the file unless a name is given.
    static std::shared_ptr<Texture> loadFile(const std::string& filePath, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Every pixel at full alpha: such a texture drawn at full alpha needs no blending.
    bool opaque() const { return opaque_; }
    Color32 pixel(int x, int y) const;  // from the top-left; clear outside

    // Tells textures apart for as long as the run lasts (an address may be reused).
    std::uint64_t id() const { return id_; }

    // How a rectangle of pixels (from the top-left) covers what lies below it: wholly clear,
    // wholly opaque, each pixel one or the other (binary), or with pixels between. Remembered per
    // rectangle, since the pixels never change; `uniform` when every pixel is the same colour.
    enum class Coverage : std::uint8_t { Clear, Opaque, Binary, Mixed };
    struct Look {
        Coverage coverage = Coverage::Mixed;
        bool uniform = false;
        Color32 color;  // of every pixel, when uniform
    };
    const Look& look(int x, int y, int w, int h) const;
    Coverage coverage(int x, int y, int w, int h) const { return look(x, y, w, h).coverage; }

    // Renderer side (used by the drawing code).
    SDL_Texture* sdl(SDL_Renderer* r);
    SDL_Texture* silhouette(SDL_Renderer* r);
    // Mirrored left to right (a rect at x is at width - x - w in it).
    SDL_Texture* mirrored(SDL_Renderer* r);
    // Band k (0 darkest .. 4 brightest) of the pixels' luminance, white with the pixel's alpha.
    SDL_Texture* band(SDL_Renderer* r, int k);

private:
    Texture() = default;
    void forget();
    SDL_Texture* upload(SDL_Renderer* r, const std::vector<Color32>& px);
    void sync(SDL_Renderer* r);

    int width_ = 0, height_ = 0;
    std::string name_;
    std::vector<Color32> pixels_;
    bool opaque_ = false;
    SDL_Renderer* owner_ = nullptr;
    std::uint64_t generation_ = 0;
    SDL_Texture* main_ = nullptr;
    SDL_Texture* silhouette_ = nullptr;
    SDL_Texture* mirrored_ = nullptr;
    std::array<SDL_Texture*, kBands> bands_{};
    std::uint64_t id_ = 0;
    mutable std::unordered_map<std::uint64_t, Look> looks_;
};

}  // namespace platform
