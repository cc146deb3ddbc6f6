#pragma once
// An image for drawing. One from a file knows its size from the file's header and decodes its
// pixels when first needed (drawn, or read). The drawing reads pixels long after the upload (the
// look of each rectangle it copies, the effect material's silhouette and luminance bands, the
// mirrored copy of left-facing sprites), so the CPU copy goes only where the renderer's own copy
// can serve those reads: the software renderer's, which is in memory. The renderer-side copies are
// made lazily for whichever renderer draws it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

    // Pixels are r, g, b, a bytes, rows from the top. Kept: there is no file to read them again.
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<Color32> pixels,
                                               std::string name = {});
    // A PNG by asset path without extension, through the texture cache (one texture per path);
    // nothing (and a log line) when missing or no PNG.
    static std::shared_ptr<Texture> load(std::string_view assetPath);
    // A PNG file, decoded when first needed; nothing (and a log line) when it is missing or no PNG.
    // Named after the file unless a name is given.
    static std::shared_ptr<Texture> fromFile(const std::string& filePath, std::string name = {});
    // A PNG file decoded now.
    static std::shared_ptr<Texture> loadFile(const std::string& filePath, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Every pixel at full alpha (decided from the pixels as they are decoded): such a texture drawn
    // at full alpha needs no blending.
    bool opaque() const;
    Color32 pixel(int x, int y) const;  // from the top-left; clear outside

    // Tells textures apart for as long as the run lasts (an address may be reused).
    std::uint64_t id() const { return id_; }

    bool decoded() const { return decodes_ > 0; }
    // Times its file was decoded: more than once means its pixels were needed after they went.
    int decodes() const { return decodes_; }
    // Pixels held on the CPU side.
    bool holdsPixels() const { return !pixels_.empty(); }

    // How a rectangle of pixels (from the top-left) covers what lies below it: wholly clear,
    // wholly opaque, each pixel one or the other (binary), or with pixels between. Remembered per
    // rectangle, since the pixels never change; `uniform` when every pixel is the same colour. A
    // texture never drawn yet is not decoded for it: its look is Mixed, not uniform, until it is.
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

    // Image files decoded since the start of the run.
    static std::uint64_t fileDecodes();

private:
    // Reads texels from the CPU copy or, where that went, from the software renderer's copy.
    class View {
    public:
        View() = default;
        ~View();
        View(View&& o) noexcept
            : rgba_(o.rgba_), argb_(o.argb_), pitch_(o.pitch_), width_(o.width_), locked_(std::exchange(o.locked_, nullptr)) {}
        View& operator=(View&&) = delete;
        Color32 at(int x, int y) const;  // inside the texture

    private:
        friend class Texture;
        const Color32* rgba_ = nullptr;
        const std::uint8_t* argb_ = nullptr;
        int pitch_ = 0, width_ = 0;
        SDL_Texture* locked_ = nullptr;
    };

    Texture() = default;
    void forget();
    // The CPU pixels, decoded from the file now if they are not held.
    const std::vector<Color32>& pixels() const;
    void setPixels(std::vector<Color32> px) const;
    // The renderer's copy can serve reads now.
    bool readable() const;
    View view() const;
    std::vector<Color32> copyOfPixels() const;
    SDL_Texture* upload(SDL_Renderer* r, const std::vector<Color32>& px, bool readable);
    void sync(SDL_Renderer* r);
    void dropPixels();

    int width_ = 0, height_ = 0;
    std::string name_;
    std::string file_;  // empty: made from pixels
    mutable std::vector<Color32> pixels_;
    mutable bool opaque_ = false;
    mutable int decodes_ = 0;
    bool readableCopy_ = false;  // the renderer's copy of the pixels can be read back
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
