/*
 * Turns each recorded operation into SDL calls, shifting output coordinates by the target's corner
 * on the way. run sets the clip, finds the picture and, for a textured copy, tries the kept scaled
 * one before drawing it plainly. The clip last given to SDL is remembered, so unclip must be
 * called before the target changes, and nothing else may set a clip on the same renderer between
 * calls.
 */
#include "platform/DrawRunner.h"

#include "platform/Font.h"
#include "platform/ScaledPictures.h"
#include "platform/Texture.h"

namespace platform {

SDL_Texture* DrawRunner::pictureOf(const DrawOp& op) {
    if (op.picture == DrawPicture::Atlas) return op.font != nullptr ? op.font->atlasTexture(r_) : nullptr;
    if (op.texture == nullptr) return nullptr;
    Texture& t = *op.texture;
    switch (op.picture) {
        case DrawPicture::Main: return t.sdl(r_);
        case DrawPicture::Silhouette: return t.silhouette(r_);
        case DrawPicture::Mirrored: return t.mirrored(r_);
        // Bands are numbered from Band0, so Band3 asks for band 3; this relies on the enum keeping
        // its five bands in a row.
        default: return t.band(r_, static_cast<int>(op.picture) - static_cast<int>(DrawPicture::Band0));
    }
}

void DrawRunner::clipTo(const DrawOp& op, int ox, int oy) {
    if (!op.clipped) {
        if (clipped_) SDL_RenderSetClipRect(r_, nullptr);
        clipped_ = false;
        return;
    }
    // A clip at x 120 on a target that starts at 100 becomes 20.
    const SDL_Rect c{op.clip.x - ox, op.clip.y - oy, op.clip.w, op.clip.h};
    if (clipped_ && c.x == clip_.x && c.y == clip_.y && c.w == clip_.w && c.h == clip_.h) return;
    SDL_RenderSetClipRect(r_, &c);
    clipped_ = true;
    clip_ = c;
}

void DrawRunner::unclip() {
    if (clipped_) SDL_RenderSetClipRect(r_, nullptr);
    clipped_ = false;
}

void DrawRunner::copyLayer(SDL_Texture* t, const PixelRect& area) {
    // A clip left from an earlier operation would cut the layer.
    unclip();
    const SDL_Rect src{0, 0, area.x1 - area.x0, area.y1 - area.y0};
    const SDL_Rect dst{area.x0, area.y0, src.w, src.h};
    SDL_RenderCopy(r_, t, &src, &dst);
}

void DrawRunner::fillRects(const std::vector<SDL_Rect>& rects, int x, int y, const DrawOp& op) {
    if (rects.empty()) return;
    // The list is const and relative to the copy's corner, so it is moved in a member buffer that
    // keeps its memory between calls.
    movedRects_.assign(rects.begin(), rects.end());
    for (SDL_Rect& m : movedRects_) m.x += x, m.y += y;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, op.r, op.g, op.b, op.a);
    SDL_RenderFillRects(r_, movedRects_.data(), static_cast<int>(movedRects_.size()));
}

bool DrawRunner::scaledCopy(const DrawOp& op, SDL_Texture* t, const PixelRect& target) {
    if (scaled_ == nullptr || op.angle != 0.0 || op.flip != SDL_FLIP_NONE) return false;
    // At full alpha SDL blends a copy at its size with its own rounding, which gives the scaled
    // copy's pixels only where the texels' alpha is all or nothing; below full alpha both take
    // the same per-pixel blend, whatever the texels.
    const bool opaque = op.a == 255 && op.binary && (op.blend == SDL_BLENDMODE_NONE || op.blend == SDL_BLENDMODE_BLEND);
    const bool faded = op.a < 255 && op.blend == SDL_BLENDMODE_BLEND;
    if (!opaque && !faded) return false;
    const int x = static_cast<int>(op.dst.x), y = static_cast<int>(op.dst.y);
    const int w = static_cast<int>(op.dst.w), h = static_cast<int>(op.dst.h);
    // A copy at its own size needs no scaled picture, and a size cut to zero draws nothing.
    if ((w == op.src.w && h == op.src.h) || w <= 0 || h <= 0) return false;
    // A copy cut at the edge of its target or clip picks other texels near the cut.
    const PixelRect whole{x, y, x + w, y + h};
    if (!target.contains(whole)) return false;
    if (op.clipped && !PixelRect{op.clip.x, op.clip.y, op.clip.x + op.clip.w, op.clip.y + op.clip.h}.contains(whole)) return false;
    // The copy lies wholly inside its clip by now, so dropping the clip changes no pixel.
    unclip();
    if (faded) {
        // An empty list still counts as drawn; only null goes on to the scaled picture.
        if (const std::vector<SDL_Rect>* rects = scaled_->spans(r_, t, op, w, h, frame_)) {
            fillRects(*rects, x - target.x0, y - target.y0, op);
            return true;
        }
    }
    SDL_Texture* picture = scaled_->get(r_, t, op, w, h, frame_);
    if (picture == nullptr) return false;
    SDL_SetTextureBlendMode(picture, op.blend);
    SDL_SetTextureAlphaMod(picture, op.a);
    const SDL_Rect src{0, 0, w, h};
    const SDL_Rect dst{x - target.x0, y - target.y0, w, h};
    SDL_RenderCopy(r_, picture, &src, &dst);
    return true;
}

void DrawRunner::run(const DrawOp& op, const PixelRect& target) {
    const int ox = target.x0, oy = target.y0;
    clipTo(op, ox, oy);
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    // Only the corner moves: op.center is relative to it and src is in texels.
    const SDL_FRect dst{op.dst.x - fx, op.dst.y - fy, op.dst.w, op.dst.h};
    switch (op.kind) {
        case DrawOp::Kind::Fill:
            SDL_SetRenderDrawBlendMode(r_, op.blend);
            SDL_SetRenderDrawColor(r_, op.r, op.g, op.b, op.a);
            SDL_RenderFillRectF(r_, &dst);
            return;
        case DrawOp::Kind::Copy: {
            SDL_Texture* t = pictureOf(op);
            if (t == nullptr) return;
            if (op.texture != nullptr && scaledCopy(op, t, target)) return;
            // Modulation and blend mode stay on the SDL texture, which other operations may share,
            // so each draw sets all three again.
            SDL_SetTextureColorMod(t, op.r, op.g, op.b);
            SDL_SetTextureAlphaMod(t, op.a);
            SDL_SetTextureBlendMode(t, op.blend);
            if (op.angle == 0.0 && op.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, t, &op.src, &dst);
            else SDL_RenderCopyExF(r_, t, &op.src, &dst, op.angle, op.hasCenter ? &op.center : nullptr, op.flip);
            return;
        }
        case DrawOp::Kind::Geometry: {
            SDL_Texture* t = pictureOf(op);
            if (t == nullptr) return;
            SDL_SetTextureColorMod(t, op.r, op.g, op.b);
            SDL_SetTextureAlphaMod(t, op.a);
            SDL_SetTextureBlendMode(t, op.blend);
            const SDL_Vertex* v = &list_.vertices[op.firstVertex];
            if (ox != 0 || oy != 0) {
                // The recorded vertices are const and hold output positions, so the shifted ones
                // go into a copy; a target at the origin uses the list as it is.
                moved_.assign(v, v + op.vertexCount);
                for (SDL_Vertex& m : moved_) m.position.x -= fx, m.position.y -= fy;
                v = moved_.data();
            }
            // Indices count from the operation's own first vertex, since v already points there.
            SDL_RenderGeometry(r_, t, v, static_cast<int>(op.vertexCount), &list_.indices[op.firstIndex],
                               static_cast<int>(op.indexCount));
            return;
        }
    }
}

}  // namespace platform
