/*
 * Draws an image widget in one of three ways: a plain rectangle when there is no texture, nine
 * pieces for a sliced sprite with a border, else one stretched copy. Each way uses the same target
 * rectangle and the tint from drawColor.
 */
#include "platform/Image.h"

#include <SDL.h>

#include "platform/DrawHelpers.h"

namespace platform {

namespace {

// Nine pieces: corners keep their size (scaled to the canvas), edges stretch one way, the middle both.
void sliced(RenderContext& ctx, const Sprite& s, Color tint, const SDL_FRect& dst) {
    float scale = ctx.view.canvasScale();
    int l = s.border[0], b = s.border[1], r = s.border[2], t = s.border[3];
    float dl = l * scale, db = b * scale, dr = r * scale, dt = t * scale;
    // A rectangle smaller than its borders shrinks them in proportion.
    if (dl + dr > dst.w && dl + dr > 0) { float k = dst.w / (dl + dr); dl *= k; dr *= k; }
    // Borders of 12 and 12 in a height of 18 give k = 0.75, so 9 each and nothing left for the
    // middle.
    if (dt + db > dst.h && dt + db > 0) { float k = dst.h / (dt + db); dt *= k; db *= k; }
    // Four cut lines per axis bound three pieces, and neighbours share a line, so no gap opens. A
    // source at x 10, 32 wide, with borders of 8 is cut at 10, 18, 34 and 42. Source y runs down,
    // so the top border comes first.
    int sx[4] = {s.rect.x, s.rect.x + l, s.rect.x + s.rect.w - r, s.rect.x + s.rect.w};
    int sy[4] = {s.rect.y, s.rect.y + t, s.rect.y + s.rect.h - b, s.rect.y + s.rect.h};
    float dx[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    float dy[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // Zero borders or a shrunken middle leave pieces with no area.
            if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
            draw::copy(ctx, *s.texture, nullptr, tint, src, d, 0.0, nullptr, SDL_FLIP_NONE);
        }
    }
}

}  // namespace

void Image::draw(RenderContext& ctx) {
    Rect r = rect().screenRect();
    // The screen rectangle has y up, SDL has y down, so its upper edge becomes the target's
    // origin.
    SDL_FRect dst{r.x, ctx.flipY(r.yMax()), r.w, r.h};
    Color c = drawColor();
    if (c.a <= 0.0f) return;
    if (!sprite || !sprite->texture) {
        draw::fill(ctx, c, dst);
        return;
    }
    if (type == Type::Sliced && sprite->hasBorder()) {
        sliced(ctx, *sprite, c, dst);
        return;
    }
    SDL_Rect src{sprite->rect.x, sprite->rect.y, sprite->rect.w, sprite->rect.h};
    draw::copy(ctx, *sprite->texture, nullptr, c, src, dst, 0.0, nullptr, SDL_FLIP_NONE);
}

std::shared_ptr<Component> Image::clonePlatform() const { return std::make_shared<Image>(*this); }

}  // namespace platform
