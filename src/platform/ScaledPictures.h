#pragma once
// Scaled copies of texture rectangles, made once: on the software renderer a scaled blended copy
// costs several times a copy of the same pixels at their size. A picture is made only for copies
// that nothing cuts off, either at full alpha leaving each pixel opaque or as it was (the texels'
// alpha all or nothing) or blended below full alpha, with the colour modulation taken in: copied
// 1:1 at the copy's alpha it gives the pixels the scaled copy gives.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/DrawList.h"

namespace platform {

class ScaledPictures {
public:
    ScaledPictures() = default;
    ~ScaledPictures();
    ScaledPictures(const ScaledPictures&) = delete;
    ScaledPictures& operator=(const ScaledPictures&) = delete;

    // The picture of a copy of `source` scaled to w x h; nothing when it cannot be made. May
    // switch the renderer's target meanwhile (and back): the caller's clip is gone after it.
    SDL_Texture* get(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, int w, int h, std::uint64_t frame);
    // The rectangles a copy of `source` scaled to w x h covers (relative to its top-left corner),
    // when its scaled texels are each clear or opaque white: then the copy, blended below full
    // alpha, gives the pixels of blended fills of those rectangles in its colour at its alpha,
    // which cost a fraction of it. Nothing when the texels are not such, or the shape cannot be
    // made; it may switch the target as `get` does.
    const std::vector<SDL_Rect>* spans(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, int w, int h, std::uint64_t frame);
    // Drops the pictures of pictures unused for a while, or of all past a budget of pixels.
    void trim(std::uint64_t frame);
    void forget();
    std::size_t count() const { return pictures_.size(); }

private:
    struct Picture {
        std::uint64_t texture = 0;
        DrawPicture picture = DrawPicture::Main;
        SDL_Rect src{};
        int w = 0, h = 0;
        std::uint8_t r = 0, g = 0, b = 0;
        SDL_Texture* scaled = nullptr;
        std::uint64_t usedAt = 0;
    };
    struct Shape {
        std::uint64_t texture = 0;
        DrawPicture picture = DrawPicture::Main;
        SDL_Rect src{};
        int w = 0, h = 0;
        bool white = false;
        std::vector<SDL_Rect> rects;
        std::uint64_t usedAt = 0;
    };
    void renew(SDL_Renderer* r);
    bool mayMake(std::uint64_t frame);
    // The source's texels as a copy scaled to w x h picks them, modulated by op's colour, drawn
    // into a new target texture (the renderer's target is set back after it).
    SDL_Texture* scaledTexels(SDL_Renderer* r, SDL_Texture* source, const DrawOp& op, std::uint8_t cr, std::uint8_t cg, std::uint8_t cb, int w, int h);
    std::unordered_multimap<std::uint64_t, Picture> pictures_;
    std::unordered_multimap<std::uint64_t, Shape> shapes_;
    long long pixels_ = 0;
    std::uint64_t madeIn_ = 0;
    int made_ = 0;
    SDL_Renderer* owner_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
