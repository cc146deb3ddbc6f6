#pragma once
// A frame's drawing as a list of operations: the renderers record them, the Renderer's passes
// leave out what shows nothing, do opaque work opaquely and keep layers that did not change, and
// then runs them. Positions are output pixels, y down.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Texture;
class Font;

// Pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    PixelRect intersect(const PixelRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelRect unite(const PixelRect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool contains(const PixelRect& o) const { return o.empty() || (o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1); }
    bool operator==(const PixelRect&) const = default;
};

// What a renderer or widget drew last, so that layers that stay the same can be kept.
struct DrawSource {
    std::uint64_t hash = 0;
    std::uint64_t seenAt = 0;     // the renderer's frame it last drew in
    std::uint64_t changedAt = 0;  // the frame its drawing last differed from the one before
};

// Which picture a copy takes its pixels from.
enum class DrawPicture : std::uint8_t { Main, Silhouette, Mirrored, Band0, Band1, Band2, Band3, Band4, Atlas };

struct DrawOp {
    enum class Kind : std::uint8_t { Copy, Fill, Geometry };
    Kind kind = Kind::Copy;
    DrawPicture picture = DrawPicture::Main;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  // colour and alpha modulation, or the fill colour
    bool clipped = false;
    bool hasCenter = false;
    Texture* texture = nullptr;
    Font* font = nullptr;  // the atlas of a glyph copy
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0.0;  // clockwise degrees about center
    SDL_FPoint center{};
    SDL_Rect clip{};
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // geometry
    DrawSource* source = nullptr;

    // Set by the passes.
    PixelRect bounds;     // every pixel it may change
    PixelRect opaque;     // pixels it surely leaves opaque (may be empty)
    bool binary = false;  // every pixel it changes it leaves opaque
};

struct DrawList {
    std::vector<DrawOp> ops;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::shared_ptr<Font>> fonts;  // kept alive until the frame is drawn

    void clear() {
        ops.clear();
        vertices.clear();
        indices.clear();
        fonts.clear();
    }
};

// A key of everything an operation's pixels depend on (textures by id, not address). The
// software renderer cuts a plain copy's or fill's rectangle to whole pixels first: there, the
// whole pixels are what counts.
std::uint64_t keyOf(const DrawOp& op, const DrawList& list, bool software);

}  // namespace platform
