#pragma once
// Runs recorded operations on an SDL renderer: into its output, or into a target texture that
// stands for an area of the output (its top-left corner at the area's).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

namespace platform {

class ScaledPictures;

class DrawRunner {
public:
    // `scaled`: where scaled copies are kept, on the software renderer (else nothing).
    DrawRunner(SDL_Renderer* r, const DrawList& list, ScaledPictures* scaled, std::uint64_t frame)
        : r_(r), list_(list), scaled_(scaled), frame_(frame) {}

    // `target`: the area of the output the renderer's current target covers.
    void run(const DrawOp& op, const PixelRect& target);
    // Drops the clip (before a change of target, so that SDL restores none after it).
    void unclip();
    // A whole target texture copied 1:1 to `area` of the output.
    void copyLayer(SDL_Texture* t, const PixelRect& area);

private:
    SDL_Texture* pictureOf(const DrawOp& op);
    void clipTo(const DrawOp& op, int ox, int oy);
    // A scaled copy that nothing cuts off, at full alpha leaving each pixel opaque or as it was,
    // or blended below full alpha: drawn through a kept scaled picture, or as blended fills where
    // its texels are each clear or opaque white. False when the copy is not such a one.
    bool scaledCopy(const DrawOp& op, SDL_Texture* t, const PixelRect& target);
    // Blended fills of rects moved by (x, y) in op's colour at its alpha.
    void fillRects(const std::vector<SDL_Rect>& rects, int x, int y, const DrawOp& op);

    SDL_Renderer* r_;
    const DrawList& list_;
    ScaledPictures* scaled_;
    std::uint64_t frame_;
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> moved_;
    std::vector<SDL_Rect> movedRects_;
};

}  // namespace platform
